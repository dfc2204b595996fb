#pragma once

#include <array>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

// The six equations a learner can plot, in the order of their options.
enum class Equation { Line, Circle, Ellipse, Parabola, Hyperbola, Cubic };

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

// Each family's parameters in the order of its panel's boxes, by the letters
// the panels and help pages name them. Every list of a curve's parameters
// (the presses, what a change did, the words, the tests) takes the order
// from here.
constexpr std::string_view parameterLetters(Equation equation)
{
    switch (equation) {
    case Equation::Line: return "mb";
    case Equation::Circle: return "hkr";
    case Equation::Ellipse:
    case Equation::Hyperbola: return "abhk";
    case Equation::Parabola: return "kab";
    case Equation::Cubic: return "ahk";
    }
    return {};
}

// A curve's parameters in the order of its boxes; the first
// parameterLetters(equation).size() are used.
using BoxValues = std::array<double, 4>;

inline BoxValues boxValues(const Curve &curve)
{
    return std::visit(
        [](const auto &p) -> BoxValues {
            using P = std::decay_t<decltype(p)>;
            if constexpr (std::is_same_v<P, LineParameters>)
                return {p.m, p.b};
            else if constexpr (std::is_same_v<P, ParabolaParameters>)
                return {p.k, p.a, p.b};
            else if constexpr (std::is_same_v<P, CubicParameters>)
                return {p.a, p.h, p.k};
            else if constexpr (std::is_same_v<P, CircleParameters>)
                return {p.h, p.k, p.r};
            else
                return {p.a, p.b, p.h, p.k};
        },
        curve.parameters);
}

// The curve a press of `equation` plots with these boxes, in their order.
inline Curve curveFromBoxes(Equation equation, std::span<const double> v)
{
    const auto at = [v](std::size_t i) { return i < v.size() ? v[i] : 0.0; };
    switch (equation) {
    case Equation::Line: return {equation, LineParameters{at(0), at(1)}};
    case Equation::Parabola: return {equation, ParabolaParameters{at(0), at(1), at(2)}};
    case Equation::Cubic: return {equation, CubicParameters{at(0), at(1), at(2)}};
    case Equation::Circle: return {equation, CircleParameters{at(0), at(1), at(2)}};
    case Equation::Ellipse:
    case Equation::Hyperbola: return {equation, ConicParameters{at(0), at(1), at(2), at(3)}};
    }
    return {equation, LineParameters{}};
}
