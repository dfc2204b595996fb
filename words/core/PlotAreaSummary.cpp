/*
 * Joins the curve count, the grid's extent and, when there is one, the trace with "; ", shortening
 * only the trace if the whole would run past the word limit.
 */
#include "words/core/PlotAreaSummary.h"

#include "curves/core/CurveFeatures.h"
#include "words/core/WrittenEquation.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kMostWords = 40;

qsizetype wordsIn(const QString &text) { return text.split(u' ', Qt::SkipEmptyParts).size(); }

} // namespace

QString plotAreaSummary(std::size_t curveCount, const QString &traceWords)
{
    QStringList parts{curveCount == 0   ? u"Nothing plotted"_s
                      : curveCount == 1 ? u"1 curve"_s
                                        : u"%1 curves"_s.arg(curveCount)};
    parts << u"x from %1 to %2, y from %3 to %4"_s.arg(
        writtenNumber(PlotGridExtent::left), writtenNumber(PlotGridExtent::right),
        writtenNumber(PlotGridExtent::bottom), writtenNumber(PlotGridExtent::top));
    if (!traceWords.isEmpty()) {
        QString trace = u"trace on "_s + traceWords;
        // Too long with every feature the point stands on: the curve and the point.
        if (wordsIn(parts.join(u' ')) + wordsIn(trace) + 1 > kMostWords) {
            // The first piece and the last two are kept: "black line, vertex, x 0, y 0" becomes
            // "black line, x 0, y 0". This needs at least two pieces separated by a comma and a
            // space.
            const QStringList said = traceWords.split(u", "_s);
            trace = u"trace on "_s + QStringList{said.first(), said.at(said.size() - 2), said.last()}.join(u", "_s);
        }
        parts << trace;
    }
    return parts.join(u"; "_s);
}
