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

// "the blue hyperbola", with its equation where another curve on the plot
// has the same colour and family.
QString curveName(const std::vector<PlottedCurve> &curves, std::size_t index)
{
    const PlottedCurve &plotted = curves[index];
    const bool alike = std::ranges::count_if(curves, [&](const PlottedCurve &other) {
                           return other.colorName == plotted.colorName
                                  && other.curve.equation == plotted.curve.equation;
                       }) > 1;
    return u"the "_s + colouredName(plotted) + (alike ? u' ' + writtenEquation(plotted.curve) : QString());
}

// The curve's heading, what the window lost of it, and its features.
QStringList curveLines(const PlottedCurve &plotted)
{
    const CurveFeatures features = curveFeatures(plotted.curve);
    QStringList lines{capitalized(colouredName(plotted)) + u": "_s + writtenEquation(plotted.curve)};
    if (plotted.erased)
        lines << u"Part of it erased between x = %1 and x = %2; plot again to restore."_s.arg(
            writtenNumber(plotted.erased->first), writtenNumber(plotted.erased->second));
    if (fallsBetweenSamples(plotted, features))
        lines << capitalized(kBetweenSamples) + u'.';
    else
        lines << featureSentences(features, plotted.curve.equation);
    return lines;
}

QString points(const std::vector<QPointF> &points)
{
    QStringList written;
    for (QPointF point : points)
        written << writtenPoint(point);
    return listed(written);
}

// "The black line and the red parabola meet at (-1, 1) and (2, 4)." for
// each pair that meets, then one sentence for those that do not.
QStringList meetingLines(const std::vector<PlottedCurve> &curves)
{
    QStringList lines;
    int apart = 0;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (std::size_t j = i + 1; j < curves.size(); ++j) {
            const CurveMeeting meeting = whereCurvesMeet(curves[i].curve, curves[j].curve);
            const QString pair = curveName(curves, i) + u" and "_s + curveName(curves, j);
            if (!meeting.meets()) {
                ++apart;
                continue;
            }
            QStringList how;
            if (meeting.sameCurve)
                how << u"lie on top of each other"_s;
            for (const QLineF &run : meeting.runsTogether)
                how << u"run together from "_s + writtenPoint(run.p1()) + u" to "_s + writtenPoint(run.p2());
            if (!meeting.points.empty())
                how << u"meet at "_s + points(meeting.points);
            lines << capitalized(pair) + u' ' + how.join(u", and "_s) + u'.';
        }
    }
    if (apart == 1 && curves.size() == 2)
        lines << capitalized(curveName(curves, 0)) + u" and "_s + curveName(curves, 1)
                     + u" do not meet on the grid."_s;
    else if (apart > 0)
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
        QStringList curve = curveLines(curves[i]);
        curve.front().prepend(QString::number(i + 1) + u". "_s);
        lines << QString() << curve;
    }
    if (curves.size() > 1)
        lines << QString() << meetingLines(curves);
    return lines.join(u'\n');
}
