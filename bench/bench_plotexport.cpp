// Taking the plot away once six curves are on it: "Copy Plot" (the picture
// drawn at twice the screen's density and handed to the clipboard) and
// "Save Plot As..." into each kind of file. Run with QT_QPA_PLATFORM=offscreen.
#include "curves/core/PlottedCurves.h"
#include "pictures/PlotExport.h"
#include "pictures/PlotPicture.h"
#include "PlotWindowOnFakes.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

namespace {

// A shown plot window with each of the six curves plotted with the
// parameters it opens with, each in a colour of its own.
struct SixCurves : PlotWindowOnFakes {
    SixCurves()
    {
        window.resize(1000, 720);
        window.show();
        QCoreApplication::processEvents();
        const struct {
            const char *option, *colour, *button;
        } curves[] = {
            {"Option1", "Option7", "Command2"},  {"Option2", "Option8", "Command4"},
            {"Option3", "Option9", "Command7"},  {"Option4", "Option10", "Command5"},
            {"Option5", "Option11", "Command8"}, {"Option6", "Option12", "Command9"},
        };
        for (const auto &curve : curves) {
            window.findChild<QRadioButton *>(QLatin1String(curve.option))->click();
            window.findChild<QRadioButton *>(QLatin1String(curve.colour))->click();
            window.findChild<QPushButton *>(QLatin1String(curve.button))->click();
        }
        QCoreApplication::processEvents();
    }
};

void BM_copyPlotAfterSixCurves(benchmark::State &state)
{
    SixCurves plot;
    QAction *copy = plot.window.findChild<QAction *>(QStringLiteral("mnuCopyPlot"));
    for (auto _ : state)
        copy->trigger();
}
BENCHMARK(BM_copyPlotAfterSixCurves)->Unit(benchmark::kMillisecond);

// The whole save after the dialog: picture, drawing, encoding, writing. PNG
// images have twice the screen's pixels, as "Save Plot As..." writes them.
void savePlot(benchmark::State &state, const QString &name)
{
    SixCurves plot;
    const QString path = plot.dir.filePath(name);
    for (auto _ : state) {
        if (savePlotPicture(PlotPicture(plot.window.plotted().curves()), path, 2 * plot.window.devicePixelRatioF()))
            state.SkipWithError("the picture could not be saved");
    }
    state.counters["file bytes"] = double(QFileInfo(path).size());
}
BENCHMARK_CAPTURE(savePlot, png, QStringLiteral("plot.png"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(savePlot, pdf, QStringLiteral("plot.pdf"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(savePlot, svg, QStringLiteral("plot.svg"))->Unit(benchmark::kMillisecond);

} // namespace
