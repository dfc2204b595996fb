#include "plot/core/CurveSound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// The samplers' step in x. Two points of a branch this close are neighbours
// on the curve; farther apart, the curve has a gap between them.
constexpr double kSampleStep = 0.01;
constexpr double kNeighbourGap = 1.5 * kSampleStep;
constexpr double kLonePointReach = kSampleStep / 2;

constexpr double kLowestPitch = 220.0; // Hz, at the lowest y of the grid
constexpr double kPitchOctaves = 2.0;  // up to 880 Hz at the highest

// Levels, full scale being 1. Two tones, their static and the click stay
// below full scale wherever they meet.
constexpr double kToneLevel = 0.3;
constexpr double kStaticLevel = 0.05;
constexpr double kClickLevel = 0.25;

// A tone fades in and out over 2 ms where its branch starts or stops, so it
// adds no click of its own.
constexpr double kFadePerFrame = 1.0 / 88;

// The click: 3 ms of a 2.5 kHz tone under a smooth window.
constexpr double kClickPitch = 2500.0;
constexpr int kClickFrames = 132;

// One period of a sine, looked up with linear interpolation: far cheaper
// than std::sin per sample, and off by less than a 16-bit step.
class SineTable {
public:
    SineTable()
    {
        for (int i = 0; i <= kSize; ++i)
            m_values[i] = std::sin(2 * std::numbers::pi * i / kSize);
    }

    // The sine of an angle in turns, 0 <= turns < 1.
    double operator()(double turns) const
    {
        const double position = turns * kSize;
        const int index = static_cast<int>(position);
        const double fraction = position - index;
        return m_values[index] + (m_values[index + 1] - m_values[index]) * fraction;
    }

private:
    static constexpr int kSize = 1024;
    std::array<double, kSize + 1> m_values;
};

// A point of a branch with the phase its tone advances by per frame there.
struct TonePoint {
    double x, y;
    double phaseStep; // in turns
};

// The pitch for a y, as a phase step per frame; y beyond the grid counts as
// its edge, so that steps between neighbours stay finite.
double phaseStepAt(double y)
{
    const double height = std::clamp(y, kSoundLowestY, kSoundHighestY) - kSoundLowestY;
    const double pitch = kLowestPitch * std::exp2(kPitchOctaves * height / (kSoundHighestY - kSoundLowestY));
    return pitch / kSoundSampleRate;
}

// One branch of the curve, played as the sweep moves on frame by frame.
class Voice {
public:
    void addPoint(const TonePoint &point) { m_points.push_back(point); }

    // The voice's sample at x, which never goes back from one call to the next.
    double next(double x, double noise, const SineTable &sine)
    {
        if (x >= m_stretchEnd)
            enterStretch(x);
        bool onGrid = false;
        double y = 0;
        if (m_sounds) {
            const double dx = x - m_from.x;
            y = m_from.y + m_slope * dx;
            m_phaseStep = m_from.phaseStep + m_stepSlope * dx;
            onGrid = y >= kSoundLowestY && y <= kSoundHighestY;
        } // else a tone that stops fades out at its last pitch
        // Silent and faded out (the static never outlasts the tone): the
        // phase need not move on, as the tone fades in afresh.
        if (!onGrid && m_toneGain == 0)
            return 0;
        m_toneGain = fadeTowards(m_toneGain, onGrid);
        m_staticGain = fadeTowards(m_staticGain, onGrid && y < 0);
        m_phase += m_phaseStep;
        if (m_phase >= 1)
            m_phase -= 1;
        return m_toneGain * kToneLevel * sine(m_phase) + m_staticGain * kStaticLevel * noise;
    }

private:
    // Finds what the branch does at x and up to where it keeps doing it:
    // runs on a straight line between two neighbouring points, holds a lone
    // point's y for half a step around it, or is silent.
    void enterStretch(double x)
    {
        while (m_after < m_points.size() && m_points[m_after].x <= x)
            ++m_after;
        const TonePoint *before = m_after > 0 ? &m_points[m_after - 1] : nullptr;
        const TonePoint *after = m_after < m_points.size() ? &m_points[m_after] : nullptr;
        m_sounds = true;
        m_slope = 0;
        m_stepSlope = 0;
        if (before && after && after->x - before->x <= kNeighbourGap) {
            m_from = *before;
            m_slope = (after->y - before->y) / (after->x - before->x);
            m_stepSlope = (after->phaseStep - before->phaseStep) / (after->x - before->x);
            m_stretchEnd = after->x;
        } else if (before && x - before->x <= kLonePointReach) {
            m_from = *before;
            m_stretchEnd = before->x + kLonePointReach;
        } else if (after && after->x - x <= kLonePointReach) {
            m_from = *after;
            m_stretchEnd = after->x;
        } else {
            m_sounds = false;
            m_stretchEnd = after ? after->x - kLonePointReach : std::numeric_limits<double>::infinity();
        }
    }

    static double fadeTowards(double gain, bool on)
    {
        if (gain == double(on)) // most of the time
            return gain;
        return on ? std::min(gain + kFadePerFrame, 1.0) : std::max(gain - kFadePerFrame, 0.0);
    }

    std::vector<TonePoint> m_points;
    std::size_t m_after = 0; // the first point beyond the sweep
    // The stretch the sweep is in: where it ends, and the line y and the
    // phase step follow in it, from a point with their slopes.
    double m_stretchEnd = -std::numeric_limits<double>::infinity();
    bool m_sounds = false;
    TonePoint m_from{};
    double m_slope = 0;
    double m_stepSlope = 0;

    double m_phase = 0;
    double m_phaseStep = 0;
    double m_toneGain = 0;
    double m_staticGain = 0;
};

// The branches of the curve: a run of points with one x gives its first to
// the first branch, its second to the second, and so on.
std::vector<Voice> voicesOf(const std::vector<QPointF> &points)
{
    std::vector<Voice> voices;
    std::size_t inRun = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        inRun = i > 0 && points[i].x() == points[i - 1].x() ? inRun + 1 : 0;
        if (inRun == voices.size())
            voices.emplace_back();
        voices[inRun].addPoint({points[i].x(), points[i].y(), phaseStepAt(points[i].y())});
    }
    return voices;
}

// Soft static: white noise with its highest frequencies taken off.
class Static {
public:
    double next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        const double white = static_cast<std::int32_t>(m_state) / 2147483648.0;
        m_value += 0.3 * (white - m_value);
        return m_value;
    }

private:
    std::uint32_t m_state = 2463534242u;
    double m_value = 0;
};

std::array<double, kClickFrames> clickSamples()
{
    std::array<double, kClickFrames> click;
    for (int i = 0; i < kClickFrames; ++i) {
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kClickFrames);
        click[i] = kClickLevel * window * std::sin(2 * std::numbers::pi * kClickPitch * i / kSoundSampleRate);
    }
    return click;
}

std::int16_t toSample(double value)
{
    // Rounded to the nearest step: the offset keeps the truncation on positive numbers.
    return static_cast<std::int16_t>(static_cast<int>(std::clamp(value, -1.0, 1.0) * 32767.0 + 32768.5) - 32768);
}

} // namespace

std::vector<std::int16_t> SynthesizeCurveSound(const std::vector<QPointF> &points)
{
    static const SineTable sine;
    static const std::array<double, kClickFrames> click = clickSamples();
    constexpr int kClickStart = kSoundFrames / 2; // where x passes 0
    constexpr double kWidth = kSoundLastX - kSoundFirstX;

    std::vector<Voice> voices = voicesOf(points);
    Static noise;
    // Panned at equal power: the left and right gains are the cosine and sine
    // of an angle that turns through a quarter turn over the sweep, a little
    // each frame (rounding drifts by less than 1e-10 over the whole sweep).
    const double panStep = std::numbers::pi / 2 / kSoundFrames;
    const double panCos = std::cos(panStep);
    const double panSin = std::sin(panStep);
    double leftGain = 1;
    double rightGain = 0;
    std::vector<std::int16_t> samples(std::size_t(kSoundFrames) * kSoundChannels);
    for (int frame = 0; frame < kSoundFrames; ++frame) {
        const double x = kSoundFirstX + kWidth * frame / kSoundFrames;
        const double hiss = noise.next();
        double curve = 0;
        for (Voice &voice : voices)
            curve += voice.next(x, hiss, sine);
        double left = curve * leftGain;
        double right = curve * rightGain;
        const double turnedLeft = leftGain * panCos - rightGain * panSin;
        rightGain = rightGain * panCos + leftGain * panSin;
        leftGain = turnedLeft;
        if (frame >= kClickStart && frame < kClickStart + kClickFrames) {
            const double tick = click[frame - kClickStart] * std::numbers::sqrt2 / 2; // in the middle
            left += tick;
            right += tick;
        }
        samples[2 * std::size_t(frame)] = toSample(left);
        samples[2 * std::size_t(frame) + 1] = toSample(right);
    }
    return samples;
}
