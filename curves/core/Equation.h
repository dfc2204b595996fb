#pragma once

#include <array>
#include <string_view>

// The six equations a learner can plot, in the order of their options.
enum class Equation { Line, Circle, Ellipse, Parabola, Hyperbola, Cubic };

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
