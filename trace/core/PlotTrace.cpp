#include "trace/core/PlotTrace.h"

#include "curves/core/CurveMeetings.h"
#include "curves/core/PlotMapping.h"
#include "curves/core/PlottedCurves.h"
#include "curves/core/SampledBranches.h"
#include "platform/core/Twips.h"
#include "words/core/CurveNames.h"
#include "words/core/FeatureWords.h"
#include "words/core/WrittenEquation.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The samplers write a point every 0.01 in x. A point within half of that of
// an x stands for it.
constexpr double kSampleReach = kSampleStep / 2 + 1e-9;
// A point sampled within a pixel of a point of interest stands for it; two
// points closer than half a pixel in y are level on the screen.
constexpr double kOnePixel = kTwipsPerPixel / kTwipsPerUnit;

bool hasHalves(Equation equation)
{
    return equation == Equation::Circle || equation == Equation::Ellipse || equation == Equation::Hyperbola;
}

// The point of the branch on the grid where a walk from x sets out: the
// nearest within a step and a half (a point of interest at a piece's end may
// lie that far from the last point sampled), if any.
std::optional<std::size_t> pointAt(const Polyline &points, double x)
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

bool neighbours(QPointF a, QPointF b)
{
    return isOnGrid(a) && isOnGrid(b) && std::abs(b.x() - a.x()) <= kNeighbourGap;
}

bool samePoint(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) <= kOnePixel && std::abs(a.y() - b.y()) <= kOnePixel;
}

// In order of x, then branch: the order Ctrl+Right walks them.
void sortStops(std::vector<PointOfInterest> &stops)
{
    std::ranges::stable_sort(stops, [](const PointOfInterest &a, const PointOfInterest &b) {
        return std::pair(a.point.x(), a.branch) < std::pair(b.point.x(), b.branch);
    });
}

} // namespace

PlotTrace::PlotTrace(const PlottedCurves &plotted) : m_plot(plotted), m_plotted(plotted.curves())
{
    // Each curve's branches, name and stops, and where the curves meet, are
    // read when the trace first needs them: a press on a plot of a thousand
    // curves reads no more than on a plot of ten, and the start reads only
    // the curve it starts on.
    for (const PlottedCurve &curve : m_plotted)
        m_curves.push_back({&curve, {}, {}, {}, false});
}

const QString &PlotTrace::nameOf(int index) const
{
    QString &name = m_curves[std::size_t(index)].name;
    if (name.isEmpty())
        name = plottedCurveName(m_plotted, std::size_t(index));
    return name;
}

const PlotTrace::CurveTrace &PlotTrace::curveAt(int index) const
{
    CurveTrace &trace = m_curves[std::size_t(index)];
    if (trace.built)
        return trace;
    const PlottedCurve &curve = *trace.plotted;
    nameOf(index);
    trace.stops = pointsOfInterest(curve.curve);
    sortStops(trace.stops);
    for (Polyline &points : sampledBranches(curve.points))
        trace.branches.push_back({std::move(points), true});
    trace.branches.resize(hasHalves(curve.curve.equation) ? 2 : 1);
    // With a and b of opposite signs, the first point of an x is the lower one.
    if (trace.branches.size() == 2 && !trace.branches[0].points.empty() && !trace.branches[1].points.empty())
        trace.branches[0].upper = trace.branches[0].points.front().y() >= trace.branches[1].points.front().y();
    if (trace.branches.size() == 2)
        trace.branches[1].upper = !trace.branches[0].upper;
    addMeetingStops(index, trace);
    trace.built = true;
    return trace;
}

void PlotTrace::addMeetingStops(int curve, CurveTrace &trace) const
{
    // The meetings of the curves the plot's description tells in full, the
    // latest ones: on a plot of a thousand curves, every pair would be half
    // a million searches at each press.
    const int told = int(m_plot.firstTold());
    if (curve < told)
        return;
    // The half of the curve a meeting lies on: the one with a point nearest it.
    const auto branchNear = [&](QPointF point) {
        int nearestBranch = 0;
        double nearest = std::numeric_limits<double>::infinity();
        for (int branch = 0; branch < int(trace.branches.size()); ++branch) {
            for (const QPointF sample : trace.branches[branch].points) {
                const QPointF offset = sample - point;
                if (QPointF::dotProduct(offset, offset) < nearest) {
                    nearest = QPointF::dotProduct(offset, offset);
                    nearestBranch = branch;
                }
            }
        }
        return nearestBranch;
    };
    for (int other = told; other < int(m_curves.size()); ++other) {
        if (other == curve)
            continue;
        const CurveMeeting &meeting = m_plot.meeting(std::size_t(std::min(curve, other)), std::size_t(std::max(curve, other)));
        for (const QPointF point : meeting.points) {
            if (!isOnGrid(point))
                continue;
            const QString name = u"meets the "_s + nameOf(other);
            const int branch = branchNear(point);
            const auto same = std::ranges::find_if(trace.stops, [&](const PointOfInterest &stop) {
                return stop.branch == branch && samePoint(stop.point, point);
            });
            if (same != trace.stops.end())
                same->name += u", "_s + name;
            else
                trace.stops.push_back({name, point, branch});
        }
    }
    sortStops(trace.stops);
}

const std::vector<PlotTrace::Meeting> &PlotTrace::meetings()
{
    if (m_meetingsRead)
        return m_meetings;
    const int told = int(m_plot.firstTold());
    for (int first = told; first < int(m_curves.size()); ++first) {
        for (int second = first + 1; second < int(m_curves.size()); ++second) {
            for (const QPointF point : m_plot.meeting(std::size_t(first), std::size_t(second)).points) {
                if (isOnGrid(point))
                    m_meetings.push_back({point, first, second});
            }
        }
    }
    std::ranges::sort(m_meetings, {}, [](const Meeting &meeting) {
        return std::pair(meeting.point.x(), meeting.point.y());
    });
    m_meetingsRead = true;
    return m_meetings;
}

const PlottedCurve &PlotTrace::curve() const { return *curveAt(m_curve).plotted; }

std::optional<TraceStep> PlotTrace::start()
{
    for (int curve = int(m_curves.size()) - 1; curve >= 0; --curve) {
        m_curve = -1;
        if (!curveAt(curve).stops.empty())
            return landOnStop(curve, 0);
        // Its point farthest to the left; of two halves there, the upper one.
        std::optional<std::pair<int, std::size_t>> first;
        double firstX = std::numeric_limits<double>::infinity();
        const std::vector<Branch> &branches = curveAt(curve).branches;
        for (int branch = 0; branch < int(branches.size()); ++branch) {
            const Polyline &points = branches[branch].points;
            const auto onGrid = std::ranges::find_if(points, isOnGrid);
            if (onGrid == points.end())
                continue;
            if (onGrid->x() < firstX || (onGrid->x() == firstX && branches[branch].upper)) {
                firstX = onGrid->x();
                first = {branch, std::size_t(onGrid - points.begin())};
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
    for (int curve = 0; curve < int(m_curves.size()); ++curve) {
        for (int branch = 0; branch < int(curveAt(curve).branches.size()); ++branch) {
            const Polyline &points = curveAt(curve).branches[branch].points;
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (!isOnGrid(points[i]))
                    continue;
                const QPointF offset = twipsPointF(MapPointToScreen(points[i].x(), points[i].y())) - windowPixel;
                const double distance = QPointF::dotProduct(offset, offset);
                if (distance <= best) {
                    best = distance;
                    nearest = {curve, branch, i};
                }
            }
        }
    }
    if (!nearest)
        return std::nullopt;
    // Said in full, the curve with the point: a click may land on any curve.
    m_said.clear();
    const auto [curve, branch, index] = *nearest;
    return land(curve, branch, index, false);
}

TraceStep PlotTrace::step(TraceMove move)
{
    switch (move) {
    case TraceMove::Left: return stepAlong(-1, 0.1);
    case TraceMove::Right: return stepAlong(1, 0.1);
    case TraceMove::FarLeft: return stepAlong(-1, 1);
    case TraceMove::FarRight: return stepAlong(1, 1);
    case TraceMove::First:
    case TraceMove::Last: {
        const Polyline &points = branch().points;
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
    case TraceMove::Up: return goVertically(1);
    case TraceMove::Down: return goVertically(-1);
    case TraceMove::NextFeature: return jumpToStop(1);
    case TraceMove::PreviousFeature: return jumpToStop(-1);
    case TraceMove::NextMeeting: return jumpToMeeting(1);
    case TraceMove::PreviousMeeting: return jumpToMeeting(-1);
    }
    Q_UNREACHABLE();
}

TraceStep PlotTrace::here() const
{
    return {words(false, true), m_point, m_stop.has_value()};
}

TraceStep PlotTrace::stepAlong(int direction, double distance)
{
    const Polyline &points = branch().points;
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

TraceStep PlotTrace::jumpToStop(int direction)
{
    const std::vector<PointOfInterest> &stops = curveAt(m_curve).stops;
    std::optional<std::size_t> next;
    if (m_stop) {
        if (*m_stop + direction < stops.size())
            next = *m_stop + direction;
    } else if (direction > 0) {
        const auto after = std::ranges::find_if(
            stops, [&](const PointOfInterest &stop) { return stop.point.x() > m_point.x() + kSampleReach; });
        if (after != stops.end())
            next = std::size_t(after - stops.begin());
    } else {
        const auto before = std::ranges::find_if(stops.rbegin(), stops.rend(), [&](const PointOfInterest &stop) {
            return stop.point.x() < m_point.x() - kSampleReach;
        });
        if (before != stops.rend())
            next = stops.size() - 1 - std::size_t(before - stops.rbegin());
    }
    if (!next)
        return {u"end"_s, m_point, false};
    return landOnStop(m_curve, *next);
}

TraceStep PlotTrace::jumpToMeeting(int direction)
{
    const std::vector<Meeting> &all = meetings();
    if (all.empty())
        return {u"no curves meet"_s, m_point, false};
    // Along x, and up through meetings that share an x.
    const auto beyond = [&](const Meeting &meeting) {
        const QPointF offset = (meeting.point - m_point) * direction;
        return offset.x() > kSampleReach || (std::abs(offset.x()) <= kSampleReach && offset.y() > kOnePixel);
    };
    std::vector<Meeting>::const_iterator found = all.end();
    if (direction > 0)
        found = std::ranges::find_if(all, beyond);
    else if (const auto before = std::ranges::find_if(all.rbegin(), all.rend(), beyond); before != all.rend())
        found = std::prev(before.base());
    if (found == all.end())
        return {u"end"_s, m_point, false};
    // On the curve the trace is on, when it is one of the two.
    const int curve = found->second == m_curve ? m_curve : found->first;
    const std::vector<PointOfInterest> &stops = curveAt(curve).stops;
    const auto stop = std::ranges::find_if(
        stops, [&](const PointOfInterest &stop) { return samePoint(stop.point, found->point); });
    return landOnStop(curve, std::size_t(stop - stops.begin()));
}

TraceStep PlotTrace::goVertically(int direction)
{
    // The nearest point above (or below) at this x; where none is, at the
    // nearest x that has one. Points level with the trace on the screen do
    // not count.
    std::optional<std::tuple<int, int, std::size_t>> best;
    double bestDx = std::numeric_limits<double>::infinity(), bestDy = bestDx;
    for (int curve = 0; curve < int(m_curves.size()); ++curve) {
        for (int branch = 0; branch < int(curveAt(curve).branches.size()); ++branch) {
            if (curve == m_curve && branch == m_branch)
                continue;
            const Polyline &points = curveAt(curve).branches[branch].points;
            for (std::size_t i = 0; i < points.size(); ++i) {
                const double dy = direction * (points[i].y() - m_point.y());
                if (dy <= kOnePixel / 2 || !isOnGrid(points[i]))
                    continue;
                double dx = std::abs(points[i].x() - m_point.x());
                if (dx <= kSampleReach)
                    dx = 0;
                if (dx < bestDx || (dx == bestDx && dy < bestDy)) {
                    bestDx = dx;
                    bestDy = dy;
                    best = {curve, branch, i};
                }
            }
        }
    }
    if (!best)
        return {direction > 0 ? u"nothing above"_s : u"nothing below"_s, m_point, false};
    const auto [curve, branch, index] = *best;
    return land(curve, branch, index, false);
}

TraceStep PlotTrace::land(int curve, int branch, std::size_t index, bool gap)
{
    m_point = curveAt(curve).branches[branch].points[index];
    const std::vector<PointOfInterest> &stops = curveAt(curve).stops;
    const auto stop = std::ranges::find_if(stops, [&](const PointOfInterest &stop) {
        return stop.branch == branch && samePoint(stop.point, m_point);
    });
    m_stop.reset();
    if (stop != stops.end()) {
        m_stop = std::size_t(stop - stops.begin());
        m_point = stop->point;
    }
    return arrive(curve, branch, gap);
}

TraceStep PlotTrace::landOnStop(int curve, std::size_t stop)
{
    const PointOfInterest &landing = curveAt(curve).stops[stop];
    m_point = landing.point;
    m_stop = stop;
    return arrive(curve, landing.branch, false);
}

TraceStep PlotTrace::arrive(int curve, int branch, bool gap)
{
    m_curve = curve;
    m_branch = branch;
    const QString name = curveAndBranch();
    const bool sayCurve = name != m_said;
    m_said = name;
    return {words(gap, sayCurve), m_point, m_stop.has_value()};
}

QString PlotTrace::words(bool gap, bool sayCurve) const
{
    QStringList parts;
    if (gap)
        parts << u"gap"_s;
    if (sayCurve)
        parts << curveAndBranch();
    if (m_stop)
        parts << curveAt(m_curve).stops[*m_stop].name;
    parts << u"x %1, y %2"_s.arg(writtenNumber(m_point.x()), writtenNumber(m_point.y()));
    return parts.join(u", ");
}

QString PlotTrace::curveAndBranch() const
{
    const CurveTrace &trace = curveAt(m_curve);
    QString text = trace.name;
    // A hyperbola of this family opens left and right, around x = h.
    if (trace.plotted->curve.equation == Equation::Hyperbola)
        text += m_point.x() < std::get<ConicParameters>(trace.plotted->curve.parameters).h ? u", left branch"_s
                                                                                              : u", right branch"_s;
    if (trace.branches.size() == 2)
        text += trace.branches[m_branch].upper ? u", upper half"_s : u", lower half"_s;
    return text;
}
