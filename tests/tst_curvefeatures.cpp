/*
 * Checks the points that curveFeatures() and pointsOfInterest() give for a curve: intercepts,
 * vertices, foci, and where it enters, leaves or touches the grid. Each test takes a curve from
 * its data table, and three independent measures judge the answer: the expected wording with
 * coordinates in hundredths, the curve's own equation worked out here to about 1e-9, and the
 * distance to the points the program samples for drawing. Branch numbers tie these together, since
 * a feature's branch must be the place its half takes among the two sampled points at one x.
 * Curves that draw nothing and curves with extreme numbers have tables of their own.
 */
#include "CoreTestSupport.h"
#include "CurveFixtures.h"

#include "curves/core/CurveFeatures.h"
#include "curves/core/PlotGrid.h"
#include "curves/core/PointFile.h"
#include "curves/core/Sampling.h"

#include <cmath>
#include <limits>

namespace {

// Serves both as the start of a search for a minimum and as a parameter that is too large to be a
// finite number.
constexpr double kInf = std::numeric_limits<double>::infinity();

// "vertex (1, 3)", "focus (1, 3.13) off the curve", "x-intercept (0, 0) touches";
// with the branch when it is the second: "vertex (0, 2) branch 1".
QStringList listing(const CurveFeatures &features)
{
    // The order of the features is kept and the suffixes come in a fixed order, because the
    // expected lists are compared as whole strings: a circle resting on the x axis gives
    // "x-intercept (0, 0) touches branch 1".
    QStringList lines;
    for (const Feature &feature : features.features) {
        QString line = featureName(feature.kind) + u' ' + hundredths(feature.point);
        if (!feature.onCurve)
            line += u" off the curve"_s;
        if (feature.touches)
            line += u" touches"_s;
        if (feature.branch != 0)
            line += u" branch "_s + QString::number(feature.branch);
        lines << line;
    }
    return lines;
}

// The points the program draws for the curve: read back from the point
// file, or the circle's halves.
std::vector<QPointF> sampled(const Curve &curve)
{
    // Circles are sampled in memory and the other equations go through a point file in a folder of
    // their own, so for those the writing and reading of the file are exercised too.
    if (curve.equation == Equation::Circle)
        return SampleCircleHalves(std::get<CircleParameters>(curve.parameters));
    AppFolder folder;
    SampleCurve(folder.files, folder.path(kPointFileName), curve);
    return readPointFile(folder.files, folder.path(kPointFileName));
}

// How far a point misses the curve's own equation, computed here from the
// parameters, scaled to the size of its terms: 0 on the curve, whatever
// rounding of the words would hide.
double missesEquation(const Curve &curve, QPointF point)
{
    // The result keeps its sign, so callers must take the absolute value. For circle(1, -2, 3) the
    // y-intercept is at y = -2 + √8: 1 + 8 - 9 gives 0. The rounded 0.83 would give 1 + 8.0089 -
    // 9, about 0.001 after the division by 9, and so fail a limit of 1e-9.
    const double x = point.x(), y = point.y();
    switch (curve.equation) {
    case Equation::Line: {
        const auto [m, b] = std::get<LineParameters>(curve.parameters);
        return (y - (m * x + b)) / (1 + std::abs(y) + std::abs(m * x));
    }
    case Equation::Parabola: {
        const auto [k, a, b] = std::get<ParabolaParameters>(curve.parameters);
        return (y - (k * (x - a) * (x - a) + b)) / (1 + std::abs(y) + std::abs(b));
    }
    case Equation::Cubic: {
        const auto [a, h, k] = std::get<CubicParameters>(curve.parameters);
        return (y - (a * std::pow(x - h, 3) + k)) / (1 + std::abs(y) + std::abs(k));
    }
    case Equation::Circle: {
        const auto [h, k, r] = std::get<CircleParameters>(curve.parameters);
        return ((x - h) * (x - h) + (y - k) * (y - k) - r * r) / (r * r);
    }
    case Equation::Ellipse:
    case Equation::Hyperbola: {
        const auto [a, b, h, k] = std::get<ConicParameters>(curve.parameters);
        // Half-height 0 would divide by zero in the general formula. What is left of the ellipse
        // is a segment and of the hyperbola two rays, both at height k, so the height alone is
        // compared.
        if (b == 0) // flat along y = k
            return (y - k) / (1 + std::abs(k));
        // The two equations differ only in the sign of the y term, so one formula does for both.
        // It divides by a², and curves with a = 0 have no features to bring here.
        const double sign = curve.equation == Equation::Ellipse ? 1 : -1;
        return (x - h) * (x - h) / (a * a) + sign * (y - k) * (y - k) / (b * b) - 1;
    }
    }
    return 0;
}

// Each feature where it is, exactly: on the curve, on its axis or edge, the
// focus and the centre where the parameters put them.
void compareExactly(const Curve &curve, const CurveFeatures &found)
{
    // Absolute for positions on an edge or at a parabola's focus; the equation and the conic foci
    // are scaled by the size of their terms before they are held to it.
    constexpr double kClose = 1e-9;
    using Grid = PlotGridExtent;
    // A failing QVERIFY2 returns from this helper and not from the test that called it, so a
    // caller that goes on afterwards would run with the failure already recorded. Seventeen digits
    // in the message show a miss that hundredths would round away.
    for (const Feature &f : found.features) {
        const QString what = featureName(f.kind) + u' ' + QString::number(f.point.x(), 'g', 17) + u", "_s
                             + QString::number(f.point.y(), 'g', 17);
        if (f.onCurve)
            QVERIFY2(std::abs(missesEquation(curve, f.point)) <= kClose, qPrintable(what));
        // Compared without tolerance: an intercept must have its coordinate set to 0, not
        // calculated to something near it.
        if (f.kind == FeatureKind::XIntercept)
            QVERIFY2(f.point.y() == 0, qPrintable(what));
        if (f.kind == FeatureKind::YIntercept)
            QVERIFY2(f.point.x() == 0, qPrintable(what));
        if (f.kind == FeatureKind::EntersGrid || f.kind == FeatureKind::LeavesGrid
            || f.kind == FeatureKind::TouchesGrid) {
            // The left and right edges lie at equal distances from x = 0, so one comparison of |x|
            // covers both. The bottom at -12 and the top at 11 do not mirror each other and are
            // compared one by one.
            const bool onEdge = std::abs(std::abs(f.point.x()) - Grid::right) <= kClose
                                || std::abs(f.point.y() - Grid::bottom) <= kClose
                                || std::abs(f.point.y() - Grid::top) <= kClose;
            QVERIFY2(onEdge, qPrintable(what));
        }
        // The focus lies 1/(4k) from the vertex along the axis: for parabola(2, 1, 3) that is 3 +
        // 0.125 = 3.125, listed as 3.13. With k = 0 the curve is a line and has no focus, so the
        // division is not reached.
        if (f.kind == FeatureKind::Focus && curve.equation == Equation::Parabola) {
            const auto [k, a, b] = std::get<ParabolaParameters>(curve.parameters);
            QVERIFY2(std::abs(f.point.x() - a) <= kClose && std::abs(f.point.y() - (b + 0.25 / k)) <= kClose,
                     qPrintable(what));
        }
        if (f.kind == FeatureKind::Focus && curve.equation != Equation::Parabola) {
            const auto [a, b, h, k] = std::get<ConicParameters>(curve.parameters);
            // Squared distance from the centre to a focus: |a² - b²| for an ellipse, whichever
            // axis is longer, and a² + b² for a hyperbola. With a = 1 and b = 2 these are 3 and 5,
            // hence foci at 1.73 and 2.24. Squares are compared so that no root adds rounding, and
            // the expected listing settles the direction.
            const double c2 = curve.equation == Equation::Ellipse ? std::abs(a * a - b * b) : a * a + b * b;
            const double d2 = std::pow(f.point.x() - h, 2) + std::pow(f.point.y() - k, 2);
            QVERIFY2(std::abs(d2 - c2) <= kClose * (1 + c2), qPrintable(what));
        }
    }
}

// Projects p onto the line through a and b and clamps the foot to the segment. For p (3, 4) and
// the segment from (0, 0) to (2, 0), t is 6 / 4 = 1.5, clamped to 1, so the distance is taken from
// (2, 0).
double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // Both ends can be the same point, as where the halves of a flat ellipse coincide; t = 0 then
    // avoids 0 / 0 and measures to that point.
    const double t = length2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0);
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

// How far a point lies from the drawn curve of one branch: the dots of that
// branch joined where they are one sampling step apart, and, for two
// branches, joined to the other branch at the x where a run of dots begins
// or ends (an ellipse's or hyperbola's vertex lies between those dots).
double distanceToBranch(QPointF p, const std::vector<QPointF> &points, bool twoPerX, int branch)
{
    // Two branches are stored in turn, branch 0 at even and branch 1 at odd indices, so starting
    // at the branch number and stepping by two stays on one half.
    const std::size_t stride = twoPerX ? 2 : 1;
    // Stays infinite if there are no points, which fails any limit on the distance.
    double nearest = kInf;
    for (std::size_t i = branch; i < points.size(); i += stride) {
        nearest = std::min(nearest, std::hypot(p.x() - points[i].x(), p.y() - points[i].y()));
        // Dots are 0.01 of x apart; 0.011 leaves room for rounding and is still less than two
        // steps. A wider step is a gap, like the one between the two arms of a hyperbola, and must
        // not be bridged.
        const bool runGoesOn = i + stride < points.size() && points[i + stride].x() - points[i].x() < 0.011;
        // Dots alone are too sparse on a steep curve. Where cubic(40, 0.005, -1) leaves the top of
        // the grid its slope is about 54, so neighbouring dots are about 0.54 apart in y and a
        // true point between them could be 0.27 from either.
        if (runGoesOn)
            nearest = std::min(nearest, distanceToSegment(p, points[i], points[i + stride]));
        // The first dot of a branch has none before it, and testing i against the stride first
        // also keeps the index from going below zero.
        const bool runBegins = i < stride || points[i].x() - points[i - stride].x() >= 0.011;
        // The index picks the other branch's dot at the same x: i + 1 for branch 0, i - 1 for
        // branch 1. For ellipse(3.005, 2, 1.002, -1) the right vertex is at x = 4.007 and the last
        // dots at x = 4.00 lie about 0.136 above and below it; the upright line joining them is
        // 0.007 away.
        if (twoPerX && (runBegins || !runGoesOn))
            nearest = std::min(nearest, distanceToSegment(p, points[i], points[i - branch + (1 - branch)]));
    }
    return nearest;
}

// Goes by the equation and not by the shape drawn, because the layout of the samples follows the
// equation: an ellipse flattened to a segment still counts as having two points for each x.
bool twoPointsPerX(const Curve &curve)
{
    return curve.equation == Equation::Circle || curve.equation == Equation::Ellipse
           || curve.equation == Equation::Hyperbola;
}

} // namespace

// Lets these types be columns of a test table; the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Shape)
Q_DECLARE_METATYPE(NothingDrawn)

class TestCurveFeatures : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs each slot with the one of the same name ending in _data and runs it once for
    // each row that one adds.
    void features_data();
    void features();
    void nothingDrawn_data();
    void nothingDrawn();
    void degenerateValuesStayNumbers_data();
    void degenerateValuesStayNumbers();
    void featuresLieOnTheDrawnCurve_data();
    void featuresLieOnTheDrawnCurve();
    void pointsOfInterest_data();
    void pointsOfInterest();
};

void TestCurveFeatures::features_data()
{
    // The shape is what is really drawn, which can differ from the equation: a parabola with k = 0
    // is a Line. Steepness is m, k or a for lines, parabolas and cubics, b/a in the sloping
    // hyperbolas here, and 0 for circles and ellipses. Features off the grid are expected in the
    // list as well.
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<double>("steepness");
    QTest::addColumn<QStringList>("expected");

    // Lines: y = mx + b.
    QTest::newRow("line, default") << line(1, 0) << Shape::Line << 1.0
                                   << QStringList{u"x-intercept (0, 0)"_s, u"y-intercept (0, 0)"_s,
                                                  u"enters the grid (-12, -12)"_s, u"leaves the grid (11, 11)"_s};
    // Entering and leaving go by growing x, not by height: y = 11 at x = (11 - 4) / -2 = -3.5
    // comes first, y = -12 at x = 8 last.
    QTest::newRow("line, falling") << line(-2, 4) << Shape::Line << -2.0
                                   << QStringList{u"x-intercept (2, 0)"_s, u"y-intercept (0, 4)"_s,
                                                  u"enters the grid (-3.5, 11)"_s, u"leaves the grid (8, -12)"_s};
    // Parallel to the x axis, so there is no x-intercept, and the grid is crossed at its side
    // edges.
    QTest::newRow("line, horizontal") << line(0, 3) << Shape::Line << 0.0
                                      << QStringList{u"y-intercept (0, 3)"_s, u"enters the grid (-15, 3)"_s,
                                                     u"leaves the grid (15, 3)"_s};
    // The intercept is listed although it is off the grid; what is missing is any entering or
    // leaving.
    QTest::newRow("line, above the grid") << line(0, 20) << Shape::Line << 0.0
                                          << QStringList{u"y-intercept (0, 20)"_s};

    // Parabolas: y = k(x - a)² + b.
    QTest::newRow("parabola, default")
        << parabola(1, 0, 0) << Shape::Parabola << 1.0
        << QStringList{u"vertex (0, 0)"_s, u"focus (0, 0.25) off the curve"_s, u"x-intercept (0, 0) touches"_s,
                       u"y-intercept (0, 0)"_s, u"enters the grid (-3.32, 11)"_s, u"leaves the grid (3.32, 11)"_s};
    // 2(x - 1)² + 3 is 3 at the least, so there is no x-intercept. It reaches 11 where (x - 1)² =
    // 4, at x = -1 and x = 3.
    QTest::newRow("parabola, above the x axis")
        << parabola(2, 1, 3) << Shape::Parabola << 2.0
        << QStringList{u"vertex (1, 3)"_s, u"focus (1, 3.13) off the curve"_s, u"y-intercept (0, 5)"_s,
                       u"enters the grid (-1, 11)"_s, u"leaves the grid (3, 11)"_s};
    // Opens downward, so it enters and leaves through the bottom: (x + 2)² = 8 at y = -12, giving
    // x = -2 ± 2.83.
    QTest::newRow("parabola, downward")
        << parabola(-1, -2, -4) << Shape::Parabola << -1.0
        << QStringList{u"vertex (-2, -4)"_s, u"focus (-2, -4.25) off the curve"_s, u"y-intercept (0, -8)"_s,
                       u"enters the grid (-4.83, -12)"_s, u"leaves the grid (0.83, -12)"_s};
    // Below the grid's bottom between x = -2.83 and 2.83: on the grid twice.
    QTest::newRow("parabola, vertex below the grid")
        << parabola(1, 0, -20) << Shape::Parabola << 1.0
        << QStringList{u"vertex (0, -20)"_s, u"focus (0, -19.75) off the curve"_s, u"x-intercept (-4.47, 0)"_s,
                       u"x-intercept (4.47, 0)"_s, u"y-intercept (0, -20)"_s, u"enters the grid (-5.57, 11)"_s,
                       u"leaves the grid (-2.83, -12)"_s, u"enters the grid (2.83, -12)"_s,
                       u"leaves the grid (5.57, 11)"_s};
    // Neither vertex nor focus may be listed: every point of a level line is as low as the next,
    // and 0.25 / k has no value.
    QTest::newRow("parabola, k = 0: the line y = b")
        << parabola(0, 5, 3) << Shape::Line << 0.0
        << QStringList{u"y-intercept (0, 3)"_s, u"enters the grid (-15, 3)"_s, u"leaves the grid (15, 3)"_s};

    // Cubics: y = a(x - h)³ + k.
    QTest::newRow("cubic, default")
        << cubic(1, 0, 0) << Shape::Cubic << 1.0
        << QStringList{u"inflection point (0, 0)"_s, u"x-intercept (0, 0)"_s, u"y-intercept (0, 0)"_s,
                       u"enters the grid (-2.29, -12)"_s, u"leaves the grid (2.22, 11)"_s};
    // The roots are of negative numbers as well as positive: y = 11 needs (x - 1)³ = -4, so x = 1
    // - 1.59 = -0.59, and y = 0 needs (x - 1)³ = 1.5, so x = 2.14.
    QTest::newRow("cubic, falling")
        << cubic(-2, 1, 3) << Shape::Cubic << -2.0
        << QStringList{u"inflection point (1, 3)"_s, u"x-intercept (2.14, 0)"_s, u"y-intercept (0, 5)"_s,
                       u"enters the grid (-0.59, 11)"_s, u"leaves the grid (2.96, -12)"_s};
    QTest::newRow("cubic, a = 0: the line y = k")
        << cubic(0, 1, -2) << Shape::Line << 0.0
        << QStringList{u"y-intercept (0, -2)"_s, u"enters the grid (-15, -2)"_s, u"leaves the grid (15, -2)"_s};

    // Circles: centre (h, k), radius r.
    QTest::newRow("circle, default")
        << circle(0, 0, 1) << Shape::Circle << 0.0
        << QStringList{u"centre (0, 0) off the curve"_s, u"leftmost point (-1, 0)"_s, u"rightmost point (1, 0)"_s,
                       u"highest point (0, 1)"_s, u"lowest point (0, -1) branch 1"_s, u"x-intercept (-1, 0)"_s,
                       u"x-intercept (1, 0)"_s, u"y-intercept (0, -1) branch 1"_s, u"y-intercept (0, 1)"_s};
    // At y = 0, (x - 1)² = 9 - 4 = 5 gives x = 1 ± 2.24. Points on the upper half are branch 0,
    // those on the lower half branch 1.
    QTest::newRow("circle, off the origin")
        << circle(1, -2, 3) << Shape::Circle << 0.0
        << QStringList{u"centre (1, -2) off the curve"_s, u"leftmost point (-2, -2)"_s, u"rightmost point (4, -2)"_s,
                       u"highest point (1, 1)"_s, u"lowest point (1, -5) branch 1"_s, u"x-intercept (-1.24, 0)"_s,
                       u"x-intercept (3.24, 0)"_s, u"y-intercept (0, -4.83) branch 1"_s,
                       u"y-intercept (0, 0.83)"_s};
    // The two x-intercepts fall together as r² - k² = 0, so one is listed, marked as touching, and
    // it belongs to the lower half.
    QTest::newRow("circle, resting on the x axis")
        << circle(0, 2, 2) << Shape::Circle << 0.0
        << QStringList{u"centre (0, 2) off the curve"_s, u"leftmost point (-2, 2)"_s, u"rightmost point (2, 2)"_s,
                       u"highest point (0, 4)"_s, u"lowest point (0, 0) branch 1"_s,
                       u"x-intercept (0, 0) touches branch 1"_s, u"y-intercept (0, 0) branch 1"_s,
                       u"y-intercept (0, 4)"_s};
    // The circle begins inside the grid at x = 12, so it leaves without having entered. Both
    // halves cross x = 15, at y = ±√(4 - 1) = ±1.73, and each has its own entry.
    QTest::newRow("circle, over the right edge")
        << circle(14, 0, 2) << Shape::Circle << 0.0
        << QStringList{u"centre (14, 0) off the curve"_s, u"leftmost point (12, 0)"_s, u"rightmost point (16, 0)"_s,
                       u"highest point (14, 2)"_s, u"lowest point (14, -2) branch 1"_s, u"x-intercept (12, 0)"_s,
                       u"x-intercept (16, 0)"_s, u"leaves the grid (15, 1.73)"_s,
                       u"leaves the grid (15, -1.73) branch 1"_s};

    // Ellipses: half-width |a|, half-height |b|, centre (h, k).
    QTest::newRow("ellipse, default, taller than wide")
        << ellipse(1, 2, 0, 0) << Shape::Ellipse << 0.0
        << QStringList{u"centre (0, 0) off the curve"_s, u"vertex (0, -2) branch 1"_s, u"vertex (0, 2)"_s,
                       u"co-vertex (-1, 0)"_s, u"co-vertex (1, 0)"_s, u"focus (0, -1.73) off the curve"_s,
                       u"focus (0, 1.73) off the curve"_s, u"x-intercept (-1, 0)"_s, u"x-intercept (1, 0)"_s,
                       u"y-intercept (0, -2) branch 1"_s, u"y-intercept (0, 2)"_s};
    // Now the longer axis is level, so the vertices are at the sides and the co-vertices above and
    // below. The foci are at 1 ± √(9 - 4), that is -1.24 and 3.24.
    QTest::newRow("ellipse, wider than tall")
        << ellipse(3, 2, 1, -1) << Shape::Ellipse << 0.0
        << QStringList{u"centre (1, -1) off the curve"_s, u"vertex (-2, -1)"_s, u"vertex (4, -1)"_s,
                       u"co-vertex (1, -3) branch 1"_s, u"co-vertex (1, 1)"_s, u"focus (-1.24, -1) off the curve"_s,
                       u"focus (3.24, -1) off the curve"_s, u"x-intercept (-1.6, 0)"_s, u"x-intercept (3.6, 0)"_s,
                       u"y-intercept (0, -2.89) branch 1"_s, u"y-intercept (0, 0.89)"_s};
    // b/a < 0 turns the halves over: the upper one is sampled second.
    QTest::newRow("ellipse, a < 0")
        << ellipse(-1, 2, 0, 0) << Shape::Ellipse << 0.0
        << QStringList{u"centre (0, 0) off the curve"_s, u"vertex (0, -2)"_s, u"vertex (0, 2) branch 1"_s,
                       u"co-vertex (-1, 0)"_s, u"co-vertex (1, 0)"_s, u"focus (0, -1.73) off the curve"_s,
                       u"focus (0, 1.73) off the curve"_s, u"x-intercept (-1, 0)"_s, u"x-intercept (1, 0)"_s,
                       u"y-intercept (0, -2)"_s, u"y-intercept (0, 2) branch 1"_s};
    // With equal half-axes the vertices are taken on the level axis, and the two foci coincide in
    // the centre but are both listed. The negative b turns the halves over, so the lowest point is
    // on branch 0.
    QTest::newRow("ellipse, |a| = |b|: a circle")
        << ellipse(2, -2, 0, 0) << Shape::Ellipse << 0.0
        << QStringList{u"centre (0, 0) off the curve"_s, u"vertex (-2, 0)"_s, u"vertex (2, 0)"_s,
                       u"co-vertex (0, -2)"_s, u"co-vertex (0, 2) branch 1"_s, u"focus (0, 0) off the curve"_s,
                       u"focus (0, 0) off the curve"_s, u"x-intercept (-2, 0)"_s, u"x-intercept (2, 0)"_s,
                       u"y-intercept (0, -2)"_s, u"y-intercept (0, 2) branch 1"_s};
    // The centre is now on the curve, and co-vertices and foci are gone. The segment lies along
    // the x axis itself, so no single x-intercept is named.
    QTest::newRow("ellipse, b = 0: a segment")
        << ellipse(2, 0, 1, 0) << Shape::Segment << 0.0
        << QStringList{u"centre (1, 0)"_s, u"vertex (-1, 0)"_s, u"vertex (3, 0)"_s, u"y-intercept (0, 0)"_s};

    // Hyperbolas: vertices (h ± a, k).
    QTest::newRow("hyperbola, default")
        << hyperbola(1, 2, 0, 0) << Shape::Hyperbola << 2.0
        << QStringList{u"centre (0, 0) off the curve"_s, u"vertex (-1, 0)"_s, u"vertex (1, 0)"_s,
                       u"focus (-2.24, 0) off the curve"_s, u"focus (2.24, 0) off the curve"_s,
                       u"x-intercept (-1, 0)"_s, u"x-intercept (1, 0)"_s, u"enters the grid (-5.59, 11)"_s,
                       u"leaves the grid (5.59, 11)"_s, u"enters the grid (-6.08, -12) branch 1"_s,
                       u"leaves the grid (6.08, -12) branch 1"_s};
    // A branch is the upper or lower half of both arms together, not one arm, so each enters on
    // the left arm and leaves on the right. The x axis lies below the centre's height of 0.5,
    // which puts both x-intercepts on branch 1: (x + 3)² = 1 + 0.25 / 4, so x = -3 ± 1.03.
    QTest::newRow("hyperbola, off the origin")
        << hyperbola(1, 2, -3, 0.5) << Shape::Hyperbola << 2.0
        << QStringList{u"centre (-3, 0.5) off the curve"_s, u"vertex (-4, 0.5)"_s, u"vertex (-2, 0.5)"_s,
                       u"focus (-5.24, 0.5) off the curve"_s, u"focus (-0.76, 0.5) off the curve"_s,
                       u"x-intercept (-4.03, 0) branch 1"_s, u"x-intercept (-1.97, 0) branch 1"_s,
                       u"y-intercept (0, -5.16) branch 1"_s, u"y-intercept (0, 6.16)"_s,
                       u"enters the grid (-8.34, 11)"_s, u"leaves the grid (2.34, 11)"_s,
                       u"enters the grid (-9.33, -12) branch 1"_s, u"leaves the grid (3.33, -12) branch 1"_s};
    // Reaching the grid at one point: said once, where it is.
    QTest::newRow("circle reaching the grid's edge")
        << circle(16, 3, 1) << Shape::Circle << 0.0
        << QStringList{u"centre (16, 3) off the curve"_s, u"leftmost point (15, 3)"_s, u"rightmost point (17, 3)"_s,
                       u"highest point (16, 4)"_s, u"lowest point (16, 2) branch 1"_s,
                       u"touches the edge of the grid (15, 3)"_s};
    // At x = -15 the line is at y = 11, exactly the upper left corner, and everywhere else it is
    // outside: one touch in place of an entry and an exit at the same point.
    QTest::newRow("line through a corner")
        << line(1, 26) << Shape::Line << 1.0
        << QStringList{u"x-intercept (-26, 0)"_s, u"y-intercept (0, 26)"_s,
                       u"touches the edge of the grid (-15, 11)"_s};
    // Level rays outward from x = -2 and x = 2. There is no y-intercept, as x = 0 falls in the
    // gap, and the gap is not reported as leaving and entering the grid.
    QTest::newRow("hyperbola, b = 0: two rays")
        << hyperbola(2, 0, 0, 1) << Shape::Rays << 0.0
        << QStringList{u"centre (0, 1) off the curve"_s, u"vertex (-2, 1)"_s, u"vertex (2, 1)"_s,
                       u"enters the grid (-15, 1)"_s, u"leaves the grid (15, 1)"_s};
}

void TestCurveFeatures::features()
{
    QFETCH(Curve, curve);
    QFETCH(Shape, shape);
    QFETCH(double, steepness);
    QFETCH(QStringList, expected);

    const CurveFeatures found = curveFeatures(curve);
    QCOMPARE(found.shape, shape);
    // QCOMPARE allows doubles a relative difference, which shrinks to nothing at 0, so the flat
    // shapes must give exactly 0.
    QCOMPARE(found.steepness, steepness);
    QCOMPARE(listing(found), expected);
    // Comes after the listing has matched: the words fix which features there are and in which
    // order, and this finds errors smaller than the hundredths they show.
    compareExactly(curve, found);
}

void TestCurveFeatures::nothingDrawn_data()
{
    // Each row has one reason that must be told apart from the others. In the last row both
    // numbers are finite, but b/a would be 1e600, beyond the range of a double.
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<NothingDrawn>("why");

    QTest::newRow("circle, r = 0") << circle(0, 0, 0) << NothingDrawn::NoRadius;
    QTest::newRow("circle, r < 0") << circle(1, 1, -2) << NothingDrawn::NoRadius;
    QTest::newRow("ellipse, a = 0") << ellipse(0, 2, 0, 0) << NothingDrawn::ZeroA;
    QTest::newRow("hyperbola, a = 0") << hyperbola(0, 2, 0, 0) << NothingDrawn::ZeroA;
    QTest::newRow("line, slope typed too large") << line(kInf, 0) << NothingDrawn::TooLarge;
    QTest::newRow("circle, centre typed too large") << circle(-kInf, 0, 1) << NothingDrawn::TooLarge;
    // b/a is not a number the sampling can use.
    QTest::newRow("ellipse, b/a too large") << ellipse(1e-300, 1e300, 0, 0) << NothingDrawn::TinyA;
}

void TestCurveFeatures::nothingDrawn()
{
    QFETCH(Curve, curve);
    QFETCH(NothingDrawn, why);

    const CurveFeatures found = curveFeatures(curve);
    QCOMPARE(found.shape, Shape::Nothing);
    QCOMPARE(found.nothingDrawn, why);
    // All the results must agree that there is nothing: no features, nothing on the grid and no
    // points of interest, so that no caller is handed a point of a curve that is not drawn.
    QVERIFY(found.features.empty());
    QVERIFY(!found.anywhereOnGrid);
    // The leading :: is needed, since the test slot of the same name hides the function inside
    // this class.
    QVERIFY(::pointsOfInterest(curve).empty());
}

void TestCurveFeatures::degenerateValuesStayNumbers_data()
{
    // The finite numbers are chosen so that squares, quotients or sums leave the range of a double
    // on the way, while the question whether the curve shows on the grid still has a clear answer.
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<bool>("onGrid");

    QTest::newRow("line, huge slope") << line(1e300, 0) << true;
    QTest::newRow("line, huge intercept") << line(1, -1e308) << false;
    QTest::newRow("parabola, tiny k") << parabola(1e-300, 0, 1) << true;
    QTest::newRow("parabola, huge k") << parabola(1e300, 1, 1) << true;
    // The square of the shift would be 1e400, so the y-intercept cannot be given as a finite
    // number.
    QTest::newRow("parabola, huge shift") << parabola(1, 1e200, 0) << false;
    QTest::newRow("cubic, largest a") << cubic(std::numeric_limits<double>::max(), 0, 0) << true;
    QTest::newRow("cubic, tiny a") << cubic(1e-300, 0, 5) << true;
    // The grid lies wholly inside the circle, and no part of its edge comes near, so this is off
    // the grid although the centre is on it.
    QTest::newRow("circle, huge radius") << circle(0, 0, 1e300) << false;
    QTest::newRow("circle, largest radius") << circle(1, 1, std::numeric_limits<double>::max()) << false;
    // r² underflows to 0, yet the radius is above zero: this still counts as a circle, seen at its
    // centre, and not as one without a radius.
    QTest::newRow("circle, tiny radius") << circle(0, 0, 1e-300) << true;
    QTest::newRow("ellipse, largest half-axes")
        << ellipse(std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(), 0, 0) << false;
    QTest::newRow("hyperbola, huge a") << hyperbola(1e300, 1, 0, 0) << false;
    // Both half-axes are tiny but their quotient is 1, so the curve is practically the two lines y
    // = x and y = -x through the grid.
    QTest::newRow("hyperbola, tiny a") << hyperbola(1e-300, 1e-300, 0, 0) << true;
}

// No feature of a curve with extreme numbers is infinite or not a number,
// and the curve is on the grid exactly when some of it shows there.
void TestCurveFeatures::degenerateValuesStayNumbers()
{
    QFETCH(Curve, curve);
    QFETCH(bool, onGrid);

    const CurveFeatures found = curveFeatures(curve);
    QCOMPARE(found.anywhereOnGrid, onGrid);
    for (const Feature &feature : found.features)
        QVERIFY2(std::isfinite(feature.point.x()) && std::isfinite(feature.point.y()),
                 qPrintable(featureName(feature.kind)));
    QVERIFY(std::isfinite(found.steepness));
}

void TestCurveFeatures::featuresLieOnTheDrawnCurve_data()
{
    QTest::addColumn<Curve>("curve");

    QTest::newRow("line") << line(-2, 4);
    QTest::newRow("line, gentle") << line(0.3, -1.7);
    QTest::newRow("parabola") << parabola(2, 1, 3);
    QTest::newRow("parabola, twice on the grid") << parabola(1, 0, -20);
    // The vertex at x = 0.123 falls between the dots at 0.12 and 0.13, so it is compared with the
    // line joining them.
    QTest::newRow("parabola, narrow, off the samples") << parabola(-3.7, 0.123, 4.56);
    QTest::newRow("cubic") << cubic(-2, 1, 3);
    QTest::newRow("cubic, steep") << cubic(40, 0.005, -1);
    QTest::newRow("circle") << circle(1, -2, 3);
    QTest::newRow("circle, over the right edge") << circle(14, 0, 2);
    QTest::newRow("ellipse, default") << ellipse(1, 2, 0, 0);
    QTest::newRow("ellipse, vertices between samples") << ellipse(3.005, 2, 1.002, -1);
    QTest::newRow("ellipse, a < 0") << ellipse(-2.5, 1, 0.5, 0.25);
    // Reaches from y = -14 to 14, past the grid's bottom and top, so each half is cut and the
    // vertices are not among the points compared.
    QTest::newRow("ellipse, b < 0, over the top") << ellipse(4, -14, 0, 0);
    QTest::newRow("ellipse, a segment") << ellipse(2, 0, 1, 0);
    QTest::newRow("hyperbola") << hyperbola(1, 2, -3, 0.5);
    QTest::newRow("hyperbola, vertices between samples") << hyperbola(1.005, -0.5, 0.333, 2);
    QTest::newRow("hyperbola, two rays") << hyperbola(2, 0, 0, 1);
}

// Every feature said to be on the curve lies on the dots the program draws
// for it, on its own branch, within 0.01.
void TestCurveFeatures::featuresLieOnTheDrawnCurve()
{
    QFETCH(Curve, curve);

    const std::vector<QPointF> points = sampled(curve);
    // Without points every distance would be infinite; stopping here names the sampling as the
    // cause.
    QVERIFY(!points.empty());
    const CurveFeatures found = curveFeatures(curve);
    int checked = 0;
    for (const Feature &feature : found.features) {
        // Centres and foci usually have no dots to be near, and features beyond the grid are not
        // compared with the drawing either.
        if (!feature.onCurve || !isOnGrid(feature.point))
            continue;
        const double distance = distanceToBranch(feature.point, points, twoPointsPerX(curve), feature.branch);
        // The extra 1e-9 keeps a point exactly 0.01 away from failing through rounding.
        QVERIFY2(distance <= 0.01 + 1e-9, qPrintable(featureName(feature.kind) + u' ' + hundredths(feature.point)
                                                     + u" is "_s + QString::number(distance) + u" away"_s));
        ++checked;
    }
    // Guards against a pass in which the loop skipped everything; each curve in the table has at
    // least two features on it within the grid.
    QVERIFY(checked >= 2);
}

void TestCurveFeatures::pointsOfInterest_data()
{
    // Expected are the features on the curve and on the grid, from left to right, with the lower
    // branch number first at the same x. Features that share a point and a branch become one
    // entry, their names joined by commas.
    QTest::addColumn<Curve>("curve");
    QTest::addColumn<QStringList>("expected"); // name, point and branch

    QTest::newRow("parabola, default: features at one point named together")
        << parabola(1, 0, 0)
        << QStringList{u"enters the grid (-3.32, 11) 0"_s, u"vertex, x-intercept, y-intercept (0, 0) 0"_s,
                       u"leaves the grid (3.32, 11) 0"_s};
    QTest::newRow("parabola, vertex below the grid")
        << parabola(1, 0, -20)
        << QStringList{u"enters the grid (-5.57, 11) 0"_s, u"x-intercept (-4.47, 0) 0"_s,
                       u"leaves the grid (-2.83, -12) 0"_s, u"enters the grid (2.83, -12) 0"_s,
                       u"x-intercept (4.47, 0) 0"_s, u"leaves the grid (5.57, 11) 0"_s};
    QTest::newRow("cubic, default")
        << cubic(1, 0, 0)
        << QStringList{u"enters the grid (-2.29, -12) 0"_s, u"inflection point, x-intercept, y-intercept (0, 0) 0"_s,
                       u"leaves the grid (2.22, 11) 0"_s};
    QTest::newRow("ellipse, default: upper branch first at one x")
        << ellipse(1, 2, 0, 0)
        << QStringList{u"co-vertex, x-intercept (-1, 0) 0"_s, u"vertex, y-intercept (0, 2) 0"_s,
                       u"vertex, y-intercept (0, -2) 1"_s, u"co-vertex, x-intercept (1, 0) 0"_s};
    QTest::newRow("ellipse, a < 0: the halves turned over")
        << ellipse(-1, 2, 0, 0)
        << QStringList{u"co-vertex, x-intercept (-1, 0) 0"_s, u"vertex, y-intercept (0, -2) 0"_s,
                       u"vertex, y-intercept (0, 2) 1"_s, u"co-vertex, x-intercept (1, 0) 0"_s};
    // Sorting by x mixes the branches: the lower half reaches the grid at x = -6.08, before the
    // upper half at -5.59, and leaves after it.
    QTest::newRow("hyperbola, default")
        << hyperbola(1, 2, 0, 0)
        << QStringList{u"enters the grid (-6.08, -12) 1"_s, u"enters the grid (-5.59, 11) 0"_s,
                       u"vertex, x-intercept (-1, 0) 0"_s, u"vertex, x-intercept (1, 0) 0"_s,
                       u"leaves the grid (5.59, 11) 0"_s, u"leaves the grid (6.08, -12) 1"_s};
    // Left out are the rightmost point and the x-intercept at x = 16, past the edge at 15, and the
    // centre, which is on the grid but not on the curve.
    QTest::newRow("circle, over the right edge: off-grid points left out")
        << circle(14, 0, 2)
        << QStringList{u"leftmost point, x-intercept (12, 0) 0"_s, u"highest point (14, 2) 0"_s,
                       u"lowest point (14, -2) 1"_s, u"leaves the grid (15, 1.73) 0"_s,
                       u"leaves the grid (15, -1.73) 1"_s};
    QTest::newRow("segment: its centre is on it")
        << ellipse(2, 0, 1, 0)
        << QStringList{u"vertex (-1, 0) 0"_s, u"y-intercept (0, 0) 0"_s, u"centre (1, 0) 0"_s, u"vertex (3, 0) 0"_s};
    // A real circle, unlike those that draw nothing, but its leftmost point is at x = 28, so the
    // list is empty.
    QTest::newRow("wholly off the grid") << circle(30, 0, 2) << QStringList();
}

void TestCurveFeatures::pointsOfInterest()
{
    QFETCH(Curve, curve);
    QFETCH(QStringList, expected);

    QStringList found;
    // The branch is written even when it is 0, unlike in listing(), so each row states which half
    // a point is on.
    for (const PointOfInterest &p : ::pointsOfInterest(curve))
        found << p.name + u' ' + hundredths(p.point) + u' ' + QString::number(p.branch);
    QCOMPARE(found, expected);
}

// Runs the tests without a graphical application, so no display is needed. The generated moc code
// is included below because the test class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCurveFeatures)
#include "tst_curvefeatures.moc"
