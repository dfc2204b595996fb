#include "trace/core/PlotTrace.h"

#include "curves/core/PlotMapping.h"
#include "platform/core/Twips.h"
#include "words/core/FeatureWords.h"
#include "words/core/WrittenEquation.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// The samplers write a point every 0.01 in x. A point within half of that of
// an x stands for it; two points of a branch farther apart than a step and a
// half have a gap between them.
constexpr double kSampleReach = 0.005 + 1e-9;
constexpr double kNeighbourGap = 0.015;
// A point sampled within a pixel of a point of interest stands for it.
constexpr double kOnePixel = kTwipsPerPixel / kTwipsPerUnit;

bool hasHalves(Equation equation)
{
    return equation == Equation::Circle || equation == Equation::Ellipse || equation == Equation::Hyperbola;
}

// The point of the branch on the grid where a walk from x sets out: the
// nearest within a step and a half (a point of interest at a piece's end may
// lie that far from the last point sampled), if any.
std::optional<std::size_t> pointAt(const std::vector<QPointF> &points, double x)
{
    const auto after = std::ranges::lower_bound(points, x, {}, &QPointF::x);
    std::optional<std::size_t> found;
    double nearest = kNeighbourGap;
    for (auto it : {after, after - (after != points.begin())}) {
        if (it != points.end() && isOnGrid(*it) && std::abs(it->x() - x) <= nearest) {
            nearest = std::abs(it->x() - x);
            found = std::size_t(it - points.begin());
        }
    }
    return found;
}

// The point of the branch on the grid nearest to x, however far.
std::optional<std::size_t> nearestTo(const std::vector<QPointF> &points, double x)
{
    std::optional<std::size_t> found;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (isOnGrid(points[i]) && std::abs(points[i].x() - x) < nearest) {
            nearest = std::abs(points[i].x() - x);
            found = i;
        }
    }
    return found;
}

bool neighbours(QPointF a, QPointF b)
{
    return isOnGrid(a) && isOnGrid(b) && std::abs(b.x() - a.x()) <= kNeighbourGap;
}

} // namespace

PlotTrace::PlotTrace(const PlottedCurves &plotted)
{
    for (const PlottedCurve &curve : plotted.curves()) {
        CurveTrace trace{&curve, {}, pointsOfInterest(curve.curve)};
        // Of the points that share an x, the first belongs to the first
        // branch and the second to the second.
        trace.branches.resize(hasHalves(curve.curve.equation) ? 2 : 1);
        std::size_t inRun = 0;
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            inRun = i > 0 && curve.points[i].x() == curve.points[i - 1].x() ? inRun + 1 : 0;
            trace.branches[std::min(inRun, trace.branches.size() - 1)].points.push_back(curve.points[i]);
        }
        // With a and b of opposite signs, the first point of an x is the lower one.
        if (trace.branches.size() == 2 && !trace.branches[0].points.empty() && !trace.branches[1].points.empty())
            trace.branches[0].upper = trace.branches[0].points.front().y() >= trace.branches[1].points.front().y();
        if (trace.branches.size() == 2)
            trace.branches[1].upper = !trace.branches[0].upper;
        m_curves.push_back(std::move(trace));
    }
    for (int curve = 0; curve < int(m_curves.size()); ++curve) {
        const std::vector<Branch> &branches = m_curves[curve].branches;
        // The lower half first on the way up.
        std::vector<int> order(branches.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, {}, [&](int branch) { return branches[branch].upper; });
        for (int branch : order) {
            if (std::ranges::any_of(branches[branch].points, isOnGrid))
                m_layers.push_back({curve, branch});
        }
    }
}

const PlottedCurve &PlotTrace::curve() const { return *m_curves[m_curve].plotted; }

std::optional<TraceStep> PlotTrace::start()
{
    for (int curve = int(m_curves.size()) - 1; curve >= 0; --curve) {
        m_curve = -1;
        if (!m_curves[curve].features.empty())
            return landOnFeature(curve, 0);
        // Its point farthest to the left; of two halves there, the upper one,
        // which comes last.
        std::optional<std::pair<int, std::size_t>> first;
        double firstX = std::numeric_limits<double>::infinity();
        for (const Layer &layer : m_layers) {
            if (layer.curve != curve)
                continue;
            const std::vector<QPointF> &points = m_curves[curve].branches[layer.branch].points;
            const auto index = std::size_t(std::ranges::find_if(points, isOnGrid) - points.begin());
            if (points[index].x() <= firstX) {
                firstX = points[index].x();
                first = {layer.branch, index};
            }
        }
        if (first)
            return land(curve, first->first, first->second, false);
    }
    return std::nullopt;
}

std::optional<TraceStep> PlotTrace::placeNear(QPointF windowPixel, double reachPixels)
{
    std::optional<std::tuple<int, int, std::size_t>> nearest;
    double best = reachPixels * reachPixels;
    for (const Layer &layer : m_layers) {
        const std::vector<QPointF> &points = m_curves[layer.curve].branches[layer.branch].points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!isOnGrid(points[i]))
                continue;
            const QPointF offset = twipsPointF(MapPointToScreen(points[i].x(), points[i].y())) - windowPixel;
            const double distance = QPointF::dotProduct(offset, offset);
            if (distance <= best) {
                best = distance;
                nearest = {layer.curve, layer.branch, i};
            }
        }
    }
    if (!nearest)
        return std::nullopt;
    // Said in full, the curve with the point: a click may land on any curve.
    m_curve = -1;
    const auto [curve, branch, index] = *nearest;
    return land(curve, branch, index, false);
}

TraceStep PlotTrace::move(TraceMove move)
{
    switch (move) {
    case TraceMove::Left: return stepAlong(-1, 0.1);
    case TraceMove::Right: return stepAlong(1, 0.1);
    case TraceMove::FarLeft: return stepAlong(-1, 1);
    case TraceMove::FarRight: return stepAlong(1, 1);
    case TraceMove::First:
    case TraceMove::Last: {
        const std::vector<QPointF> &points = branch().points;
        const auto onGrid = [](QPointF point) { return isOnGrid(point); };
        // Points of interest found in closed form where sampling gave no
        // point (a too wide ellipse): the trace stands on them, with no
        // branch to walk to the end of.
        if (std::ranges::none_of(points, onGrid))
            return {u"end"_s, m_point, false};
        const std::size_t index = move == TraceMove::First
                                      ? std::size_t(std::ranges::find_if(points, onGrid) - points.begin())
                                      : points.size() - 1
                                            - std::size_t(std::ranges::find_if(points.rbegin(), points.rend(), onGrid)
                                                          - points.rbegin());
        return land(m_curve, m_branch, index, false);
    }
    case TraceMove::Up: return changeLayer(1);
    case TraceMove::Down: return changeLayer(-1);
    case TraceMove::NextFeature: return jumpToFeature(1);
    case TraceMove::PreviousFeature: return jumpToFeature(-1);
    }
    Q_UNREACHABLE();
}

TraceStep PlotTrace::here() const
{
    return {words(false, true, m_feature ? m_curves[m_curve].features[*m_feature].name : QString()), m_point,
            m_feature.has_value()};
}

TraceStep PlotTrace::stepAlong(int direction, double distance)
{
    const std::vector<QPointF> &points = branch().points;
    const double target = m_point.x() + direction * distance;
    if (const std::optional<std::size_t> start = pointAt(points, m_point.x())) {
        // Along the piece the trace stands on, as far as the target or the
        // piece's end.
        std::size_t index = *start;
        for (std::size_t next = index + direction; next < points.size() && neighbours(points[index], points[next])
                                                    && direction * (points[next].x() - target) <= kSampleReach;
             next += direction)
            index = next;
        if (index != *start)
            return land(m_curve, m_branch, index, false);
    }
    // At the piece's end, or off the branch: over the gap to the next point
    // on the grid, if there is one.
    for (std::size_t next = direction > 0 ? 0 : points.size() - 1; next < points.size(); next += direction) {
        if (direction * (points[next].x() - m_point.x()) > kSampleReach && isOnGrid(points[next]))
            return land(m_curve, m_branch, next, true);
    }
    return {u"end"_s, m_point, false};
}

TraceStep PlotTrace::jumpToFeature(int direction)
{
    const std::vector<PointOfInterest> &features = m_curves[m_curve].features;
    std::optional<std::size_t> next;
    if (m_feature) {
        if (*m_feature + direction < features.size())
            next = *m_feature + direction;
    } else if (direction > 0) {
        const auto after = std::ranges::find_if(
            features, [&](const PointOfInterest &feature) { return feature.point.x() > m_point.x() + kSampleReach; });
        if (after != features.end())
            next = std::size_t(after - features.begin());
    } else {
        const auto before = std::ranges::find_if(features.rbegin(), features.rend(), [&](const PointOfInterest &feature) {
            return feature.point.x() < m_point.x() - kSampleReach;
        });
        if (before != features.rend())
            next = features.size() - 1 - std::size_t(before - features.rbegin());
    }
    if (!next)
        return {u"end"_s, m_point, false};
    return landOnFeature(m_curve, *next);
}

TraceStep PlotTrace::changeLayer(int direction)
{
    const auto layer = std::ranges::find_if(
        m_layers, [this](const Layer &layer) { return layer.curve == m_curve && layer.branch == m_branch; });
    const std::size_t next = std::size_t(layer - m_layers.begin()) + direction;
    if (layer == m_layers.end() || next >= m_layers.size())
        return {u"end"_s, m_point, false};
    const Layer &to = m_layers[next];
    return land(to.curve, to.branch, *nearestTo(m_curves[to.curve].branches[to.branch].points, m_point.x()), false);
}

TraceStep PlotTrace::land(int curve, int branch, std::size_t index, bool gap)
{
    const bool newBranch = curve != m_curve || branch != m_branch;
    m_curve = curve;
    m_branch = branch;
    m_point = m_curves[curve].branches[branch].points[index];
    const std::vector<PointOfInterest> &features = m_curves[curve].features;
    const auto standsOn = [&](const PointOfInterest &feature) {
        return feature.branch == branch && std::abs(feature.point.x() - m_point.x()) <= kOnePixel
               && std::abs(feature.point.y() - m_point.y()) <= kOnePixel;
    };
    const auto feature = std::ranges::find_if(features, standsOn);
    m_feature.reset();
    if (feature != features.end()) {
        m_feature = std::size_t(feature - features.begin());
        m_point = feature->point;
    }
    return {words(gap, newBranch, m_feature ? feature->name : QString()), m_point, m_feature.has_value()};
}

TraceStep PlotTrace::landOnFeature(int curve, std::size_t feature)
{
    const PointOfInterest &landing = m_curves[curve].features[feature];
    const bool newBranch = curve != m_curve || landing.branch != m_branch;
    m_curve = curve;
    m_branch = landing.branch;
    m_point = landing.point;
    m_feature = feature;
    return {words(false, newBranch, landing.name), m_point, true};
}

QString PlotTrace::words(bool gap, bool newBranch, const QString &feature) const
{
    QStringList parts;
    if (gap)
        parts << u"gap"_s;
    if (newBranch)
        parts << curveAndBranch();
    if (!feature.isEmpty())
        parts << feature;
    parts << u"x %1, y %2"_s.arg(writtenNumber(m_point.x()), writtenNumber(m_point.y()));
    return parts.join(u", ");
}

QString PlotTrace::curveAndBranch() const
{
    const CurveTrace &trace = m_curves[m_curve];
    QString text = trace.plotted->colorName + u' ' + familyName(trace.plotted->curve.equation);
    if (trace.branches.size() == 2)
        text += trace.branches[m_branch].upper ? u", upper branch"_s : u", lower branch"_s;
    return text;
}
