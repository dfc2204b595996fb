#include "curves/core/Polyline.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

bool isFinite(QPointF point) { return std::isfinite(point.x()) && std::isfinite(point.y()); }

// Which edges of the box a point lies beyond.
enum Beyond { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };

int beyond(QPointF point, const QRectF &box)
{
    return (point.x() < box.left() ? kLeft : point.x() > box.right() ? kRight : 0) |
           (point.y() < box.top() ? kTop : point.y() > box.bottom() ? kBottom : 0);
}

// The point of the line through `from` and `towards` where x (or y) has the
// given value, worked out from `towards`: the end being moved may lie so far
// off that working from it would lose every digit that matters.
QPointF onEdge(QPointF from, QPointF towards, double value, bool vertical)
{
    if (vertical) {
        const double t = (value - towards.x()) / (from.x() - towards.x());
        return {value, towards.y() + t * (from.y() - towards.y())};
    }
    const double t = (value - towards.y()) / (from.y() - towards.y());
    return {towards.x() + t * (from.x() - towards.x()), value};
}

// Moves an end that lies beyond the box onto the edge it lies beyond.
QPointF moveOnto(QPointF end, QPointF other, int outside, const QRectF &box)
{
    if (outside & kLeft)
        return onEdge(end, other, box.left(), true);
    if (outside & kRight)
        return onEdge(end, other, box.right(), true);
    if (outside & kTop)
        return onEdge(end, other, box.top(), false);
    return onEdge(end, other, box.bottom(), false);
}

// The part of the segment inside the box, Cohen and Sutherland's way;
// nothing when it misses the box or only touches it.
struct SegmentPart {
    QPointF from, to;
    bool fromMoved = false, toMoved = false;
};

std::optional<SegmentPart> partInside(QPointF p, QPointF q, const QRectF &box)
{
    SegmentPart part{p, q};
    // Each pass moves an end onto an edge: four passes reach every edge.
    for (int pass = 0; pass < 4; ++pass) {
        const int fromBeyond = beyond(part.from, box);
        const int toBeyond = beyond(part.to, box);
        if (!fromBeyond && !toBeyond)
            break;
        if (fromBeyond & toBeyond)
            return std::nullopt;
        if (fromBeyond) {
            part.from = moveOnto(part.from, part.to, fromBeyond, box);
            part.fromMoved = true;
        } else {
            part.to = moveOnto(part.to, part.from, toBeyond, box);
            part.toMoved = true;
        }
    }
    if (beyond(part.from, box) || beyond(part.to, box) || part.from == part.to)
        return std::nullopt;
    return part;
}

// Clips one run of finite points.
void clipRun(std::span<const QPointF> run, const QRectF &box, std::vector<Polyline> &parts)
{
    if (run.size() == 1) {
        if (box.contains(run.front()))
            parts.push_back({run.front()});
        return;
    }
    bool continuing = false; // the last part ends at the point the next segment starts from
    for (std::size_t i = 0; i + 1 < run.size(); ++i) {
        const std::optional<SegmentPart> part = partInside(run[i], run[i + 1], box);
        if (!part) {
            continuing = false;
            continue;
        }
        if (!continuing || part->fromMoved)
            parts.push_back({part->from});
        parts.back().push_back(part->to);
        continuing = !part->toMoved;
    }
}

double distanceToSegment(QPointF point, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length2, 0.0, 1.0) : 0.0;
    return QLineF(point, a + t * ab).length();
}

} // namespace

std::vector<Polyline> clipPolyline(std::span<const QPointF> line, const QRectF &box)
{
    std::vector<Polyline> parts;
    auto runStart = line.begin();
    while (runStart != line.end()) {
        runStart = std::find_if(runStart, line.end(), isFinite);
        const auto runEnd = std::find_if_not(runStart, line.end(), isFinite);
        if (runStart != runEnd)
            clipRun({runStart, runEnd}, box, parts);
        runStart = runEnd;
    }
    return parts;
}

Polyline simplifyPolyline(std::span<const QPointF> line, double tolerance)
{
    if (line.size() <= 2)
        return {line.begin(), line.end()};
    std::vector<bool> kept(line.size(), false);
    kept.front() = kept.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, line.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = tolerance;
        std::size_t keep = 0;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double distance = distanceToSegment(line[i], line[first], line[last]);
            if (distance > farthest) {
                farthest = distance;
                keep = i;
            }
        }
        if (keep == 0)
            continue;
        kept[keep] = true;
        spans.emplace_back(first, keep);
        spans.emplace_back(keep, last);
    }
    Polyline simplified;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (kept[i])
            simplified.push_back(line[i]);
    }
    return simplified;
}
