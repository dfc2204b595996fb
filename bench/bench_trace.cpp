// One step of the keyboard trace on a shown plot window, as a key on the
// plot area makes it: the next point found, its tone made and handed to the
// sound device, the marker repainted where it left and where it went, the
// words told; beside a bare step doing the same on a bare window. Run with
// QT_QPA_PLATFORM=offscreen.
#include "PaintCounter.h"
#include "plot/CurveSoundCommands.h"
#include "plot/PlotCanvas.h"
#include "PlotWindowOnFakes.h"
#include "sound/core/CurveSound.h"
#include "sound/SoundOutput.h"
#include "VectorRegisters.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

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

// A bare window of the plot window's size, whose paint fills what is asked
// and rings a small rectangle.
class BareMarkerWindow : public QWidget {
public:
    QRect marker;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        painter.drawRect(marker);
    }
};

// The floor: a bare step on a bare window. The points a hyperbola's branch
// has, one looked up by x; a bare tone of it written into a fresh buffer
// (a tenth of a second of a sine from a table at its pitch and balance,
// faded in and out over 2 ms so that it adds no click); its coordinates told
// in a widget's accessible name, as the announcer tells the words; and two
// small rectangles, where the marker was and where it goes, repainted.
void BM_traceStepFloor(benchmark::State &state)
{
    clearUpperVectorHalves();
    std::vector<QPointF> branch;
    for (double x = 1; x <= 20; x += 0.01)
        branch.emplace_back(x, 2 * std::sqrt(x * x - 1));
    constexpr int kTable = 1024;
    std::array<double, kTable> sine;
    for (int i = 0; i < kTable; ++i)
        sine[std::size_t(i)] = std::sin(2 * std::numbers::pi * i / kTable);
    constexpr int kFrames = kSoundSampleRate / 10;
    constexpr int kFadeFrames = kSoundSampleRate * 2 / 1000;

    BareMarkerWindow window;
    window.resize(1000, 720);
    window.show();
    QWidget notice(&window);
    notice.setGeometry(0, 0, 0, 0);
    notice.show();
    QCoreApplication::processEvents();
    double x = 2;
    for (auto _ : state) {
        const QPointF point = *std::ranges::lower_bound(branch, x, {}, &QPointF::x);
        const double step = 220.0 * std::exp2(2 * (point.y() + 12) / 23) / kSoundSampleRate * kTable;
        const double balance = point.x() / 15;
        std::vector<std::int16_t> samples(2 * std::size_t(kFrames));
        double phase = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            phase += step;
            if (phase >= kTable)
                phase -= kTable;
            const double fade = std::min(1.0, double(std::min(frame + 1, kFrames - frame)) / kFadeFrames);
            const double value = 0.3 * fade * sine[std::size_t(phase)];
            samples[2 * std::size_t(frame)] = std::int16_t(value * (1 - balance) * 16383);
            samples[2 * std::size_t(frame) + 1] = std::int16_t(value * (1 + balance) * 16383);
        }
        benchmark::DoNotOptimize(samples.data());
        notice.setAccessibleName(u"x = "_s + QString::number(point.x()) + u", y = "_s + QString::number(point.y()));
        const QRect was = window.marker;
        window.marker = QRect(int(point.x() * 10), int(300 - point.y() * 10), 14, 14);
        window.update(was.adjusted(-1, -1, 1, 1));
        window.update(window.marker.adjusted(-1, -1, 1, 1));
        QCoreApplication::processEvents();
        x = x == 2 ? 2.1 : 2;
    }
}
BENCHMARK(BM_traceStepFloor)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace
