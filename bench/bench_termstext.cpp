// The terms window from its load reaction to its first paint, for a
// license.txt of different sizes and shapes: the small file the program
// ships beside files of ten megabytes in one line, in short lines and of NUL
// bytes, and the largest file the program reads.
#include "platform/core/DiskFileChannel.h"
#include "platform/core/Platform.h"
#include "platform/core/TextFileRegistry.h"
#include "platform/SystemDesktop.h"
#include "shell/frmAgree.h"
#include "shell/Startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

enum class Shape { ShortLines, OneLine, OneWord, NulBytes };

QByteArray licenseText(Shape shape, qint64 size)
{
    QByteArray text;
    text.reserve(size);
    switch (shape) {
    case Shape::ShortLines: {
        const QByteArray line = QByteArray(78, 't') + "\r\n";
        while (text.size() + line.size() <= size)
            text += line;
        break;
    }
    case Shape::OneLine:
        while (text.size() + 5 <= size)
            text += "word ";
        break;
    case Shape::OneWord:
        text.fill('x', size);
        break;
    case Shape::NulBytes:
        text.fill('\0', size);
        break;
    }
    return text;
}

void BM_termsWindowShown(benchmark::State &state, Shape shape, qint64 size)
{
    QTemporaryDir dir;
    for (const auto &[name, bytes] : {std::pair{"agree.dat", QByteArray("no\r\n")},
                                      std::pair{"license.txt", licenseText(shape, size)}}) {
        QFile file(dir.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("cannot write the application folder");
            return;
        }
    }
    DiskFileChannel files;
    TextFileRegistry registry(dir.filePath(QStringLiteral("registry.txt")));
    SystemDesktop desktop;
    Platform platform{AppDirectory(dir.path()), files, registry, desktop};
    for (auto _ : state) {
        Startup startup(platform);
        startup.start();
        QCoreApplication::processEvents();
        startup.agreeWindow()->repaint();
    }
    state.SetBytesProcessed(state.iterations() * size);
}

constexpr qint64 kMegabyte = 1000 * 1000;

} // namespace

BENCHMARK_CAPTURE(BM_termsWindowShown, shipped_1KB, Shape::ShortLines, 1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_termsWindowShown, one_line_1MB, Shape::OneLine, kMegabyte)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_termsWindowShown, one_line_10MB, Shape::OneLine, 10 * kMegabyte)
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_termsWindowShown, one_word_10MB, Shape::OneWord, 10 * kMegabyte)
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_termsWindowShown, nul_bytes_10MB, Shape::NulBytes, 10 * kMegabyte)
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_termsWindowShown, short_lines_10MB, Shape::ShortLines, 10 * kMegabyte)
    ->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_termsWindowShown, short_lines_largest, Shape::ShortLines, DiskFileChannel::kLargestInputFile)
    ->Unit(benchmark::kMillisecond)->Iterations(3);
