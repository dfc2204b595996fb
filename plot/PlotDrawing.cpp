#include "plot/PlotDrawing.h"

#include "platform/Twips.h"
#include "plot/PlotLayer.h"
#include "plot/PlotMapping.h"
#include "plot/PointFile.h"

namespace {

constexpr int kCirclePenWidth = 2;

} // namespace

QRect PlotPointFile(FileChannel &files, const QString &path, const QColor &color, PlotLayer &layer)
{
    std::vector<QPointF> points = readPointFile(files, path);
    for (QPointF &point : points)
        point = twipsPointF(MapPointToScreen(point.x(), point.y()));
    return layer.stampDots(points, color);
}

QRect PlotCircle(const CircleParameters &circle, const QColor &color, PlotLayer &layer)
{
    const QPointF centre = twipsPointF(MapPointToScreen(circle.h, circle.k));
    const double radius = twipsToPixelsF(kTwipsPerUnit * circle.r);
    return layer.drawCircle(centre, radius, kCirclePenWidth, color);
}
