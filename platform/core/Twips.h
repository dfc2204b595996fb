#pragma once

#include <QLine>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <cmath>

// Window layouts are given in twips, 1440 to the inch: 15 to a pixel at 96
// dots per inch. This is the one place that turns them into pixels.
constexpr double kTwipsPerPixel = 15.0;

inline int twipsToPixels(double twips) { return int(std::lround(twips / kTwipsPerPixel)); }

inline QPoint twipsPoint(double x, double y) { return {twipsToPixels(x), twipsToPixels(y)}; }

// The same conversion without rounding, for drawing at positions that may
// lie anywhere, far outside any window or not finite at all.
inline double twipsToPixelsF(double twips) { return twips / kTwipsPerPixel; }
inline QPointF twipsPointF(QPointF twips) { return {twipsToPixelsF(twips.x()), twipsToPixelsF(twips.y())}; }

// Edges are converted, not sizes, so that shapes meeting in twips meet in pixels.
inline QRect twipsRect(int left, int top, int width, int height)
{
    const QPoint topLeft = twipsPoint(left, top);
    const QPoint bottomRight = twipsPoint(left + width, top + height);
    return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}

// One-pixel lines are drawn through the centres of their pixels, so that at
// any device pixel ratio they cover exactly the device pixels of the logical
// pixels they stand on.
constexpr double kPixelCentre = 0.5;

inline QLine twipsLine(int x1, int y1, int x2, int y2)
{
    return {twipsPoint(x1, y1), twipsPoint(x2, y2)};
}
