#include "sound/core/CurveSound.h"

#include "curves/core/SampledBranches.h"
#include "curves/core/Sampling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kLonePointReach = kSampleStep / 2;

constexpr double kLowestPitch = 220.0; // Hz, at the lowest y of the grid
constexpr double kPitchOctaves = 2.0;  // up to 880 Hz at the highest

// Levels, full scale being 1. A tone, the static, the click and a mark stay
// below full scale wherever they meet.
constexpr double kToneLevel = 0.3;
constexpr double kStaticLevel = 0.05;
constexpr double kClickLevel = 0.25;
constexpr double kMarkLevel = 0.25;

// A tone fades in and out over 2 ms where its branch starts or stops, so it
// adds no click of its own.
constexpr double kFadePerFrame = 1.0 / (kSoundSampleRate * 2 / 1000);
// Enough frames for a whole fade.
constexpr int kFadeFrames = int(1 / kFadePerFrame) + 1;

// The click: 3 ms of a 2.5 kHz tone under a smooth window.
constexpr double kClickPitch = 2500.0;
constexpr int kClickFrames = kSoundSampleRate * 3 / 1000;

// The mark: a ping an octave above the highest pitch, dying away within 50 ms.
constexpr double kMarkPitch = 1760.0;
constexpr double kMarkSeconds = 0.05;
constexpr double kMarkDecaySeconds = 0.012;

// A trace's tone: long enough to hear its pitch, short enough for a held key.
constexpr double kTraceToneSeconds = 0.1;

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

// The pitch for a y, as a phase step per frame.
double phaseStepAt(double y) { return TonePitch(y) / kSoundSampleRate; }

// A gain moving by one step of a fade towards on (1) or off (0).
double fadeTowards(double gain, bool on)
{
    if (gain == double(on)) // most of the time
        return gain;
    return on ? std::min(gain + kFadePerFrame, 1.0) : std::max(gain - kFadePerFrame, 0.0);
}

constexpr double kSweepWidth = kSoundLastX - kSoundFirstX;

// Where the sweep is at a frame.
double sweepX(int frame) { return kSoundFirstX + kSweepWidth * frame / kSoundFrames; }

// The first frame at which the sweep has reached x.
int firstFrameAt(double x)
{
    if (!(x < kSoundLastX))
        return kSoundFrames;
    if (!(x > kSoundFirstX))
        return 0;
    int frame = int(std::ceil((x - kSoundFirstX) * kSoundFrames / kSweepWidth));
    // Agreeing with sweepX to the last bit.
    while (frame > 0 && sweepX(frame - 1) >= x)
        --frame;
    while (frame < kSoundFrames && sweepX(frame) < x)
        ++frame;
    return frame;
}

// One branch of the curve, played as the sweep moves on. The sweep goes in
// pieces of frames over which nothing changes but the pitch, moving steadily
// (a steady piece: a branch sounding at full gain or silent throughout), and
// frame by frame where a tone fades or its branch leaves the grid.
class Voice {
public:
    explicit Voice(double startPhase) : m_phase(startPhase) {}

    void addPoint(const TonePoint &point) { m_points.push_back(point); }

    // Moves the sweep on to a frame, never back; gives the first frame at
    // which the branch may start doing something else.
    int moveTo(int frame)
    {
        const double x = sweepX(frame);
        if (x >= m_stretchEnd) {
            enterStretch(x);
            m_stretchEndFrame = std::max(firstFrameAt(m_stretchEnd), frame + 1);
        }
        return m_stretchEndFrame;
    }

    // Whether the frames from `first` to before `end`, all in the stretch
    // the sweep is in, are a steady piece for this voice.
    bool steady(int first, int end) const
    {
        const bool onGrid = onGridAt(first);
        return m_gain == double(onGrid) && onGridAt(end - 1) == onGrid &&
               (!onGrid || (yAt(first) < 0) == (yAt(end - 1) < 0));
    }
    // In a steady piece: whether the branch sounds, and is below y = 0.
    bool soundsSteadily(int first) const { return onGridAt(first); }
    bool belowZeroSteadily(int first) const { return onGridAt(first) && yAt(first) < 0; }

    // Adds the tone of a steady piece, at the given level, to `mixed`.
    void addSteadily(int first, int end, double level, const SineTable &sine, double *mixed)
    {
        m_belowZero = belowZeroSteadily(first);
        if (!soundsSteadily(first)) {
            // Silent and faded out: the phase need not move on, as the tone
            // fades in afresh.
            if (m_sounds)
                m_phaseStep = phaseStepAtFrame(end - 1);
            return;
        }
        // The pitch moves on by the same step each frame.
        double step = phaseStepAtFrame(first);
        const double stepChange = m_stepSlope * kSweepWidth / kSoundFrames;
        for (int frame = first; frame < end; ++frame) {
            m_phase += step;
            if (m_phase >= 1)
                m_phase -= 1;
            *mixed++ += level * sine(m_phase);
            step += stepChange;
        }
        m_phaseStep = step - stepChange;
    }

    // The voice's tone at a frame, frame by frame.
    double next(int frame, const SineTable &sine)
    {
        bool onGrid = false;
        if (m_sounds) {
            m_phaseStep = phaseStepAtFrame(frame);
            onGrid = onGridAt(frame);
        } // else a tone that stops fades out at its last pitch
        m_belowZero = onGrid && yAt(frame) < 0;
        // Silent and faded out: the phase need not move on, as the tone
        // fades in afresh.
        if (!onGrid && m_gain == 0)
            return 0;
        m_gain = fadeTowards(m_gain, onGrid);
        m_phase += m_phaseStep;
        if (m_phase >= 1)
            m_phase -= 1;
        return m_gain * kToneLevel * sine(m_phase);
    }

    // How far the tone is faded in, 0 to 1, and whether its branch is below
    // y = 0 on the grid, at the frame last played.
    double gain() const { return m_gain; }
    bool belowZero() const { return m_belowZero; }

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

    // In the stretch the sweep is in: the branch's y and phase step at a frame.
    double yAt(int frame) const { return m_from.y + m_slope * (sweepX(frame) - m_from.x); }
    double phaseStepAtFrame(int frame) const
    {
        return m_from.phaseStep + m_stepSlope * (sweepX(frame) - m_from.x);
    }
    bool onGridAt(int frame) const
    {
        if (!m_sounds)
            return false;
        const double y = yAt(frame);
        return y >= kSoundLowestY && y <= kSoundHighestY;
    }

    std::vector<TonePoint> m_points;
    std::size_t m_after = 0; // the first point beyond the sweep
    // The stretch the sweep is in: where it ends, and the line y and the
    // phase step follow in it, from a point with their slopes.
    double m_stretchEnd = -std::numeric_limits<double>::infinity();
    int m_stretchEndFrame = 0;
    bool m_sounds = false;
    TonePoint m_from{};
    double m_slope = 0;
    double m_stepSlope = 0;

    double m_phase;
    double m_phaseStep = 0;
    double m_gain = 0;
    bool m_belowZero = false;
};

// A voice for each branch of the curve.
std::vector<Voice> voicesOf(const std::vector<QPointF> &points)
{
    std::vector<Voice> voices;
    for (const Polyline &branch : sampledBranches(points)) {
        // Two branches that start together at one pitch (an ellipse's end)
        // start a quarter turn apart, so that together they are no louder
        // than one.
        Voice &voice = voices.emplace_back(0.25 * double(voices.size() % 4));
        for (const QPointF &point : branch)
            voice.addPoint({point.x(), point.y(), phaseStepAt(point.y())});
    }
    return voices;
}

// Soft static: white noise with its highest frequencies taken off. The
// white noise at a frame is a hash of the frame, so that a sound need not
// work it out where the static is silent, and two sounds have the same
// static at the same frame.
class Static {
public:
    double at(int frame)
    {
        auto bits = static_cast<std::uint32_t>(frame) + 0x9e3779b9u;
        bits ^= bits >> 16;
        bits *= 0x7feb352du;
        bits ^= bits >> 15;
        bits *= 0x846ca68bu;
        bits ^= bits >> 16;
        const double white = static_cast<std::int32_t>(bits) / 2147483648.0;
        m_value += 0.3 * (white - m_value);
        return m_value;
    }

private:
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
    // Rounded to the nearest step (the offset keeps the truncation on
    // positive numbers), then held to full scale in whole numbers, which
    // takes no branches.
    const int step = static_cast<int>(value * 32767.0 + 32768.5) - 32768;
    return static_cast<std::int16_t>(std::clamp(step, -32767, 32767));
}

// Left and right gains at equal power for a balance from -1 to +1: the
// cosine and sine of an angle from 0 to a quarter turn.
struct Pan {
    double left, right;
};
Pan panAt(double balance)
{
    const double angle = (std::clamp(balance, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    return {std::cos(angle), std::sin(angle)};
}

// Stereo samples of a mono sound of `frames` frames, given frame by frame.
template <typename ValueAt>
std::vector<std::int16_t> panned(int frames, double balance, ValueAt valueAt)
{
    const Pan pan = panAt(balance);
    std::vector<std::int16_t> samples(std::size_t(std::max(frames, 0)) * kSoundChannels);
    for (int frame = 0; frame < frames; ++frame) {
        const double value = valueAt(frame);
        samples[2 * std::size_t(frame)] = toSample(value * pan.left);
        samples[2 * std::size_t(frame) + 1] = toSample(value * pan.right);
    }
    return samples;
}

// The gain of a sound of `frames` frames at a frame: faded in from the
// first frame and out to the last, as the curve's tones fade.
double fadedInAndOut(int frame, int frames)
{
    // Nested, as a list of three is not inlined and doubles a tone's cost.
    return std::min(1.0, std::min(frame + 1, frames - frame) * kFadePerFrame);
}

const SineTable &sineTable()
{
    static const SineTable sine;
    return sine;
}

} // namespace

double TonePitch(double y)
{
    // y beyond the grid counts as its edge, so that pitches stay within
    // hearing and steps between neighbours stay finite.
    const double height = std::clamp(y, kSoundLowestY, kSoundHighestY) - kSoundLowestY;
    return kLowestPitch * std::exp2(kPitchOctaves * height / (kSoundHighestY - kSoundLowestY));
}

double ToneBalance(double x) { return std::clamp(x / kSoundLastX, -1.0, 1.0); }

Tone toneAt(QPointF point)
{
    return {TonePitch(point.y()), ToneBalance(point.x()), kTraceToneSeconds, point.y() < 0};
}

std::vector<std::int16_t> SynthesizeTone(const Tone &tone)
{
    const int frames = int(std::lround(tone.seconds * kSoundSampleRate));
    const double angleStep = 2 * std::numbers::pi * tone.pitch / kSoundSampleRate;
    const Pan pan = panAt(tone.balance);
    std::vector<std::int16_t> samples(std::size_t(std::max(frames, 0)) * kSoundChannels);
    // One pitch throughout: each sine value follows from the two before it
    // (sin(a + s) = 2 cos(s) sin(a) - sin(a - s)), a multiplication a frame,
    // drifting by far less than a 16-bit step over a tone.
    const double twiceCos = 2 * std::cos(angleStep);
    double sineBefore = 0;
    double sineNow = std::sin(angleStep);
    Static noise;
    const auto write = [&](int frame, double gain) {
        double value = kToneLevel * sineNow;
        const double sineNext = twiceCos * sineNow - sineBefore;
        sineBefore = sineNow;
        sineNow = sineNext;
        if (tone.withStatic)
            value += kStaticLevel * noise.at(frame);
        value *= gain;
        samples[2 * std::size_t(frame)] = toSample(value * pan.left);
        samples[2 * std::size_t(frame) + 1] = toSample(value * pan.right);
    };
    // Faded only at its ends: the gain is worked out there alone.
    const int steadyFrom = std::min(kFadeFrames, frames);
    const int steadyTo = std::max(frames - kFadeFrames, steadyFrom);
    int frame = 0;
    for (; frame < steadyFrom; ++frame)
        write(frame, fadedInAndOut(frame, frames));
    for (; frame < steadyTo; ++frame)
        write(frame, 1.0);
    for (; frame < frames; ++frame)
        write(frame, fadedInAndOut(frame, frames));
    return samples;
}

std::vector<std::int16_t> SynthesizeMark(double balance)
{
    constexpr int kFrames = int(kMarkSeconds * kSoundSampleRate + 0.5);
    // The same ping at every balance, worked out once.
    static const std::array<double, kFrames> ping = [] {
        std::array<double, kFrames> values;
        for (int frame = 0; frame < kFrames; ++frame) {
            const double seconds = double(frame) / kSoundSampleRate;
            values[std::size_t(frame)] = kMarkLevel * fadedInAndOut(frame, kFrames) *
                                         std::exp(-seconds / kMarkDecaySeconds) *
                                         std::sin(2 * std::numbers::pi * kMarkPitch * seconds);
        }
        return values;
    }();
    return panned(kFrames, balance, [](int frame) { return ping[std::size_t(frame)]; });
}

std::vector<std::int16_t> MixSounds(const std::vector<std::int16_t> &first, const std::vector<std::int16_t> &second)
{
    const std::vector<std::int16_t> &longer = first.size() >= second.size() ? first : second;
    const std::vector<std::int16_t> &shorter = first.size() >= second.size() ? second : first;
    std::vector<std::int16_t> mixed = longer;
    for (std::size_t i = 0; i < shorter.size(); ++i)
        mixed[i] = std::int16_t(std::clamp(int(mixed[i]) + int(shorter[i]), -32768, 32767));
    return mixed;
}

std::vector<std::int16_t> SynthesizeCurveSound(const std::vector<QPointF> &points)
{
    const SineTable &sine = sineTable();
    static const std::array<double, kClickFrames> click = clickSamples();
    constexpr int kClickStart = kSoundFrames / 2; // where x passes 0
    constexpr int kClickEnd = kClickStart + kClickFrames;
    // The frames of a piece, mixed before they are panned; a fade or a
    // branch leaving the grid is over within a piece of a fade's length.
    constexpr int kPieceFrames = 1024;

    std::vector<Voice> voices = voicesOf(points);
    Static noise;
    double staticGain = 0;
    // Panned at equal power: the left and right gains are the cosine and sine
    // of an angle that turns through a quarter turn over the sweep, a little
    // each frame (rounding drifts by less than 1e-10 over the whole sweep).
    const double panStep = std::numbers::pi / 2 / kSoundFrames;
    const double panCos = std::cos(panStep);
    const double panSin = std::sin(panStep);
    double leftGain = 1;
    double rightGain = 0;
    std::vector<std::int16_t> samples(std::size_t(kSoundFrames) * kSoundChannels);
    std::array<double, kPieceFrames> tones;
    for (int first = 0; first < kSoundFrames;) {
        // The piece: up to where a branch's stretch ends or the click starts or ends.
        int end = std::min(first + kPieceFrames, kSoundFrames);
        if (first < kClickStart)
            end = std::min(end, kClickStart);
        else if (first < kClickEnd)
            end = std::min(end, kClickEnd);
        for (Voice &voice : voices)
            end = std::min(end, voice.moveTo(first));
        const int frames = end - first;

        bool steady = true;
        int sounding = 0;
        bool belowZero = false;
        for (const Voice &voice : voices) {
            steady = steady && voice.steady(first, end);
            sounding += voice.soundsSteadily(first);
            belowZero = belowZero || voice.belowZeroSteadily(first);
        }
        steady = steady && staticGain == double(belowZero);
        if (steady) {
            // Tones of different pitches add their powers: the sum is scaled
            // so that two branches sound as loud as one.
            std::fill_n(tones.begin(), frames, 0.0);
            const double level = sounding > 0 ? kToneLevel / std::sqrt(double(sounding)) : 0.0;
            for (Voice &voice : voices)
                voice.addSteadily(first, end, level, sine, tones.data());
            // The static is one, under all the branches.
            if (belowZero) {
                for (int i = 0; i < frames; ++i)
                    tones[std::size_t(i)] += kStaticLevel * noise.at(first + i);
            }
        } else {
            end = first + std::min(frames, kFadeFrames);
            for (int frame = first; frame < end; ++frame) {
                double sum = 0;
                double power = 0;
                double highestGain = 0;
                belowZero = false;
                for (Voice &voice : voices) {
                    sum += voice.next(frame, sine);
                    power += voice.gain() * voice.gain();
                    highestGain = std::max(highestGain, voice.gain());
                    belowZero = belowZero || voice.belowZero();
                }
                // As above, faded in and out as one.
                staticGain = fadeTowards(staticGain, belowZero);
                const double hiss = noise.at(frame);
                tones[std::size_t(frame - first)] =
                    (power > 0 ? sum * highestGain / std::sqrt(power) : 0.0) + staticGain * kStaticLevel * hiss;
            }
        }

        const bool clicks = first >= kClickStart && first < kClickEnd;
        for (int frame = first; frame < end; ++frame) {
            const double curve = tones[std::size_t(frame - first)];
            double left = curve * leftGain;
            double right = curve * rightGain;
            const double turnedLeft = leftGain * panCos - rightGain * panSin;
            rightGain = rightGain * panCos + leftGain * panSin;
            leftGain = turnedLeft;
            if (clicks) {
                const double tick = click[std::size_t(frame - kClickStart)] * std::numbers::sqrt2 / 2; // in the middle
                left += tick;
                right += tick;
            }
            samples[2 * std::size_t(frame)] = toSample(left);
            samples[2 * std::size_t(frame) + 1] = toSample(right);
        }
        first = end;
    }
    return samples;
}
