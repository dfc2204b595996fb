// How fast numbers are written and read back for one plot's samples, next to
// bare std::to_chars / std::from_chars as the floor for what the rules add.
#include "platform/core/NumberText.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

namespace {

// One plot: 7,600 points of y = 2*sqrt(x*x - 1), x stepping by 0.01 from -20
// where the curve exists, stored as x and y: 15,200 numbers.
const std::vector<double> &plotSamples()
{
    static const std::vector<double> samples = [] {
        std::vector<double> values;
        double x = -20.0;
        while (values.size() < 15'200) {
            if (std::abs(x) >= 1.0) {
                values.push_back(x);
                values.push_back(2 * std::sqrt(x * x - 1));
            }
            x += 0.01; // accumulated like the sampler, noise included
        }
        return values;
    }();
    return samples;
}

using Slot = std::array<char, kFormattedNumberCapacity>;

// The samples as formatNumber writes them, for the reading benchmarks.
const std::vector<std::string_view> &plotTexts()
{
    static std::vector<Slot> storage(plotSamples().size());
    static const std::vector<std::string_view> texts = [] {
        std::vector<std::string_view> views;
        for (std::size_t i = 0; i < storage.size(); ++i) {
            const char *end = formatNumber(plotSamples()[i], storage[i].data());
            views.emplace_back(storage[i].data(), std::size_t(end - storage[i].data()));
        }
        return views;
    }();
    return texts;
}

void BM_formatNumber(benchmark::State &state)
{
    const std::vector<double> &samples = plotSamples();
    std::vector<Slot> out(samples.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < samples.size(); ++i)
            benchmark::DoNotOptimize(formatNumber(samples[i], out[i].data()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(samples.size()));
}
BENCHMARK(BM_formatNumber);

void BM_toCharsFloor(benchmark::State &state)
{
    const std::vector<double> &samples = plotSamples();
    std::vector<Slot> out(samples.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < samples.size(); ++i) {
            Slot &slot = out[i];
            benchmark::DoNotOptimize(
                std::to_chars(slot.data(), slot.data() + slot.size(), samples[i], std::chars_format::scientific, 14));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(samples.size()));
}
BENCHMARK(BM_toCharsFloor);

void BM_readLeadingNumber(benchmark::State &state)
{
    const std::vector<std::string_view> &texts = plotTexts();
    for (auto _ : state) {
        for (const std::string_view text : texts)
            benchmark::DoNotOptimize(readLeadingNumber(text));
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(texts.size()));
}
BENCHMARK(BM_readLeadingNumber);

void BM_fromCharsFloor(benchmark::State &state)
{
    const std::vector<std::string_view> &texts = plotTexts();
    for (auto _ : state) {
        for (const std::string_view text : texts) {
            double value = 0.0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(texts.size()));
}
BENCHMARK(BM_fromCharsFloor);

} // namespace
