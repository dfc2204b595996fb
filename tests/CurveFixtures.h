#pragma once

// Curves as tests write them, by family with the panel's letters in the
// order of its boxes, and points written in hundredths by a route of the
// tests' own, not the program's.

#include "curves/core/Curve.h"

#include <QMetaType>
#include <QPointF>
#include <QString>

#include <array>
#include <cmath>

// The boxes in the order Curve.h gives them.
inline Curve line(double m, double b) { return curveFromBoxes(Equation::Line, std::array{m, b}); }
inline Curve parabola(double k, double a, double b) { return curveFromBoxes(Equation::Parabola, std::array{k, a, b}); }
inline Curve cubic(double a, double h, double k) { return curveFromBoxes(Equation::Cubic, std::array{a, h, k}); }
inline Curve circle(double h, double k, double r) { return curveFromBoxes(Equation::Circle, std::array{h, k, r}); }
inline Curve ellipse(double a, double b, double h, double k)
{
    return curveFromBoxes(Equation::Ellipse, std::array{a, b, h, k});
}
inline Curve hyperbola(double a, double b, double h, double k)
{
    return curveFromBoxes(Equation::Hyperbola, std::array{a, b, h, k});
}

Q_DECLARE_METATYPE(Curve)

inline QString hundredths(double value)
{
    const double rounded = double(std::llround(value * 100)) / 100;
    return QString::number(rounded == 0 ? 0 : rounded);
}

// "(1.73, -2)"
inline QString hundredths(QPointF point)
{
    return QStringLiteral("(%1, %2)").arg(hundredths(point.x()), hundredths(point.y()));
}
