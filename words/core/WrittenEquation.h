#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

struct Curve;

// Numbers, points and equations as the plot's words write them for a
// learner: short, with "-" for minus and "." for the decimal point whatever
// the locale. Every rounding rounds the decimal number a double stands for
// (its shortest form that reads back as itself), halves away from zero as
// taught: -1.005 is "-1.01", as 0.125 is "0.13".

// The same point to the last bit. (QPointF's == forgives differences of a
// millionth of a millionth, which the words here must tell apart.)
inline bool exactlyEqual(QPointF p, QPointF q) { return p.x() == q.x() && p.y() == q.y(); }

// Said for a number too large to be finite, wherever a number would be.
inline const QString kTooLargeToPlot = QStringLiteral("too large to plot");

// A reading, such as the trace's point or a red line's place: at most two
// decimals, trailing zeros dropped, so exact where it is exact ("2", "-3",
// "1.5", "0.33"); what rounds to zero is "0", never "-0". From 1E+15 on, in
// the program's exponent form with at most two decimals ("1E+300",
// "-2.5E+20"). Infinities are "too large to plot".
QString writtenNumber(double value);

// A reading's point: "(2, -3)".
QString writtenPoint(QPointF point);

// Computed points, such as a curve's features or where two curves meet,
// written so that no rounding states a false fact: two decimals, except that
// a coordinate below 0.01 keeps two significant digits (no point lands on
// an axis it is not on: "(-0.005, 0)", "(0, 0.004)"), and two different
// points of the list get as many digits as tell them apart.
QStringList writtenPoints(const std::vector<QPointF> &points);

// One computed point, as writtenPoints writes it alone.
QString writtenExactPoint(QPointF point);

// A number the learner typed, or one computed from those alone (a slope, a
// step): up to 6 significant digits, trailing zeros dropped ("4.003",
// "0.333333", "4.2E-5"); a whole number those digits write exactly in plain
// digits up to 15 of them ("2500000000"), other numbers from a million on in
// exponent form ("1.23457E+8").
QString writtenParameter(double value, int significantDigits = 6);

// The curve's equation with the learner's numbers, as writtenParameter
// writes them, as on the board: "y = 2(x - 1)² + 3", "y = -x",
// "x²/1² - y²/2² = 1". A factor of 1 and terms of 0 are left out; a parabola
// with k = 0 or a cubic with a = 0 is the horizontal line it draws
// ("y = 3"). A number too large to be finite keeps its letter: "y = mx + 1,
// where m is too large to plot". An ellipse or hyperbola with a or b = 0 has
// no equation: "undefined, since b = 0; drawn as y = 3 for -1 ≤ x ≤ 1".
// More significant digits tell apart curves that would write the same.
QString writtenEquation(const Curve &curve, int significantDigits = 6);

// The horizontal line at height y: "y = 3".
QString writtenHorizontalLine(double y);
