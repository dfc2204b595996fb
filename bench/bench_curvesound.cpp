// The curve's sound: synthesizing the four seconds of the default hyperbola,
// next to a bare loop writing as many samples of one plain tone; and what a
// key of the trace costs the window before its tone can start.
#include "curves/core/PointFile.h"
#include "curves/core/Sampling.h"
#include "platform/core/DiskFileChannel.h"
#include "sound/core/CurveSound.h"
#include "VectorRegisters.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

// The points the default hyperbola's press reads back.
std::vector<QPointF> defaultHyperbola()
{
    QTemporaryDir dir;
    DiskFileChannel files;
    const QString path = dir.filePath(kPointFileName);
    SampleHyperbola(files, path, {1, 2, 0, 0});
    return readPointFile(files, path);
}

void BM_hyperbolaSound(benchmark::State &state)
{
    clearUpperVectorHalves(); // nothing here runs AVX code that would
    const std::vector<QPointF> points = defaultHyperbola();
    for (auto _ : state)
        benchmark::DoNotOptimize(SynthesizeCurveSound(points));
    state.SetItemsProcessed(state.iterations() * kSoundFrames);
}
BENCHMARK(BM_hyperbolaSound)->Unit(benchmark::kMicrosecond);

// The bare floor: the same number of 16-bit samples, a fresh buffer each
// time, each frame one std::sin of a running phase written to both channels.
void BM_hyperbolaSoundFloor(benchmark::State &state)
{
    clearUpperVectorHalves();
    for (auto _ : state) {
        std::vector<std::int16_t> samples(std::size_t(kSoundFrames) * kSoundChannels);
        double phase = 0;
        for (std::size_t frame = 0; frame < std::size_t(kSoundFrames); ++frame) {
            const auto sample = static_cast<std::int16_t>(std::sin(phase) * 9830.0);
            samples[2 * frame] = sample;
            samples[2 * frame + 1] = sample;
            phase += 2 * std::numbers::pi * 440.0 / kSoundSampleRate;
        }
        benchmark::DoNotOptimize(samples.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSoundFrames);
}
BENCHMARK(BM_hyperbolaSoundFloor)->Unit(benchmark::kMicrosecond);

// A trace's tone below y = 0 (with static) at a point of interest (with the mark).
void BM_traceToneWithMark(benchmark::State &state)
{
    clearUpperVectorHalves();
    const Tone tone = toneAt({-3.5, -2.25});
    for (auto _ : state)
        benchmark::DoNotOptimize(MixSounds(SynthesizeTone(tone), SynthesizeMark(tone.balance)));
}
BENCHMARK(BM_traceToneWithMark)->Unit(benchmark::kMicrosecond);

} // namespace
