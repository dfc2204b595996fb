// What one move of a red line costs: the change reaction (band erased, line
// moved, readout written) and the repaint of what changed, on a shown plot
// window with a plot covering it. Run with QT_QPA_PLATFORM=offscreen.
#include "PaintCounter.h"
#include "plot/PlotCanvas.h"
#include "plot/RedLines.h"
#include "PlotWindowOnFakes.h"

#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

// A shown plot window with the whole surface plotted over.
struct PlotWindow : PlotWindowOnFakes {
    PlotWindow()
    {
        window.resize(1000, 720);
        window.show();
        QCoreApplication::processEvents();
        window.canvas()->layer().image().fill(Qt::blue);
        window.canvas()->update();
        QCoreApplication::processEvents();
    }
};

// Moves the bar one way and back again by turns, as arrow clicks do, and
// lets the window repaint after each move.
void moveByTurns(benchmark::State &state, QScrollBar *bar, QObject *canvas, int from, int to)
{
    PaintCounter counter;
    canvas->installEventFilter(&counter);
    bar->setValue(from);
    QCoreApplication::processEvents();
    counter.paints = 0;
    bool forth = true;
    for (auto _ : state) {
        bar->setValue(forth ? to : from);
        forth = !forth;
        QCoreApplication::processEvents();
    }
    canvas->removeEventFilter(&counter);
    state.counters["canvas paints per move"] =
        benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
}

void BM_verticalLineArrowClick(benchmark::State &state)
{
    PlotWindow plot;
    moveByTurns(state, plot.window.redLines()->HScroll1, plot.window.canvas(), 5000, 5001);
}
BENCHMARK(BM_verticalLineArrowClick)->Unit(benchmark::kMicrosecond);

void BM_horizontalLineArrowClick(benchmark::State &state)
{
    PlotWindow plot;
    moveByTurns(state, plot.window.redLines()->VScroll1, plot.window.canvas(), 3000, 3001);
}
BENCHMARK(BM_horizontalLineArrowClick)->Unit(benchmark::kMicrosecond);

// For scale: a thumb dragged across the whole grid repaints most of the window.
void BM_verticalLineAcrossTheGrid(benchmark::State &state)
{
    PlotWindow plot;
    moveByTurns(state, plot.window.redLines()->HScroll1, plot.window.canvas(), 1000, 10000);
}
BENCHMARK(BM_verticalLineAcrossTheGrid)->Unit(benchmark::kMicrosecond);

} // namespace
