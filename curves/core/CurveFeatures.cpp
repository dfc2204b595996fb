/*
 * Finds the notable points of a curve (vertices, foci, intercepts, places where it meets the edge
 * of the grid) and names them in words. A curve is first cut into pieces that each give y for an
 * x; the finder takes the exact points from the parameters and the intercepts and grid crossings
 * from the pieces, gathering them in one result. Flags about the curve as a whole are worked out
 * last, from the gathered points. The list of points of interest is that result narrowed to points
 * both on the curve and on the grid, with coinciding ones merged.
 */
#include "curves/core/CurveFeatures.h"

#include "curves/core/Curve.h"
#include "curves/core/CurvePieces.h"
#include "curves/core/PlotGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Grid = PlotGridExtent;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Points computed to lie on an edge of the grid may miss it by rounding.
constexpr double kEdgeTolerance = 1e-9;

// The comparisons are false for a NaN, so a height that is not a number counts as off the grid.
bool isOnGridY(double y) { return y >= Grid::bottom - kEdgeTolerance && y <= Grid::top + kEdgeTolerance; }

bool samePoint(QPointF p, QPointF q)
{
    // The tolerance grows with the coordinates because rounding does: near 999 it is about 1e-9.
    // The added 1 keeps it from shrinking to nothing around the origin, where a plain relative
    // test would tell 0 from 1e-17.
    const double scale = 1 + std::max({std::abs(p.x()), std::abs(p.y()), std::abs(q.x()), std::abs(q.y())});
    return std::abs(p.x() - q.x()) <= 1e-12 * scale && std::abs(p.y() - q.y()) <= 1e-12 * scale;
}

// What a press with no pieces failed to draw, and why.
NothingDrawn whyNothing(const Curve &curve)
{
    if (curve.equation == Equation::Circle)
        return std::get<CircleParameters>(curve.parameters).r > 0 ? NothingDrawn::TooLarge : NothingDrawn::NoRadius;
    if (curve.equation == Equation::Ellipse || curve.equation == Equation::Hyperbola) {
        const auto &conic = std::get<ConicParameters>(curve.parameters);
        if (conic.a == 0)
            return NothingDrawn::ZeroA;
        const bool allFinite = std::isfinite(conic.a) && std::isfinite(conic.b) && std::isfinite(conic.h)
                               && std::isfinite(conic.k);
        // Finite numbers whose quotient overflows point to a as the cause: b = 1 with a = 1e-310
        // gives 1e310, more than a double holds. An a of exactly 0 was answered above, before this
        // division.
        return allFinite && !std::isfinite(conic.b / conic.a) ? NothingDrawn::TinyA : NothingDrawn::TooLarge;
    }
    return NothingDrawn::TooLarge;
}

// Meant for one find() per object, since the features pile up in m_found and a second run would
// add to them. The curve is held by reference and must outlive the finder; the pieces are owned.
class FeatureFinder {
public:
    FeatureFinder(const Curve &curve, std::vector<CurvePiece> pieces) : m_curve(curve), m_pieces(std::move(pieces)) {}

    CurveFeatures find()
    {
        // The steps below rely on this return: branchAt, findEllipse and findHyperbola read the
        // first piece without checking that there is one.
        if (m_pieces.empty()) {
            m_found.nothingDrawn = whyNothing(m_curve);
            return m_found;
        }
        switch (m_curve.equation) {
        case Equation::Line: {
            const auto &line = std::get<LineParameters>(m_curve.parameters);
            findLine(line.m, line.b);
            break;
        }
        case Equation::Parabola: {
            const auto &parabola = std::get<ParabolaParameters>(m_curve.parameters);
            // Without its squared term the parabola is the level line y = b. It has no vertex, and
            // the focus formula would divide by zero.
            if (parabola.k == 0)
                findLine(0, parabola.b);
            else
                findParabola(parabola);
            break;
        }
        case Equation::Cubic: {
            const auto &cubic = std::get<CubicParameters>(m_curve.parameters);
            // With a = 0 the cubic is the level line y = k and has no inflection point to tell.
            if (cubic.a == 0)
                findLine(0, cubic.k);
            else
                findCubic(cubic);
            break;
        }
        case Equation::Circle:
            findCircle(std::get<CircleParameters>(m_curve.parameters));
            break;
        case Equation::Ellipse:
            findEllipse(std::get<ConicParameters>(m_curve.parameters));
            break;
        case Equation::Hyperbola:
            findHyperbola(std::get<ConicParameters>(m_curve.parameters));
            break;
        }
        // Runs after the shape's own points, so that these come first in the list, and before the
        // flags below, which need the crossings: a line may pass over the grid with no intercept
        // on it.
        findGridCrossings();
        // Far beyond the grid a point may not be a number any more: it is not said.
        std::erase_if(m_found.features, [](const Feature &feature) {
            return !std::isfinite(feature.point.x()) || !std::isfinite(feature.point.y());
        });
        // Foci and the centre of a circle do not count here, as they can lie on the grid while the
        // curve itself stays off it.
        m_found.anywhereOnGrid = std::ranges::any_of(m_found.features, [](const Feature &feature) {
            return feature.onCurve && isOnGrid(feature.point);
        });
        // Off the grid everywhere, and around one point of it: around all of it.
        if (!m_found.anywhereOnGrid && (m_found.shape == Shape::Circle || m_found.shape == Shape::Ellipse)) {
            // Puts the origin into the equation of the ellipse. With centre (30, 40) and both
            // half-axes 100, u = 0.3 and v = 0.4, so the sum is 0.25 and the origin is inside. A
            // sum above 1 means the curve lies beside the grid.
            const double u = m_found.centre.x() / m_found.halfWidth;
            const double v = m_found.centre.y() / m_found.halfHeight;
            m_found.surroundsGrid = u * u + v * v < 1;
        }
        return m_found;
    }

private:
    void add(FeatureKind kind, QPointF point, int branch = 0)
    {
        m_found.features.push_back({kind, point, true, branch});
    }
    void addOffCurve(FeatureKind kind, QPointF point) { m_found.features.push_back({kind, point, false}); }

    // The branch a point of a circle, ellipse or hyperbola lies on: the
    // upper half is sampled first unless its factor b/a turns it over.
    int branchAt(QPointF point) const
    {
        const CurvePiece &first = m_pieces.front();
        // A point level with the lift, such as a vertex at the side, belongs to both halves and is
        // given to branch 0.
        if (point.y() == first.lift)
            return 0;
        // With a negative factor the first piece is the lower half, so a point above the lift is
        // on branch 1.
        return (point.y() > first.lift) == (first.factor > 0) ? 0 : 1;
    }
    void addOnConic(FeatureKind kind, QPointF point) { add(kind, point, branchAt(point)); }

    // The x-intercepts of every piece, then the y-intercepts, each once.
    // `touches` marks a curve that meets an axis without crossing it.
    void findIntercepts(bool touchesXAxis, bool touchesYAxis)
    {
        std::vector<Feature> onXAxis;
        std::vector<Feature> onYAxis;
        for (const CurvePiece &piece : m_pieces) {
            // The search covers the whole piece, not just the grid, so intercepts beyond the grid
            // are found as well. Callers that want only visible ones filter them, as
            // pointsOfInterest does.
            for (double x : piece.xsAt(0, -kInfinity, kInfinity))
                onXAxis.push_back({FeatureKind::XIntercept, {x, 0.0}, true, piece.branch, touchesXAxis});
            if (piece.left <= 0 && 0 <= piece.right) {
                // An infinite rounding (a height too large for a double) says nothing.
                const double rounding = piece.rounding(0);
                // A height at x = 0 that is no larger than its own rounding error is taken as
                // exactly 0, so a curve through the origin gets (0, 0) and not a tiny remainder.
                const double y = std::isfinite(rounding) && std::abs(piece.y(0)) <= rounding ? 0.0 : piece.y(0);
                onYAxis.push_back({FeatureKind::YIntercept, {0.0, y}, true, piece.branch, touchesYAxis});
            }
        }
        for (std::vector<Feature> *axis : {&onXAxis, &onYAxis}) {
            // Puts x-intercepts from left to right and y-intercepts from bottom to top, since the
            // latter all have x = 0. Being stable, the sort leaves equal points in piece order,
            // and the earlier piece's branch is the one kept below.
            std::ranges::stable_sort(*axis, [](const Feature &p, const Feature &q) {
                return std::pair(p.point.x(), p.point.y()) < std::pair(q.point.x(), q.point.y());
            });
            for (const Feature &intercept : *axis) {
                // Two halves that meet on an axis both report the point there. The kind is
                // compared too, so that the origin can stay both an x-intercept and a y-intercept.
                const auto known = [&](const Feature &f) {
                    return f.kind == intercept.kind && samePoint(f.point, intercept.point);
                };
                if (std::ranges::none_of(m_found.features, known))
                    m_found.features.push_back(intercept);
            }
        }
    }

    void findLine(double m, double b)
    {
        m_found.shape = Shape::Line;
        m_found.steepness = m;
        // A line has no centre of its own; its crossing of the y-axis stands in the field instead.
        m_found.centre = {0, b};
        m_found.alongXAxis = m == 0 && b == 0;
        findIntercepts(false, false);
    }

    void findParabola(const ParabolaParameters &parabola)
    {
        m_found.shape = Shape::Parabola;
        m_found.steepness = parabola.k;
        m_found.centre = {parabola.a, parabola.b};
        add(FeatureKind::Vertex, m_found.centre);
        // The focus is 1/(4k) from the vertex, on the side the curve opens to: k = 0.25 puts it 1
        // above, k = -0.25 puts it 1 below. For a minute k the quotient overflows to infinity, and
        // find() drops the point.
        addOffCurve(FeatureKind::Focus, {parabola.a, parabola.b + 1 / (4 * parabola.k)});
        // Only a vertex on the x-axis touches without crossing. The y-axis is always crossed, as
        // the curve runs on to both sides of it.
        findIntercepts(parabola.b == 0, false);
    }

    void findCubic(const CubicParameters &cubic)
    {
        m_found.shape = Shape::Cubic;
        m_found.steepness = cubic.a;
        m_found.centre = {cubic.h, cubic.k};
        add(FeatureKind::InflectionPoint, m_found.centre);
        // Even with its inflection point on the x-axis a cubic changes sign there, so it crosses
        // and does not merely touch.
        findIntercepts(false, false);
    }

    void findCircle(const CircleParameters &circle)
    {
        m_found.shape = Shape::Circle;
        m_found.halfWidth = m_found.halfHeight = circle.r;
        m_found.centre = {circle.h, circle.k};
        addOffCurve(FeatureKind::Centre, m_found.centre);
        add(FeatureKind::Leftmost, {circle.h - circle.r, circle.k});
        add(FeatureKind::Rightmost, {circle.h + circle.r, circle.k});
        // The upper half is branch 0 and the lower half branch 1. The leftmost and rightmost
        // points, where the halves meet, take the default 0.
        add(FeatureKind::Highest, {circle.h, circle.k + circle.r}, 0);
        add(FeatureKind::Lowest, {circle.h, circle.k - circle.r}, 1);
        // A centre exactly one radius from an axis makes the circle touch it: centre (3, 2) with
        // radius 2 meets the x-axis only at (3, 0).
        findIntercepts(std::abs(circle.k) == circle.r, std::abs(circle.h) == circle.r);
    }

    void findEllipse(const ConicParameters &ellipse)
    {
        // The boxes may hold negative semi-axes. Lengths are measured without the sign, while the
        // pieces keep it in their factor, which branchAt takes into account.
        const double a = std::abs(ellipse.a);
        const double b = std::abs(ellipse.b);
        const double h = ellipse.h;
        const double k = ellipse.k;
        m_found.halfWidth = a;
        m_found.halfHeight = b;
        m_found.centre = {h, k};
        if (m_pieces.front().factor == 0) {
            // Flattened onto y = k between its vertices: its centre is on it.
            m_found.shape = Shape::Segment;
            m_found.alongXAxis = k == 0;
            add(FeatureKind::Centre, m_found.centre);
            add(FeatureKind::Vertex, {h - a, k});
            add(FeatureKind::Vertex, {h + a, k});
            findIntercepts(false, false);
            return;
        }
        m_found.shape = Shape::Ellipse;
        addOffCurve(FeatureKind::Centre, m_found.centre);
        // This is the square root of |a² - b²|, factored so that the squares cannot overflow for
        // large axes. For a = 5 and b = 3 it is √2 · √8 = 4.
        const double c = std::sqrt(std::abs(a - b)) * std::sqrt(a + b);
        // The vertices lie on the longer axis and the foci with them. Equal axes fall in this case
        // with c = 0, which puts both foci on the centre.
        if (a >= b) {
            addOnConic(FeatureKind::Vertex, {h - a, k});
            addOnConic(FeatureKind::Vertex, {h + a, k});
            addOnConic(FeatureKind::CoVertex, {h, k - b});
            addOnConic(FeatureKind::CoVertex, {h, k + b});
            addOffCurve(FeatureKind::Focus, {h - c, k});
            addOffCurve(FeatureKind::Focus, {h + c, k});
        } else {
            addOnConic(FeatureKind::Vertex, {h, k - b});
            addOnConic(FeatureKind::Vertex, {h, k + b});
            addOnConic(FeatureKind::CoVertex, {h - a, k});
            addOnConic(FeatureKind::CoVertex, {h + a, k});
            addOffCurve(FeatureKind::Focus, {h, k - c});
            addOffCurve(FeatureKind::Focus, {h, k + c});
        }
        findIntercepts(std::abs(k) == b, std::abs(h) == a);
    }

    void findHyperbola(const ConicParameters &hyperbola)
    {
        const double a = std::abs(hyperbola.a);
        const double b = std::abs(hyperbola.b);
        const double h = hyperbola.h;
        const double k = hyperbola.k;
        m_found.halfWidth = a;
        m_found.halfHeight = b;
        m_found.centre = {h, k};
        m_found.steepness = std::abs(m_pieces.front().factor);
        addOffCurve(FeatureKind::Centre, m_found.centre);
        addOnConic(FeatureKind::Vertex, {h - a, k});
        addOnConic(FeatureKind::Vertex, {h + a, k});
        if (m_found.steepness == 0) {
            // Flattened onto y = k outside its vertices.
            m_found.shape = Shape::Rays;
            m_found.alongXAxis = k == 0;
            findIntercepts(false, false);
            return;
        }
        m_found.shape = Shape::Hyperbola;
        // Unlike the ellipse, the squares are added: a = 3 and b = 4 give 5. std::hypot avoids
        // overflow in between.
        const double c = std::hypot(a, b);
        addOffCurve(FeatureKind::Focus, {h - c, k});
        addOffCurve(FeatureKind::Focus, {h + c, k});
        // The branches open to left and right, so the curve can touch the y-axis only with a
        // vertex, when the centre is exactly a away from it. It never just touches the x-axis.
        findIntercepts(false, std::abs(h) == a);
    }

    // Where each piece, followed towards greater x, comes onto the grid and
    // goes off it again. A piece that begins or ends on the grid (at a
    // vertex of an ellipse or hyperbola) does not enter or leave there.
    void findGridCrossings()
    {
        for (const CurvePiece &piece : m_pieces) {
            const double from = std::max(piece.left, Grid::left);
            const double to = std::min(piece.right, Grid::right);
            if (from > to)
                continue;
            // Between neighbouring cuts the piece meets neither the top nor the bottom edge, so
            // the middle of each stretch tells for all of it. On a grid reaching 10 sideways and 4
            // up and down, y = x has the cuts -10, -4, 4 and 10; the middles -7, 0 and 7 give one
            // run from -4 to 4.
            std::vector<double> cuts{from, to};
            for (double level : {Grid::bottom, Grid::top}) {
                const std::vector<double> xs = piece.xsAt(level, from, to);
                cuts.insert(cuts.end(), xs.begin(), xs.end());
            }
            std::ranges::sort(cuts);
            // Equal cuts would make stretches of no width, whose middle is the edge point itself
            // and would pass as inside. If just one cut remains, the loop below does nothing and
            // only a touch can be found.
            cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
            findGridTouches(piece, cuts);
            bool inRun = false;
            double runStart = 0;
            const auto endRun = [&](double end) {
                if (runStart > piece.left)
                    add(FeatureKind::EntersGrid, {runStart, piece.y(runStart)}, piece.branch);
                if (end < piece.right)
                    add(FeatureKind::LeavesGrid, {end, piece.y(end)}, piece.branch);
                inRun = false;
            };
            for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
                const bool inside = isOnGridY(piece.y((cuts[i] + cuts[i + 1]) / 2));
                // A run goes on over a cut with the grid on both sides, so a parabola whose vertex
                // just reaches the top edge from below does not leave there.
                if (inside && !inRun) {
                    inRun = true;
                    runStart = cuts[i];
                } else if (!inside && inRun) {
                    endRun(cuts[i]);
                }
            }
            // A run still open at the last cut has no outside stretch to close it, so it ends
            // where the piece or the grid ends.
            if (inRun)
                endRun(to);
        }
    }

    // The cuts at which the piece is on the grid while on neither side of
    // them: it only reaches the edge there, at a corner or from outside.
    void findGridTouches(const CurvePiece &piece, const std::vector<double> &cuts)
    {
        const auto inside = [&](std::size_t i) {
            // The last cut has no stretch to its right, which counts as outside; the caller guards
            // the first cut in the same way.
            return i + 1 < cuts.size() && isOnGridY(piece.y((cuts[i] + cuts[i + 1]) / 2));
        };
        for (std::size_t i = 0; i < cuts.size(); ++i) {
            const QPointF point(cuts[i], piece.y(cuts[i]));
            if ((i > 0 && inside(i - 1)) || inside(i) || !isOnGrid(point))
                continue;
            // Two pieces that meet at the edge, such as the halves of an ellipse at its side,
            // would otherwise both report the touch.
            const bool known = std::ranges::any_of(m_found.features, [&](const Feature &f) {
                return f.kind == FeatureKind::TouchesGrid && samePoint(f.point, point);
            });
            if (!known)
                add(FeatureKind::TouchesGrid, point, piece.branch);
        }
    }

    const Curve &m_curve;
    std::vector<CurvePiece> m_pieces;
    CurveFeatures m_found;
};

} // namespace

bool isOnGrid(QPointF point)
{
    return point.x() >= Grid::left - kEdgeTolerance && point.x() <= Grid::right + kEdgeTolerance
           && isOnGridY(point.y());
}

QString featureName(FeatureKind kind)
{
    switch (kind) {
    case FeatureKind::Vertex: return u"vertex"_s;
    case FeatureKind::CoVertex: return u"co-vertex"_s;
    case FeatureKind::Focus: return u"focus"_s;
    case FeatureKind::Centre: return u"centre"_s;
    case FeatureKind::InflectionPoint: return u"inflection point"_s;
    case FeatureKind::Leftmost: return u"leftmost point"_s;
    case FeatureKind::Rightmost: return u"rightmost point"_s;
    case FeatureKind::Highest: return u"highest point"_s;
    case FeatureKind::Lowest: return u"lowest point"_s;
    case FeatureKind::XIntercept: return u"x-intercept"_s;
    case FeatureKind::YIntercept: return u"y-intercept"_s;
    case FeatureKind::EntersGrid: return u"enters the grid"_s;
    case FeatureKind::LeavesGrid: return u"leaves the grid"_s;
    case FeatureKind::TouchesGrid: return u"touches the edge of the grid"_s;
    }
    // Each kind needs a case above: reaching this point is undefined behaviour, so a new kind must
    // get its name here too.
    Q_UNREACHABLE();
}

CurveFeatures curveFeatures(const Curve &curve)
{
    return FeatureFinder(curve, curvePieces(curve)).find();
}

std::vector<PointOfInterest> pointsOfInterest(const Curve &curve)
{
    std::vector<PointOfInterest> points;
    for (const Feature &feature : curveFeatures(curve).features) {
        if (!feature.onCurve || !isOnGrid(feature.point))
            continue;
        // Features at one place become one point with joined names: for y = x² the origin reads
        // "vertex, x-intercept, y-intercept". The branch stays that of the first feature found.
        const auto same =
            std::ranges::find_if(points, [&](const PointOfInterest &p) { return samePoint(p.point, feature.point); });
        if (same != points.end())
            same->name += u", "_s + featureName(feature.kind);
        else
            points.push_back({featureName(feature.kind), feature.point, feature.branch});
    }
    std::ranges::stable_sort(points, [](const PointOfInterest &p, const PointOfInterest &q) {
        // From left to right, and at the same x by branch, so a circle's highest point comes
        // before its lowest.
        return p.point.x() != q.point.x() ? p.point.x() < q.point.x() : p.branch < q.branch;
    });
    return points;
}
