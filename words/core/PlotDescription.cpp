#include "words/core/PlotDescription.h"

#include "curves/core/CurveFeatures.h"
#include "curves/core/CurveMeetings.h"
#include "words/core/FeatureWords.h"
#include "words/core/ParameterChanges.h"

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

// "blue hyperbola"
QString colouredName(const PlottedCurve &plotted)
{
    return plotted.colorName + u' ' + familyName(plotted.curve.equation);
}

// The significant digits the curve's equation needs so that no other curve
// on the plot of its family reads the same: 6, or more up to the 15 a
// double holds for sure.
int equationDigits(const std::vector<PlottedCurve> &curves, std::size_t index)
{
    constexpr int kMostDigits = 15;
    const Curve &curve = curves[index].curve;
    int digits = 6;
    const auto readsAlike = [&](const PlottedCurve &other) {
        return other.curve.equation == curve.equation && other.curve != curve
               && writtenEquation(other.curve, digits) == writtenEquation(curve, digits);
    };
    while (digits < kMostDigits && std::ranges::any_of(curves, readsAlike))
        ++digits;
    return digits;
}

// "the blue hyperbola", with its equation where another curve on the plot
// has the same colour and family.
QString curveName(const std::vector<PlottedCurve> &curves, std::size_t index)
{
    const PlottedCurve &plotted = curves[index];
    const auto alike = [&](const PlottedCurve &other) {
        return other.colorName == plotted.colorName && other.curve.equation == plotted.curve.equation;
    };
    if (std::ranges::count_if(curves, alike) < 2)
        return u"the "_s + colouredName(plotted);
    return u"the "_s + colouredName(plotted) + u' ' + writtenEquation(plotted.curve, equationDigits(curves, index));
}

// The curve's heading, what the window lost of it, and its features.
QStringList curveLines(const PlottedCurve &plotted, int digits = 6)
{
    const CurveFeatures features = curveFeatures(plotted.curve);
    QStringList lines{capitalized(colouredName(plotted)) + u": "_s + writtenEquation(plotted.curve, digits)};
    if (plotted.erased)
        lines << u"Part of it erased between x = %1 and x = %2; plot again to restore."_s.arg(
            writtenNumber(plotted.erased->first), writtenNumber(plotted.erased->second));
    if (fallsBetweenSamples(plotted, features))
        lines << capitalized(kBetweenSamples) + u'.';
    else
        lines << featureSentences(features, plotted.curve.equation);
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
QString apartLine(const std::vector<PlottedCurve> &curves, std::size_t i, std::size_t j, const CurveMeeting &meeting)
{
    const QString pair = capitalized(curveName(curves, i)) + u" and "_s + curveName(curves, j);
    switch (meeting.apart) {
    case CurveMeeting::Apart::Parallel:
        return pair + u" never meet: they are parallel."_s;
    case CurveMeeting::Apart::Asymptote: {
        const bool lineFirst = curves[i].curve.equation != Equation::Hyperbola;
        return capitalized(curveName(curves, lineFirst ? i : j)) + u" never meets "_s
               + curveName(curves, lineFirst ? j : i) + u": the line is its asymptote."_s;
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
// each pair that meets, or that never meets for a reason, or meets near the
// grid; then one sentence for the others that do not meet on the grid.
QStringList meetingLines(const std::vector<PlottedCurve> &curves)
{
    QStringList lines;
    std::vector<std::pair<std::size_t, std::size_t>> apart;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (std::size_t j = i + 1; j < curves.size(); ++j) {
            const CurveMeeting meeting = whereCurvesMeet(curves[i].curve, curves[j].curve);
            const QString pair = curveName(curves, i) + u" and "_s + curveName(curves, j);
            if (!meeting.meets()) {
                const QString line = apartLine(curves, i, j, meeting);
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
            lines << capitalized(pair) + u' ' + how.join(u", and "_s) + u'.';
        }
    }
    if (apart.size() == 1)
        lines << capitalized(curveName(curves, apart.front().first)) + u" and "_s
                     + curveName(curves, apart.front().second) + u" do not meet on the grid."_s;
    else if (!apart.empty())
        lines << (lines.isEmpty() ? u"No two curves meet on the grid."_s : u"No other two curves meet on the grid."_s);
    return lines;
}

} // namespace

QString plottedSentence(const PlottedCurve &plotted)
{
    const CurveFeatures features = curveFeatures(plotted.curve);
    const QString name = capitalized(colouredName(plotted));
    if (features.shape == Shape::Nothing)
        return name + u": "_s + shapeSummary(features, plotted.curve.equation);
    if (fallsBetweenSamples(plotted, features))
        return name + u": "_s + kBetweenSamples;
    return name + u" plotted: "_s + shapeSummary(features, plotted.curve.equation);
}

QString describeCurve(const PlottedCurve &curve)
{
    QStringList lines = curveLines(curve);
    lines.front() += u'.';
    return lines.join(u' ');
}

QString describePlot(const PlottedCurves &plot)
{
    const std::vector<PlottedCurve> &curves = plot.curves();
    if (curves.empty())
        return kNothingPlotted;
    QStringList lines;
    if (plot.latestPress() && plot.pressBefore()) {
        for (const QString &change : changeSentences(*plot.pressBefore(), *plot.latestPress()))
            lines << change + u'.';
    }
    if (!lines.isEmpty())
        lines << QString();
    lines << (curves.size() == 1 ? u"1 curve on the plot."_s
                                 : QString::number(curves.size()) + u" curves on the plot, in the order plotted."_s);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        QStringList curve = curveLines(curves[i], equationDigits(curves, i));
        curve.front().prepend(QString::number(i + 1) + u". "_s);
        lines << QString() << curve;
    }
    if (curves.size() > 1)
        lines << QString() << meetingLines(curves);
    return lines.join(u'\n');
}
