#include "CurveFixtures.h"

#include "curves/core/CurveMeetings.h"

#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// "same curve", "runs together (-1, 3) to (3, 3)", or the points.
QStringList listing(const CurveMeeting &meeting)
{
    QStringList lines;
    if (meeting.sameCurve)
        lines << u"same curve"_s;
    for (const QLineF &run : meeting.runsTogether)
        lines << u"runs together "_s + hundredths(run.p1()) + u" to "_s + hundredths(run.p2());
    for (QPointF p : meeting.points) {
        const bool touches = std::ranges::any_of(meeting.touching, [p](QPointF t) { return t.x() == p.x() && t.y() == p.y(); });
        lines << hundredths(p) + (touches ? u" touches"_s : QString());
    }
    for (QPointF p : meeting.nearGrid)
        lines << u"near "_s + hundredths(p);
    if (meeting.apart == CurveMeeting::Apart::Parallel)
        lines << u"parallel"_s;
    if (meeting.apart == CurveMeeting::Apart::Asymptote)
        lines << u"asymptote"_s;
    return lines;
}

// The points found, on the grid and near it, beside the exact ones.
void compareExactly(const CurveMeeting &meeting, const QList<QPointF> &exact)
{
    std::vector<QPointF> found = meeting.points;
    found.insert(found.end(), meeting.nearGrid.begin(), meeting.nearGrid.end());
    QCOMPARE(found.size(), std::size_t(exact.size()));
    for (std::size_t i = 0; i < found.size(); ++i) {
        const QPointF error = found[i] - exact[qsizetype(i)];
        QVERIFY2(std::abs(error.x()) <= 1e-9 && std::abs(error.y()) <= 1e-9,
                 qPrintable(u"%1, %2 instead of %3, %4"_s.arg(found[i].x(), 0, 'g', 17)
                                .arg(found[i].y(), 0, 'g', 17)
                                .arg(exact[qsizetype(i)].x(), 0, 'g', 17)
                                .arg(exact[qsizetype(i)].y(), 0, 'g', 17)));
    }
}

const double kHalfRoot2 = std::sqrt(0.5);

} // namespace

class TestCurveMeetings : public QObject {
    Q_OBJECT

private slots:
    void meetings_data();
    void meetings();
    void tangentAtAnInflectionPoint();
    void axisCoordinatesAreExact_data();
    void axisCoordinatesAreExact();
};

void TestCurveMeetings::meetings_data()
{
    QTest::addColumn<Curve>("first");
    QTest::addColumn<Curve>("second");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<QPointF>>("exact");

    // Solved by hand; the points in order of x.
    QTest::newRow("two lines cross") << line(1, 0) << line(-1, 2) << QStringList{u"(1, 1)"_s} << QList<QPointF>{{1, 1}};
    QTest::newRow("parallel lines") << line(1, 0) << line(1, 1) << QStringList{u"parallel"_s} << QList<QPointF>{};
    QTest::newRow("horizontal lines are parallel")
        << line(0, 1) << parabola(0, 4, -3) << QStringList{u"parallel"_s} << QList<QPointF>{};
    QTest::newRow("lines meeting off the grid: x = 40")
        << line(1, 0) << line(0.5, 20) << QStringList() << QList<QPointF>{};
    QTest::newRow("lines meeting just off the grid: x = 16")
        << line(1, 0) << line(0, 16) << QStringList{u"near (16, 16)"_s} << QList<QPointF>{{16, 16}};
    QTest::newRow("the same horizontal line, typed two ways")
        << line(0, 3) << parabola(0, 5, 3) << QStringList{u"same curve"_s} << QList<QPointF>{};
    // x² = x + 2: x = -1 or 2.
    QTest::newRow("line across a parabola") << parabola(1, 0, 0) << line(1, 2) << QStringList{u"(-1, 1)"_s, u"(2, 4)"_s}
                                            << QList<QPointF>{{-1, 1}, {2, 4}};
    // x² = 2x - 1 has the one root x = 1.
    QTest::newRow("line touching a parabola")
        << line(2, -1) << parabola(1, 0, 0) << QStringList{u"(1, 1) touches"_s} << QList<QPointF>{{1, 1}};
    QTest::newRow("two parabolas") << parabola(1, 0, 0) << parabola(-1, 0, 2)
                                   << QStringList{u"(-1, 1)"_s, u"(1, 1)"_s} << QList<QPointF>{{-1, 1}, {1, 1}};
    // 4 - x² = x² + 4 only at x = 0, where both turn.
    QTest::newRow("two parabolas touching at their vertices")
        << parabola(-1, 0, 4) << parabola(1, 0, 4) << QStringList{u"(0, 4) touches"_s} << QList<QPointF>{{0, 4}};
    // x² + x² = 1.
    QTest::newRow("line through a circle")
        << line(1, 0) << circle(0, 0, 1) << QStringList{u"(-0.71, -0.71)"_s, u"(0.71, 0.71)"_s}
        << QList<QPointF>{{-kHalfRoot2, -kHalfRoot2}, {kHalfRoot2, kHalfRoot2}};
    QTest::newRow("line touching a circle on top")
        << circle(0, 0, 4) << line(0, 4) << QStringList{u"(0, 4) touches"_s} << QList<QPointF>{{0, 4}};
    QTest::newRow("line through a circle's leftmost point")
        << circle(0, 0, 1) << line(1, 1) << QStringList{u"(-1, 0)"_s, u"(0, 1)"_s} << QList<QPointF>{{-1, 0}, {0, 1}};
    QTest::newRow("line passing a circle") << circle(0, 0, 1) << line(0, 2) << QStringList() << QList<QPointF>{};
    // x² + (2x)²/4 = 1: x² = 1/2.
    QTest::newRow("line through an ellipse")
        << line(2, 0) << ellipse(1, 2, 0, 0) << QStringList{u"(-0.71, -1.41)"_s, u"(0.71, 1.41)"_s}
        << QList<QPointF>{{-kHalfRoot2, -2 * kHalfRoot2}, {kHalfRoot2, 2 * kHalfRoot2}};
    // x² - x²/4 = 1: x² = 4/3.
    QTest::newRow("line through both branches of a hyperbola")
        << hyperbola(1, 2, 0, 0) << line(1, 0) << QStringList{u"(-1.15, -1.15)"_s, u"(1.15, 1.15)"_s}
        << QList<QPointF>{{-std::sqrt(4.0 / 3), -std::sqrt(4.0 / 3)}, {std::sqrt(4.0 / 3), std::sqrt(4.0 / 3)}};
    // Parallel to an asymptote: x² - (2x + 1)²/4 = 1 is linear, x = -1.25.
    QTest::newRow("line parallel to an asymptote")
        << line(2, 1) << hyperbola(1, 2, 0, 0) << QStringList{u"(-1.25, -1.5)"_s} << QList<QPointF>{{-1.25, -1.5}};
    // The asymptotes of (x - 1)² - (y + 2)²/4 = 1: y = ±2(x - 1) - 2.
    QTest::newRow("line on an asymptote")
        << line(2, -4) << hyperbola(1, 2, 1, -2) << QStringList{u"asymptote"_s} << QList<QPointF>{};
    QTest::newRow("line on the other asymptote")
        << hyperbola(-1, 2, 1, -2) << line(-2, 0) << QStringList{u"asymptote"_s} << QList<QPointF>{};
    // y = x² on x² + (y - 1)² = 1: y² - y = 0, so y = 0 (where they touch) or 1.
    QTest::newRow("parabola on a circle, touching at the origin")
        << parabola(1, 0, 0) << circle(0, 1, 1) << QStringList{u"(-1, 1)"_s, u"(0, 0) touches"_s, u"(1, 1)"_s}
        << QList<QPointF>{{-1, 1}, {0, 0}, {1, 1}};
    // x³ - 3x + 2 = (x - 1)²(x + 2): the line touches the cubic at x = 1,
    // between the search's samples.
    QTest::newRow("line touching a cubic") << cubic(1, 0, 0) << line(3, -2)
                                           << QStringList{u"(-2, -8)"_s, u"(1, 1) touches"_s}
                                           << QList<QPointF>{{-2, -8}, {1, 1}};
    // x³ - x = 0.
    QTest::newRow("cubic and line") << cubic(1, 0, 0) << line(1, 0)
                                    << QStringList{u"(-1, -1)"_s, u"(0, 0)"_s, u"(1, 1)"_s}
                                    << QList<QPointF>{{-1, -1}, {0, 0}, {1, 1}};
    // x³ - 3.0604x + 2.0604 = (x - 1)(x - 1.02)(x + 2.02): two crossings
    // closer together than the search's samples.
    QTest::newRow("cubic and line, crossing twice close together")
        << cubic(1, 0, 0) << line(3.0604, -2.0604) << QStringList{u"(-2.02, -8.24)"_s, u"(1, 1)"_s, u"(1.02, 1.06)"_s}
        << QList<QPointF>{{-2.02, -8.242408}, {1, 1}, {1.02, 1.061208}};
    // x² + x⁶ = 1: with t = x², t³ + t - 1 = 0 has the one root
    // t = 0.6823278038280193 (by bisection, apart from the program).
    QTest::newRow("cubic through a circle")
        << cubic(1, 0, 0) << circle(0, 0, 1) << QStringList{u"(-0.83, -0.56)"_s, u"(0.83, 0.56)"_s}
        << QList<QPointF>{{-0.8260313576541869, -0.5636241621612584}, {0.8260313576541869, 0.5636241621612584}};
    // x² + y² = 1 and (x - 1)² + y² = 1: x = 1/2.
    QTest::newRow("two circles") << circle(0, 0, 1) << circle(1, 0, 1)
                                 << QStringList{u"(0.5, -0.87)"_s, u"(0.5, 0.87)"_s}
                                 << QList<QPointF>{{0.5, -std::sqrt(0.75)}, {0.5, std::sqrt(0.75)}};
    QTest::newRow("circles touching side by side")
        << circle(0, 0, 1) << circle(2, 0, 1) << QStringList{u"(1, 0) touches"_s} << QList<QPointF>{{1, 0}};
    QTest::newRow("circles touching, one inside")
        << circle(0, 0, 2) << circle(1, 0, 1) << QStringList{u"(2, 0) touches"_s} << QList<QPointF>{{2, 0}};
    QTest::newRow("circle inside a circle") << circle(0, 0, 1) << circle(0, 0, 3) << QStringList() << QList<QPointF>{};
    // x²/4 + y² = 1 and x² - y² = 1: x² = 1.6, y² = 0.6.
    const double x = std::sqrt(1.6), y = std::sqrt(0.6);
    QTest::newRow("ellipse and hyperbola")
        << ellipse(2, 1, 0, 0) << hyperbola(1, 1, 0, 0)
        << QStringList{u"(-1.26, -0.77)"_s, u"(-1.26, 0.77)"_s, u"(1.26, -0.77)"_s, u"(1.26, 0.77)"_s}
        << QList<QPointF>{{-x, -y}, {-x, y}, {x, -y}, {x, y}};
    // (x - 1)² - y² = 1 and y = x²: x(x³ - x + 2) = 0, whose cubic has the
    // one root x = -1.5213797068045676 (by bisection); at x = 0 the parabola
    // passes the left branch's vertex.
    QTest::newRow("parabola and hyperbola")
        << parabola(1, 0, 0) << hyperbola(1, 1, 1, 0) << QStringList{u"(-1.52, 2.31)"_s, u"(0, 0)"_s}
        << QList<QPointF>{{-1.5213797068045676, 2.314596212276752}, {0, 0}};
    // y = 2 - x² on x² + y²/4 = 1: (y - 2)² = 0, a root of x four times over.
    QTest::newRow("parabola touching an ellipse at its top")
        << parabola(-1, 0, 2) << ellipse(1, 2, 0, 0) << QStringList{u"(0, 2) touches"_s} << QList<QPointF>{{0, 2}};
    // Both turn vertical at their leftmost and rightmost points.
    QTest::newRow("circle touching an ellipse at its ends")
        << circle(0, 0, 1) << ellipse(1, 2, 0, 0) << QStringList{u"(-1, 0) touches"_s, u"(1, 0) touches"_s}
        << QList<QPointF>{{-1, 0}, {1, 0}};
    // Everywhere within 1E-9 of each other, and apart.
    QTest::newRow("concentric circles, radii 1E-9 apart")
        << circle(0, 0, 1) << circle(0, 0, 1 + 1e-9) << QStringList() << QList<QPointF>{};
    // x³ - 1E308 x² = x²(x - 1E308): a double root at 0 beside a huge one.
    QTest::newRow("cubic and the steepest parabola")
        << cubic(1, 0, 0) << parabola(1e308, 0, 0) << QStringList{u"(0, 0) touches"_s} << QList<QPointF>{{0, 0}};
    // x³ = 4.9E-324 x: the line is all but flat.
    QTest::newRow("cubic and the flattest line")
        << cubic(1, 0, 0) << line(4.9e-324, 0) << QStringList{u"(0, 0)"_s} << QList<QPointF>{{0, 0}};
    // 4.9E-324 (x - 1)³ is 0 but at no x of the grid: y = 1 everywhere.
    QTest::newRow("the flattest cubic and a circle")
        << cubic(4.9e-324, 1, 1) << circle(0, 0, 1) << QStringList{u"(0, 1) touches"_s} << QList<QPointF>{{0, 1}};
    QTest::newRow("a circle is an ellipse with a = b = r")
        << circle(1, 2, 3) << ellipse(-3, 3, 1, 2) << QStringList{u"same curve"_s} << QList<QPointF>{};
    QTest::newRow("a segment on a line")
        << ellipse(2, 0, 1, 3) << line(0, 3) << QStringList{u"runs together (-1, 3) to (3, 3)"_s} << QList<QPointF>{};
    QTest::newRow("a circle that draws nothing")
        << circle(0, 0, 0) << line(1, 0) << QStringList() << QList<QPointF>{};
    QTest::newRow("two curves that draw nothing")
        << circle(0, 0, -1) << ellipse(0, 1, 0, 0) << QStringList() << QList<QPointF>{};
}

void TestCurveMeetings::meetings()
{
    QFETCH(Curve, first);
    QFETCH(Curve, second);
    QFETCH(QStringList, expected);
    QFETCH(QList<QPointF>, exact);

    // Either way round.
    for (const CurveMeeting &meeting : {whereCurvesMeet(first, second), whereCurvesMeet(second, first)}) {
        QCOMPARE(listing(meeting), expected);
        compareExactly(meeting, exact);
    }
}

// The tangent at the inflection point crosses the cubic there. Their
// difference, (x - 2)³ less nothing, is lost in rounding for x within about
// 5E-6 of 2 (the cube root of a double's precision): no search does better.
void TestCurveMeetings::tangentAtAnInflectionPoint()
{
    const CurveMeeting meeting = whereCurvesMeet(cubic(1, 2, 1), line(0, 1));
    QCOMPARE(listing(meeting), QStringList{u"(2, 1)"_s});
    QVERIFY(std::abs(meeting.points.front().x() - 2) < 1e-5);
    QCOMPARE(meeting.points.front().y(), 1.0);
}

// A meeting on an axis has that coordinate exactly 0, not the rounding of
// the sums that found it ("(-1.41, 4.4E-16)" would say the parabolas meet
// above the axis); a coordinate that is tiny because the numbers typed are
// tiny stays what it is.
void TestCurveMeetings::axisCoordinatesAreExact_data()
{
    QTest::addColumn<Curve>("first");
    QTest::addColumn<Curve>("second");
    QTest::addColumn<QList<QPointF>>("exact");

    const double root2 = std::sqrt(2.0);
    QTest::newRow("y = 2 - x² and y = x² - 2")
        << parabola(-1, 0, 2) << parabola(1, 0, -2) << QList<QPointF>{{-root2, 0}, {root2, 0}};
    QTest::newRow("parabolas back to back on both axes")
        << parabola(1, 1.1, -1.21) << parabola(-1, 1.1, 1.21) << QList<QPointF>{{0, 0}, {2.2, 0}};
    QTest::newRow("a line through a circle where it crosses the axes")
        << circle(0, 0, 0.3) << line(1, -0.3) << QList<QPointF>{{0, -0.3}, {0.3, 0}};
    QTest::newRow("a parabola of tiny k and a tiny line")
        << parabola(1e-300, 0, 0) << line(0, 4e-300) << QList<QPointF>{{-2, 4e-300}, {2, 4e-300}};
    QTest::newRow("lines as near 0 as a double goes")
        << line(4.9e-324, 0) << line(0, 4.9e-324) << QList<QPointF>{{1, 4.9e-324}};
}

void TestCurveMeetings::axisCoordinatesAreExact()
{
    QFETCH(Curve, first);
    QFETCH(Curve, second);
    QFETCH(QList<QPointF>, exact);

    for (const CurveMeeting &meeting : {whereCurvesMeet(first, second), whereCurvesMeet(second, first)}) {
        QCOMPARE(meeting.points.size(), std::size_t(exact.size()));
        for (std::size_t i = 0; i < meeting.points.size(); ++i) {
            const QPointF found = meeting.points[i], expected = exact[qsizetype(i)];
            const auto close = [](double value, double wanted) {
                return wanted == 0 ? value == 0 : std::abs(value - wanted) <= 1e-9 * std::abs(wanted);
            };
            QVERIFY2(close(found.x(), expected.x()) && close(found.y(), expected.y()),
                     qPrintable(u"%1, %2 instead of %3, %4"_s.arg(found.x(), 0, 'g', 17)
                                    .arg(found.y(), 0, 'g', 17)
                                    .arg(expected.x(), 0, 'g', 17)
                                    .arg(expected.y(), 0, 'g', 17)));
        }
    }
}

QTEST_GUILESS_MAIN(TestCurveMeetings)
#include "tst_curvemeetings.moc"
