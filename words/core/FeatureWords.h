#pragma once

#include "curves/core/CurveFeatures.h"
#include "curves/core/Equation.h"

#include <QString>
#include <QStringList>

// A curve's features in the words a teacher uses on the board, for the
// plot's description.

// "line", "parabola", "cubic", "circle", "ellipse", "hyperbola".
QString familyName(Equation equation);

// Why nothing is drawn, after "since": "the radius is not positive".
QString whyNothingIsDrawn(NothingDrawn why);

// The shape in a few words, for one short sentence: "opens upward, vertex
// (1, 3)", "a horizontal line, y = 3", "centre (0, 0), radius 1".
QString shapeSummary(const CurveFeatures &features, Equation equation);

// The features, one sentence each, in the order a teacher points them out:
// the shape, its special points, where it meets the axes, and where it lies
// on the grid. Points off the grid say so.
QStringList featureSentences(const CurveFeatures &features, Equation equation);

// "A", "A and B", "A, B and C".
QString listed(const QStringList &items);
