#include "curves/core/VisibleCircle.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Pixels between the points of an arc: far below a pixel from the true
// circle at the radii that take this way.
constexpr double kArcStep = 2.0;

double distanceToArea(QPointF point, const QRectF &area)
{
    const double dx = std::max({area.left() - point.x(), 0.0, point.x() - area.right()});
    const double dy = std::max({area.top() - point.y(), 0.0, point.y() - area.bottom()});
    return std::hypot(dx, dy);
}

std::array<QPointF, 4> cornersOf(const QRectF &area)
{
    return {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()};
}

double angleTowards(QPointF from, QPointF to) { return std::atan2(to.y() - from.y(), to.x() - from.x()); }

} // namespace

VisibleCircle visiblePartOfCircle(QPointF centre, double radius, const QRectF &area)
{
    // Written so that NaN fails every test.
    const auto inRange = [](double value) { return std::abs(value) <= kFarthestCircle; };
    if (!(radius > 0) || !inRange(radius) || !inRange(centre.x()) || !inRange(centre.y()))
        return {};

    double farthest = 0;
    for (const QPointF corner : cornersOf(area))
        farthest = std::max(farthest, QLineF(centre, corner).length());
    if (radius < distanceToArea(centre, area) || radius > farthest)
        return {};
    if (radius <= kLargestWholeCircle)
        return {VisibleCircle::Kind::Whole, {}};

    // The angles under which the area lies as seen from the centre.
    double from = -std::numbers::pi;
    double to = std::numbers::pi;
    if (!area.contains(centre)) {
        // Seen from outside, a rectangle spans less than half a turn.
        const double towards = angleTowards(centre, area.center());
        from = to = 0;
        for (const QPointF corner : cornersOf(area)) {
            const double offset = std::remainder(angleTowards(centre, corner) - towards, 2 * std::numbers::pi);
            from = std::min(from, offset);
            to = std::max(to, offset);
        }
        from += towards;
        to += towards;
    }

    const int steps = std::max(1, int(std::ceil(radius * (to - from) / kArcStep)));
    VisibleCircle visible{VisibleCircle::Kind::Arc, {}};
    visible.arc.reserve(std::size_t(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double angle = from + (to - from) * i / steps;
        visible.arc.emplace_back(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    return visible;
}
