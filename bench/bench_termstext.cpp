// The terms window on the X display, as the learner meets it: Kurvex started
// as a process of its own, with agree.dat reading "no" and a license.txt of
// each shape at the largest the program accepts (empty lines, short lines,
// one long line of words, one word, NUL bytes), up to a window that answers:
// its first paint, then Ctrl+End and the end of the text painted. Reports the
// wall time of that, the process's processor time, and its peak resident
// memory above a start with the terms the program ships.
//
// Needs an X display (run under `xvfb-run -a`): there the text box lays out
// its text unlike on the offscreen platform, far more slowly for many lines.
#include "platform/core/DiskFileChannel.h"
#include "shell/TermsGate.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

enum class Shape { Shipped, EmptyLines, ShortLines, OneLine, OneWord, NulBytes };

constexpr qint64 kLargest = DiskFileChannel::kLargestInputFile;

QByteArray repeatedLines(const QByteArray &line, qint64 lines)
{
    return (line + "\r\n").repeated(qsizetype(lines));
}

QByteArray licenseText(Shape shape)
{
    switch (shape) {
    case Shape::Shipped: {
        QFile shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/../license.txt"));
        return shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
    }
    case Shape::EmptyLines: return repeatedLines(QByteArray(), kMostTermsLines);
    // The shortest lines of words, at the most lines.
    case Shape::ShortLines: return repeatedLines("Terms of use, line after line of them.", kMostTermsLines);
    case Shape::OneLine: return QByteArray("word ").repeated(kLargest / 5);
    case Shape::OneWord: return QByteArray(kLargest, 'x');
    case Shape::NulBytes: return QByteArray(kLargest, '\0');
    }
    return {};
}

struct Start {
    double seconds = 0;
    double cpuSeconds = 0; // the process's own, all of its life: what a busy machine does not stretch
    long peakKiB = 0;
};

// Starts the program in its folder on the X display and waits until its
// terms window has answered; nothing if it never did.
std::optional<Start> startTerms(const QString &folder)
{
    const QByteArray program = QFile::encodeName(folder + QStringLiteral("/first_paint_terms"));
    std::vector<char *> environment;
    for (char **variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0)
            environment.push_back(*variable);
    char platform[] = "QT_QPA_PLATFORM=xcb";
    environment.push_back(platform);
    environment.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char *arguments[] = {const_cast<char *>(program.constData()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const bool started = posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environment.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (!started) {
        close(output[0]);
        return std::nullopt;
    }

    std::FILE *lines = fdopen(output[0], "r");
    Start result;
    bool answered = false;
    char line[256];
    while (std::fgets(line, sizeof line, lines)) {
        if (std::strcmp(line, "answered\n") == 0) {
            answered = true;
            result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        std::sscanf(line, "VmHWM: %ld", &result.peakKiB);
    }
    std::fclose(lines);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    const auto seconds = [](const timeval &time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    if (!answered || result.peakKiB == 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

// A folder of the program's own, with the terms to show.
bool prepareFolder(const QTemporaryDir &folder, const QByteArray &license)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/first_paint_terms");
    if (!QFile::copy(program, folder.filePath(QStringLiteral("first_paint_terms"))))
        return false;
    for (const auto &[name, bytes] : {std::pair{"agree.dat", QByteArray("no\r\n")}, std::pair{"license.txt", license}}) {
        QFile file(folder.filePath(QLatin1String(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// The peak memory of a start with the shipped terms, measured once.
long shippedPeakKiB()
{
    static const long peak = [] {
        QTemporaryDir folder;
        long most = 0;
        if (prepareFolder(folder, licenseText(Shape::Shipped))) {
            for (int i = 0; i < 3; ++i)
                if (const auto start = startTerms(folder.path()))
                    most = std::max(most, start->peakKiB);
        }
        return most;
    }();
    return peak;
}

void termsWindowAnswers(benchmark::State &state, Shape shape)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        state.SkipWithError("needs an X display: run under xvfb-run -a");
        return;
    }
    const QByteArray license = licenseText(shape);
    QTemporaryDir folder;
    if (license.isEmpty() || !prepareFolder(folder, license)) {
        state.SkipWithError("cannot make the program's folder");
        return;
    }
    const long shipped = shippedPeakKiB();
    long peakKiB = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const std::optional<Start> start = startTerms(folder.path());
        if (!start) {
            state.SkipWithError("the terms window never answered");
            return;
        }
        state.SetIterationTime(start->seconds);
        peakKiB = std::max(peakKiB, start->peakKiB);
        cpuSeconds += start->cpuSeconds;
    }
    state.counters["cpu_ms"] = 1000 * cpuSeconds / double(state.iterations());
    state.counters["lines"] = double(license.count('\n'));
    state.counters["bytes"] = double(license.size());
    state.counters["peak_MiB"] = double(peakKiB) / 1024.0;
    state.counters["above_shipped_MiB"] = double(peakKiB - shipped) / 1024.0;
}

} // namespace

BENCHMARK_CAPTURE(termsWindowAnswers, shipped, Shape::Shipped)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(termsWindowAnswers, empty_lines, Shape::EmptyLines)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(termsWindowAnswers, short_lines, Shape::ShortLines)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(termsWindowAnswers, one_line, Shape::OneLine)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(termsWindowAnswers, one_word, Shape::OneWord)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(termsWindowAnswers, nul_bytes, Shape::NulBytes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
