#pragma once

#include "curves/core/CurveFeatures.h"
#include "curves/core/CurveMeetings.h"
#include "words/core/WrittenEquation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <span>

struct PlottedCurve;
class PlottedCurves;

// The plot in words, for a learner who cannot see it and for a teacher's
// worksheet. Numbers, points and equations are written as WrittenEquation.h
// writes them.

// Before any press, and after "Clear Plot".
inline const QString kNothingPlotted = QStringLiteral("Nothing plotted");

// One short sentence to say after a press, under the curve's name on the
// plot (plottedCurveName): "Blue hyperbola plotted: opens left and right,
// centre (0, 0)", "Black parabola 2 plotted: opens upward, vertex (0, 1)".
QString plottedSentence(const PlottedCurve &curve, const QString &name);

// One curve as the plot's description tells it, in one line, under its
// name on the plot (plottedCurveName): "Blue hyperbola: x²/1² - y²/2² = 1.
// Opens left and right. ..."
QString describeCurve(const PlottedCurve &curve, const QString &name);

// The curves plotted before those told in full, counted by family: "990
// curves plotted before them: 600 lines, 389 circles and 1 parabola."
QString plottedBefore(std::span<const PlottedCurve> curves);

// Everything on the plot, one sentence a line: first what the last press
// changed, when it plotted the equation of the press before with other
// numbers (one sentence per parameter); then every curve since the last
// "Clear Plot" in the order plotted, with its colour, its equation and its
// features; then where the curves meet on the grid. "Nothing plotted" when
// the plot is empty. On a plot of more than kCurvesInFull curves, those
// before the latest kCurvesInFull are counted by family in one sentence,
// and only the latest are told in full, with where they meet each other.
QString describePlot(const PlottedCurves &curves);

// describePlot for a plot that changes one press at a time: the features of
// each curve told in full are worked out once, when the curve arrives, and
// kept while it is told in full (the plot itself keeps where they meet); a
// press works out only the new curve's, an erased part only its sentence.
class PlotDescriber {
public:
    QString describe(const PlottedCurves &plot);

    // A curve to the last bit: its family and its numbers.
    using CurveKey = std::array<std::uint64_t, 5>;
    struct CurveWords {
        CurveFeatures features;
        QStringList sentences; // featureSentences
        QString equation;      // writtenEquation with 6 digits
    };

private:
    std::map<CurveKey, CurveWords> m_curves;
};
