#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class FileChannel;
class PlotLayer;

// Drawing onto the plot layer. Each returns the rectangle of the layer
// (logical pixels) that changed, so the window repaints no more than that.

// Reads the point file at `path` and marks each point with a dot of the
// colour. Points that fall outside the layer are skipped.
QRect PlotPointFile(FileChannel &files, const QString &path, const QColor &color, PlotLayer &layer);

// Centre (h, k) and radius r in plot units.
struct CircleParameters {
    double h, k, r;
};

// Draws the circle's outline with a pen two pixels wide. A radius that is
// not a positive number draws nothing.
QRect PlotCircle(const CircleParameters &circle, const QColor &color, PlotLayer &layer);
