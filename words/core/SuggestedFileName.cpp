/*
 * Chooses a file name by how many equations there are, taking the words for one or two from
 * nameOf.
 */
#include "words/core/SuggestedFileName.h"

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
    // Each case returns, so a new Equation value needs its own case: reaching this point is
    // undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

QString suggestedFileName(const std::vector<Equation> &equations)
{
    if (equations.size() == 1)
        return nameOf(equations[0]);
    if (equations.size() == 2) {
        // List order is kept: a circle before a line gives "circle-and-line".
        const Equation first = equations[0];
        const Equation second = equations[1];
        // Every family's plural takes an s.
        return first == second ? nameOf(first) + u's' : nameOf(first) + QStringLiteral("-and-") + nameOf(second);
    }
    return QStringLiteral("plot");
}
