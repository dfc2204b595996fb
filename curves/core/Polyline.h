#pragma once

#include <QPointF>
#include <QRectF>

#include <span>
#include <vector>

// Polylines, as a picture draws a curve: cut to the box it may show in, and
// thinned to the points that matter at the picture's scale.

using Polyline = std::vector<QPointF>;

// The parts of `line` inside `box`, edges included, each a polyline of its
// own: a line that leaves the box and comes back falls into several. A point
// that is not finite breaks the line there. Where a part meets the box's edge
// it ends exactly on it, however far outside the point beyond lies.
std::vector<Polyline> clipPolyline(std::span<const QPointF> line, const QRectF &box);

// The fewest of the line's points that keep every point left out within
// `tolerance` of the line through the rest (Douglas and Peucker's way). The
// first and last points stay.
Polyline simplifyPolyline(std::span<const QPointF> line, double tolerance);
