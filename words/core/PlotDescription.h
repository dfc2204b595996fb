#pragma once

#include "curves/core/PlottedCurves.h"
#include "words/core/WrittenEquation.h"

#include <QString>

// The plot in words, for a learner who cannot see it and for a teacher's
// worksheet. Numbers, points and equations are written as WrittenEquation.h
// writes them.

// Before any press, and after "Clear Plot".
inline const QString kNothingPlotted = QStringLiteral("Nothing plotted");

// One short sentence to say after a press: "Blue hyperbola plotted: opens
// left and right, centre (0, 0)".
QString plottedSentence(const PlottedCurve &curve);

// One curve as the plot's description tells it, in one line: "Blue
// hyperbola: x²/1² - y²/2² = 1. Opens left and right. ..."
QString describeCurve(const PlottedCurve &curve);

// Everything on the plot, one sentence a line: first what the last press
// changed, when it plotted the equation of the press before with other
// numbers (one sentence per parameter); then every curve since the last
// "Clear Plot" in the order plotted, with its colour, its equation and its
// features; then where the curves meet on the grid. "Nothing plotted" when
// the plot is empty.
QString describePlot(const PlottedCurves &curves);
