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
// lies under the sound wherever a branch's y is below 0.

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
// One branch or several, the curve sounds equally loud; the static is one,
// however many branches lie below 0.
std::vector<std::int16_t> SynthesizeCurveSound(const std::vector<QPointF> &points);

// Short tones for a point of the plot, at the pitch and balance the curve's
// sound gives it, so a tone and the sweep agree.

// The pitch of y in Hz; y beyond the grid sounds as its nearer edge.
double TonePitch(double y);
// The balance of x, from -1 (all left, x = -15 and below) to +1 (all right,
// x = 15 and above).
double ToneBalance(double x);

struct Tone {
    double pitch;   // Hz
    double balance; // -1 (left) to +1 (right)
    double seconds;
    bool withStatic;
};

// The tone of one point: a tenth of a second at its pitch and balance, with
// the soft static where y is below 0.
Tone toneAt(QPointF point);

// The tone as 16-bit samples, left and right interleaved, as loud as a
// branch of the curve's sound; it fades in and out, so it adds no click.
std::vector<std::int16_t> SynthesizeTone(const Tone &tone);
// The mark of a point of interest: a short high ping, above every pitch a
// point can have, at the given balance.
std::vector<std::int16_t> SynthesizeMark(double balance);
// Two sounds played together, as long as the longer one.
std::vector<std::int16_t> MixSounds(const std::vector<std::int16_t> &first, const std::vector<std::int16_t> &second);
