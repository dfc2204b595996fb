// A press and the plot's description with 10 curves on the plot beside the
// same with 1,000: the words of a press cost the same however many curves
// came before it. And a press of the plot window itself, through sampling,
// drawing, the trace and the words, with the heap it holds; a step of the
// trace; and a picture of the plot, which draws every curve.
// Run with QT_QPA_PLATFORM=offscreen.
#include "curves/core/PlotModel.h"
#include "pictures/PlotExport.h"
#include "pictures/PlotPicture.h"
#include "plot/PlotCanvas.h"
#include "PlotWindowOnFakes.h"
#include "words/core/LivePlotDescription.h"
#include "words/core/PlotDescription.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace {

// The i-th of a run of different curves, the six families by turns, most of
// them on the grid and meeting the ones before: found in closed form and by
// the root search alike.
PlottedCurve nthCurve(int i)
{
    const double shift = (i % 9 - 4) * 0.5 + i * 1e-4; // no two the same
    const double size = 1 + i % 4;
    Curve curve;
    switch (i % 6) {
    case 0: curve = {Equation::Line, LineParameters{0.5 + i % 5 * 0.5, shift}}; break;
    case 1: curve = {Equation::Circle, CircleParameters{shift, 0, size}}; break;
    case 2: curve = {Equation::Parabola, ParabolaParameters{0.5, shift, -2}}; break;
    case 3: curve = {Equation::Cubic, CubicParameters{0.2, shift, 0}}; break;
    case 4: curve = {Equation::Ellipse, ConicParameters{size, 2, shift, 1}}; break;
    default: curve = {Equation::Hyperbola, ConicParameters{1, size, shift, 0}}; break;
    }
    return {curve, QStringLiteral("black"), 0, {QPointF(0, 0)}};
}

PlottedCurves plotOf(int count)
{
    PlottedCurves plot;
    for (int i = 0; i < count; ++i)
        plot.add(nthCurve(i));
    return plot;
}

// The description of the whole plot written from nothing.
void BM_describeCurves(benchmark::State &state)
{
    const PlottedCurves plot = plotOf(int(state.range(0)));
    qsizetype length = 0;
    for (auto _ : state)
        length = describePlot(plot).size();
    state.counters["characters"] = double(length);
}
BENCHMARK(BM_describeCurves)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// One press of a new curve onto the model with `range(0)` curves, and the
// description it brings up to date, as the plot window's model and its
// description take it. The plot grows by a press an iteration; it is filled
// again from `range(0)` curves before it grows by a fifth (by one with 10).
void BM_pressOntoCurves(benchmark::State &state)
{
    const int count = int(state.range(0));
    const int most = count + std::max(1, count / 5);
    PlotModel model;
    LivePlotDescription description(model);
    int next = 0;
    const auto fill = [&] {
        model.clear();
        for (next = 0; next < count; ++next)
            model.add(nthCurve(next));
    };
    fill();
    for (auto _ : state) {
        if (int(model.curves().curves().size()) >= most) {
            state.PauseTiming();
            fill();
            state.ResumeTiming();
        }
        model.add(nthCurve(next++));
        benchmark::DoNotOptimize(description.text().size());
    }
}
BENCHMARK(BM_pressOntoCurves)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// Bytes the program holds on the heap right now.
double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

// The plot window with `count` lines pressed, each another line.
struct WindowWithCurves : PlotWindowOnFakes {
    explicit WindowWithCurves(int count)
    {
        window.resize(1000, 720);
        window.show();
        window.findChild<QRadioButton *>(QStringLiteral("Option1"))->click();
        for (int i = 0; i < count; ++i)
            press();
        window.canvas()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    // A press of "Line Plot" with the next intercept.
    void press()
    {
        window.findChild<QLineEdit *>(QStringLiteral("Text6"))->setText(QString::number(pressed++ * 0.01));
        window.findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        QCoreApplication::processEvents();
    }

    int pressed = 0;
};

// A press of the plot window on a plot of `range(0)` lines, everything the
// press sets off included; and the heap the window holds for them.
void BM_windowPressOntoCurves(benchmark::State &state)
{
    const double heapBefore = heapInUse();
    WindowWithCurves plot(int(state.range(0)));
    state.counters["heap MB"] = (heapInUse() - heapBefore) / 1e6;
    for (auto _ : state)
        plot.press();
}
BENCHMARK(BM_windowPressOntoCurves)->Arg(10)->Arg(1000)->Iterations(20)->Unit(benchmark::kMillisecond);

// A step of the keyboard trace on a plot of `range(0)` lines.
void BM_traceStepOnCurves(benchmark::State &state)
{
    WindowWithCurves plot(int(state.range(0)));
    PlotCanvas *canvas = plot.window.canvas();
    bool right = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(canvas, &key);
        QCoreApplication::processEvents();
        right = !right;
    }
}
BENCHMARK(BM_traceStepOnCurves)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// "Save Plot As..." on a plot of `range(0)` lines: the picture, drawn and
// written, as the command writes it (PNG at twice the screen's pixels).
void savePictureOfCurves(benchmark::State &state, const QString &name)
{
    WindowWithCurves plot(int(state.range(0)));
    const QString path = plot.dir.filePath(name);
    for (auto _ : state) {
        if (savePlotPicture(PlotPicture(plot.window.plotted().curves()), path, 2 * plot.window.devicePixelRatioF()))
            state.SkipWithError("the picture could not be saved");
    }
    state.counters["file bytes"] = double(QFileInfo(path).size());
}
BENCHMARK_CAPTURE(savePictureOfCurves, png, QStringLiteral("plot.png"))
    ->Arg(10)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(savePictureOfCurves, pdf, QStringLiteral("plot.pdf"))
    ->Arg(10)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(savePictureOfCurves, svg, QStringLiteral("plot.svg"))
    ->Arg(10)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

} // namespace
