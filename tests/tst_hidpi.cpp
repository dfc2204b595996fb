#include "WindowFixtures.h"

#include "info/frmAbout.h"
#include "platform/core/Twips.h"
#include "plot/frmPlot2.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

// Run with QT_SCALE_FACTOR=2: the plot window is drawn at the screen's full
// resolution, crisp, with everything at the same logical place as at 1.
class TestHiDpi : public QObject {
    Q_OBJECT
public:
    explicit TestHiDpi(RecordingErrorReport &) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void linesAreCrispAndInPlace_data();
    void linesAreCrispAndInPlace();
    void plottedDotsAreCrisp();
    void textIsDrawnAtFullResolution();
    void optionMarksAreWhole();
    void aboutLogoIsSharp();

private:
    QColor device(int x, int y) const { return m_shot.pixelColor(x, y); }

    AppFolder m_folder;
    RecordingWindows m_windows;
    std::unique_ptr<frmPlot2> m_plot;
    QImage m_shot;
};

namespace {

const QColor kRed(255, 0, 0);

} // namespace

void TestHiDpi::initTestCase()
{
    m_plot = showPlotWindow(m_folder.platform, m_windows);
    QVERIFY(m_plot);
    QCOMPARE(m_plot->devicePixelRatio(), 2);
    m_plot->findChild<QPushButton *>(u"Command2"_s)->click(); // the default line, y = x
    m_plot->findChild<QPushButton *>(u"Command4"_s)->click(); // the default circle, r = 1
    QCoreApplication::processEvents();
    m_shot = m_plot->grab().toImage();
    QCOMPARE(m_shot.size(), QSize(2000, 1440));
}

void TestHiDpi::cleanupTestCase()
{
    m_plot.reset();
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

void TestHiDpi::linesAreCrispAndInPlace_data()
{
    // A one-pixel line at logical position p covers device pixels 2p and
    // 2p + 1, and nothing either side.
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<int>("logical"); // x of a vertical line, y of a horizontal one
    QTest::addColumn<int>("along");   // a logical position along the line
    QTest::addColumn<QColor>("color");

    QTest::newRow("x axis") << false << twipsToPixels(3500) << twipsToPixels(3000) << QColor(Qt::black);
    QTest::newRow("y axis") << true << twipsToPixels(5500) << twipsToPixels(6650) << QColor(Qt::black);
    QTest::newRow("x = -12 tick") << true << twipsToPixels(1900) << twipsToPixels(3400) << QColor(Qt::black);
    QTest::newRow("vertical red line") << true << twipsToPixels(1000) << twipsToPixels(6000) << kRed;
    QTest::newRow("horizontal red line") << false << twipsToPixels(200) << twipsToPixels(8000) << kRed;
}

void TestHiDpi::linesAreCrispAndInPlace()
{
    QFETCH(bool, vertical);
    QFETCH(int, logical);
    QFETCH(int, along);
    QFETCH(QColor, color);
    const auto at = [&](int across) {
        return vertical ? device(across, 2 * along) : device(2 * along, across);
    };
    QCOMPARE(at(2 * logical), color);
    QCOMPARE(at(2 * logical + 1), color);
    QCOMPARE(at(2 * logical - 1), kPlotWindowColorSeen);
    QCOMPARE(at(2 * logical + 2), kPlotWindowColorSeen);
}

void TestHiDpi::plottedDotsAreCrisp()
{
    // Between x = -5.4 and -4.4 the line's dots lie on empty grid: every
    // device pixel there is either the window's colour or pure black, and
    // the dots sit where they sit at scale 1.
    const QPoint from = twipsPoint(5500 - 5.4 * 300, 3500 + 4 * 300);
    const QPoint to = twipsPoint(5500 - 4.4 * 300, 3500 + 5.8 * 300);
    int black = 0;
    for (int x = 2 * from.x(); x < 2 * to.x(); ++x) {
        for (int y = 2 * from.y(); y < 2 * to.y(); ++y) {
            const QColor pixel = device(x, y);
            QVERIFY2(pixel == kPlotWindowColorSeen || pixel == QColor(Qt::black),
                     qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel.name())));
            black += pixel == QColor(Qt::black);
        }
    }
    QVERIFY(black > 0);
    const QPoint dot = twipsPoint(5500 - 5 * 300, 3500 + 5 * 300); // (-5, -5)
    QCOMPARE(device(2 * dot.x(), 2 * dot.y()), QColor(Qt::black));
    QCOMPARE(device(2 * dot.x() + 1, 2 * dot.y() + 1), QColor(Qt::black));

    // The circle of radius 1 crosses the x axis at x = 1, two logical pixels wide.
    const QPoint onCircle = twipsPoint(5500, 3500 - 300);
    QCOMPARE(device(2 * onCircle.x(), 2 * onCircle.y()), QColor(Qt::black));
}

void TestHiDpi::textIsDrawnAtFullResolution()
{
    // A label scaled up from scale 1 would be made of uniform 2 x 2 blocks.
    const QLabel *label = nullptr;
    for (const QLabel *candidate : m_plot->findChildren<QLabel *>())
        if (candidate->text() == u"-12"_s && candidate->y() > 200)
            label = candidate;
    QVERIFY(label);
    const QRect area(label->mapTo(m_plot.get(), QPoint(0, 0)) * 2, label->size() * 2);
    int detailed = 0;
    for (int x = area.left(); x < area.right(); x += 2)
        for (int y = area.top(); y < area.bottom(); y += 2)
            detailed += device(x, y) != device(x + 1, y) || device(x, y) != device(x, y + 1);
    QVERIFY2(detailed > 4, qPrintable(QString::number(detailed)));
}

namespace {

// The device rows of a widget's area in a device-pixel shot that hold
// anything but the given colour, within the given logical columns.
QList<int> inkedRows(const QImage &shot, const QRect &logical, int fromColumn, int toColumn, const QColor &empty)
{
    QList<int> rows;
    for (int y = 2 * logical.top(); y < 2 * (logical.bottom() + 1); ++y) {
        for (int x = 2 * (logical.left() + fromColumn); x < 2 * (logical.left() + toColumn); ++x) {
            if (shot.pixelColor(x, y) != empty) {
                rows << y;
                break;
            }
        }
    }
    return rows;
}

} // namespace

void TestHiDpi::optionMarksAreWhole()
{
    // "Hyperbola" stands in a box lower than the mark of an option: its mark
    // shows as whole as that of "Cubic", which has room to spare.
    const auto *hyperbola = m_plot->findChild<QRadioButton *>(u"Option5"_s);
    const auto *cubic = m_plot->findChild<QRadioButton *>(u"Option6"_s);
    const int markWidth = hyperbola->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, hyperbola);
    const QList<int> hyperbolaMark = inkedRows(m_shot, hyperbola->geometry(), 0, markWidth, kPlotWindowColorSeen);
    const QList<int> cubicMark = inkedRows(m_shot, cubic->geometry(), 0, markWidth, kPlotWindowColorSeen);
    QVERIFY(!cubicMark.isEmpty());
    QCOMPARE(hyperbolaMark.size(), cubicMark.size());
    QCOMPARE(hyperbolaMark.last() - hyperbolaMark.first(), cubicMark.last() - cubicMark.first());

    // Its caption stays on the line it has in a box of its design size.
    QWidget box;
    box.setGeometry(m_plot->geometry());
    QRadioButton alone(hyperbola->text(), &box);
    alone.setFont(hyperbola->font());
    alone.setPalette(hyperbola->palette());
    alone.setBackgroundRole(QPalette::Window);
    alone.setAutoFillBackground(true);
    alone.setGeometry(twipsRect(12960, 840, 1095, 195));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QImage reference = box.grab().toImage();
    const QList<int> caption = inkedRows(m_shot, hyperbola->geometry(), markWidth + 2, hyperbola->width(), kPlotWindowColorSeen);
    QVERIFY(!caption.isEmpty());
    QCOMPARE(caption, inkedRows(reference, alone.geometry(), markWidth + 2, alone.width(), kPlotWindowColorSeen));
}

void TestHiDpi::aboutLogoIsSharp()
{
    // Drawn from the full picture at the screen's resolution, not from a
    // picture of its logical size scaled up.
    RecordingWindows windows;
    frmAbout about(m_folder.platform, windows);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    const QImage shot = about.grab().toImage();
    const QPoint topLeft = 2 * about.picIcon->mapTo(&about, about.picIcon->contentsRect().topLeft());
    const QImage expected =
        QPixmap(u":/logo.png"_s).scaled(2 * 83, 2 * 71, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).toImage();
    int different = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            different += shot.pixelColor(topLeft + QPoint(x, y)).rgb() != expected.pixelColor(x, y).rgb();
    }
    QCOMPARE(different, 0);
}

KURVEX_TEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
