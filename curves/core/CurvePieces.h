#pragma once

#include <vector>

struct Curve;

// A curve as the sampling draws it, cut into pieces over each of which y is
// a function of x: the line, parabola and cubic are one piece; the upper and
// lower halves of a circle or ellipse one each; a hyperbola's halves each in
// two, left and right of its centre. Where features, grid crossings and
// meetings are found in closed form, the pieces say which formula to solve.
struct CurvePiece {
    enum class Kind {
        // y = factor * (x - shift)^power + lift: a line (power 1), a parabola
        // (power 2) or a cubic (power 3); a factor of 0 is flat.
        Power,
        // y = lift + factor * sqrt(a^2 - (x - shift)^2): half an ellipse or circle.
        EllipseHalf,
        // y = lift + factor * sqrt((x - shift)^2 - a^2): half of one branch of a hyperbola.
        HyperbolaHalf,
    };
    Kind kind;
    // Which of the points sampled at one x the piece is: 0 for the first (the
    // only one, or the upper half unless a and b have opposite signs), 1 for
    // the second. The circle's halves are sampled upper first.
    int branch;
    double left, right; // the x it spans, ends included; infinite for a whole line
    double factor, shift, lift;
    int power = 1;  // Power only
    double a = 0;   // EllipseHalf and HyperbolaHalf: the half-width, |a|

    double y(double x) const;
    // dy/dx; infinite where a half of a conic turns vertical, at its ends.
    double slope(double x) const;
    // How far y(x) may lie from the height it stands for by rounding: a few
    // ulps of the terms that make it and of what an x off by its own last
    // bits moves it. Infinite where the piece turns vertical or y is too
    // large for a double, which says nothing. A y within a finite rounding
    // of 0 is 0 (as where a parabola with h = 1.1 and k = -1.21 meets the
    // y axis), while a y made of tiny numbers keeps its size.
    double rounding(double x) const;
    // Every x of the piece, inside [from, to], at which y equals `level`, in
    // order. A flat piece has none.
    std::vector<double> xsAt(double level, double from, double to) const;
};

// The pieces of what the curve draws: none when it draws nothing (a number
// too large to be finite, an ellipse or hyperbola with a = 0, a circle whose
// radius is not positive).
std::vector<CurvePiece> curvePieces(const Curve &curve);
