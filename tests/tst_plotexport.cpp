#include "AnsweringDialogs.h"
#include "RenderedPicture.h"
#include "WindowFixtures.h"

#include "curves/core/PlotGrid.h"
#include "curves/core/PlottedCurves.h"
#include "pictures/PlotPicture.h"
#include "plot/DialogMemory.h"
#include "plot/frmPlot2.h"
#include "plot/PlotCanvas.h"
#include "plot/PlotContextMenu.h"
#include "plot/PlotPictureCommands.h"
#include "plot/RedLines.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QTransform>

#include <sys/stat.h>

namespace {

// The colour options' colours as paper shows them, written out. Green and
// cyan are too light on white (1.4:1 and 1.3:1): their hue, scaled down to
// 4.5:1 (green 138 of 255: relative luminance 0.183; cyan 132).
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 138, 0);
const QColor kBlue(0, 0, 255);
const QColor kMagenta(255, 0, 255);
const QColor kCyan(0, 132, 132);

const QString kBlackAndWhitePdfFilterSeen = u"PDF, black and white (*.pdf)"_s;

// A press of a plot button: the equation's option, the colour's, the button
// and what is typed into the panel's boxes first.
struct Press {
    const char *equation;
    const char *colour;
    const char *button;
    QList<std::pair<const char *, QString>> boxes;
};

// A worksheet of curves in every colour but the red lines' red. The conics'
// vertices lie halfway between two x the sampling takes, where their points
// stop furthest short of them.
const Press kHyperbola{"Option5", "Option9", "Command8",
                       {{"Text15", u"2"_s}, {"Text16", u"3"_s}, {"Text17", u"1.005"_s}, {"Text18", u"-1"_s}}};
const Press kEllipse{"Option3", "Option11", "Command7",
                     {{"Text15", u"3"_s}, {"Text16", u"2"_s}, {"Text17", u"-9.005"_s}, {"Text18", u"4"_s}}};
const Press kCircle{"Option2", "Option7", "Command4", {{"Text7", u"6"_s}, {"Text8", u"5"_s}, {"Text9", u"3"_s}}};
const Press kParabola{"Option4", "Option12", "Command5",
                      {{"Text10", u"1"_s}, {"Text11", u"-5"_s}, {"Text12", u"-10"_s}}};
const Press kCubic{"Option6", "Option10", "Command9", {{"Text19", u"0.2"_s}, {"Text20", u"6"_s}, {"Text21", u"-6"_s}}};
// Last, so that no other curve lies over it.
const Press kSteepLine{"Option1", "Option10", "Command2", {{"Text5", u"20"_s}, {"Text6", u"0"_s}}};
const Press kWorksheet[] = {kHyperbola, kEllipse, kCircle, kParabola, kCubic, kSteepLine};
// Each family with the parameters the window opens with, in colours other
// than black.
const Press kSixDefaultCurves[] = {
    {"Option1", "Option8", "Command2", {}},  {"Option2", "Option9", "Command4", {}},
    {"Option3", "Option10", "Command7", {}}, {"Option4", "Option11", "Command5", {}},
    {"Option5", "Option12", "Command8", {}}, {"Option6", "Option10", "Command9", {}},
};
// The worksheet's equations as the plot's description writes them, with the
// numbers typed.
const QStringList kWorksheetEquations{
    u"(x - 1.005)²/2² - (y + 1)²/3² = 1"_s, u"(x + 9.005)²/3² + (y - 4)²/2² = 1"_s, u"(x - 6)² + (y - 5)² = 3²"_s,
    u"y = (x + 5)² - 10"_s,             u"y = 0.2(x - 6)³ - 6"_s,             u"y = 20x"_s,
};

double hyperbolaY(double x, int half) { return -1 + half * 1.5 * std::sqrt((x - 1.005) * (x - 1.005) - 4); }
double ellipseY(double x, int half) { return 4 + half * (2.0 / 3) * std::sqrt(9 - (x + 9.005) * (x + 9.005)); }

// A point of a worksheet curve, worked out from its equation, and the way a
// line of pixels through it crosses the curve steeply.
struct CurvePoint {
    const char *name;
    QColor colour;
    double x, y;
    Qt::Orientation across;
};

const CurvePoint kCurvePoints[] = {
    {"hyperbola, right branch, upper half", kGreen, 7, hyperbolaY(7, 1), Qt::Horizontal},
    {"hyperbola, right branch, lower half", kGreen, 7, hyperbolaY(7, -1), Qt::Horizontal},
    {"hyperbola, left branch, upper half", kGreen, -6, hyperbolaY(-6, 1), Qt::Horizontal},
    {"hyperbola, left branch, lower half", kGreen, -6, hyperbolaY(-6, -1), Qt::Horizontal},
    {"hyperbola's right vertex", kGreen, 3.005, -1, Qt::Horizontal},
    {"hyperbola's left vertex", kGreen, -0.995, -1, Qt::Horizontal},
    {"ellipse, upper half", kMagenta, -10, ellipseY(-10, 1), Qt::Vertical},
    {"ellipse, lower half", kMagenta, -7, ellipseY(-7, -1), Qt::Vertical},
    {"ellipse's left vertex", kMagenta, -12.005, 4, Qt::Horizontal},
    {"ellipse's right vertex", kMagenta, -6.005, 4, Qt::Horizontal},
    {"circle's top", kBlack, 6, 8, Qt::Vertical},
    {"circle's bottom", kBlack, 6, 2, Qt::Vertical},
    {"circle's left", kBlack, 3, 5, Qt::Horizontal},
    {"circle's right", kBlack, 9, 5, Qt::Horizontal},
    {"parabola's vertex", kCyan, -5, -10, Qt::Vertical},
    {"parabola, left arm", kCyan, -8, -1, Qt::Horizontal},
    {"parabola, right arm", kCyan, -2, -1, Qt::Horizontal},
    {"cubic's centre", kBlue, 6, -6, Qt::Vertical},
    {"cubic, below", kBlue, 4, -7.6, Qt::Horizontal},
    {"cubic, above", kBlue, 10, 6.8, Qt::Horizontal},
    {"steep line, below", kBlue, -0.475, -9.5, Qt::Horizontal},
    {"steep line, above", kBlue, 0.475, 9.5, Qt::Horizontal},
};

// Whether the page shows the curve's colour at the point, its stroke's
// middle within one page pixel of where the mapping puts it; else why not.
QString missingAt(const QImage &page, const GridOnPage &grid, const CurvePoint &point)
{
    const QPointF at = grid.at(point.x, point.y);
    const bool horizontal = point.across == Qt::Horizontal;
    const double expected = horizontal ? at.x() : at.y();
    const int line = int(std::floor(horizontal ? at.y() : at.x()));
    // Up to a curve's width (two window pixels) away and a little more.
    const std::optional<double> middle =
        strokeMiddle(page, point.colour, point.across, line, expected, 2 * grid.scale + 2);
    if (middle && std::abs(*middle - expected) <= 1)
        return {};
    return u"%1: expected %2 at %3, found %4"_s.arg(QLatin1String(point.name), point.colour.name())
        .arg(expected)
        .arg(middle ? QString::number(*middle) : u"none"_s);
}

// The longest stretch of page rows without the steep line y = 20x, between
// y = -11.5 and y = 10.5.
int longestGapInSteepLine(const QImage &page, const GridOnPage &grid)
{
    int gap = 0, longest = 0;
    for (int row = int(grid.at(0, 10.5).y()); row <= int(grid.at(0, -11.5).y()); ++row) {
        const double y = grid.plotY(row);
        const bool shown = strokeMiddle(page, kBlue, Qt::Horizontal, row, grid.at(y / 20, y).x(), 2 * grid.scale + 2)
                               .has_value();
        gap = shown ? 0 : gap + 1;
        longest = std::max(longest, gap);
    }
    return longest;
}

// Pixels anywhere on the page that look like the red lines or the window's
// pale yellow.
int pixelsLike(const QImage &page, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            count += std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) +
                         std::abs(qBlue(pixel) - colour.blue()) < 60;
        }
    }
    return count;
}

bool isWhite(QRgb pixel) { return qRed(pixel) >= 250 && qGreen(pixel) >= 250 && qBlue(pixel) >= 250; }

// Whether some pixel below the grid, in the legend, shows the colour fully.
bool legendShows(const QImage &page, const GridOnPage &grid, const QColor &colour)
{
    for (int y = int(grid.origin.y() + 500 * grid.scale); y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (coverage(page.pixel(x, y), colour) > 0.8)
                return true;
        }
    }
    return false;
}

// Whether a row below the grid shows the dash pattern from its start, for a
// whole repeat and at least two dashes: the legend's short line.
bool legendShowsDashes(const QImage &page, const GridOnPage &grid, const DashPattern &pattern)
{
    const bool solid = pattern.size() == 1 && pattern.first().gap == 0;
    const qsizetype needed = std::max<qsizetype>(pattern.size(), 2);
    for (int y = int(grid.origin.y() + 500 * grid.scale); y < page.height(); ++y) {
        const DashPattern row = dashesAlong(page, y, 0, page.width(), grid.scale);
        for (qsizetype start = 0; start < row.size(); ++start) {
            if (solid && row[start].length >= 40)
                return true;
            qsizetype matched = 0;
            while (!solid && start + matched < row.size() && matched < needed &&
                   row[start + matched] == pattern[matched % pattern.size()])
                ++matched;
            if (matched == needed)
                return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(CircleParameters)

class TestPlotExport : public QObject {
    Q_OBJECT
public:
    explicit TestPlotExport(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void init();
    void cleanup();

    void gridAndLabelsAsOnTheScreen();
    void everyWayOutShowsTheCurvesWhole_data();
    void everyWayOutShowsTheCurvesWhole();
    void circlesAreCutAtTheGrid_data();
    void circlesAreCutAtTheGrid();
    void blackAndWhiteTellsCurvesApartByDashes_data();
    void blackAndWhiteTellsCurvesApartByDashes();
    void linesScaleWithThePicture_data();
    void linesScaleWithThePicture();
    void drawingsKeepTheGridAsVectors();
    void legendMarksWhatIsNotDrawn();
    void legendNamesTheLatestCurvesAndCountsTheRest();
    void printIsScaledToFitAndCentred();
    void printOffersLandscapeAndRemembersTheSettings();
    void pdfsNameKurvexAsCreator_data();
    void pdfsNameKurvexAsCreator();
    void saveOffersANameFromWhatIsPlotted_data();
    void saveOffersANameFromWhatIsPlotted();
    void saveRemembersTheFolderAndType();
    void typedEndingDecidesTheType();
    void choosingATypeChangesTheEnding();
    void failedSaveIsReported_data();
    void failedSaveIsReported();
    void targetsThatAreNotFilesAreRefused_data();
    void targetsThatAreNotFilesAreRefused();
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
    double imageScale() const { return 2 * m_plot->devicePixelRatio(); }
    void openPlotWindow();
    void press(const Press &press) const;
    void plotWorksheet() const;
    // Saves through "Save Plot As..." with the type chosen in the dialog.
    void save(const QString &name, const QString &type = {});
    void print(const QString &name);

    RecordingErrorReport &m_report;
    std::unique_ptr<AppFolder> m_folder;
    RecordingWindows m_windows;
    std::unique_ptr<frmPlot2> m_plot;
    AnsweringDialogs *m_dialogs = nullptr;
};

void TestPlotExport::init()
{
    dialogMemory() = {};
    m_folder = std::make_unique<AppFolder>();
    openPlotWindow();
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

void TestPlotExport::openPlotWindow()
{
    m_plot = showPlotWindow(m_folder->platform, m_windows);
    QVERIFY(m_plot);
    auto dialogs = std::make_unique<AnsweringDialogs>();
    m_dialogs = dialogs.get();
    m_plot->pictureCommands()->setDialogs(std::move(dialogs));
}

void TestPlotExport::press(const Press &press) const
{
    control<QRadioButton>(press.equation)->click();
    control<QRadioButton>(press.colour)->click();
    for (const auto &[box, text] : press.boxes)
        control<QLineEdit>(box)->setText(text);
    control<QPushButton>(press.button)->click();
}

void TestPlotExport::plotWorksheet() const
{
    for (const Press &curve : kWorksheet)
        press(curve);
}

void TestPlotExport::save(const QString &name, const QString &type)
{
    m_dialogs->savePath = file(name);
    m_dialogs->saveFilter = type;
    command("mnuSavePlot")->trigger();
}

void TestPlotExport::print(const QString &name)
{
    m_dialogs->setUpPrinter = AnsweringDialogs::printInto(file(name));
    command("mnuPrintPlot")->trigger();
}

void TestPlotExport::gridAndLabelsAsOnTheScreen()
{
    // Ink where the window has ink, and white paper for its pale yellow. The
    // red channel is full in both and in the red lines, and falls with the
    // ink alone; text blends its edges a little differently into another
    // background, so ink counts where it covers a pixel well.
    const QImage picture = PlotPicture({}).toImage(m_plot->devicePixelRatio());
    const QImage screen = m_plot->grab(plotPictureArea()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), screen.size());
    int inked = 0;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb shown = screen.pixel(x, y), drawn = picture.pixel(x, y);
            if (qRed(shown) > 200 && qGreen(shown) < 100) // a red line
                continue;
            const QString where = u"(%1, %2): %3 on the screen, %4 in the picture"_s.arg(x).arg(y).arg(
                QColor(shown).name(), QColor(drawn).name());
            QVERIFY2((qRed(shown) < 128) == (qRed(drawn) < 128) || std::abs(qRed(shown) - qRed(drawn)) < 64,
                     qPrintable(where));
            if (QColor(shown) == kPlotWindowColorSeen)
                QVERIFY2(qRed(drawn) >= 192 && qGreen(drawn) == qRed(drawn) && qBlue(drawn) == qRed(drawn),
                         qPrintable(where));
            inked += qRed(shown) < 128;
        }
    }
    QVERIFY2(inked > 2000, qPrintable(QString::number(inked))); // the grid, its ticks and labels
}

void TestPlotExport::everyWayOutShowsTheCurvesWhole_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("copy") << u"copy"_s;
    QTest::newRow("PNG") << u"PNG"_s;
    QTest::newRow("PDF") << u"PDF"_s;
    QTest::newRow("SVG by Qt") << u"SVG by Qt"_s;
    QTest::newRow("SVG by librsvg") << u"SVG by librsvg"_s;
    QTest::newRow("print") << u"print"_s;
}

void TestPlotExport::everyWayOutShowsTheCurvesWhole()
{
    QFETCH(QString, way);
    if ((way == u"PDF" || way == u"print") && !haveProgram(u"pdftoppm"_s))
        QSKIP("pdftoppm (poppler-utils) is not installed");
    if (way == u"SVG by librsvg" && !haveProgram(u"rsvg-convert"_s))
        QSKIP("rsvg-convert (librsvg2-bin) is not installed");
    plotWorksheet();
    // The red lines sweep over most of the grid and erase what they pass.
    m_plot->redLines()->HScroll1->setValue(6000); // from x = -14 to x = 1.67
    m_plot->redLines()->VScroll1->setValue(5000); // from y = 10.07 to y = -5
    const QImage screen = m_plot->grab().toImage();
    const QPoint onEllipse = (GridOnPage{m_plot->devicePixelRatio(), {}}.at(-10, ellipseY(-10, 1))).toPoint();
    QCOMPARE(screen.pixelColor(onEllipse), kPlotWindowColorSeen);

    QImage page;
    double scale = 2; // page pixels to a window pixel, where the way fixes it
    QString text;     // the text a reader finds in it
    if (way == u"copy") {
        command("mnuCopyPlot")->trigger();
        page = QGuiApplication::clipboard()->image();
        scale = imageScale();
    } else if (way == u"PNG") {
        save(u"plot.png"_s);
        page = QImage(m_dialogs->savePath);
        scale = imageScale();
    } else if (way == u"PDF") {
        save(u"plot.pdf"_s);
        page = renderPdf(m_dialogs->savePath, 2 * 96);
        text = pdfText(m_dialogs->savePath);
    } else if (way.startsWith(u"SVG")) {
        save(u"plot.svg"_s);
        page = way == u"SVG by Qt" ? renderSvgWithQt(m_dialogs->savePath, 2)
                                   : renderSvgWithRsvg(m_dialogs->savePath, 2);
        text = svgTexts(m_folder->read(u"plot.svg"_s)).join(u'\n');
    } else {
        print(u"printed.pdf"_s);
        page = renderPdf(file(u"printed.pdf"_s), 150);
        text = pdfText(file(u"printed.pdf"_s));
        scale = 0;
    }
    QVERIFY(m_folder->desktop.messages.isEmpty());
    QVERIFY2(!page.isNull(), qPrintable(way));
    page = page.convertToFormat(QImage::Format_RGB32);

    const std::optional<GridOnPage> grid = locateGrid(page);
    QVERIFY(grid);
    if (scale > 0) {
        QVERIFY2(std::abs(grid->scale - scale) < 0.01 * scale, qPrintable(QString::number(grid->scale)));
        // The picture begins at the grid's margin, 10 window pixels out from its first label.
        QVERIFY2(std::abs(grid->origin.x() + 46 * scale) < 1 && std::abs(grid->origin.y() + 3 * scale) < 1,
                 qPrintable(u"(%1, %2)"_s.arg(grid->origin.x()).arg(grid->origin.y())));
    }

    // White paper, without the window's colour or the red lines.
    for (const auto &[x, y] : {std::pair{-13.0, 9.0}, {13.0, -10.0}, {-13.0, -11.0}, {12.0, 10.0}})
        QVERIFY2(isWhite(page.pixel(grid->at(x, y).toPoint())), qPrintable(u"(%1, %2)"_s.arg(x).arg(y)));
    QCOMPARE(pixelsLike(page, kPlotWindowColorSeen), 0);
    QCOMPARE(pixelsLike(page, QColor(255, 0, 0)), 0);

    // Every curve where its equation puts it, in the erased bands too, and
    // the steep line unbroken.
    for (const CurvePoint &point : kCurvePoints) {
        const QString missing = missingAt(page, *grid, point);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }
    QVERIFY2(longestGapInSteepLine(page, *grid) <= 2, qPrintable(QString::number(longestGapInSteepLine(page, *grid))));
    // Cut at the grid: the steep line leaves it by the tick at y = 11 and
    // does not go on into the margin above.
    const QPointF aboveGrid = grid->at(11.3 / 20, 11.3);
    QVERIFY(!strokeMiddle(page, kBlue, Qt::Horizontal, int(aboveGrid.y()), aboveGrid.x(), 2 * grid->scale + 2));

    // The legend: each curve's line in its colour, and its equation where
    // the format keeps text.
    for (const QColor &colour : {kGreen, kMagenta, kCyan, kBlue})
        QVERIFY2(legendShows(page, *grid, colour), qPrintable(colour.name()));
    if (way == u"PDF" || way == u"print" || way.startsWith(u"SVG")) {
        for (const QString &equation : kWorksheetEquations)
            QVERIFY2(text.contains(equation), qPrintable(equation + u" not in\n"_s + text));
    }
}

void TestPlotExport::circlesAreCutAtTheGrid_data()
{
    QTest::addColumn<CircleParameters>("circle");
    // Where the stroke must show, and where, past the grid's edge, it must not.
    QTest::addColumn<QPointF>("inside");
    QTest::addColumn<QPointF>("outside");
    // The axes end a little past x = 15 and y = -12, the picture's margin
    // a little past them.
    QTest::newRow("over the right edge") << CircleParameters{13, 0, 3} << QPointF(10, 0) << QPointF(16, 0);
    QTest::newRow("round a corner") << CircleParameters{-14, -11, 2} << QPointF(-12, -11) << QPointF(-16, -11);
}

// A circle that reaches past the grid is drawn only where it lies on it,
// like every other curve, not as a whole ring over the margins.
void TestPlotExport::circlesAreCutAtTheGrid()
{
    QFETCH(CircleParameters, circle);
    QFETCH(QPointF, inside);
    QFETCH(QPointF, outside);
    const PlottedCurve plotted{{Equation::Circle, circle}, u"blue"_s, 0x0000FF, {}};
    const QImage page = PlotPicture({&plotted, 1}).toImage(2).convertToFormat(QImage::Format_RGB32);
    const std::optional<GridOnPage> grid = locateGrid(page);
    QVERIFY(grid);
    // Across the stroke: along the row where it crosses y = k, along the
    // column where it crosses x = h.
    const auto showsAt = [&](QPointF point) {
        const QPointF onPage = grid->at(point.x(), point.y());
        return point.y() == circle.k
                   ? strokeMiddle(page, kBlue, Qt::Horizontal, int(onPage.y()), onPage.x(), 3 * grid->scale)
                   : strokeMiddle(page, kBlue, Qt::Vertical, int(onPage.x()), onPage.y(), 3 * grid->scale);
    };
    QVERIFY(showsAt(inside));
    QVERIFY(!showsAt(outside));
}

void TestPlotExport::blackAndWhiteTellsCurvesApartByDashes_data()
{
    QTest::addColumn<bool>("printed"); // in grey scale, else saved as a black-and-white PDF
    QTest::newRow("printed in grey scale") << true;
    QTest::newRow("PDF, black and white") << false;
}

void TestPlotExport::blackAndWhiteTellsCurvesApartByDashes()
{
    QFETCH(bool, printed);
    if (!haveProgram(u"pdftoppm"_s))
        QSKIP("pdftoppm (poppler-utils) is not installed");
    // Six level lines in six colours, each far from the others and the labels.
    const double levels[] = {9, 7, 5, -5, -7, -9};
    const char *colours[] = {"Option7", "Option8", "Option9", "Option10", "Option11", "Option12"};
    for (int i = 0; i < 6; ++i)
        press({"Option1", colours[i], "Command2", {{"Text5", u"0"_s}, {"Text6", QString::number(levels[i])}}});
    QString pdf = file(u"plot.pdf"_s);
    if (printed) {
        m_dialogs->setUpPrinter = [&pdf](QPrinter &printer) {
            AnsweringDialogs::printInto(pdf)(printer);
            printer.setColorMode(QPrinter::GrayScale);
            return true;
        };
        command("mnuPrintPlot")->trigger();
    } else {
        save(u"plot.pdf"_s, kBlackAndWhitePdfFilterSeen);
    }
    const QImage page = renderPdf(pdf, 200);
    QVERIFY(!page.isNull());
    const std::optional<GridOnPage> grid = locateGrid(page);
    QVERIFY(grid);

    // All black: no colour anywhere on the page.
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            QVERIFY2(std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) -
                             std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 16,
                     qPrintable(u"(%1, %2) is %3"_s.arg(x).arg(y).arg(QColor(pixel).name())));
        }
    }
    // Left of the y axis and its ticks, each line's dashes repeat in a
    // pattern of its own, and the legend shows it.
    const int from = int(grid->at(-14.5, 0).x()), to = int(grid->at(-1.5, 0).x());
    QStringList patterns;
    for (const double level : levels) {
        const DashPattern dashes = dashesAlong(page, int(grid->at(0, level).y()), from, to, grid->scale);
        const DashPattern pattern = repeatingPart(dashes);
        QVERIFY2(dashes.size() <= 1 || 2 * pattern.size() <= dashes.size(), qPrintable(describe(dashes)));
        QVERIFY2(legendShowsDashes(page, *grid, pattern), qPrintable(describe(pattern)));
        patterns << describe(pattern);
    }
    QCOMPARE(QSet<QString>(patterns.begin(), patterns.end()).size(), 6);
}

void TestPlotExport::linesScaleWithThePicture_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("PDF") << u"PDF"_s;
    QTest::newRow("SVG by Qt") << u"SVG by Qt"_s;
    QTest::newRow("SVG by librsvg") << u"SVG by librsvg"_s;
}

void TestPlotExport::linesScaleWithThePicture()
{
    // Shown four times larger, every line is four times as wide: no line is
    // a hairline a renderer draws one device pixel wide at any size.
    QFETCH(QString, way);
    if (way == u"PDF" && !haveProgram(u"pdftoppm"_s))
        QSKIP("pdftoppm (poppler-utils) is not installed");
    if (way == u"SVG by librsvg" && !haveProgram(u"rsvg-convert"_s))
        QSKIP("rsvg-convert (librsvg2-bin) is not installed");
    press(kCircle);
    save(way == u"PDF" ? u"plot.pdf"_s : u"plot.svg"_s);
    const auto render = [&](double zoom) {
        return way == u"PDF" ? renderPdf(m_dialogs->savePath, int(96 * zoom))
               : way == u"SVG by Qt" ? renderSvgWithQt(m_dialogs->savePath, zoom)
                                     : renderSvgWithRsvg(m_dialogs->savePath, zoom);
    };
    // How many pixels a column shows ink in, across the x axis or the circle's top.
    const auto width = [](const QImage &page, const GridOnPage &grid, double x, double y, const QColor &colour) {
        const QPointF at = grid.at(x, y);
        double shown = 0;
        for (int row = int(at.y() - 4 * grid.scale); row <= int(at.y() + 4 * grid.scale); ++row)
            shown += std::max(0.0, coverage(page.pixel(int(at.x()), row), colour));
        return shown;
    };
    const QImage small = render(1), large = render(4);
    const std::optional<GridOnPage> smallGrid = locateGrid(small), largeGrid = locateGrid(large);
    QVERIFY(smallGrid && largeGrid);
    for (const auto &[what, x, y] : {std::tuple{"x axis", -6.5, 0.0}, {"circle", 6.0, 8.0}}) {
        const double before = width(small, *smallGrid, x, y, kBlack);
        const double after = width(large, *largeGrid, x, y, kBlack);
        QVERIFY2(std::abs(after - 4 * before) <= 1.5, qPrintable(u"%1: %2 pixels, then %3"_s.arg(
                                                          QLatin1String(what)).arg(before).arg(after)));
    }
    QVERIFY(!m_folder->read(QFileInfo(m_dialogs->savePath).fileName()).contains("non-scaling-stroke"));
}

void TestPlotExport::legendMarksWhatIsNotDrawn()
{
    // A circle with a negative radius and a slope too large to be a number
    // draw nothing: the legend says so, and writes no infinity.
    press({"Option2", "Option8", "Command4", {{"Text7", u"0"_s}, {"Text8", u"0"_s}, {"Text9", u"-2"_s}}});
    press({"Option1", "Option9", "Command2", {{"Text5", u"1e999"_s}, {"Text6", u"1"_s}}});
    press({"Option1", "Option10", "Command2", {{"Text5", u"4.003"_s}, {"Text6", u"0"_s}}});
    save(u"plot.svg"_s);
    const QStringList texts = svgTexts(m_folder->read(u"plot.svg"_s));
    QVERIFY2(texts.contains(u"x² + y² = (-2)² (not drawn)"_s), qPrintable(texts.join(u'\n')));
    QVERIFY2(texts.contains(u"y = mx + 1, where m is too large to plot (not drawn)"_s), qPrintable(texts.join(u'\n')));
    QVERIFY2(texts.contains(u"y = 4.003x"_s), qPrintable(texts.join(u'\n')));
    QVERIFY(!texts.join(u'\n').contains(u'∞'));
}

void TestPlotExport::legendNamesTheLatestCurvesAndCountsTheRest()
{
    // Twelve lines: the legend and the title name the latest ten, as the
    // description tells them, and count the two before; a picture of a
    // thousand curves keeps the legend of ten.
    for (int b = 1; b <= 12; ++b)
        press({"Option1", "Option7", "Command2", {{"Text5", u"1"_s}, {"Text6", QString::number(b)}}});
    save(u"plot.svg"_s);
    const QByteArray svg = m_folder->read(u"plot.svg"_s);
    const QStringList texts = svgTexts(svg);
    const QString note = u"2 curves plotted before them: 2 lines."_s;
    QVERIFY2(texts.contains(note), qPrintable(texts.join(u'\n')));
    for (int b = 1; b <= 12; ++b)
        QCOMPARE(texts.contains(u"y = x + "_s + QString::number(b)), b > 2);
    QXmlStreamReader reader(svg);
    while (!reader.atEnd() && !(reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"title")) {
    }
    const QString title = reader.readElementText();
    QVERIFY2(title.startsWith(u"Plot of y = x + 3; "_s) && title.endsWith(u"y = x + 12. "_s + note), qPrintable(title));
}

void TestPlotExport::drawingsKeepTheGridAsVectors()
{
    // Tick labels stay text another program can read; the axes and ticks
    // stay lines, each where the layout puts it; curves are lines too, so
    // that nothing is an image and six curves make a small file.
    for (const Press &curve : kSixDefaultCurves)
        press(curve);
    save(u"plot.svg"_s);
    const QByteArray svg = m_folder->read(u"plot.svg"_s);
    QVERIFY2(svg.size() < 60 * 1024, qPrintable(QString::number(svg.size())));
    QVERIFY(!svg.contains("<image"));
    QVERIFY(svgTexts(svg).contains(u"-12"_s));

    // Every black line the drawing has, where it shows in the drawing.
    QSet<QString> lines;
    QXmlStreamReader reader(svg);
    QString stroke;
    QTransform transform;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == u"g" && attributes.hasAttribute(u"transform"_s)) {
            stroke = attributes.value(u"stroke"_s).toString();
            static const QRegularExpression matrix(u"matrix\\(([^)]*)\\)"_s);
            const QStringList m = matrix.match(attributes.value(u"transform"_s)).captured(1).split(u',');
            transform = QTransform(m.value(0).toDouble(), m.value(1).toDouble(), m.value(2).toDouble(),
                                   m.value(3).toDouble(), m.value(4).toDouble(), m.value(5).toDouble());
        }
        if (reader.name() != u"polyline" || stroke != u"#000000")
            continue;
        const QStringList points = attributes.value(u"points"_s).toString().split(u' ', Qt::SkipEmptyParts);
        for (qsizetype i = 0; i + 1 < points.size(); ++i) {
            const auto at = [&](const QString &point) {
                const QPointF shown = transform.map(QPointF(point.section(u',', 0, 0).toDouble(),
                                                            point.section(u',', 1, 1).toDouble()));
                return u"%1,%2"_s.arg(shown.x()).arg(shown.y());
            };
            lines << at(points[i]) + u' ' + at(points[i + 1]);
        }
    }
    // A line of the layout in twips, through the middles of its pixels, in
    // the drawing, which starts 10 pixels out from the grid's tick at y = 11
    // and the x axis's left end.
    const auto layoutLine = [](int x1, int y1, int x2, int y2) {
        const auto at = [](int x, int y) {
            return u"%1,%2"_s.arg(std::lround(x / 15.0) + 0.5 - 46).arg(std::lround(y / 15.0) + 0.5 - 3);
        };
        return at(x1, y1) + u' ' + at(x2, y2);
    };
    // The axes, the ticks at x = -15 and +15 and those at y = +11 and -12.
    for (const QString &line : {layoutLine(10200, 3500, 840, 3500), layoutLine(5500, 240, 5500, 7240),
                                layoutLine(1000, 3360, 1000, 3660), layoutLine(10000, 3360, 10000, 3660),
                                layoutLine(5300, 200, 5720, 200), layoutLine(5300, 7100, 5720, 7100)})
        QVERIFY2(lines.contains(line), qPrintable(line + u" not among\n"_s + QStringList(lines.begin(), lines.end()).join(u'\n')));
    QCOMPARE(lines.size(), 2 + 30 + 23);

    if (!haveProgram(u"pdftotext"_s))
        QSKIP("pdftotext (poppler-utils) is not installed");
    save(u"plot.pdf"_s);
    const QStringList words = pdfText(m_dialogs->savePath).split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    for (const QString &text : {u"-12"_s, u"10"_s, u"-2"_s})
        QVERIFY2(words.contains(text), qPrintable(words.join(u' ')));
}

void TestPlotExport::printIsScaledToFitAndCentred()
{
    if (!haveProgram(u"pdftoppm"_s))
        QSKIP("pdftoppm (poppler-utils) is not installed");
    constexpr double kMargin = 15; // millimetres
    m_dialogs->setUpPrinter = [this](QPrinter &printer) {
        AnsweringDialogs::printInto(file(u"printed.pdf"_s))(printer);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter));
        return true;
    };
    command("mnuPrintPlot")->trigger();
    const QImage page = renderPdf(file(u"printed.pdf"_s), 72);
    QCOMPARE(page.size(), QPageSize(QPageSize::A4).sizePoints());

    // With nothing plotted the picture is the grid and its labels, wider
    // than tall: it fills the width inside the margins and stands in the
    // middle of the page.
    const std::optional<GridOnPage> grid = locateGrid(page);
    QVERIFY(grid);
    const QRect area = plotPictureArea();
    const double margin = kMargin * 72 / 25.4;
    const double scale = (page.width() - 2 * margin) / area.width();
    QVERIFY2(std::abs(grid->scale - scale) < 0.01 * scale, qPrintable(QString::number(grid->scale)));
    const QPointF topLeft = grid->origin + QPointF(area.topLeft()) * grid->scale;
    QVERIFY2(std::abs(topLeft.x() - margin) < 1, qPrintable(QString::number(topLeft.x())));
    QVERIFY2(std::abs(topLeft.y() - (page.height() - area.height() * scale) / 2) < 1,
             qPrintable(QString::number(topLeft.y())));
}

void TestPlotExport::printOffersLandscapeAndRemembersTheSettings()
{
    // The learner takes A5 portrait, grey scale, into a file; the next print,
    // from a plot window opened again, offers the same.
    const auto setUp = [this](QPrinter &printer) {
        AnsweringDialogs::printInto(file(u"printed.pdf"_s))(printer);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(5, 6, 7, 8),
                                          QPageLayout::Millimeter));
        printer.setColorMode(QPrinter::GrayScale);
        return true;
    };
    m_dialogs->setUpPrinter = setUp;
    command("mnuPrintPlot")->trigger();
    const AnsweringDialogs::PrinterOffer first = m_dialogs->printerOffers.value(0);
    QCOMPARE(first.pageLayout.orientation(), QPageLayout::Landscape);
    QCOMPARE(first.colorMode, QPrinter::Color);

    m_plot.reset();
    openPlotWindow();
    command("mnuPrintPlot")->trigger(); // cancelled
    const AnsweringDialogs::PrinterOffer again = m_dialogs->printerOffers.value(0);
    QCOMPARE(again.pageLayout.orientation(), QPageLayout::Portrait);
    QVERIFY(again.pageLayout.pageSize().isEquivalentTo(QPageSize(QPageSize::A5)));
    QCOMPARE(again.pageLayout.margins(QPageLayout::Millimeter), QMarginsF(5, 6, 7, 8));
    QCOMPARE(again.colorMode, QPrinter::GrayScale);
    QCOMPARE(again.outputFileName, file(u"printed.pdf"_s));
}

void TestPlotExport::pdfsNameKurvexAsCreator_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("saved") << u"saved"_s;
    QTest::newRow("saved in black and white") << u"black and white"_s;
    QTest::newRow("printed") << u"printed"_s;
}

void TestPlotExport::pdfsNameKurvexAsCreator()
{
    QFETCH(QString, way);
    if (!haveProgram(u"pdfinfo"_s))
        QSKIP("pdfinfo (poppler-utils) is not installed");
    if (way == u"printed")
        print(u"plot.pdf"_s);
    else
        save(u"plot.pdf"_s, way == u"saved" ? QString() : kBlackAndWhitePdfFilterSeen);
    QCOMPARE(pdfInfo(file(u"plot.pdf"_s), u"Creator"_s), u"Kurvex"_s);
    QCOMPARE(pdfInfo(file(u"plot.pdf"_s), u"Title"_s), u"Plot"_s);
}

void TestPlotExport::saveOffersANameFromWhatIsPlotted_data()
{
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<QString>("name");
    QTest::newRow("nothing") << QList<Press>{} << u"plot.png"_s;
    QTest::newRow("a hyperbola") << QList<Press>{kHyperbola} << u"hyperbola.png"_s;
    QTest::newRow("a line and a circle") << QList<Press>{kSteepLine, kCircle} << u"line-and-circle.png"_s;
    QTest::newRow("two ellipses") << QList<Press>{kEllipse, kSixDefaultCurves[2]} << u"ellipses.png"_s;
    // The same curve in the same colour again is still one curve.
    QTest::newRow("a curve pressed twice") << QList<Press>{kCubic, kCubic} << u"cubic.png"_s;
    QTest::newRow("three curves") << QList<Press>{kCubic, kParabola, kSteepLine} << u"plot.png"_s;
}

void TestPlotExport::saveOffersANameFromWhatIsPlotted()
{
    QFETCH(QList<Press>, presses);
    QFETCH(QString, name);
    for (const Press &curve : presses)
        press(curve);
    command("mnuSavePlot")->trigger();
    QCOMPARE(QFileInfo(m_dialogs->saveOffers.value(0).suggestedPath).fileName(), name);
}

void TestPlotExport::saveRemembersTheFolderAndType()
{
    // Offered every type, PNG first; then the folder and type saved with
    // last, for the rest of the run.
    command("mnuSavePlot")->trigger(); // cancelled: nothing to remember
    QCOMPARE(m_dialogs->saveOffers.value(0).nameFilters,
             (QStringList{u"PNG image (*.png)"_s, u"PDF document (*.pdf)"_s, kBlackAndWhitePdfFilterSeen,
                          u"SVG drawing (*.svg)"_s}));
    QCOMPARE(m_dialogs->saveOffers.value(0).nameFilter, u"PNG image (*.png)"_s);
    QDir(m_folder->dir.path()).mkdir(u"sheets"_s);
    save(u"sheets/mine.svg"_s, u"SVG drawing (*.svg)"_s);

    m_plot.reset();
    openPlotWindow();
    press(kHyperbola);
    command("mnuSavePlot")->trigger();
    QCOMPARE(m_dialogs->saveOffers.value(0).suggestedPath, file(u"sheets/hyperbola.svg"_s));
    QCOMPARE(m_dialogs->saveOffers.value(0).nameFilter, u"SVG drawing (*.svg)"_s);
    QVERIFY(m_folder->read(u"sheets/mine.svg"_s).startsWith("<?xml"));
}

void TestPlotExport::typedEndingDecidesTheType()
{
    // "PNG" chosen, "plot.pdf" typed: a PDF, and PDF is the type offered next.
    save(u"plot.pdf"_s, u"PNG image (*.png)"_s);
    QVERIFY(m_folder->read(u"plot.pdf"_s).startsWith("%PDF"));
    command("mnuSavePlot")->trigger();
    QCOMPARE(m_dialogs->saveOffers.value(1).nameFilter, u"PDF document (*.pdf)"_s);
    QCOMPARE(m_dialogs->saveOffers.value(1).suggestedPath, file(u"plot.pdf"_s));
}

void TestPlotExport::choosingATypeChangesTheEnding()
{
    // In Qt's own file dialog, so that the name shown is what gets saved.
    QTimer::singleShot(0, this, [] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto *types = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s))
            QTest::keyClick(types, Qt::Key_Down); // the next type: PDF
        static_cast<QDialog *>(dialog)->accept(); // as the Save button does
    });
    StandardPlotDialogs dialogs;
    const QStringList types{u"PNG image (*.png)"_s, u"PDF document (*.pdf)"_s};
    const std::optional<ChosenFile> chosen =
        dialogs.askSaveFile(m_plot.get(), u"Save Plot As"_s, file(u"line.png"_s), types, types[0]);
    QVERIFY(chosen);
    QCOMPARE(chosen->path, file(u"line.pdf"_s));
    QCOMPARE(chosen->nameFilter, types[1]);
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
    press(kSteepLine);
    const QImage plotted = m_plot->canvas()->layer().image();
    if (print)
        this->print(name);
    else
        save(name);

    const QStringList &messages = m_folder->desktop.messages;
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(u"Kurvex: "_s), qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(QDir::toNativeSeparators(file(name))), qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(reason), qPrintable(messages.first()));
    // Nothing else changes: no file, the plot as it was.
    QVERIFY(!QFileInfo::exists(file(name)));
    QCOMPARE(QDir(m_folder->dir.path()).entryList(QDir::Files), QStringList{u"plot.dat"_s});
    QCOMPARE(m_plot->canvas()->layer().image(), plotted);
}

void TestPlotExport::targetsThatAreNotFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind"); // what is at the name
    QTest::addColumn<bool>("print");   // printed to the file, else saved as it
    QTest::addColumn<QString>("reason"); // empty when the picture is written

    const QString fifo = u"It is not a regular file but a FIFO (named pipe)."_s;
    QTest::newRow("saved as a FIFO with no reader") << u"fifo"_s << false << fifo;
    QTest::newRow("printed into a FIFO with no reader") << u"fifo"_s << true << fifo;
    QTest::newRow("saved as a folder") << u"folder"_s << false << u"It is not a regular file but a folder."_s;
    QTest::newRow("printed to a dangling link, not followed") << u"dangling link"_s << true << QString();
}

void TestPlotExport::targetsThatAreNotFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(bool, print);
    QFETCH(QString, reason);
    press(kSteepLine);
    const QString name = u"plot.pdf"_s;
    const QString elsewhere = file(u"elsewhere.pdf"_s);
    if (kind == u"fifo"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(file(name)).constData(), 0600), 0);
    else if (kind == u"folder"_s)
        QVERIFY(QDir(m_folder->dir.path()).mkdir(name));
    else
        QVERIFY(QFile::link(elsewhere, file(name)));
    if (print)
        this->print(name);
    else
        save(name);

    const QStringList &messages = m_folder->desktop.messages;
    if (reason.isEmpty()) {
        QCOMPARE(messages, QStringList());
        QVERIFY(contentsOf(file(name)).startsWith("%PDF"));
        QVERIFY(!QFileInfo::exists(elsewhere));
        return;
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QDir::toNativeSeparators(file(name))), qPrintable(messages.first()));
    QVERIFY2(messages.first().contains(reason), qPrintable(messages.first()));
    QCOMPARE(QFileInfo(file(name)).isFile(), false);
}

void TestPlotExport::cancelledDialogsDoNothing()
{
    command("mnuSavePlot")->trigger();
    command("mnuPrintPlot")->trigger();
    QCOMPARE(m_dialogs->saveOffers.size(), 1);
    QCOMPARE(m_dialogs->printerOffers.size(), 1);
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
    QCOMPARE(m_dialogs->saveOffers.value(0).suggestedPath, otherHome.filePath(u"plot.png"_s));
    QCOMPARE(m_dialogs->saveOffers.value(1).suggestedPath, otherHome.filePath(u"Pictures/plot.png"_s));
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
        const QPoint grid = GridOnPage{1, {}}.at(-10, 8).toPoint();
        const QPoint at = on.isEmpty() ? grid : target->mapTo(m_plot.get(), target->rect().center());
        QTest::mouseClick(m_plot->windowHandle(), Qt::RightButton, {}, at);
    }
    QTRY_VERIFY(!shown.isEmpty());
    QCOMPARE(shown, shows);
    if (menu()->isVisible()) {
        // Choosing an item from the open menu does what it says.
        QTest::mouseClick(menu(), Qt::LeftButton, {}, menu()->actionGeometry(command("mnuCopyPlot")).center());
        QTRY_VERIFY(!menu()->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->image().size(), PlotPicture({}).size() * imageScale());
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
    // The picture's commands with braille's, the curve's sound, the plot in
    // words and exploring it, each named with its shortcut, as a screen
    // reader says them.
    QCOMPARE(names, (QStringList{u"Copy Plot\tCtrl+Shift+C"_s, u"Save Plot As...\tCtrl+S"_s,
                                 u"Print Plot...\tCtrl+P"_s, u"Save Description as Braille (BRF)...\tCtrl+Shift+B"_s,
                                 u"Save Tactile Picture...\tCtrl+Shift+T"_s, QString(), u"Play Curve\tCtrl+Shift+P"_s,
                                 u"Save Curve Sound As...\tCtrl+Shift+S"_s, QString(), u"Describe Plot\tCtrl+Shift+D"_s,
                                 u"Explore Plot\tF6"_s}));
    QCOMPARE(shortcuts, (QStringList{u"Ctrl+Shift+C"_s, u"Ctrl+S"_s, u"Ctrl+P"_s, u"Ctrl+Shift+B"_s,
                                     u"Ctrl+Shift+T"_s, QString(), u"Ctrl+Shift+P"_s,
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
    QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(m_dialogs->saveOffers.size(), 1);
    QTest::keyClick(focused, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(m_dialogs->printerOffers.size(), 1);

    // In a box, Ctrl+C still copies the box's text.
    if (auto *box = qobject_cast<QLineEdit *>(focused)) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), box->text());
    }
}

KURVEX_TEST_MAIN(TestPlotExport)
#include "tst_plotexport.moc"
