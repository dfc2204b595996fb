/*
 * Puts into words where a straight line meets the plotted curves. Both public functions hand their
 * position to crossings, along with the letter of the other axis and a function that solves a
 * single piece. It pools the values from a curve's pieces, then sorts and writes them.
 */
#include "words/core/RedLineCrossings.h"

#include "curves/core/CurveFeatures.h"
#include "curves/core/CurvePieces.h"
#include "curves/core/PlottedCurves.h"
#include "words/core/CurveNames.h"
#include "words/core/FeatureWords.h"
#include "words/core/WrittenEquation.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kCurvesNamed = 3;

// The values where one curve crosses the line, rising, each as written once.
using CrossingsOf = std::vector<double> (*)(const CurvePiece &piece, double at);

QString crossings(const std::vector<PlottedCurve> &curves, double at, const QString &axis, CrossingsOf crossingsOf)
{
    QStringList named;
    qsizetype more = 0;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        std::vector<double> values;
        for (const CurvePiece &piece : curvePieces(curves[i].curve))
            std::ranges::copy(crossingsOf(piece, at), std::back_inserter(values));
        std::ranges::sort(values);
        QStringList written;
        // Sorted values that write alike are neighbours, so comparing with the last one is enough:
        // 1.001 and 1.004 are both "1", said once.
        for (double value : values) {
            if (written.isEmpty() || written.last() != writtenNumber(value))
                written << writtenNumber(value);
        }
        // Skipped before the count, so a curve that is not crossed takes none of the named places.
        if (written.isEmpty())
            continue;
        if (named.size() == kCurvesNamed)
            ++more;
        else
            named << plottedCurveName(curves, i) + u' ' + axis + u" = "_s + listed(written);
    }
    if (more > 0)
        named << u"and %1 more"_s.arg(more);
    return named.join(u"; "_s);
}

std::vector<double> ysAt(const CurvePiece &piece, double x)
{
    // Both ends belong to the piece, so an x where two pieces join can give its y twice; crossings
    // merges them.
    if (x < piece.left || x > piece.right)
        return {};
    const double y = piece.y(x);
    // NaN passes both range comparisons, hence the separate finite test.
    if (!std::isfinite(y) || y < PlotGridExtent::bottom || y > PlotGridExtent::top)
        return {};
    return {y};
}

std::vector<double> xsAt(const CurvePiece &piece, double y)
{
    return piece.xsAt(y, std::max(piece.left, PlotGridExtent::left), std::min(piece.right, PlotGridExtent::right));
}

} // namespace

QString crossingsOfVerticalLine(const std::vector<PlottedCurve> &curves, double x)
{
    return crossings(curves, x, u"y"_s, ysAt);
}

QString crossingsOfHorizontalLine(const std::vector<PlottedCurve> &curves, double y)
{
    return crossings(curves, y, u"x"_s, xsAt);
}
