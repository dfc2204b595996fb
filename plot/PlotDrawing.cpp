/*
 * Converts plot units to layer pixels, lets the PlotLayer draw, and passes back the rectangle it
 * reports as changed.
 */
#include "plot/PlotDrawing.h"

#include "curves/core/Curve.h"
#include "curves/core/PlotMapping.h"
#include "curves/core/PointFile.h"
#include "platform/core/Twips.h"
#include "plot/PlotLayer.h"

namespace {

constexpr int kCirclePenWidth = 2;

} // namespace

PlottedPoints PlotPointFile(FileChannel &files, const QString &path, const QColor &color, PlotLayer &layer)
{
    PlottedPoints plotted{readPointFile(files, path), {}};
    std::vector<QPointF> pixels;
    pixels.reserve(plotted.points.size());
    // Pixel positions stay fractional here, since stampDots does the rounding.
    for (const QPointF &point : plotted.points)
        pixels.push_back(twipsPointF(MapPointToScreen(point.x(), point.y())));
    plotted.changed = layer.stampDots(pixels, color);
    return plotted;
}

QRect PlotCircle(const CircleParameters &circle, const QColor &color, PlotLayer &layer)
{
    const QPointF centre = twipsPointF(MapPointToScreen(circle.h, circle.k));
    // A radius is a length, so it is only scaled; the centre goes through the full mapping to a
    // screen position.
    const double radius = twipsToPixelsF(kTwipsPerUnit * circle.r);
    return layer.drawCircle(centre, radius, kCirclePenWidth, color);
}
