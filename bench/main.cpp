#include "platform/ClassicControls.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Benchmarks that paint or build windows need the application object.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
