// Start-up to the first painted window, Kurvex beside a bare Qt program with
// the same kind of frame, each started as a process of its own. Reports wall
// time per start and the peak resident memory of the started process.
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

void startToFirstPaint(benchmark::State &state, const char *program)
{
    const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() + '/' + program);
    // Kurvex reads its acceptance state beside itself: go straight to the frame.
    QFile agree(QCoreApplication::applicationDirPath() + QStringLiteral("/agree.dat"));
    if (!agree.open(QIODevice::WriteOnly) || agree.write("yes\r\n") != 5) {
        state.SkipWithError("cannot write agree.dat");
        return;
    }
    agree.close();

    long peakKiB = 0;
    for (auto _ : state) {
        char *arguments[] = {const_cast<char *>(path.constData()), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, path.constData(), nullptr, nullptr, arguments, environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    state.counters["peak_MiB"] = double(peakKiB) / 1024.0;
}

} // namespace

BENCHMARK_CAPTURE(startToFirstPaint, kurvex, "first_paint_kurvex")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(startToFirstPaint, bare_qt, "first_paint_bare")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
