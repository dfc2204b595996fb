#include "words/core/PlotDescription.h"

#include "curves/core/CurveFeatures.h"
#include "curves/core/CurveMeetings.h"
#include "curves/core/PlottedCurves.h"
#include "words/core/CurveNames.h"
#include "words/core/FeatureWords.h"
#include "words/core/ParameterChanges.h"

#include <bit>
#include <span>

using namespace Qt::StringLiterals;

namespace {

QString capitalized(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// A curve drawn through the point file whose every x falls between the
// sampled ones (an ellipse narrower than a step) draws nothing though its
// formula has points on the grid.
bool fallsBetweenSamples(const PlottedCurve &plotted, const CurveFeatures &features)
{
    return plotted.curve.equation != Equation::Circle && plotted.points.empty() && features.anywhereOnGrid;
}

const QString kBetweenSamples = u"nothing is drawn, since it falls between the x values the plot samples"_s;

using CurveKey = PlotDescriber::CurveKey;
using CurveWords = PlotDescriber::CurveWords;

CurveKey keyOf(const Curve &curve)
{
    const BoxValues values = boxValues(curve);
    return {std::uint64_t(curve.equation), std::bit_cast<std::uint64_t>(values[0]),
            std::bit_cast<std::uint64_t>(values[1]), std::bit_cast<std::uint64_t>(values[2]),
            std::bit_cast<std::uint64_t>(values[3])};
}

CurveWords wordsOf(const Curve &curve)
{
    CurveWords words{curveFeatures(curve), {}, writtenEquation(curve)};
    words.sentences = featureSentences(words.features, curve.equation);
    return words;
}

// The curves told in full, with what was worked out for each of them.
struct Told {
    std::span<const PlottedCurve> curves;
    std::vector<const CurveWords *> words;
    std::vector<int> digits; // the significant digits of each one's equation
    std::vector<QString> names; // as plottedCurveName writes them: "black parabola 2"
};

// The significant digits the curve's equation needs so that no other curve
// told of its family reads the same: 6, or more up to the 15 a double holds
// for sure.
int equationDigits(const Told &told, std::size_t index)
{
    constexpr int kMostDigits = 15;
    const Curve &curve = told.curves[index].curve;
    const auto alike = [&](std::size_t other, int digits) {
        const Curve &o = told.curves[other].curve;
        if (o.equation != curve.equation || o == curve)
            return false;
        return digits == 6 ? told.words[other]->equation == told.words[index]->equation
                           : writtenEquation(o, digits) == writtenEquation(curve, digits);
    };
    int digits = 6;
    const auto readsAlike = [&] {
        for (std::size_t other = 0; other < told.curves.size(); ++other) {
            if (alike(other, digits))
                return true;
        }
        return false;
    };
    while (digits < kMostDigits && readsAlike())
        ++digits;
    return digits;
}

// "the blue hyperbola", "the black parabola 2".
QString curveName(const Told &told, std::size_t index) { return u"the "_s + told.names[index]; }

// The curve's heading, what the window lost of it, and its features.
QStringList curveLines(const PlottedCurve &plotted, const QString &name, const CurveWords &words, int digits)
{
    QStringList lines{capitalized(name) + u": "_s
                      + (digits == 6 ? words.equation : writtenEquation(plotted.curve, digits))};
    if (plotted.erased)
        lines << u"Part of it erased between x = %1 and x = %2; plot again to restore."_s.arg(
            writtenNumber(plotted.erased->first), writtenNumber(plotted.erased->second));
    if (fallsBetweenSamples(plotted, words.features))
        lines << capitalized(kBetweenSamples) + u'.';
    else
        lines << words.sentences;
    return lines;
}

// "meet at (-1, 1) and touch at (2, 4)"
QString meetingPoints(const CurveMeeting &meeting)
{
    const QStringList written = writtenPoints(meeting.points);
    QStringList crossing, touching;
    for (std::size_t i = 0; i < meeting.points.size(); ++i) {
        const bool touches = std::ranges::any_of(
            meeting.touching, [&](QPointF p) { return exactlyEqual(p, meeting.points[i]); });
        (touches ? touching : crossing) << written[i];
    }
    QStringList how;
    if (!crossing.isEmpty())
        how << u"meet at "_s + listed(crossing);
    if (!touching.isEmpty())
        how << u"touch at "_s + listed(touching);
    return how.join(u" and "_s);
}

// The sentence for a pair that does not meet on the grid, when there is
// more to say than that: why they never meet, or where off the grid.
QString apartLine(const Told &told, std::size_t i, std::size_t j, const CurveMeeting &meeting)
{
    const QString pair = capitalized(curveName(told, i)) + u" and "_s + curveName(told, j);
    switch (meeting.apart) {
    case CurveMeeting::Apart::Parallel:
        return pair + u" never meet: they are parallel."_s;
    case CurveMeeting::Apart::Asymptote: {
        const bool lineFirst = told.curves[i].curve.equation != Equation::Hyperbola;
        return capitalized(curveName(told, lineFirst ? i : j)) + u" never meets "_s
               + curveName(told, lineFirst ? j : i) + u": the line is its asymptote."_s;
    }
    case CurveMeeting::Apart::Unsaid:
        break;
    }
    if (meeting.nearGrid.empty())
        return {};
    return pair + u" do not meet on the grid: they meet at "_s + listed(writtenPoints(meeting.nearGrid))
           + u", off the grid."_s;
}

// "The black line and the red parabola meet at (-1, 1) and (2, 4)." for
// each pair told that meets, or that never meets for a reason, or meets
// near the grid; then one sentence for the others that do not meet on the
// grid. `meetingOf(i, j)` is where the curves told i and j meet.
template <typename MeetingOf>
QStringList meetingLines(const Told &told, std::size_t before, MeetingOf meetingOf)
{
    QStringList lines;
    std::vector<std::pair<std::size_t, std::size_t>> apart;
    for (std::size_t i = 0; i < told.curves.size(); ++i) {
        for (std::size_t j = i + 1; j < told.curves.size(); ++j) {
            const CurveMeeting &meeting = meetingOf(i, j);
            if (!meeting.meets()) {
                const QString line = apartLine(told, i, j, meeting);
                if (line.isEmpty())
                    apart.emplace_back(i, j);
                else
                    lines << line;
                continue;
            }
            QStringList how;
            if (meeting.sameCurve)
                how << u"lie on top of each other"_s;
            for (const QLineF &run : meeting.runsTogether)
                how << u"run together from "_s + writtenExactPoint(run.p1()) + u" to "_s + writtenExactPoint(run.p2());
            if (!meeting.points.empty())
                how << meetingPoints(meeting);
            lines << capitalized(curveName(told, i)) + u" and "_s + curveName(told, j) + u' ' + how.join(u", and "_s)
                         + u'.';
        }
    }
    const QString which = before == 0 ? u"two curves"_s
                                      : u"two of the latest "_s + QString::number(told.curves.size()) + u" curves"_s;
    if (apart.size() == 1)
        lines << capitalized(curveName(told, apart.front().first)) + u" and "_s
                     + curveName(told, apart.front().second) + u" do not meet on the grid."_s;
    else if (!apart.empty())
        lines << (lines.isEmpty() ? u"No "_s : u"No other "_s) + which + u" meet on the grid."_s;
    if (before > 0)
        lines << u"Where the curves plotted before them meet is not told."_s;
    return lines;
}

} // namespace

QString plottedBefore(std::span<const PlottedCurve> curves)
{
    std::map<Equation, std::size_t> families;
    for (const PlottedCurve &plotted : curves)
        ++families[plotted.curve.equation];
    QStringList counts;
    for (const auto &[equation, count] : families)
        counts << QString::number(count) + u' ' + familyName(equation) + (count == 1 ? u""_s : u"s"_s);
    return QString::number(curves.size()) + (curves.size() == 1 ? u" curve"_s : u" curves"_s)
           + u" plotted before them: "_s + listed(counts) + u'.';
}

QString plottedSentence(const PlottedCurve &plotted, const QString &curveName)
{
    const CurveFeatures features = curveFeatures(plotted.curve);
    const QString name = capitalized(curveName);
    if (features.shape == Shape::Nothing)
        return name + u": "_s + shapeSummary(features, plotted.curve.equation);
    if (fallsBetweenSamples(plotted, features))
        return name + u": "_s + kBetweenSamples;
    return name + u" plotted: "_s + shapeSummary(features, plotted.curve.equation);
}

QString describeCurve(const PlottedCurve &curve, const QString &name)
{
    QStringList lines = curveLines(curve, name, wordsOf(curve.curve), 6);
    lines.front() += u'.';
    return lines.join(u' ');
}

QString describePlot(const PlottedCurves &plot) { return PlotDescriber().describe(plot); }

QString PlotDescriber::describe(const PlottedCurves &plot)
{
    const std::vector<PlottedCurve> &curves = plot.curves();
    if (curves.empty()) {
        m_curves.clear();
        return kNothingPlotted;
    }
    // What was worked out for the curves told before, kept while they are
    // told; the rest is let go.
    std::map<CurveKey, CurveWords> curvesKept;
    const auto kept = [&](const CurveKey &key, const Curve &curve) -> const CurveWords & {
        if (const auto found = curvesKept.find(key); found != curvesKept.end())
            return found->second;
        if (auto node = m_curves.extract(key))
            return curvesKept.insert(std::move(node)).position->second;
        return curvesKept.emplace(key, wordsOf(curve)).first->second;
    };

    const std::size_t before = plot.firstTold();
    Told told{std::span(curves).subspan(before), {}, {}, {}};
    for (const PlottedCurve &plotted : told.curves)
        told.words.push_back(&kept(keyOf(plotted.curve), plotted.curve));
    for (std::size_t i = 0; i < told.curves.size(); ++i)
        told.names.push_back(plottedCurveName(curves, before + i));
    for (std::size_t i = 0; i < told.curves.size(); ++i)
        told.digits.push_back(equationDigits(told, i));

    QStringList lines;
    if (plot.latestPress() && plot.pressBefore()) {
        for (const QString &change : changeSentences(*plot.pressBefore(), *plot.latestPress()))
            lines << change + u'.';
    }
    if (!lines.isEmpty())
        lines << QString();
    if (curves.size() == 1)
        lines << u"1 curve on the plot."_s;
    else if (before == 0)
        lines << QString::number(curves.size()) + u" curves on the plot, in the order plotted."_s;
    else
        lines << QString::number(curves.size()) + u" curves on the plot, in the order plotted; the latest "_s
                     + QString::number(told.curves.size()) + u" told in full."_s
              << plottedBefore(std::span(curves).first(before));
    for (std::size_t i = 0; i < told.curves.size(); ++i) {
        QStringList curve = curveLines(told.curves[i], told.names[i], *told.words[i], told.digits[i]);
        curve.front().prepend(QString::number(before + i + 1) + u". "_s);
        lines << QString() << curve;
    }
    if (told.curves.size() > 1) {
        lines << QString() << meetingLines(told, before, [&](std::size_t i, std::size_t j) -> const CurveMeeting & {
            return plot.meeting(before + i, before + j);
        });
    }
    m_curves = std::move(curvesKept);
    return lines.join(u'\n');
}
