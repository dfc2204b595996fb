#pragma once

#include <QPointF>
#include <QRectF>

#include <vector>

// Which part of a circle shows inside an area (all in pixels), worked out so
// that a circle of any size is drawn where it lies or not at all. The
// toolkit draws small circles well, but a large one that slants through the
// window can land hundreds of pixels off or vanish.
struct VisibleCircle {
    enum class Kind {
        Nothing, // no circle, or none of it inside the area
        Whole,   // draw the circle as it is
        Arc,     // draw the polyline `arc`, which follows the visible part
    };
    Kind kind = Kind::Nothing;
    std::vector<QPointF> arc;
};

// Centres and radii beyond this many pixels are out of any sensible range:
// nothing is drawn for them.
constexpr double kFarthestCircle = 1e9;
// Up to this radius the toolkit's own circle is exact to a fraction of a pixel.
constexpr double kLargestWholeCircle = 1024;

// A radius that is not a positive, finite number gives Nothing.
VisibleCircle visiblePartOfCircle(QPointF centre, double radius, const QRectF &area);
