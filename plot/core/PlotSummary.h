#pragma once

#include "plot/core/PlottedCurves.h"
#include "plot/core/Sampling.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <vector>

// What a press of a plot button drew, said in words for a screen reader:
// "Ellipse, blue, a = 1, b = 2, h = 0, k = 0: 400 points, x from -1 to 1,
// y from -2 to 2". Numbers are written as the program writes them; the
// extents are rounded to tenths of a unit first, so that the sampling's
// rounding (x = -0.99999999999967) does not read out as fourteen digits.

// A parameter as the words name it: "a = 1".
struct NamedValue {
    QString name;
    double value;
};

// Before any press, and after "Clear Plot".
inline const QString kNothingPlotted = QStringLiteral("Nothing plotted");

// A curve plotted through the point file, from the points read back; the
// colour by its name ("blue").
QString describePointPlot(const QString &curve, const QString &color, const QList<NamedValue> &parameters,
                          const std::vector<QPointF> &points);

// The circle, drawn whole: its extents come from its centre and radius.
QString describeCirclePlot(const QString &color, const CircleParameters &circle);

// Whichever of the two fits the curve.
QString describePlottedCurve(const PlottedCurve &plotted);
