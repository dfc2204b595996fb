#pragma once

#include "curves/core/Sampling.h"

#include <QColor>
#include <QPointF>
#include <QRect>
#include <QString>

#include <vector>

class FileChannel;
class PlotLayer;

// Drawing onto the plot layer. Each tells the rectangle of the layer
// (logical pixels) that changed, so the window repaints no more than that.

struct PlottedPoints {
    std::vector<QPointF> points; // as read, in plot units
    QRect changed;
};

// Reads the point file at `path` and marks each point with a dot of the
// colour. Points that fall outside the layer are skipped. The points read
// come back too: what the press drew is what it is heard and described by.
PlottedPoints PlotPointFile(FileChannel &files, const QString &path, const QColor &color, PlotLayer &layer);

// Draws the circle's outline with a pen two pixels wide. A radius that is
// not a positive number draws nothing.
QRect PlotCircle(const CircleParameters &circle, const QColor &color, PlotLayer &layer);
