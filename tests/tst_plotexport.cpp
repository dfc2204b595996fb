#include "WindowFixtures.h"

#include "platform/core/Twips.h"
#include "plot/core/PlotGrid.h"
#include "plot/frmPlot2.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotContextMenu.h"
#include "plot/PlotDialogs.h"
#include "plot/PlotPicture.h"
#include "plot/PlotPictureCommands.h"
#include "plot/RedLines.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTimer>

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);

// Answers the dialogs as a learner would, and records that they were asked.
struct AnsweringDialogs : PlotDialogs {
    QString askSavePath(QWidget *, const QString &, const QString &suggestedPath, const QStringList &) override
    {
        suggested << suggestedPath;
        return savePath;
    }
    bool askPrinter(QWidget *, QPrinter &printer) override
    {
        ++printerAsked;
        if (printPath.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printPath);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(kPrintMargin, kPrintMargin, kPrintMargin, kPrintMargin),
                                          QPageLayout::Millimeter));
        return true;
    }

    static constexpr double kPrintMargin = 15; // millimetres

    QString savePath;  // empty: the learner cancels
    QString printPath; // empty: the learner cancels
    QStringList suggested;
    int printerAsked = 0;
};

// The window pixel where a point of the plot lies.
QPoint pixelOf(double x, double y) { return twipsPoint(5500 + 300 * x, 3500 - 300 * y); }

// Where a picture lies within an image: the whole of it, or a part of a page.
struct PictureOnPage {
    QImage page;
    QRectF picture;

    // The middle of a window pixel, on the page.
    QPointF at(QPoint windowPixel) const
    {
        const QRect area = plotPictureArea();
        const double scale = picture.width() / area.width();
        return picture.topLeft() + (QPointF(windowPixel - area.topLeft()) + QPointF(0.5, 0.5)) * scale;
    }

    // Whether the colour shows at the window pixel, or at most one page pixel
    // off, as a scaled rendering may place it.
    bool shows(QPoint windowPixel, const QColor &color) const
    {
        const QPoint centre = at(windowPixel).toPoint();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QColor pixel = page.pixelColor(centre + QPoint(dx, dy));
                if (std::abs(pixel.red() - color.red()) + std::abs(pixel.green() - color.green()) +
                        std::abs(pixel.blue() - color.blue()) < 60)
                    return true;
            }
        }
        return false;
    }
};

QString describe(const PictureOnPage &shown, QPoint windowPixel)
{
    const QPointF at = shown.at(windowPixel);
    return u"page pixel (%1, %2) is %3"_s.arg(at.x()).arg(at.y()).arg(shown.page.pixelColor(at.toPoint()).name());
}

// Renders a PDF's first page with poppler, as other programs read it.
QImage renderPdf(const QString &pdf, int dotsPerInch)
{
    const QString prefix = pdf + u".page"_s;
    QProcess pdftoppm;
    pdftoppm.start(u"pdftoppm"_s, {u"-r"_s, QString::number(dotsPerInch), u"-png"_s, u"-singlefile"_s, pdf, prefix});
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0)
        return {};
    return QImage(prefix + u".png"_s).convertToFormat(QImage::Format_RGB32);
}

QString pdfText(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf, u"-"_s});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The box around everything on a page that is not white paper.
QRect printedArea(const QImage &page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixelColor(x, y) != QColor(Qt::white))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

} // namespace

class TestPlotExport : public QObject {
    Q_OBJECT
public:
    explicit TestPlotExport(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void init();
    void cleanup();

    void pictureIsTheGridAsOnTheScreen();
    void pictureLeavesOutWhatARedLineErased();
    void everyWayOutShowsThePlot_data();
    void everyWayOutShowsThePlot();
    void drawingsKeepTheGridAsVectors();
    void printIsScaledToFitAndCentred();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void cancelledDialogsDoNothing();
    void saveStartsInThePicturesFolder();
    void menuOpens_data();
    void menuOpens();
    void menuItemsAreNamed();
    void shortcutsWorkFromEveryControl_data();
    void shortcutsWorkFromEveryControl();

private:
    template <typename Control = QWidget>
    Control *control(const char *name) const
    {
        return controlOf<Control>(*m_plot, name);
    }
    QAction *command(const char *name) const { return control<QAction>(name); }
    QMenu *menu() const { return m_plot->contextMenu()->menu(); }
    QString file(const QString &name) const { return m_folder->path(name); }
    // Copies and PNG files have twice the pixels the screen shows.
    QSize copiedSize() const { return plotPictureArea().size() * 2 * m_plot->devicePixelRatio(); }
    // Plots y = x in blue.
    void plotBlueLine() const;

    RecordingErrorReport &m_report;
    std::unique_ptr<AppFolder> m_folder;
    RecordingWindows m_windows;
    std::unique_ptr<frmPlot2> m_plot;
    AnsweringDialogs *m_dialogs = nullptr;
};

void TestPlotExport::init()
{
    m_folder = std::make_unique<AppFolder>();
    m_plot = showPlotWindow(m_folder->platform, m_windows);
    QVERIFY(m_plot);
    auto dialogs = std::make_unique<AnsweringDialogs>();
    m_dialogs = dialogs.get();
    m_plot->pictureCommands()->setDialogs(std::move(dialogs));
    QGuiApplication::clipboard()->clear();
}

void TestPlotExport::cleanup()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    m_plot.reset();
    m_folder.reset();
    QVERIFY(m_report.errors.isEmpty());
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

void TestPlotExport::plotBlueLine() const
{
    control<QRadioButton>("Option10")->click();
    control<QPushButton>("Command2")->click();
}

void TestPlotExport::pictureIsTheGridAsOnTheScreen()
{
    // Dots over the labels, a red line through them, a circle over the axes:
    // the picture at the screen's scale is the window's own pixels.
    plotBlueLine();
    control<QRadioButton>("Option2")->click();
    control<QPushButton>("Command4")->click();
    m_plot->redLines()->VScroll1->setValue(3000);
    QCoreApplication::processEvents();
    const QImage picture = m_plot->pictureCommands()->picture().toImage(m_plot->devicePixelRatio());
    QImage screen = m_plot->grab(plotPictureArea()).toImage().convertToFormat(QImage::Format_RGB32);
    screen.setDevicePixelRatio(1);
    QCOMPARE(picture.size(), screen.size());
    QCOMPARE(picture, screen);
}

void TestPlotExport::pictureLeavesOutWhatARedLineErased()
{
    plotBlueLine();
    m_plot->redLines()->HScroll1->setValue(4000); // the vertical line sweeps from x = -14 to x = -5
    const QImage image = m_plot->pictureCommands()->picture().toImage(1);
    const PictureOnPage shown{image, image.rect()};
    QVERIFY2(shown.shows(pixelOf(-10, -10), kPlotWindowColorSeen), qPrintable(describe(shown, pixelOf(-10, -10))));
    QVERIFY(shown.shows(pixelOf(-5, -8), kRed));
    QVERIFY(shown.shows(pixelOf(-3, -3), kBlue));
}

void TestPlotExport::everyWayOutShowsThePlot_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("copy") << u"copy"_s;
    QTest::newRow("PNG") << u"plot.png"_s;
    QTest::newRow("PDF") << u"plot.pdf"_s;
    QTest::newRow("SVG") << u"plot.svg"_s;
    QTest::newRow("print") << u"print"_s;
}

void TestPlotExport::everyWayOutShowsThePlot()
{
    QFETCH(QString, way);
    plotBlueLine();
    m_plot->redLines()->HScroll1->setValue(1300); // x = -14
    m_plot->redLines()->VScroll1->setValue(800);  // y = 9
    // Files other programs draw are drawn here at twice the window's size.
    const QSize doubleSize = plotPictureArea().size() * 2;

    QImage image;
    if (way == u"copy") {
        command("mnuCopyPlot")->trigger();
        image = QGuiApplication::clipboard()->image();
    } else if (way == u"print") {
        if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
            QSKIP("pdftoppm (poppler-utils) is not installed");
        m_dialogs->printPath = file(u"printed.pdf"_s);
        command("mnuPrintPlot")->trigger();
        image = renderPdf(m_dialogs->printPath, 200);
    } else {
        m_dialogs->savePath = file(way);
        command("mnuSavePlot")->trigger();
        if (way.endsWith(u".png")) {
            image = QImage(m_dialogs->savePath);
        } else if (way.endsWith(u".pdf")) {
            if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
                QSKIP("pdftoppm (poppler-utils) is not installed");
            image = renderPdf(m_dialogs->savePath, 2 * 96);
        } else {
            QSvgRenderer svg(m_dialogs->savePath);
            QVERIFY(svg.isValid());
            QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), plotPictureArea().size()));
            image = QImage(doubleSize, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            svg.render(&painter);
        }
    }
    QVERIFY2(!image.isNull(), qPrintable(way));
    image = image.convertToFormat(QImage::Format_RGB32);
    QVERIFY(m_folder->desktop.messages.isEmpty());

    PictureOnPage shown{image, image.rect()};
    if (way == u"print") {
        shown.picture = printedArea(image);
    } else {
        // No more than the grid and its labels, and images at twice the
        // screen's density.
        QCOMPARE(image.size(), way == u"copy" || way.endsWith(u".png") ? copiedSize() : doubleSize);
    }
    // The axes where they cross (the line's dot covers the crossing itself).
    for (const QPoint &onAxis : {pixelOf(0, 0.5), pixelOf(0, -0.5), pixelOf(0.5, 0), pixelOf(-0.5, 0)})
        QVERIFY2(shown.shows(onAxis, Qt::black), qPrintable(describe(shown, onAxis)));
    // The line's dots where the mapping puts them, on the window's colour.
    for (const double x : {-12.0, -4.0, 3.0, 8.0})
        QVERIFY2(shown.shows(pixelOf(x, x), kBlue), qPrintable(describe(shown, pixelOf(x, x))));
    QVERIFY2(shown.shows(pixelOf(-10, 8), kPlotWindowColorSeen), qPrintable(describe(shown, pixelOf(-10, 8))));
    // The red lines where the bars put them.
    QVERIFY(shown.shows(pixelOf(-14, -6), kRed));
    QVERIFY(shown.shows(pixelOf(-8, 9), kRed));
}

void TestPlotExport::drawingsKeepTheGridAsVectors()
{
    // The tick labels stay text another program can read, the grid lines stay
    // lines, and the plotted pixels become squares: nothing is an image.
    plotBlueLine();
    m_dialogs->savePath = file(u"plot.svg"_s);
    command("mnuSavePlot")->trigger();
    const QString svg = QString::fromUtf8(m_folder->read(u"plot.svg"_s));
    QVERIFY(svg.contains(u">-12</text>"_s));
    QVERIFY(svg.contains(u"<polyline"_s) || svg.contains(u"<path"_s) || svg.contains(u"<line"_s));
    QVERIFY(!svg.contains(u"<image"_s));
    QVERIFY(svg.contains(u"fill=\"#0000ff\""_s));

    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    m_dialogs->savePath = file(u"plot.pdf"_s);
    command("mnuSavePlot")->trigger();
    const QStringList words = pdfText(m_dialogs->savePath).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    for (const QString &text : {u"-12"_s, u"10"_s, u"-2"_s})
        QVERIFY2(words.contains(text), qPrintable(words.join(u' ')));
}

void TestPlotExport::printIsScaledToFitAndCentred()
{
    if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    plotBlueLine();
    m_dialogs->printPath = file(u"printed.pdf"_s);
    command("mnuPrintPlot")->trigger();
    const QImage page = renderPdf(m_dialogs->printPath, 72);
    QCOMPARE(page.size(), QPageSize(QPageSize::A4).sizePoints());

    // The picture is wider than tall: it fills the width inside the margins,
    // keeps its proportions and stands in the middle of the page.
    const QRect printed = printedArea(page);
    const double margin = AnsweringDialogs::kPrintMargin * 72 / 25.4;
    const QSize area = plotPictureArea().size();
    QVERIFY2(std::abs(printed.width() - (page.width() - 2 * margin)) <= 2, qPrintable(QString::number(printed.width())));
    QVERIFY(std::abs(printed.height() - printed.width() * area.height() / double(area.width())) <= 2);
    QVERIFY(std::abs(printed.left() - (page.width() - 1 - printed.right())) <= 1);
    QVERIFY(std::abs(printed.top() - (page.height() - 1 - printed.bottom())) <= 1);
}

void TestPlotExport::failedSaveIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("print"); // printed to the file, else saved as it
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing") << u"missing/plot.png"_s << false << u"No such file or directory"_s;
    QTest::newRow("PDF into a missing folder") << u"missing/plot.pdf"_s << false << u"No such file or directory"_s;
    QTest::newRow("unknown kind") << u"plot.jpg"_s << false << u".png, .pdf or .svg"_s;
    QTest::newRow("printed into a missing folder") << u"missing/printed.pdf"_s << true << u"cannot be written"_s;
}

void TestPlotExport::failedSaveIsReported()
{
    QFETCH(QString, name);
    QFETCH(bool, print);
    QFETCH(QString, reason);
    plotBlueLine();
    const QImage plotted = m_plot->canvas()->layer().image();
    const QString path = file(name);
    if (print) {
        m_dialogs->printPath = path;
        command("mnuPrintPlot")->trigger();
    } else {
        m_dialogs->savePath = path;
        command("mnuSavePlot")->trigger();
    }

    const QStringList &messages = m_folder->desktop.messages;
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(u"Kurvex: "_s), qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(QDir::toNativeSeparators(path)), qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(reason), qPrintable(messages.first()));
    // Nothing else changes: no file, the plot as it was.
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(m_folder->dir.path()).entryList(QDir::Files), QStringList{u"plot.dat"_s});
    QCOMPARE(m_plot->canvas()->layer().image(), plotted);
}

void TestPlotExport::cancelledDialogsDoNothing()
{
    command("mnuSavePlot")->trigger();
    command("mnuPrintPlot")->trigger();
    QCOMPARE(m_dialogs->suggested.size(), 1);
    QCOMPARE(m_dialogs->printerAsked, 1);
    QVERIFY(m_folder->desktop.messages.isEmpty());
    QCOMPARE(QDir(m_folder->dir.path()).entryList(QDir::Files), QStringList());
}

void TestPlotExport::saveStartsInThePicturesFolder()
{
    const QByteArray home = qgetenv("HOME");
    const QTemporaryDir otherHome;
    qputenv("HOME", QFile::encodeName(otherHome.path()));
    command("mnuSavePlot")->trigger();
    QDir(otherHome.path()).mkdir(u"Pictures"_s);
    command("mnuSavePlot")->trigger();
    qputenv("HOME", home);
    QCOMPARE(m_dialogs->suggested,
             (QStringList{otherHome.filePath(u"plot.png"_s), otherHome.filePath(u"Pictures/plot.png"_s)}));
}

void TestPlotExport::menuOpens_data()
{
    QTest::addColumn<QString>("on");      // the control clicked or given the focus
    QTest::addColumn<bool>("byKeyboard"); // Shift+F10, else a right click
    QTest::addColumn<QString>("shows");   // "plot menu", "own menu" or "nothing"

    QTest::newRow("right click on the grid") << u""_s << false << u"plot menu"_s;
    QTest::newRow("right click on a tick label") << u"Label14"_s << false << u"plot menu"_s;
    QTest::newRow("right click on the note") << u"Label41"_s << false << u"plot menu"_s;
    QTest::newRow("right click on a button") << u"Command2"_s << false << u"nothing"_s;
    QTest::newRow("right click on an option") << u"Option3"_s << false << u"nothing"_s;
    QTest::newRow("right click on a box") << u"Text5"_s << false << u"own menu"_s;
    QTest::newRow("right click on a bar") << u"HScroll1"_s << false << u"own menu"_s;
    QTest::newRow("Shift+F10 on a button") << u"Command2"_s << true << u"plot menu"_s;
    QTest::newRow("Shift+F10 on an option") << u"Option3"_s << true << u"plot menu"_s;
    QTest::newRow("Shift+F10 on a colour") << u"Option10"_s << true << u"plot menu"_s;
    QTest::newRow("Shift+F10 in a box") << u"Text5"_s << true << u"own menu"_s;
}

void TestPlotExport::menuOpens()
{
    QFETCH(QString, on);
    QFETCH(bool, byKeyboard);
    QFETCH(QString, shows);
    m_plot->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));

    // Notes the menu that opened; a control's own menu runs a loop of its
    // own, which this closes again.
    QString shown;
    QTimer::singleShot(0, this, [&] {
        QWidget *opened = QApplication::activePopupWidget();
        shown = !opened ? u"nothing"_s : opened == menu() ? u"plot menu"_s : u"own menu"_s;
        if (opened && opened != menu())
            opened->close();
    });
    QWidget *target = on.isEmpty() ? m_plot.get() : control(qPrintable(on));
    if (byKeyboard) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        const QPoint at = on.isEmpty() ? pixelOf(-10, 8) : target->mapTo(m_plot.get(), target->rect().center());
        QTest::mouseClick(m_plot->windowHandle(), Qt::RightButton, {}, at);
    }
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(shown, shows);
    if (menu()->isVisible()) {
        // Choosing an item from the open menu does what it says.
        QTest::mouseClick(menu(), Qt::LeftButton, {}, menu()->actionGeometry(command("mnuCopyPlot")).center());
        QTRY_VERIFY(!menu()->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->image().size(), copiedSize());
    }
}

void TestPlotExport::menuItemsAreNamed()
{
    QAccessibleInterface *items = QAccessible::queryAccessibleInterface(menu());
    QVERIFY(items);
    QStringList names, shortcuts;
    for (int i = 0; i < items->childCount(); ++i) {
        names << items->child(i)->text(QAccessible::Name);
        shortcuts << items->child(i)->text(QAccessible::Accelerator);
    }
    // The picture's commands, the curve's sound, the plot in words and
    // exploring it, each named with its shortcut, as a screen reader says them.
    QCOMPARE(names, (QStringList{u"Copy Plot\tCtrl+Shift+C"_s, u"Save Plot As...\tCtrl+S"_s,
                                 u"Print Plot...\tCtrl+P"_s, QString(), u"Play Curve\tCtrl+Shift+P"_s,
                                 u"Save Curve Sound As...\tCtrl+Shift+S"_s, QString(), u"Describe Plot\tCtrl+Shift+D"_s,
                                 u"Explore Plot\tF6"_s}));
    QCOMPARE(shortcuts, (QStringList{u"Ctrl+Shift+C"_s, u"Ctrl+S"_s, u"Ctrl+P"_s, QString(), u"Ctrl+Shift+P"_s,
                                     u"Ctrl+Shift+S"_s, QString(), u"Ctrl+Shift+D"_s, u"F6"_s}));
}

void TestPlotExport::shortcutsWorkFromEveryControl_data()
{
    QTest::addColumn<QString>("focus");
    for (const char *name : {"Command2", "Text5", "Option1", "Option7", "HScroll1", "Text1", "Command1"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestPlotExport::shortcutsWorkFromEveryControl()
{
    QFETCH(QString, focus);
    m_plot->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));
    QWidget *focused = control(qPrintable(focus));
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->image().size(), copiedSize());
    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_dialogs->suggested.size(), 1);
    QTest::keyClick(focused, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_dialogs->printerAsked, 1);

    // In a box, Ctrl+C still copies the box's text.
    if (auto *box = qobject_cast<QLineEdit *>(focused)) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), box->text());
    }
}

KURVEX_TEST_MAIN(TestPlotExport)
#include "tst_plotexport.moc"
