#pragma once

#include "curves/core/Equation.h"

#include <span>
#include <variant>

// Each family's parameters, as a press read them from its boxes.

// y = x*m + b
struct LineParameters {
    double m, b;
    bool operator==(const LineParameters &) const = default;
};
// y = (x - a)^2 * k + b
struct ParabolaParameters {
    double k, a, b;
    bool operator==(const ParabolaParameters &) const = default;
};
// y = (x - h)^3 * a + k
struct CubicParameters {
    double a, h, k;
    bool operator==(const CubicParameters &) const = default;
};
// Ellipse and hyperbola, with semi-axes a and b and centre (h, k).
struct ConicParameters {
    double a, b, h, k;
    bool operator==(const ConicParameters &) const = default;
};
// Centre (h, k) and radius r.
struct CircleParameters {
    double h, k, r;
    bool operator==(const CircleParameters &) const = default;
};

// One curve: its equation and the numbers a press read for it. The ellipse
// and the hyperbola share their parameters and differ in the equation.
struct Curve {
    Equation equation;
    std::variant<LineParameters, CircleParameters, ParabolaParameters, CubicParameters, ConicParameters> parameters;
    bool operator==(const Curve &) const = default;
};

// The curve's parameters in the order of its boxes.
BoxValues boxValues(const Curve &curve);

// The curve a press of `equation` plots with these boxes, in their order.
Curve curveFromBoxes(Equation equation, std::span<const double> v);
