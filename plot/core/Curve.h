#pragma once

#include <variant>

// The six equations a learner can plot, in the order of their options.
enum class Equation { Line, Circle, Ellipse, Parabola, Hyperbola, Cubic };

// Each family's parameters, as a press read them from its boxes.

// y = x*m + b
struct LineParameters {
    double m, b;
};
// y = (x - a)^2 * k + b
struct ParabolaParameters {
    double k, a, b;
};
// y = (x - h)^3 * a + k
struct CubicParameters {
    double a, h, k;
};
// Ellipse and hyperbola, with semi-axes a and b and centre (h, k).
struct ConicParameters {
    double a, b, h, k;
};
// Centre (h, k) and radius r.
struct CircleParameters {
    double h, k, r;
};

// One curve: its equation and the numbers a press read for it. The ellipse
// and the hyperbola share their parameters and differ in the equation.
struct Curve {
    Equation equation;
    std::variant<LineParameters, CircleParameters, ParabolaParameters, CubicParameters, ConicParameters> parameters;
};
