/*
 * Puts a plotted curve into one line of text: a heading with its name, colour and parameters, then
 * its extents or the words for an empty plot. The equation decides which parameters are named and
 * in what order. The circle takes its extents from its centre and radius, the others from their
 * points. Only the extents are rounded to tenths.
 */
#include "plot/core/PlotSummary.h"

#include "platform/core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this a double has no tenths left to round, and ten times it might
// not be finite.
constexpr double kWholeNumbersOnly = 1e15;

QString tenths(double value)
{
    // 2.984 becomes 29.84, then 30, then 3. NaN and the infinities fail the comparison and pass
    // through unrounded.
    return formatNumber(std::abs(value) < kWholeNumbersOnly ? std::round(value * 10) / 10 : value);
}

QString heading(const QString &curve, const QString &color, const QList<NamedValue> &parameters)
{
    QString text = curve + QStringLiteral(", ") + color;
    for (const NamedValue &parameter : parameters)
        text += QStringLiteral(", ") + parameter.name + QStringLiteral(" = ") + formatNumber(parameter.value);
    return text + QStringLiteral(": ");
}

QString extents(double left, double right, double bottom, double top)
{
    // All four go in with one arg call, which fills the markers in a single pass and never
    // searches text already inserted.
    return QStringLiteral("x from %1 to %2, y from %3 to %4")
        .arg(tenths(left), tenths(right), tenths(bottom), tenths(top));
}

const QString kNothingToDraw = QStringLiteral("nothing to draw");

} // namespace

QString describePointPlot(const QString &curve, const QString &color, const QList<NamedValue> &parameters,
                          const std::vector<QPointF> &points)
{
    const QString text = heading(curve, color, parameters);
    // Must come before the search for extents: on an empty range minmax_element gives end
    // iterators, which must not be dereferenced.
    if (points.empty())
        return text + kNothingToDraw;
    // Searches all points, so the extents do not depend on their order.
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const auto [bottom, top] = std::minmax_element(points.begin(), points.end(),
                                                   [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return text + QStringLiteral("%1 points, ").arg(points.size())
           + extents(left->x(), right->x(), bottom->y(), top->y());
}

QString describeCirclePlot(const QString &color, const CircleParameters &circle)
{
    const QString text = heading(QStringLiteral("Circle"), color,
                                 {{QStringLiteral("h"), circle.h}, {QStringLiteral("k"), circle.k},
                                  {QStringLiteral("r"), circle.r}});
    // The negated test turns away a NaN radius as well, which r <= 0 would let through.
    if (!(circle.r > 0)) // as the drawing: no positive radius, no circle
        return text + kNothingToDraw;
    // Centre (2, -1) and radius 3 give x from -1 to 5 and y from -4 to 2.
    return text + extents(circle.h - circle.r, circle.h + circle.r, circle.k - circle.r, circle.k + circle.r);
}

QString describePlottedCurve(const PlottedCurve &plotted)
{
    const auto describe = [&plotted](const QString &curve, const QList<NamedValue> &parameters) {
        return describePointPlot(curve, plotted.colorName, parameters, plotted.points);
    };
    const auto conic = [](const ConicParameters &conic) -> QList<NamedValue> {
        return {{QStringLiteral("a"), conic.a}, {QStringLiteral("b"), conic.b}, {QStringLiteral("h"), conic.h},
                {QStringLiteral("k"), conic.k}};
    };
    switch (plotted.curve.equation) {
    case Equation::Line: {
        // std::get throws std::bad_variant_access if the variant holds another family's
        // parameters, so a curve's equation and parameters must be set together.
        const auto &line = std::get<LineParameters>(plotted.curve.parameters);
        return describe(QStringLiteral("Line"), {{QStringLiteral("m"), line.m}, {QStringLiteral("b"), line.b}});
    }
    case Equation::Parabola: {
        const auto &parabola = std::get<ParabolaParameters>(plotted.curve.parameters);
        return describe(QStringLiteral("Parabola"), {{QStringLiteral("k"), parabola.k},
                                                     {QStringLiteral("a"), parabola.a},
                                                     {QStringLiteral("b"), parabola.b}});
    }
    case Equation::Cubic: {
        const auto &cubic = std::get<CubicParameters>(plotted.curve.parameters);
        return describe(QStringLiteral("Cubic"), {{QStringLiteral("a"), cubic.a}, {QStringLiteral("h"), cubic.h},
                                                  {QStringLiteral("k"), cubic.k}});
    }
    case Equation::Ellipse:
        return describe(QStringLiteral("Ellipse"), conic(std::get<ConicParameters>(plotted.curve.parameters)));
    case Equation::Hyperbola:
        return describe(QStringLiteral("Hyperbola"), conic(std::get<ConicParameters>(plotted.curve.parameters)));
    case Equation::Circle:
        return describeCirclePlot(plotted.colorName, std::get<CircleParameters>(plotted.curve.parameters));
    }
    // Each equation returns from its own case. Getting here is undefined behaviour, so a new
    // equation needs a case above.
    Q_UNREACHABLE();
}
