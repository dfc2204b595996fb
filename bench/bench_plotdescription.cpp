// How long the plot's description takes: six curves, one of each family,
// with their features and where all fifteen pairs meet; beside writing the
// same count of numbers alone, the floor of any description that says them.
#include "curves/core/CurveMeetings.h"
#include "words/core/PlotDescription.h"

#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The six curves a learner gets by pressing each plot button with the boxes
// as they open, each in another colour: all centred on the origin, so that
// most pairs meet, several of them found by the root search.
PlottedCurves sixCurves()
{
    const auto press = [](Curve curve, const char *color) {
        return PlottedCurve{curve, QString::fromLatin1(color), 0, {QPointF(0, 0)}};
    };
    PlottedCurves plot;
    plot.add(press({Equation::Line, LineParameters{1, 0}}, "black"));
    plot.add(press({Equation::Circle, CircleParameters{0, 0, 1}}, "red"));
    plot.add(press({Equation::Parabola, ParabolaParameters{1, 0, 0}}, "green"));
    plot.add(press({Equation::Cubic, CubicParameters{1, 0, 0}}, "blue"));
    plot.add(press({Equation::Ellipse, ConicParameters{1, 2, 0, 0}}, "magenta"));
    plot.add(press({Equation::Hyperbola, ConicParameters{1, 2, 0, 0}}, "cyan"));
    return plot;
}

void BM_describeSixCurves(benchmark::State &state)
{
    const PlottedCurves plot = sixCurves();
    for (auto _ : state)
        benchmark::DoNotOptimize(describePlot(plot));
}
BENCHMARK(BM_describeSixCurves)->Unit(benchmark::kMillisecond);

// The meetings alone: most of the description's work is finding them.
void BM_meetingsOfSixCurves(benchmark::State &state)
{
    const PlottedCurves plot = sixCurves();
    const std::vector<PlottedCurve> &curves = plot.curves();
    for (auto _ : state) {
        for (std::size_t i = 0; i < curves.size(); ++i) {
            for (std::size_t j = i + 1; j < curves.size(); ++j)
                benchmark::DoNotOptimize(whereCurvesMeet(curves[i].curve, curves[j].curve));
        }
    }
}
BENCHMARK(BM_meetingsOfSixCurves)->Unit(benchmark::kMillisecond);

// As many numbers as the description of the six curves writes, written alone.
void BM_writeTheDescriptionsNumbers(benchmark::State &state)
{
    static const QRegularExpression number(uR"(-?\d+(\.\d+)?)"_s);
    const QString description = describePlot(sixCurves());
    std::vector<double> values;
    for (const QRegularExpressionMatch &match : number.globalMatch(description))
        values.push_back(match.captured().toDouble() + 1.0 / 3); // not exact: rounding to do
    for (auto _ : state) {
        for (double value : values)
            benchmark::DoNotOptimize(writtenNumber(value));
    }
    state.counters["numbers"] = double(values.size());
}
BENCHMARK(BM_writeTheDescriptionsNumbers)->Unit(benchmark::kMillisecond);

} // namespace
