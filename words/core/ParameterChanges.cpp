/*
 * Turns the difference between two curves of one equation into sentences. changeSentences steps
 * from the old box values to the new, one box at a time, and gives each step to a ChangeTeller.
 * The teller works out the curve's features on both sides of that step; effect() first settles the
 * cases where either side draws nothing, then hands over to the family's method. Those methods
 * rely on the changed box really differing, which changeSentences ensures by skipping equal
 * values.
 */
#include "words/core/ParameterChanges.h"

#include "curves/core/Curve.h"
#include "curves/core/CurveFeatures.h"
#include "platform/core/NumberText.h"
#include "words/core/FeatureWords.h"
#include "words/core/WrittenEquation.h"

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The letter of a box, as the panels and help pages name it.
QString letterOf(Equation equation, int index)
{
    return QString(QLatin1Char(parameterLetters(equation)[std::size_t(index)]));
}

// Two values that write the same are written in full, so
// that "a from 1 to 1.001" does not read as no change.
std::pair<QString, QString> writtenPair(double before, double after)
{
    const auto written = [](double value) {
        // An infinite value has no digits to show, so words stand in for it and keep only its
        // sign.
        if (!std::isinf(value))
            return writtenParameter(value);
        return (value < 0 ? u"a negative number "_s : u"a number "_s) + kTooLargeToPlot;
    };
    const QString shortBefore = written(before);
    const QString shortAfter = written(after);
    // The short forms do unless they coincide; infinities stay in words even then, as full digits
    // would not help.
    if (shortBefore != shortAfter || !std::isfinite(before) || !std::isfinite(after))
        return {shortBefore, shortAfter};
    return {formatNumber(before), formatNumber(after)};
}

// "2 instead of 1", in full where both write the same.
QString insteadOf(double before, double after)
{
    const auto [from, to] = writtenPair(before, after);
    return to + u" instead of "_s + from;
}

// "moves 3 to the right", "moves 2 down"; a step too large to be a number
// is left unsaid.
QString moves(double step, bool horizontal)
{
    const QString direction = horizontal ? (step > 0 ? u"to the right"_s : u"to the left"_s)
                                         : (step > 0 ? u"up"_s : u"down"_s);
    // The step can overflow though both values are finite: from -1e308 to 1e308 it is infinite.
    // Its sign still gives the direction, so only the amount is dropped.
    if (!std::isfinite(step))
        return u"moves "_s + direction;
    return u"moves "_s + writtenParameter(std::abs(step)) + u' ' + direction;
}

// A curve with a sign that says which way it goes: a parabola's k, a cubic's a.
QString turned(double before, double after, const QString &newWay, const QString &oldWay, const QString &bigger,
               const QString &smaller)
{
    QStringList parts;
    // A cubic going from 1 to -2 gives "now falls instead of rising and is stretched vertically";
    // from 2 to -2 only the first part. Values that differ always give at least one part, so the
    // result is not empty.
    if ((before < 0) != (after < 0))
        parts << u"now "_s + newWay + oldWay;
    if (std::abs(after) != std::abs(before))
        parts << u"is "_s + (std::abs(after) > std::abs(before) ? bigger : smaller);
    return parts.join(u" and "_s);
}

// Words the effect of one box's change, given the box values on either side of it. The other boxes
// must be equal in both, since the sentences lay the whole difference between the two curves to
// that one box.
class ChangeTeller {
public:
    ChangeTeller(Equation equation, int index, const BoxValues &before, const BoxValues &after)
        : m_equation(equation), m_index(index), m_old(before[std::size_t(index)]), m_new(after[std::size_t(index)]),
          m_before(curveFeatures(curveFromBoxes(equation, before))),
          m_after(curveFeatures(curveFromBoxes(equation, after))), m_values(after)
    {
    }

    // Nothing drawn comes first, so the family methods below can take both curves as having a
    // shape. A curve that appears gets its full summary, as there is no earlier shape to compare
    // it with.
    QString effect() const
    {
        if (m_before.shape == Shape::Nothing && m_after.shape == Shape::Nothing)
            return u"still nothing is drawn, since "_s + whyNothingIsDrawn(m_after.nothingDrawn);
        if (m_after.shape == Shape::Nothing)
            return u"now nothing is drawn, since "_s + whyNothingIsDrawn(m_after.nothingDrawn);
        if (m_before.shape == Shape::Nothing)
            return u"the "_s + familyName(m_equation) + u" is drawn now: "_s + shapeSummary(m_after, m_equation);
        switch (m_equation) {
        case Equation::Line: return line();
        case Equation::Parabola:
        case Equation::Cubic: return poweredCurve();
        case Equation::Circle: return circle();
        case Equation::Ellipse: return ellipse();
        case Equation::Hyperbola: return hyperbola();
        }
        // Each case returns, so a new Equation needs its own case above: reaching this macro is
        // undefined behaviour.
        Q_UNREACHABLE();
    }

private:
    double step() const { return m_new - m_old; }
    QString movesTo(const QString &what, bool horizontal, QPointF to) const
    {
        return what + u' ' + moves(step(), horizontal) + u", to "_s + writtenPoint(to);
    }
    QString centreMoves(bool horizontal) const { return movesTo(u"the centre"_s, horizontal, m_after.centre); }
    // m_new serves as the line's height, so this is only for the third box of a flattened parabola
    // or cubic.
    QString flatLineMoves() const
    {
        return u"the horizontal line "_s + moves(step(), false) + u", to "_s + writtenHorizontalLine(m_new);
    }
    // Sliding a flat curve sideways leaves the same line, so the sentence names the first box,
    // whose 0 is the reason.
    QString stillFlat() const
    {
        return u"no change on the plot: with "_s + letterOf(m_equation, 0) + u" = 0 the curve is the line "_s
               + writtenHorizontalLine(m_after.centre.y());
    }
    QString onlySizeCounts() const
    {
        return u"no change on the plot: only the size of "_s + letterOf(m_equation, m_index) + u" counts"_s;
    }

    QString line() const
    {
        const double b = m_values[1];
        if (m_index == 1)
            return u"the line "_s + moves(step(), false) + u", crossing the y axis at "_s + writtenPoint({0, b});
        QString change;
        // From 1 to 3 is "steeper", from -1 to 2 "now rises instead of falling", from 0 to 2 just
        // "now rises". Equal directions can't both be horizontal here, as changeSentences skips an
        // unchanged slope.
        const auto way = [](double m) { return m > 0 ? u"rising"_s : m < 0 ? u"falling"_s : u"horizontal"_s; };
        if (way(m_old) == way(m_new))
            change = std::abs(m_new) > std::abs(m_old) ? u"the line is steeper"_s : u"the line is less steep"_s;
        else if (m_new == 0)
            change = u"the line is now horizontal"_s;
        else
            change = u"the line now "_s + (m_new > 0 ? u"rises"_s : u"falls"_s)
                     + (m_old == 0 ? QString() : u" instead of "_s + way(m_old));
        return change + u", turning about "_s + writtenPoint({0, b});
    }

    // The parabola and the cubic: their first number bends them (flat at 0,
    // turned over by its sign), the other two move their special point.
    QString poweredCurve() const
    {
        const bool parabola = m_equation == Equation::Parabola;
        const QString curve = u"the "_s + familyName(m_equation);
        const QString point = parabola ? u"the vertex"_s : u"the inflection point"_s;
        const bool flatAfter = m_after.shape == Shape::Line;
        switch (m_index) {
        case 0: {
            if (flatAfter)
                return curve + u" flattens into the horizontal line "_s + writtenHorizontalLine(m_after.centre.y());
            if (m_before.shape == Shape::Line)
                return u"the horizontal line bends into a "_s + familyName(m_equation) + u": "_s
                       + shapeSummary(m_after, m_equation);
            // Both numbers are non-zero from here on, so the sign alone gives the direction and
            // turned() can compare sizes.
            const bool up = m_new > 0;
            if (parabola)
                return curve + u' '
                       + turned(m_old, m_new, up ? u"opens upward"_s : u"opens downward"_s, QString(), u"narrower"_s,
                                u"wider"_s);
            return curve + u' '
                   + turned(m_old, m_new, up ? u"rises"_s : u"falls"_s,
                            up ? u" instead of falling"_s : u" instead of rising"_s, u"stretched vertically"_s,
                            u"squashed vertically"_s);
        }
        case 1:
            return flatAfter ? stillFlat() : movesTo(point, true, m_after.centre);
        default:
            return flatAfter ? flatLineMoves() : movesTo(point, false, m_after.centre);
        }
    }

    QString circle() const
    {
        if (m_index < 2)
            return centreMoves(m_index == 0);
        // Signed radii can be compared directly, since one that is not positive draws nothing and
        // effect() has answered it already.
        return (m_new > m_old ? u"the circle is larger, radius "_s : u"the circle is smaller, radius "_s)
               + insteadOf(m_old, m_new);
    }

    // Wider than tall, taller than wide, a circle: said when it changes.
    QString newRoundness() const
    {
        const auto roundness = [](const CurveFeatures &f) {
            return f.halfWidth == f.halfHeight ? u"a circle"_s
                   : f.halfWidth > f.halfHeight ? u"wider than tall"_s
                                                : u"taller than wide"_s;
        };
        // With half-height 2, a half-width going from 3 to 2 adds "; it is now a circle". A
        // segment before the step has no roundness to compare, which also covers one that only
        // changes length.
        if (m_before.shape != Shape::Ellipse || roundness(m_before) == roundness(m_after))
            return {};
        return u"; it is now "_s + roundness(m_after);
    }

    QString ellipse() const
    {
        if (m_index >= 2)
            return centreMoves(m_index == 2);
        // Compared by size, not sign, so 2 to -3 reads as growing and 2 to -2 as no change.
        if (std::abs(m_new) == std::abs(m_old))
            return onlySizeCounts();
        const bool grows = std::abs(m_new) > std::abs(m_old);
        if (m_index == 0) {
            const bool segment = m_after.shape == Shape::Segment;
            return (segment ? u"the segment is "_s : u"the ellipse is "_s)
                   + (segment ? (grows ? u"longer"_s : u"shorter"_s) : (grows ? u"wider"_s : u"narrower"_s))
                   + u", half-width "_s + insteadOf(m_before.halfWidth, m_after.halfWidth) + newRoundness();
        }
        // The order matters: past these two returns both shapes have a height, so the new one can
        // be set against the old.
        if (m_after.shape == Shape::Segment)
            return u"the ellipse flattens into a segment along "_s + writtenHorizontalLine(m_after.centre.y());
        if (m_before.shape == Shape::Segment)
            return u"the segment opens out into an ellipse of half-height "_s + writtenParameter(m_after.halfHeight);
        return (grows ? u"the ellipse is taller"_s : u"the ellipse is shorter"_s) + u", half-height "_s
               + insteadOf(m_before.halfHeight, m_after.halfHeight) + newRoundness();
    }

    QString slopes() const
    {
        const auto [from, to] = writtenPair(m_before.steepness, m_after.steepness);
        return u"slopes ±"_s + to + u" instead of ±"_s + from;
    }

    QString hyperbola() const
    {
        if (m_index >= 2)
            return centreMoves(m_index == 2);
        if (std::abs(m_new) == std::abs(m_old))
            return onlySizeCounts();
        const bool rays = m_after.shape == Shape::Rays;
        if (m_index == 0) {
            QStringList vertices;
            for (const Feature &feature : m_after.features) {
                if (feature.kind == FeatureKind::Vertex)
                    vertices << writtenPoint(feature.point);
            }
            QString change = (std::abs(m_new) > std::abs(m_old) ? u"the vertices move apart, to "_s
                                                                : u"the vertices move closer together, to "_s)
                             + listed(vertices);
            // Asymptotes are left out for rays. Otherwise the first box tilts them as well: a
            // steepness going from 2 to 1 adds "less steep, slopes ±1 instead of ±2".
            if (!rays)
                change += (m_after.steepness < m_before.steepness ? u"; the asymptotes are less steep, "_s
                                                                  : u"; the asymptotes are steeper, "_s)
                          + slopes();
            return change;
        }
        // Second box from here. Rays at either end leave only one pair of asymptotes, so the
        // comparison below waits until both cases are ruled out.
        if (rays)
            return u"the hyperbola flattens into two rays along "_s + writtenHorizontalLine(m_after.centre.y());
        if (m_before.shape == Shape::Rays)
            return u"the rays open into a hyperbola, asymptote slopes ±"_s + writtenParameter(m_after.steepness);
        return (m_after.steepness > m_before.steepness ? u"the hyperbola's asymptotes are steeper, "_s
                                                       : u"the hyperbola's asymptotes are less steep, "_s)
               + slopes();
    }

    Equation m_equation;
    int m_index;
    double m_old, m_new;
    CurveFeatures m_before, m_after;
    // The box values after this step, not those of the final curve: later boxes still hold their
    // old numbers.
    std::array<double, 4> m_values;
};

} // namespace

QStringList changeSentences(const Curve &before, const Curve &after)
{
    QStringList sentences;
    if (before.equation != after.equation)
        return sentences;
    BoxValues current = boxValues(before);
    const BoxValues target = boxValues(after);
    for (int i = 0; i < int(parameterLetters(after.equation).size()); ++i) {
        if (current[std::size_t(i)] == target[std::size_t(i)])
            continue;
        BoxValues next = current;
        next[std::size_t(i)] = target[std::size_t(i)];
        const auto [from, to] = writtenPair(current[std::size_t(i)], target[std::size_t(i)]);
        sentences << letterOf(after.equation, i) + u" from "_s + from + u" to "_s + to + u": "_s
                         + ChangeTeller(after.equation, i, current, next).effect();
        // Carries the step forward: for a parabola whose first box goes from 2 to 0 and second
        // from 1 to 3, the first sentence flattens it and the next, starting from the flat line,
        // finds no change on the plot.
        current = next;
    }
    return sentences;
}
