/*
 * Builds a file name from the families of the plotted curves: one or two curves are named in it,
 * while any other number, none included, gets a fixed word.
 */
#include "plot/core/SuggestedFileName.h"

namespace {

QString nameOf(Equation equation)
{
    switch (equation) {
    case Equation::Line: return QStringLiteral("line");
    case Equation::Circle: return QStringLiteral("circle");
    case Equation::Ellipse: return QStringLiteral("ellipse");
    case Equation::Parabola: return QStringLiteral("parabola");
    case Equation::Hyperbola: return QStringLiteral("hyperbola");
    case Equation::Cubic: return QStringLiteral("cubic");
    }
    Q_UNREACHABLE();
}

} // namespace

QString suggestedFileName(std::span<const PlottedCurve> curves)
{
    if (curves.size() == 1)
        return nameOf(curves[0].curve.equation);
    if (curves.size() == 2) {
        // The order plotted is kept: a circle and then a line give "circle-and-line", two
        // parabolas "parabolas".
        const Equation first = curves[0].curve.equation;
        const Equation second = curves[1].curve.equation;
        // Every family's plural takes an s.
        return first == second ? nameOf(first) + u's' : nameOf(first) + QStringLiteral("-and-") + nameOf(second);
    }
    return QStringLiteral("plot");
}
