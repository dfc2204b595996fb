#pragma once

#include <QPointF>

#include <cstdint>
#include <vector>

// The sound of a plotted curve, for learners who cannot see it: x sweeps the
// grid from -15 to +15 in four seconds, panned from left to right, while a
// tone's pitch follows y, from 220 Hz at y = -12 to 880 Hz at y = +11, in
// equal steps of pitch for equal steps of y. Where the curve has no point on
// the grid it is silent; each branch of the curve (the upper and lower halves
// of an ellipse, hyperbola or circle) is a tone of its own, all sounding at
// once. A short soft click marks the moment x passes 0, and a soft static
// lies under a tone wherever its y is below 0.

constexpr int kSoundSampleRate = 44100;
constexpr int kSoundChannels = 2; // left, right
constexpr int kSoundFrames = 4 * kSoundSampleRate;

// The grid the sound sweeps, in plot units.
constexpr double kSoundFirstX = -15.0;
constexpr double kSoundLastX = 15.0;
constexpr double kSoundLowestY = -12.0;
constexpr double kSoundHighestY = 11.0;

// The sound of the points a press plotted, in the order they were read back:
// rising x, and where several points share an x (upper branch first), the
// first belongs to the first branch, the second to the second. A branch
// sounds between two of its points one sampling step (0.01) apart, and for
// half a step around a point with no neighbour.
//
// Gives kSoundFrames frames of 16-bit samples, left and right interleaved.
std::vector<std::int16_t> SynthesizeCurveSound(const std::vector<QPointF> &points);
