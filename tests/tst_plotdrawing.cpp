/*
 * Checks drawing onto a PlotLayer, by stamping dots, plotting a point file and plotting circles,
 * and also checks the arc geometry behind large circles. The drawing tests make a fresh layer of
 * the window's size, draw on it once, then compare the coloured pixels of its image and the
 * returned changed rectangle with positions worked out separately. The arc test uses no layer and
 * examines the points of the computed arc directly. Qt Test feeds the table-driven tests one row
 * at a time.
 */
#include "TestSupport.h"

#include "curves/core/Curve.h"
#include "curves/core/PointFile.h"
#include "curves/core/VisibleCircle.h"
#include "platform/core/Twips.h"
#include "plot/PlotDrawing.h"
#include "plot/PlotLayer.h"

#include <QLineF>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The plot window's layout, in logical pixels.
const QSize kWindow(990, 700);

// Scans row by row, left to right within a row, in image pixels rather than logical ones. Tests
// compare the result as an ordered list, so their expected points must be listed in the same
// order.
QList<QPoint> coloredPixels(const QImage &image)
{
    QList<QPoint> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                pixels.append({x, y});
        }
    }
    return pixels;
}

PlotLayer layerOf(QSize size, qreal ratio = 1)
{
    PlotLayer layer;
    layer.resize(size, ratio);
    return layer;
}

// Where a circle of radius r around the centre crosses the row, if it does.
QList<double> ringColumns(QPointF centre, double r, double row)
{
    const double dy = row - centre.y();
    // A row that misses the circle yields no columns, which also keeps the square root's argument
    // from going negative. A row that just touches it yields the same column twice.
    if (std::abs(dy) > r)
        return {};
    const double dx = std::sqrt(r * r - dy * dy);
    return {centre.x() - dx, centre.x() + dx};
}

} // namespace

// Qt Test calls each slot ending in _data before the test of the same name, then runs that test
// once for every row. The column names and types there must match the QFETCH calls.
class TestPlotDrawing : public QObject {
    Q_OBJECT
public:
    explicit TestPlotDrawing(RecordingErrorReport &) {}

private slots:
    void stampDots_data();
    void stampDots();
    void plotPointFileMarksEachVisiblePoint();
    void emptyPointFileDrawsNothing();
    void circle_data();
    void circle();
    void circleThatShowsNothing_data();
    void circleThatShowsNothing();
    void visibleArcFollowsTheCircle_data();
    void visibleArcFollowsTheCircle();

private:
    // One folder serves the whole run, so each test that plots a point file writes kPointFileName
    // itself first.
    AppFolder m_folder;
};

void TestPlotDrawing::stampDots_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("dot"); // image pixels; empty when skipped

    QTest::newRow("nearest pixel") << QPointF(10.4, 20.6) << 1.0 << QRect(10, 21, 1, 1);
    // Rounding comes before scaling: (10.4, 20.6) becomes logical (10, 21), then image pixel (20,
    // 42). Scaling first would give (20.8, 41.2) and a block starting at (21, 41).
    QTest::newRow("ratio 2: a block at the same logical place") << QPointF(10.4, 20.6) << 2.0 << QRect(20, 42, 2, 2);
    QTest::newRow("ratio 3") << QPointF(1, 2) << 3.0 << QRect(3, 6, 3, 3);
    QTest::newRow("rounds onto the first column") << QPointF(-0.4, 5) << 1.0 << QRect(0, 5, 1, 1);
    QTest::newRow("rounds onto the last row") << QPointF(5, 699.4) << 1.0 << QRect(5, 699, 1, 1);
    QTest::newRow("left of the layer") << QPointF(-0.6, 5) << 1.0 << QRect();
    // The window is 700 high, so its last row is 699. 699.4 still rounds onto it, while 699.5
    // rounds to 700 and is skipped.
    QTest::newRow("below the layer") << QPointF(5, 699.5) << 1.0 << QRect();
    // 1e30 does not fit in an int, so such a centre has to be rejected while it is still floating
    // point.
    QTest::newRow("far outside") << QPointF(1e30, -1e30) << 1.0 << QRect();
    QTest::newRow("not a number") << QPointF(kNaN, 5) << 1.0 << QRect();
    QTest::newRow("infinite") << QPointF(5, -kInf) << 1.0 << QRect();
}

void TestPlotDrawing::stampDots()
{
    QFETCH(QPointF, centre);
    QFETCH(qreal, ratio);
    QFETCH(QRect, dot);

    PlotLayer layer = layerOf(kWindow, ratio);
    const QPointF centres[] = {centre};
    const QRect changed = layer.stampDots(centres, Qt::red);

    QList<QPoint> expected;
    // A default QRect has its bottom and right one less than its top and left, so for a skipped
    // dot these loops add nothing and the image must stay blank.
    for (int y = dot.top(); y <= dot.bottom(); ++y) {
        for (int x = dot.left(); x <= dot.right(); ++x)
            expected.append({x, y});
    }
    QCOMPARE(coloredPixels(layer.image()), expected);
    // The changed rectangle is in logical pixels: at ratio 2 the block at (20, 42) is reported as
    // a single pixel at (10, 21).
    QCOMPARE(changed, dot.isEmpty() ? QRect() : QRect(dot.topLeft() / ratio, QSize(1, 1)));
    if (!dot.isEmpty())
        QCOMPARE(layer.image().pixelColor(dot.topLeft()), QColor(Qt::red));
}

void TestPlotDrawing::plotPointFileMarksEachVisiblePoint()
{
    // The origin, x = -12 and y = 10, then points beyond the window.
    m_folder.write(kPointFileName, "0 0\r\n-12 0\r\n0 10\r\n40 0\r\n0 -1E+300\r\n");
    PlotLayer layer = layerOf(kWindow);
    const PlottedPoints plotted = PlotPointFile(m_folder.files, m_folder.path(kPointFileName), Qt::blue, layer);

    // The origin lies at (5500, 3500) twips, one unit is 300 twips and y grows upwards. So x = -12
    // gives 5500 - 3600 = 1900 and y = 10 gives 3500 - 3000 = 500. The point with y = 10 comes
    // first because the scan starts at the top row.
    const QList<QPoint> expected{twipsPoint(5500, 500), twipsPoint(1900, 3500), twipsPoint(5500, 3500)};
    QCOMPARE(coloredPixels(layer.image()), expected);
    QCOMPARE(layer.image().pixelColor(twipsPoint(5500, 3500)), QColor(Qt::blue));
    // This constructor takes the top left and bottom right pixels, both included, so the rectangle
    // is the tightest one around the three dots.
    QCOMPARE(plotted.changed, QRect(twipsPoint(1900, 500), twipsPoint(5500, 3500)));
    // Every point read comes back in plot units, those off the window too.
    const std::vector<QPointF> read{{0, 0}, {-12, 0}, {0, 10}, {40, 0}, {0, -1E+300}};
    QCOMPARE(plotted.points, read);
}

void TestPlotDrawing::emptyPointFileDrawsNothing()
{
    m_folder.write(kPointFileName, "");
    PlotLayer layer = layerOf(kWindow);
    const PlottedPoints plotted = PlotPointFile(m_folder.files, m_folder.path(kPointFileName), Qt::blue, layer);
    // A null rectangle reports an untouched layer, as it does for skipped dots and circles that
    // show nothing.
    QCOMPARE(plotted.changed, QRect());
    QVERIFY(plotted.points.empty());
    QVERIFY(coloredPixels(layer.image()).isEmpty());
}

void TestPlotDrawing::circle_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("r");

    QTest::newRow("default: radius 300 twips around the origin") << 0.0 << 0.0 << 1.0;
    QTest::newRow("partly outside the window") << 14.0 << -10.0 << 5.0;
    QTest::newRow("large, flattened by the toolkit no more") << 0.0 << -100.0 << 100.5;
    QTest::newRow("huge, through the origin") << -1e6 << 0.0 << 1e6;
    QTest::newRow("huge, centre below, top at y = 3") << 0.0 << -1e5 << 1e5 + 3;
    QTest::newRow("larger than the window, centre inside") << 0.0 << 0.0 << 35.0;
    // Slanting through the window, where the toolkit's own circle goes astray.
    QTest::newRow("large, slanting through (5, -3)") << -200.0 << -200.0 << std::hypot(205.0, 197.0);
    QTest::newRow("huge, slanting through (1, 1)") << -9000.0 << -12000.0 << std::hypot(9001.0, 12001.0);
    QTest::newRow("huge, slanting through (3, -2)") << -1e5 << 1.5e5 << std::hypot(1e5 + 3, 1.5e5 + 2);
}

// Every coloured pixel lies on the circle (the pen is two pixels wide), and
// the circle has no gaps where it crosses the window.
void TestPlotDrawing::circle()
{
    QFETCH(double, h);
    QFETCH(double, k);
    QFETCH(double, r);

    PlotLayer layer = layerOf(kWindow);
    const QRect changed = PlotCircle({h, k, r}, Qt::magenta, layer);
    // Rebuilds the centre and radius without rounding to whole pixels, so the checks below measure
    // against the exact circle. The minus sign turns upward y into downward rows.
    const QPointF centre = twipsPointF(QPointF(5500 + 300 * h, 3500 - 300 * k));
    const double radius = twipsToPixelsF(300 * r);

    const QList<QPoint> pixels = coloredPixels(layer.image());
    QVERIFY(!pixels.isEmpty());
    for (const QPoint pixel : pixels) {
        // Distances are taken from the pixel's middle, hence the added 0.5. Half the pen's width
        // accounts for 1 of the 1.5 allowed.
        const double off = QLineF(centre, QPointF(pixel) + QPointF(0.5, 0.5)).length() - radius;
        QVERIFY2(std::abs(off) <= 1.5,
                 qPrintable(QStringLiteral("(%1, %2) is %3 off").arg(pixel.x()).arg(pixel.y()).arg(off)));
        QVERIFY(changed.contains(pixel));
        QCOMPARE(layer.image().pixelColor(pixel), QColor(Qt::magenta));
    }
    for (int row = 0; row < kWindow.height(); ++row) {
        for (const double column : ringColumns(centre, radius, row + 0.5)) {
            // Crossings within two pixels of the left or right side are left out, since the pixels
            // that would match them may fall outside the layer.
            if (column < 2 || column > kWindow.width() - 2)
                continue;
            const bool near = std::any_of(pixels.begin(), pixels.end(), [&](QPoint p) {
                return std::abs(p.y() - row) <= 1 && std::abs(p.x() + 0.5 - column) <= 1.5;
            });
            QVERIFY2(near, qPrintable(QStringLiteral("gap at (%1, %2)").arg(column).arg(row)));
        }
    }
}

void TestPlotDrawing::circleThatShowsNothing_data()
{
    QTest::addColumn<double>("h");
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("r");

    QTest::newRow("radius 0") << 0.0 << 0.0 << 0.0;
    QTest::newRow("negative radius") << 0.0 << 0.0 << -1.0;
    QTest::newRow("infinite radius") << 0.0 << 0.0 << kInf;
    QTest::newRow("radius not a number") << 0.0 << 0.0 << kNaN;
    QTest::newRow("infinite centre") << kInf << 0.0 << 1.0;
    QTest::newRow("window inside the circle") << 0.0 << 0.0 << 1e6;
    QTest::newRow("beside the window") << 100.0 << 0.0 << 10.0;
    // By arithmetic this circle passes through the origin, yet nothing may be drawn: squaring
    // 1e300 already overflows a double.
    QTest::newRow("beyond any sensible range") << 1e300 << 0.0 << 1e300;
}

void TestPlotDrawing::circleThatShowsNothing()
{
    QFETCH(double, h);
    QFETCH(double, k);
    QFETCH(double, r);
    PlotLayer layer = layerOf(kWindow);
    QCOMPARE(PlotCircle({h, k, r}, Qt::magenta, layer), QRect());
    QVERIFY(coloredPixels(layer.image()).isEmpty());
}

void TestPlotDrawing::visibleArcFollowsTheCircle_data()
{
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<double>("radius");

    // On the row of the centre, the circle crosses at x = -5e8 + 5e8 + 400 = 400, well inside the
    // area, although the radius is vastly larger than it.
    QTest::newRow("centre far to the left") << QPointF(-5e8, 350) << 5e8 + 400;
    QTest::newRow("centre just outside") << QPointF(-10, 350) << 1500.0;
    QTest::newRow("centre inside a large area") << QPointF(500, 350) << 1100.0;
}

void TestPlotDrawing::visibleArcFollowsTheCircle()
{
    QFETCH(QPointF, centre);
    QFETCH(double, radius);
    const QRectF area(-2, -2, 2000, 1500);
    const VisibleCircle visible = visiblePartOfCircle(centre, radius, area);
    QCOMPARE(visible.kind, VisibleCircle::Kind::Arc);
    const std::vector<QPointF> &arc = visible.arc;
    for (std::size_t i = 0; i < arc.size(); ++i) {
        QVERIFY(std::abs(QLineF(centre, arc[i]).length() - radius) < 1e-3);
        // Neighbouring points may be at most 2 apart, plus a little for rounding, so straight
        // lines between them stay close to the curve.
        if (i > 0)
            QVERIFY(QLineF(arc[i - 1], arc[i]).length() <= 2.01);
    }
    // The arc closes on itself or runs on past the area at both ends, so
    // nothing inside is cut off.
    const QRectF inside = area.adjusted(1, 1, -1, -1);
    const bool closed = QLineF(arc.front(), arc.back()).length() < 1e-6;
    QVERIFY(closed || (!inside.contains(arc.front()) && !inside.contains(arc.back())));
}

KURVEX_TEST_MAIN(TestPlotDrawing)
#include "tst_plotdrawing.moc"
