// One press of a plot button, from sampling through the point file to the
// dots on the plot layer, next to the bare floor of that work; and the plot
// window's repaint afterwards.
#include "curves/core/Curve.h"
#include "curves/core/PointFile.h"
#include "curves/core/Sampling.h"
#include "platform/core/DiskFileChannel.h"
#include "platform/core/Platform.h"
#include "platform/core/TextFileRegistry.h"
#include "platform/SystemDesktop.h"
#include "plot/frmPlot2.h"
#include "plot/PlotDrawing.h"
#include "plot/PlotLayer.h"
#include "VectorRegisters.h"
#include "windows/ChildWindow.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The plot window's layout in pixels.
constexpr int kWidth = 990;
constexpr int kHeight = 700;

struct PointFileInTempDir {
    QTemporaryDir dir;
    DiskFileChannel files;
    QString path = dir.filePath(kPointFileName);
};

void BM_hyperbolaPress(benchmark::State &state)
{
    PointFileInTempDir pointFile;
    PlotLayer layer;
    layer.resize({kWidth, kHeight}, 1);
    for (auto _ : state) {
        SampleHyperbola(pointFile.files, pointFile.path, {1, 2, 0, 0});
        benchmark::DoNotOptimize(PlotPointFile(pointFile.files, pointFile.path, Qt::black, layer).changed);
    }
    state.SetItemsProcessed(state.iterations() * 7600);
}
BENCHMARK(BM_hyperbolaPress)->Unit(benchmark::kMicrosecond);

void BM_linePress(benchmark::State &state)
{
    PointFileInTempDir pointFile;
    PlotLayer layer;
    layer.resize({kWidth, kHeight}, 1);
    for (auto _ : state) {
        SampleLine(pointFile.files, pointFile.path, {1, 0});
        benchmark::DoNotOptimize(PlotPointFile(pointFile.files, pointFile.path, Qt::black, layer).changed);
    }
    state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(BM_linePress)->Unit(benchmark::kMicrosecond);

// The least the hyperbola press must do with the same promises kept: the same
// samples formatted with std::to_chars, written whole to an unnamed file
// beside the point file, fdatasync'ed and put in its place by a rename (the
// file is never half-written), read back, std::from_chars, and pixels set in
// a raw buffer.
void BM_hyperbolaPressFloor(benchmark::State &state)
{
    clearUpperVectorHalves();
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray path = QFile::encodeName(dir.filePath(kPointFileName));
    const QByteArray temporary = QFile::encodeName(dir.filePath(QStringLiteral(".plot.dat.new")));
    std::vector<char> text(7600 * 2 * 32);
    std::vector<char> back(text.size());
    std::vector<std::uint32_t> pixels(std::size_t(kWidth) * kHeight);
    for (auto _ : state) {
        char *out = text.data();
        char *const end = text.data() + text.size();
        for (double x = -20.0; x <= 20.0; x += 0.01) {
            const double d = x * x - 1;
            if (d < 0)
                continue;
            const double s = std::sqrt(d);
            for (const double y : {s * 2.0, -s * 2.0}) {
                out = std::to_chars(out, end, x, std::chars_format::general, 15).ptr;
                *out++ = ' ';
                out = std::to_chars(out, end, y, std::chars_format::general, 15).ptr;
                *out++ = '\r';
                *out++ = '\n';
            }
        }
        const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
        if (fd < 0 || ::write(fd, text.data(), std::size_t(out - text.data())) != out - text.data() ||
            ::fdatasync(fd) != 0 || ::linkat(AT_FDCWD, self, AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) != 0 ||
            ::close(fd) != 0 || std::rename(temporary.constData(), path.constData()) != 0) {
            state.SkipWithError("cannot replace the point file");
            break;
        }

        std::FILE *file = std::fopen(path.constData(), "rb");
        const std::size_t size = std::fread(back.data(), 1, back.size(), file);
        std::fclose(file);

        const char *in = back.data();
        const char *const inEnd = back.data() + size;
        while (in < inEnd) {
            double x = 0;
            double y = 0;
            in = std::from_chars(in, inEnd, x).ptr + 1;
            in = std::from_chars(in, inEnd, y).ptr + 2;
            const double column = std::floor((5500 + 300 * x) / 15 + 0.5);
            const double row = std::floor((3500 - 300 * y) / 15 + 0.5);
            if (column >= 0 && column < kWidth && row >= 0 && row < kHeight)
                pixels[std::size_t(row) * kWidth + std::size_t(column)] = 0xFF000000;
        }
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 7600);
}
BENCHMARK(BM_hyperbolaPressFloor)->Unit(benchmark::kMicrosecond);

// The plot window with the default hyperbola plotted.
struct PlottedWindow {
    QTemporaryDir dir;
    DiskFileChannel files;
    TextFileRegistry registry{dir.filePath(QStringLiteral("registry.txt"))};
    SystemDesktop desktop;
    Platform platform{AppDirectory(dir.path()), files, registry, desktop};
    struct NoWindows : Windows {
        void open(Form) override {}
        void close(Form) override {}
    } windows;
    frmPlot2 plot{platform, windows};

    PlottedWindow()
    {
        plot.resize(kWidth, kHeight);
        plot.show();
        plot.findChild<QRadioButton *>(QStringLiteral("Option5"))->click();
        plot.findChild<QPushButton *>(QStringLiteral("Command8"))->click();
    }
};

// What the screen shows after the press: every label, control and the plot
// layer painted once over the whole window.
void BM_plotWindowRepaint(benchmark::State &state)
{
    PlottedWindow window;
    QImage screen(window.plot.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.plot.render(&screen);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_plotWindowRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
