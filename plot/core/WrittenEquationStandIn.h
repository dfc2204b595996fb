/*
 * Writes a curve's equation as one line of text, filling the pattern of its family with the
 * curve's numbers.
 */
#pragma once

// TEMPORARY until the plot's description in words reaches main: the same
// declaration, written roughly. Delete with its include.

#include "platform/core/NumberText.h"
#include "plot/core/Curve.h"

#include <QString>

inline QString writtenEquation(const Curve &curve)
{
    const auto n = [](double v) { return formatNumber(v); };
    switch (curve.equation) {
    case Equation::Line: {
        const auto &p = std::get<LineParameters>(curve.parameters);
        return QStringLiteral("y = %1x + %2").arg(n(p.m), n(p.b));
    }
    case Equation::Parabola: {
        // With k = 2, a = 1 and b = 3 this gives y = 2(x - 1)² + 3.
        const auto &p = std::get<ParabolaParameters>(curve.parameters);
        return QStringLiteral("y = %1(x - %2)\u00b2 + %3").arg(n(p.k), n(p.a), n(p.b));
    }
    case Equation::Cubic: {
        const auto &p = std::get<CubicParameters>(curve.parameters);
        return QStringLiteral("y = %1(x - %2)\u00b3 + %3").arg(n(p.a), n(p.h), n(p.k));
    }
    case Equation::Circle: {
        const auto &p = std::get<CircleParameters>(curve.parameters);
        return QStringLiteral("(x - %1)\u00b2 + (y - %2)\u00b2 = %3\u00b2").arg(n(p.h), n(p.k), n(p.r));
    }
    case Equation::Ellipse:
    case Equation::Hyperbola: {
        // The markers number the arguments, not their places in the text: %5, the sign, is passed
        // last but stands in the middle. It is all that tells the two equations apart here.
        const auto &p = std::get<ConicParameters>(curve.parameters);
        return QStringLiteral("(x - %1)\u00b2/%2\u00b2 %5 (y - %3)\u00b2/%4\u00b2 = 1")
            .arg(n(p.h), n(p.a), n(p.k), n(p.b), curve.equation == Equation::Ellipse ? u"+"_qs : u"-"_qs);
    }
    }
    // Reached only by a value outside the enumeration, which gives an empty string.
    return {};
}
