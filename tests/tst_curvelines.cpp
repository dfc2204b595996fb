/*
 * Tests the geometry that turns curves into drawn lines: cutting a polyline to a box, thinning one
 * within a tolerance, and joining sampled points into lines. Each test takes its rows from the
 * slot of the same name ending in _data. The clip and thinning rows hold polylines made in memory,
 * while the joining rows hold a curve that is first sampled to a file and read back. The helpers
 * at the top print, compare and measure polylines for the checks.
 */
#include "CoreTestSupport.h"

#include "curves/core/PlottedCurves.h"
#include "curves/core/PointFile.h"
#include "curves/core/Polyline.h"
#include "curves/core/Sampling.h"
#include "pictures/core/CurveLines.h"

#include <QLineF>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Polylines = std::vector<Polyline>;

// Points are parted by spaces and lines by a bar, so a failure message shows where a line was
// broken as well as which points it has.
QString describe(const Polylines &lines)
{
    QStringList parts;
    for (const Polyline &line : lines) {
        QStringList points;
        for (const QPointF &point : line)
            points << u"(%1, %2)"_s.arg(point.x()).arg(point.y());
        parts << points.join(u' ');
    }
    return parts.join(u" | "_s);
}

// Order counts, of the lines and of the points in them: a part run backwards is a different
// result. The sizes are compared first, which also keeps the indexes into b in range.
bool same(const Polylines &a, const Polylines &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size())
            return false;
        for (std::size_t j = 0; j < a[i].size(); ++j) {
            // Crossings with the box are computed, so they may miss the typed values by a rounding
            // error.
            if (QLineF(a[i][j], b[i][j]).length() > 1e-9)
                return false;
        }
    }
    return true;
}

// How far a point lies from a polyline, worked out segment by segment.
double distanceTo(QPointF point, const Polyline &line)
{
    double nearest = std::numeric_limits<double>::infinity();
    // With fewer than two points there is no segment, and the result stays infinite, beyond any
    // tolerance.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i], b = line[i + 1];
        const double length2 = QPointF::dotProduct(b - a, b - a);
        // t is how far along the segment the nearest point lies. For (12, 3) and the segment from
        // (0, 0) to (10, 0) it is 120 / 100 = 1.2, cut to 1, so the distance is taken to the end
        // (10, 0): about 3.61. A segment of no length would divide by 0; there t is 0 and the
        // distance is to its one point.
        const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(point - a, b - a) / length2, 0.0, 1.0);
        nearest = std::min(nearest, QLineF(point, a + t * (b - a)).length());
    }
    return nearest;
}

} // namespace

class TestCurveLines : public QObject {
    Q_OBJECT

private slots:
    void clipPolyline_data();
    void clipPolyline();
    void simplifiedLinesStayClose_data();
    void simplifiedLinesStayClose();
    void linesThroughPoints_data();
    void linesThroughPoints();

private:
    // The points a press reads back for a curve, through the real point file.
    std::vector<QPointF> sampled(const Curve &curve);

    AppFolder m_folder;
};

void TestCurveLines::clipPolyline_data()
{
    QTest::addColumn<Polyline>("line");
    QTest::addColumn<Polylines>("parts"); // inside the box from (0, 0) to (10, 10)

    QTest::newRow("inside") << Polyline{{1, 1}, {5, 5}, {9, 2}} << Polylines{{{1, 1}, {5, 5}, {9, 2}}};
    QTest::newRow("out and back in")
        << Polyline{{5, 5}, {15, 5}, {15, 8}, {5, 8}} << Polylines{{{5, 5}, {10, 5}}, {{10, 8}, {5, 8}}};
    QTest::newRow("through from outside") << Polyline{{-5, 5}, {15, 5}} << Polylines{{{0, 5}, {10, 5}}};
    QTest::newRow("from far off") << Polyline{{-1e300, 5}, {5, 5}} << Polylines{{{0, 5}, {5, 5}}};
    // Rounding near 1e307 is far larger than the box: the ends still lie on its edges.
    QTest::newRow("steep through from far off")
        << Polyline{{4, -1e307}, {6, 1e307}} << Polylines{{{5, 0}, {5, 10}}};
    QTest::newRow("broken where a point is not a number")
        << Polyline{{1, 1}, {2, 2}, {kNaN, 3}, {3, 3}, {4, 4}} << Polylines{{{1, 1}, {2, 2}}, {{3, 3}, {4, 4}}};
    // A point inside with no usable neighbour still comes back, as a line of one point.
    QTest::newRow("a lone point") << Polyline{{kNaN, 0}, {5, 5}, {kNaN, 0}} << Polylines{{{5, 5}}};
    QTest::newRow("outside") << Polyline{{11, 1}, {20, 5}} << Polylines{};
    // The segment meets the box only at (0, 0), and that single shared point makes no part.
    QTest::newRow("touching a corner") << Polyline{{-1, 1}, {1, -1}} << Polylines{};
}

void TestCurveLines::clipPolyline()
{
    QFETCH(Polyline, line);
    QFETCH(Polylines, parts);
    const Polylines clipped = ::clipPolyline(line, QRectF(0, 0, 10, 10));
    QVERIFY2(same(clipped, parts), qPrintable(describe(clipped)));
}

void TestCurveLines::simplifiedLinesStayClose_data()
{
    QTest::addColumn<Polyline>("line");
    QTest::addColumn<int>("atMost"); // points kept

    Polyline wave, circle, straight;
    for (int i = 0; i <= 2000; ++i)
        wave.emplace_back(i * 0.5, 40 * std::sin(i * 0.01));
    // i = 400 gives the angle 2π, back at the start but for rounding, so the chord from first to
    // last point has almost no length.
    for (int i = 0; i <= 400; ++i)
        circle.emplace_back(100 * std::cos(i * std::numbers::pi / 200), 100 * std::sin(i * std::numbers::pi / 200));
    for (int i = 0; i <= 100; ++i)
        straight.emplace_back(i * 3, i * 2);
    QTest::newRow("wave") << wave << 200;
    QTest::newRow("closed circle") << circle << 150;
    QTest::newRow("straight") << straight << 2;
}

void TestCurveLines::simplifiedLinesStayClose()
{
    QFETCH(Polyline, line);
    QFETCH(int, atMost);
    constexpr double kTolerance = 0.05;
    const Polyline simple = simplifyPolyline(line, kTolerance);
    // Without this limit, a simplification that returned its input unchanged would pass every
    // check below.
    QVERIFY2(int(simple.size()) <= atMost, qPrintable(QString::number(simple.size())));
    QCOMPARE(simple.front(), line.front());
    QCOMPARE(simple.back(), line.back());
    for (const QPointF &point : line)
        QVERIFY2(distanceTo(point, simple) <= kTolerance, qPrintable(u"(%1, %2)"_s.arg(point.x()).arg(point.y())));
}

std::vector<QPointF> TestCurveLines::sampled(const Curve &curve)
{
    // Each row samples to this same path, so the points are read back before the next row runs.
    const QString path = m_folder.path(kPointFileName);
    SampleCurve(m_folder.files, path, curve);
    return readPointFile(m_folder.files, path);
}

void TestCurveLines::linesThroughPoints_data()
{
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<QList<QPointF>>("ends");     // each line's first and last point
    QTest::addColumn<QList<QPointF>>("vertices"); // points the lines pass that the sampling does not

    // Vertices halfway between two sampled x, where the points stop furthest short.
    QTest::newRow("ellipse, closed round its vertices")
        << Curve{Equation::Ellipse, ConicParameters{1, 2, 0.005, 0}}
        << QList<QPointF>{{-0.995, 0}, {-0.995, 0}} << QList<QPointF>{{-0.995, 0}, {1.005, 0}};
    // The vertices are at 0.005 ± 1. Each branch comes in from the edge of the range, rounds its
    // vertex and goes back out, so both ends of its line share one x.
    QTest::newRow("hyperbola, a line for each branch through its vertex")
        << Curve{Equation::Hyperbola, ConicParameters{1, 2, 0.005, 0}}
        << QList<QPointF>{{-20, 0}, {-20, 0}, {19.99, 0}, {19.99, 0}} << QList<QPointF>{{-0.995, 0}, {1.005, 0}};
    // Its left vertex lies beyond x = -20: open there.
    QTest::newRow("ellipse cut by the sampled range")
        << Curve{Equation::Ellipse, ConicParameters{1, 1, -20.5, 0}}
        << QList<QPointF>{{-20, 0}, {-20, 0}} << QList<QPointF>{{-19.5, 0}};
    QTest::newRow("line, one through every point")
        << Curve{Equation::Line, LineParameters{1, 0}} << QList<QPointF>{{-20, 0}, {19.99, 0}} << QList<QPointF>{};
}

void TestCurveLines::linesThroughPoints()
{
    QFETCH(Curve, curve);
    QFETCH(QList<QPointF>, ends);
    QFETCH(QList<QPointF>, vertices);
    const std::vector<QPointF> points = sampled(curve);
    // The :: is needed because the slot of the same name hides the function under test.
    const Polylines lines = ::linesThroughPoints({curve, u"black"_s, 0, points});

    // The ends: x as given, y only where the line starts or stops at a vertex.
    QCOMPARE(qsizetype(2 * lines.size()), ends.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only x is compared: the ellipse cut at x = -20 really ends at y = ±0.87, not at the 0 in
        // its row.
        for (const auto &[found, expected] : {std::pair{lines[i].front(), ends[2 * i]}, {lines[i].back(), ends[2 * i + 1]}})
            QVERIFY2(std::abs(found.x() - expected.x()) < 0.015, qPrintable(describe({lines[i]})));
    }
    // Every point once, in a line, and the vertices too.
    std::size_t drawn = 0;
    for (const Polyline &line : lines)
        drawn += line.size();
    int passed = 0;
    for (const QPointF &vertex : vertices) {
        // A line counts once for a vertex even if it holds it twice, as the closed ellipse does at
        // (-0.995, 0).
        for (const Polyline &line : lines)
            passed += std::count(line.begin(), line.end(), vertex) > 0;
    }
    QCOMPARE(passed, vertices.size());
    // A closed line repeats its first point at the end, which adds one to the total: the whole
    // ellipse draws its sampled points, two vertices and this one. The cut ellipse starts and
    // stops at opposite y, so it adds none.
    const std::size_t closing = lines.size() == 1 && lines.front().front() == lines.front().back();
    QCOMPARE(drawn, points.size() + vertices.size() + closing);
}

QTEST_GUILESS_MAIN(TestCurveLines)
#include "tst_curvelines.moc"
