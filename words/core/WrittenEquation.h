#pragma once

#include "curves/core/Curve.h"

#include <QPointF>
#include <QString>

// Numbers, points and equations as the plot's words write them for a
// learner: short, with "-" for minus and "." for the decimal point whatever
// the locale.

// A position or a measure: at most two decimals, trailing zeros dropped, so
// exact where it is exact ("2", "-3", "1.5", "0.33"); what rounds to zero is
// "0", never "-0". From 1E+15 on, in the program's exponent form with at most
// two decimals ("1E+300", "-2.5E+20"). Infinities are "∞" and "-∞".
QString writtenNumber(double value);

// A point: "(2, -3)".
QString writtenPoint(QPointF point);

// A number the learner typed, or a change of one: as writtenNumber, except
// that a number too small for two decimals keeps two significant digits
// rather than reading as 0 ("0.001", "4.2E-5"), so that no parameter reads
// as zero that is not.
QString writtenParameter(double value);

// The curve's equation with the learner's numbers, written as on the board:
// "y = 2(x - 1)² + 3", "y = -x", "x²/1² - y²/2² = 1". A factor of 1 and terms
// of 0 are left out; a parabola with k = 0 or a cubic with a = 0 is the
// horizontal line it draws ("y = 3").
QString writtenEquation(const Curve &curve);

// The horizontal line at height y: "y = 3".
QString writtenHorizontalLine(double y);
