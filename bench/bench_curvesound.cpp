// The curve's sound: synthesizing the four seconds of the default hyperbola,
// next to a bare loop writing the same sound; and a trace's tone.
#include "curves/core/Curve.h"
#include "curves/core/PointFile.h"
#include "curves/core/Sampling.h"
#include "platform/core/DiskFileChannel.h"
#include "sound/core/CurveSound.h"
#include "VectorRegisters.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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

// The bare floor of the same sound, doing what the program promises of it:
// the hyperbola's two branches y = ±2√(x² - 1) computed directly once every
// 0.01 of x (as the press samples them), each sounding where it lies on the
// grid at its pitch there (220 Hz times 2 to the power of how far up the grid
// y lies, two octaves in all) turned into a phase step, the branches together
// as loud as one; then, frame by frame, each branch's sine looked up from a
// table at its running phase (between two entries, as a table this small
// must be to stay within a 16-bit step), faded in and out over 2 ms where
// the branch starts and stops, a soft static (a bare linear congruential
// generator with its highest frequencies taken off) while a branch lies
// below y = 0, the click where x passes 0, and the balance of x, into a fresh
// buffer of 16-bit samples.
void BM_hyperbolaSoundFloor(benchmark::State &state)
{
    clearUpperVectorHalves();
    constexpr int kTable = 1024;
    std::array<double, kTable + 1> sine;
    for (int i = 0; i <= kTable; ++i)
        sine[std::size_t(i)] = std::sin(2 * std::numbers::pi * i / kTable);
    constexpr int kFramesPerStep = kSoundFrames / 3000; // 0.01 of x
    constexpr double kFade = 1.0 / (kSoundSampleRate * 2 / 1000);
    for (auto _ : state) {
        std::vector<std::int16_t> samples(std::size_t(kSoundFrames) * kSoundChannels);
        double phases[2] = {0, 0};
        double phaseSteps[2] = {0, 0};
        double gains[2] = {0, 0};
        double staticGain = 0;
        double hiss = 0;
        std::uint32_t noise = 1;
        for (int frame = 0, step = 0; frame < kSoundFrames; ++step) {
            const double x = kSoundFirstX + 0.01 * step;
            const double d = x * x - 1;
            bool sounds[2] = {false, false};
            bool belowZero = false;
            if (d >= 0) {
                const double y[2] = {2 * std::sqrt(d), -2 * std::sqrt(d)};
                for (int branch = 0; branch < 2; ++branch) {
                    sounds[branch] = y[branch] >= kSoundLowestY && y[branch] <= kSoundHighestY;
                    if (!sounds[branch])
                        continue;
                    const double height = (y[branch] - kSoundLowestY) / (kSoundHighestY - kSoundLowestY);
                    phaseSteps[branch] = 220.0 * std::exp2(2 * height) / kSoundSampleRate * kTable;
                    belowZero = belowZero || y[branch] < 0;
                }
            }
            const int sounding = int(sounds[0]) + int(sounds[1]);
            const double level = sounding > 0 ? 0.3 / std::sqrt(double(sounding)) : 0.0;
            const double balance = std::clamp(x / kSoundLastX, -1.0, 1.0);
            for (const int last = std::min(frame + kFramesPerStep, kSoundFrames); frame < last; ++frame) {
                double value = 0;
                for (int branch = 0; branch < 2; ++branch) {
                    if (gains[branch] != double(sounds[branch]))
                        gains[branch] = std::clamp(gains[branch] + (sounds[branch] ? kFade : -kFade), 0.0, 1.0);
                    if (gains[branch] == 0)
                        continue;
                    phases[branch] += phaseSteps[branch];
                    if (phases[branch] >= kTable)
                        phases[branch] -= kTable;
                    const int index = int(phases[branch]);
                    const double fraction = phases[branch] - index;
                    const double sineHere = sine[std::size_t(index)] +
                                            (sine[std::size_t(index) + 1] - sine[std::size_t(index)]) * fraction;
                    value += gains[branch] * level * sineHere;
                }
                if (staticGain != double(belowZero))
                    staticGain = std::clamp(staticGain + (belowZero ? kFade : -kFade), 0.0, 1.0);
                if (staticGain > 0) {
                    noise = noise * 1664525u + 1013904223u;
                    hiss += 0.3 * (double(noise >> 8) / double(1u << 24) * 2 - 1 - hiss);
                    value += staticGain * 0.05 * hiss;
                }
                if (frame >= kSoundFrames / 2 && frame < kSoundFrames / 2 + 132)
                    value += 0.25 * sine[std::size_t(double(frame) * 2500.0 / kSoundSampleRate * kTable) % kTable];
                samples[2 * std::size_t(frame)] = static_cast<std::int16_t>(value * (1 - balance) * 16383);
                samples[2 * std::size_t(frame) + 1] = static_cast<std::int16_t>(value * (1 + balance) * 16383);
            }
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
