// How long the plot's description takes: six curves, one of each family,
// with their features and where all fifteen pairs meet; beside its floor,
// the fifteen meetings solved in closed form by a bare loop and the same
// count of numbers written with std::to_chars.
#include "curves/core/CurveMeetings.h"
#include "curves/core/PlottedCurves.h"
#include "words/core/PlotDescription.h"

#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The six curves a learner gets by pressing each plot button with the boxes
// as they open, each in another colour: all centred on the origin, so that
// most pairs meet, most of them found through the polynomial each pair
// makes.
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

// The plot keeps where its curves meet once asked: each description is of
// a plot made afresh, untimed, so that it works them out again.
template <typename MakePlot>
void describeAfresh(benchmark::State &state, MakePlot makePlot)
{
    for (auto _ : state) {
        state.PauseTiming();
        const PlottedCurves plot = makePlot();
        state.ResumeTiming();
        benchmark::DoNotOptimize(describePlot(plot));
    }
}

void BM_describeSixCurves(benchmark::State &state) { describeAfresh(state, sixCurves); }
BENCHMARK(BM_describeSixCurves)->Unit(benchmark::kMillisecond);

// The six families with the numbers at the ends of what a double holds that
// the fuzzers feed a press: the largest (1E308), the least above zero
// (4.9E-324) and one too large to be finite (1E999, read as infinite).
PlottedCurves sixExtremeCurves()
{
    constexpr double kHuge = 1e308, kTiny = 4.9e-324, kInfinite = std::numeric_limits<double>::infinity();
    const auto press = [](Curve curve, const char *color) {
        return PlottedCurve{curve, QString::fromLatin1(color), 0, {QPointF(0, 0)}};
    };
    PlottedCurves plot;
    plot.add(press({Equation::Line, LineParameters{kHuge, kTiny}}, "black"));
    plot.add(press({Equation::Circle, CircleParameters{kTiny, -kHuge, kHuge}}, "red"));
    plot.add(press({Equation::Parabola, ParabolaParameters{kTiny, kHuge, kInfinite}}, "green"));
    plot.add(press({Equation::Cubic, CubicParameters{kHuge, -20, kTiny}}, "blue"));
    plot.add(press({Equation::Ellipse, ConicParameters{kTiny, kHuge, 0, 0}}, "magenta"));
    plot.add(press({Equation::Hyperbola, ConicParameters{kHuge, kHuge, -kHuge, kHuge}}, "cyan"));
    return plot;
}

// Beside BM_describeSixCurves: bad numbers cost no more than good ones.
void BM_describeSixExtremeCurves(benchmark::State &state) { describeAfresh(state, sixExtremeCurves); }
BENCHMARK(BM_describeSixExtremeCurves)->Unit(benchmark::kMillisecond);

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

// The real root of u³ + pu + q = 0 when it has one (Cardano).
double cubicRoot(double p, double q)
{
    const double half = q / 2, third = p / 3;
    const double d = std::sqrt(half * half + third * third * third);
    return std::cbrt(-half + d) + std::cbrt(-half - d);
}

// Where the six curves above meet, each pair solved by hand for these
// curves: y = x, x² + y² = 1, y = x², y = x³, x² + y²/2² = 1, x² - y²/2² = 1.
std::vector<QPointF> meetingsSolvedByHand()
{
    std::vector<QPointF> points;
    const auto both = [&](double x, double y) { points.emplace_back(x, y), points.emplace_back(-x, y); };
    const auto on = [&](auto curve, std::initializer_list<double> xs) {
        for (double x : xs)
            points.emplace_back(x, curve(x));
    };
    const auto line = [](double x) { return x; };
    const auto cube = [](double x) { return x * x * x; };
    const auto square = [](double x) { return x * x; };
    const double r = std::sqrt(0.5), e = std::sqrt(0.8), h = std::sqrt(4.0 / 3);
    on(line, {r, -r});                                      // line, circle
    on(line, {0, 1});                                       // line, parabola
    on(line, {0, 1, -1});                                   // line, cubic
    on(line, {e, -e});                                      // line, ellipse
    on(line, {h, -h});                                      // line, hyperbola
    const double circleParabola = (std::sqrt(5.0) - 1) / 2; // y + y² = 1
    both(std::sqrt(circleParabola), circleParabola);
    const double circleCubic = std::sqrt(cubicRoot(1, -1)); // x² = u, u³ + u - 1 = 0
    on(cube, {circleCubic, -circleCubic});
    both(1, 0);                                             // circle, ellipse
    both(1, 0);                                             // circle, hyperbola
    on(square, {0, 1});                                     // parabola, cubic
    const double parabolaEllipse = 2 * std::sqrt(2.0) - 2;  // y² + 4y - 4 = 0
    both(std::sqrt(parabolaEllipse), parabolaEllipse);
    both(std::sqrt(2.0), 2);                                // parabola, hyperbola: touch
    const double cubicEllipse = std::sqrt(cubicRoot(4, -4)); // u³ + 4u - 4 = 0
    on(cube, {cubicEllipse, -cubicEllipse});
    if (const double u = cubicRoot(-4, 4); u > 0)           // cubic, hyperbola: none
        on(cube, {std::sqrt(u), -std::sqrt(u)});
    both(1, 0);                                             // ellipse, hyperbola
    return points;
}

// The numbers the description of the six curves writes, as values to round.
std::vector<double> describedNumbers()
{
    static const QRegularExpression number(uR"(-?\d+(\.\d+)?)"_s);
    std::vector<double> values;
    for (const QRegularExpressionMatch &match : number.globalMatch(describePlot(sixCurves())))
        values.push_back(match.captured().toDouble() + 1.0 / 3); // not exact: rounding to do
    return values;
}

// The description's floor: the meetings solved in closed form, then as many
// numbers as the description writes, each to two decimals with std::to_chars,
// and its text put together line by line into one string, as long as the
// description's.
void BM_describeSixCurvesFloor(benchmark::State &state)
{
    const std::vector<double> values = describedNumbers();
    const QString described = describePlot(sixCurves());
    const QStringList lines = described.split(u'\n');
    char text[64];
    for (auto _ : state) {
        benchmark::DoNotOptimize(meetingsSolvedByHand());
        for (double value : values)
            benchmark::DoNotOptimize(std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2));
        QString whole;
        whole.reserve(described.size());
        for (const QString &line : lines)
            whole.append(line).append(u'\n');
        benchmark::DoNotOptimize(whole);
        benchmark::ClobberMemory();
    }
    state.counters["numbers"] = double(values.size());
    state.counters["characters"] = double(described.size());
}
BENCHMARK(BM_describeSixCurvesFloor)->Unit(benchmark::kMillisecond);

// As many numbers as the description of the six curves writes, written alone.
void BM_writeTheDescriptionsNumbers(benchmark::State &state)
{
    const std::vector<double> values = describedNumbers();
    for (auto _ : state) {
        for (double value : values)
            benchmark::DoNotOptimize(writtenNumber(value));
    }
    state.counters["numbers"] = double(values.size());
}
BENCHMARK(BM_writeTheDescriptionsNumbers)->Unit(benchmark::kMillisecond);

} // namespace
