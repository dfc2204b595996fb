// One step of the keyboard trace on a shown plot window, as a key on the
// plot area makes it: the next point found, its tone made and handed to the
// sound device, the marker repainted where it left and where it went; beside
// a bare step: one point looked up in the curve's points and one tone written
// into a buffer. Run with QT_QPA_PLATFORM=offscreen.
#include "PaintCounter.h"
#include "plot/CurveSoundCommands.h"
#include "plot/PlotCanvas.h"
#include "PlotWindowOnFakes.h"
#include "sound/core/CurveSound.h"
#include "sound/SoundOutput.h"
#include "VectorRegisters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

// Takes the samples as a device would and plays nothing.
class SilentOutput : public SoundOutput {
public:
    bool start(const std::vector<std::int16_t> &samples) override
    {
        benchmark::DoNotOptimize(samples.data());
        return true;
    }
    void stop() override {}
    bool isPlaying() const override { return false; }
};

// The plot window with the default hyperbola plotted and the plot area
// focused, its trace placed.
struct ExploredWindow : PlotWindowOnFakes {
    ExploredWindow()
    {
        window.findChild<CurveSoundCommands *>()->setOutput(std::make_unique<SilentOutput>());
        window.resize(1000, 720);
        window.show();
        window.activateWindow();
        window.findChild<QRadioButton *>(QStringLiteral("Option5"))->click();
        window.findChild<QPushButton *>(QStringLiteral("Command8"))->click();
        window.canvas()->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
};

void BM_traceStep(benchmark::State &state)
{
    clearUpperVectorHalves();
    ExploredWindow explored;
    PlotCanvas *canvas = explored.window.canvas();
    if (!canvas->hasFocus()) {
        state.SkipWithError("the plot area did not take the focus");
        return;
    }
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    // Right and Left by turns, so that the trace stays where it started.
    bool right = true;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
        QApplication::sendEvent(canvas, &key);
        QCoreApplication::processEvents();
        right = !right;
    }
    canvas->removeEventFilter(&counter);
    state.counters["marker paints per step"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_traceStep)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// The floor: the points a hyperbola's branch has, one looked up by x, and the
// tone of it written into a fresh buffer.
void BM_traceStepFloor(benchmark::State &state)
{
    clearUpperVectorHalves();
    std::vector<QPointF> branch;
    for (double x = 1; x <= 20; x += 0.01)
        branch.emplace_back(x, 2 * std::sqrt(x * x - 1));
    double x = 2;
    for (auto _ : state) {
        const auto point = std::ranges::lower_bound(branch, x, {}, &QPointF::x);
        benchmark::DoNotOptimize(SynthesizeTone(toneAt(*point)));
        x = x == 2 ? 2.1 : 2;
    }
}
BENCHMARK(BM_traceStepFloor)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace
