// Start-up to the first painted window, Kurvex beside a bare Qt program with
// the same kind of frame, each started as a process of its own. Reports wall
// time per start and the peak resident memory of the started process, as the
// process itself reads it (the rusage of a spawned child would include this
// benchmark's own memory).
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

void startToFirstPaint(benchmark::State &state, const char *program)
{
    const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(program));
    // Kurvex reads its acceptance state beside itself: go straight to the frame.
    QFile agree(QCoreApplication::applicationDirPath() + QStringLiteral("/agree.dat"));
    if (!agree.open(QIODevice::WriteOnly) || agree.write("yes\r\n") != 5) {
        state.SkipWithError("cannot write agree.dat");
        return;
    }
    agree.close();

    const QByteArray report = QFile::encodeName(QDir::temp().filePath(QStringLiteral("kurvex-first-paint.txt")));
    posix_spawn_file_actions_t output;
    posix_spawn_file_actions_init(&output);
    posix_spawn_file_actions_addopen(&output, STDOUT_FILENO, report.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    long peakKiB = 0;
    for (auto _ : state) {
        char *arguments[] = {const_cast<char *>(path.constData()), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, path.constData(), &output, nullptr, arguments, environ) != 0) {
            state.SkipWithError("cannot start the program");
            break;
        }
        int status = 0;
        waitpid(child, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        long kib = 0;
        if (std::FILE *file = std::fopen(report.constData(), "r")) {
            if (std::fscanf(file, "VmHWM: %ld", &kib) != 1)
                kib = 0;
            std::fclose(file);
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || kib == 0) {
            state.SkipWithError("the program failed");
            break;
        }
        peakKiB = std::max(peakKiB, kib);
    }
    posix_spawn_file_actions_destroy(&output);
    state.counters["peak_MiB"] = double(peakKiB) / 1024.0;
}

} // namespace

BENCHMARK_CAPTURE(startToFirstPaint, kurvex, "first_paint_kurvex")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(startToFirstPaint, bare_qt, "first_paint_bare")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
