/*
 * Converts a curve between its typed parameters and the plain list of numbers in its boxes. The
 * two functions mirror each other, so a change to one family's box order has to be made in both,
 * or a curve would come back with its numbers swapped.
 */
#include "curves/core/Curve.h"

#include <type_traits>

BoxValues boxValues(const Curve &curve)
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

Curve curveFromBoxes(Equation equation, std::span<const double> v)
{
    // Boxes beyond the end of the list read as 0 and surplus ones are ignored: a circle given only
    // {1, 2} gets radius 0.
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
