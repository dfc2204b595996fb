/*
 * Computes a colour's contrast from its linearised channels and, when the colour is too light,
 * tries darker shades against that same measure until one passes.
 */
#include "pictures/core/PaperColours.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kEnough = 3;
constexpr double kDarkened = 4.5;

double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int red(std::uint32_t rgb) { return int(rgb >> 16 & 0xFF); }
int green(std::uint32_t rgb) { return int(rgb >> 8 & 0xFF); }
int blue(std::uint32_t rgb) { return int(rgb & 0xFF); }

} // namespace

double contrastOnWhite(std::uint32_t rgb)
{
    const double luminance = 0.2126 * linear(red(rgb)) + 0.7152 * linear(green(rgb)) + 0.0722 * linear(blue(rgb));
    return 1.05 / (luminance + 0.05);
}

std::uint32_t paperColour(std::uint32_t rgb)
{
    if (contrastOnWhite(rgb) >= kEnough)
        return rgb;
    // Every channel scaled alike keeps the hue: the brightest goes down a
    // step at a time until the colour is dark enough.
    const int brightest = std::max({red(rgb), green(rgb), blue(rgb)});
    std::uint32_t darker = rgb;
    for (int top = brightest; top >= 0 && contrastOnWhite(darker) < kDarkened; --top) {
        // Black has returned above, so `brightest` is never zero as a divisor. Each shade is
        // scaled from `rgb`, not from the last one, so rounding doesn't build up: 0x00FF00 ends at
        // 0x008A00, about 4.53:1.
        const auto scaled = [&](int channel) { return std::uint32_t(std::lround(double(channel) * top / brightest)); };
        darker = scaled(red(rgb)) << 16 | scaled(green(rgb)) << 8 | scaled(blue(rgb));
    }
    return darker;
}
