#include "words/core/PressNotice.h"

#include "curves/core/PlottedCurves.h"
#include "words/core/CurveNames.h"
#include "words/core/ParameterChanges.h"
#include "words/core/PlotDescription.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kMostWords = 25;

qsizetype wordsIn(const QString &text) { return text.split(u' ', Qt::SkipEmptyParts).size(); }

} // namespace

QString pressNotice(const PlottedCurves &plotted)
{
    QStringList said;
    qsizetype words = 0;
    // Each part whole or not at all; the first change is said however long.
    const auto add = [&](const QString &part) {
        if (!said.isEmpty() && words + wordsIn(part) > kMostWords)
            return false;
        said << part;
        words += wordsIn(part);
        return true;
    };
    if (plotted.pressBefore() && plotted.latestPress()) {
        for (const QString &change : changeSentences(*plotted.pressBefore(), *plotted.latestPress()))
            add(change + u'.');
    }
    if (const PlottedCurve *latest = plotted.latest()) {
        // Without room for the shape, the curve plotted: "Black line plotted".
        // Named as the description names it, "black parabola 2" beside another.
        const std::size_t index = std::size_t(latest - plotted.curves().data());
        const QString shape = plottedSentence(*latest, plottedCurveName(plotted.curves(), index));
        if (!add(shape))
            add(shape.section(u':', 0, 0));
    }
    return said.join(u' ');
}
