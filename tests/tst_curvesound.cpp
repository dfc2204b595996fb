#include "CoreTestSupport.h"

#include "curves/core/Curve.h"
#include "curves/core/PointFile.h"
#include "curves/core/Sampling.h"
#include "sound/core/CurveSound.h"
#include "sound/core/WavFile.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>

namespace {

using Samples = std::vector<std::int16_t>;

std::vector<QPointF> line(double m, double b)
{
    return pressed([=](FileChannel &files, const QString &path) { SampleLine(files, path, {m, b}); });
}
std::vector<QPointF> parabola(double k, double a, double b)
{
    return pressed([=](FileChannel &files, const QString &path) { SampleParabola(files, path, {k, a, b}); });
}
std::vector<QPointF> cubic(double a, double h, double k)
{
    return pressed([=](FileChannel &files, const QString &path) { SampleCubic(files, path, {a, h, k}); });
}
std::vector<QPointF> ellipse(double a, double b, double h, double k)
{
    return pressed([=](FileChannel &files, const QString &path) { SampleEllipse(files, path, {a, b, h, k}); });
}
std::vector<QPointF> hyperbola(double a, double b, double h, double k)
{
    return pressed([=](FileChannel &files, const QString &path) { SampleHyperbola(files, path, {a, b, h, k}); });
}

// The frame at which the sweep passes x.
int frameAt(double x) { return int(std::lround((x + 15) / 30 * kSoundFrames)); }

constexpr int kClickFrame = kSoundFrames / 2;
constexpr int kWindow = 2048; // frames looked at a time: 46 ms, 0.35 units of x

enum Channel { Left, Right, Both };

double valueAt(const Samples &samples, int frame, Channel channel)
{
    const double left = samples[2 * std::size_t(frame)] / 32768.0;
    const double right = samples[2 * std::size_t(frame) + 1] / 32768.0;
    return channel == Left ? left : channel == Right ? right : left + right;
}

// How strongly a frequency sounds in the window of frames starting at
// `first`: the amplitude of a sine of that frequency, measured through a
// Hann window.
double strength(const Samples &samples, int first, double frequency, Channel channel = Both)
{
    static const std::vector<double> hann = [] {
        std::vector<double> weights(kWindow);
        for (int n = 0; n < kWindow; ++n)
            weights[n] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / kWindow);
        return weights;
    }();
    const std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi * frequency / kSoundSampleRate);
    std::complex<double> phasor = 1;
    std::complex<double> sum;
    double weights = 0;
    for (int n = 0; n < kWindow; ++n) {
        sum += hann[n] * valueAt(samples, first + n, channel) * phasor;
        phasor *= turn;
        weights += hann[n];
    }
    return 2 * std::abs(sum) / weights;
}

// The pitches heard in the window centred on x: the peaks between 150 Hz
// and 1 kHz that reach a third of the strongest, lowest first.
QList<double> pitchesAt(const Samples &samples, double x)
{
    const int first = frameAt(x) - kWindow / 2;
    QList<double> frequencies;
    QList<double> strengths;
    for (double f = 150; f <= 1000; f += 1) {
        frequencies << f;
        strengths << strength(samples, first, f);
    }
    const double strongest = *std::max_element(strengths.cbegin(), strengths.cend());
    QList<double> peaks;
    for (qsizetype i = 1; i + 1 < strengths.size(); ++i) {
        if (strengths[i] >= strongest / 3 && strengths[i] > strengths[i - 1] && strengths[i] >= strengths[i + 1])
            peaks << frequencies[i];
    }
    return peaks;
}

// The pitch a y should sound at: two octaves from 220 Hz at y = -12 to
// 880 Hz at y = 11, in equal steps of pitch.
double pitchOf(double y) { return 220 * std::pow(4.0, (y + 12) / 23); }

double rms(const Samples &samples, int first, int count, Channel channel)
{
    double sum = 0;
    for (int frame = first; frame < first + count; ++frame)
        sum += valueAt(samples, frame, channel) * valueAt(samples, frame, channel);
    return std::sqrt(sum / count);
}

// How much static there is in the window: the strength of the sound well
// above any tone's pitch.
double staticAt(const Samples &samples, double x)
{
    double sum = 0;
    for (const double f : {3000.0, 4000.0, 5000.0, 6000.0})
        sum += strength(samples, frameAt(x) - kWindow / 2, f);
    return sum / 4;
}

bool silent(const Samples &samples, int frame) { return samples[2 * std::size_t(frame)] == 0 && samples[2 * std::size_t(frame) + 1] == 0; }

int framesOf(const Samples &samples) { return int(samples.size() / 2); }

// The loudness of a stretch of frames in decibels, left and right together,
// against one plain tone of the curve's level (0.3, centred or not: the
// panning keeps left^2 + right^2).
double decibels(const Samples &samples, int first, int count)
{
    const double left = rms(samples, first, count, Left);
    const double right = rms(samples, first, count, Right);
    return 10 * std::log10((left * left + right * right) / (0.3 * 0.3 / 2));
}

// Where the sound is balanced: 0 all left, 1 all right.
double balanceOf(const Samples &samples, int first, int count)
{
    const double left = rms(samples, first, count, Left);
    const double right = rms(samples, first, count, Right);
    return right / (left + right);
}

using Interval = std::pair<double, double>;

} // namespace

Q_DECLARE_METATYPE(std::vector<QPointF>)

class TestCurveSound : public QObject {
    Q_OBJECT

private slots:
    void pitchFollowsEachBranch_data();
    void pitchFollowsEachBranch();
    void defaultLineRisesSteadily();
    void silentWhereTheCurveIsOffTheGrid_data();
    void silentWhereTheCurveIsOffTheGrid();
    void balanceFollowsX();
    void clickWhenXPassesZero_data();
    void clickWhenXPassesZero();
    void staticWhereYIsBelowZero_data();
    void staticWhereYIsBelowZero();
    void evenLoudness_data();
    void evenLoudness();
    void oneStaticUnderAllBranches();
    void fadesInAndOut_data();
    void fadesInAndOut();
    void toneOfAPoint_data();
    void toneOfAPoint();
    void toneSoundsAsTheSweepAtItsPoint_data();
    void toneSoundsAsTheSweepAtItsPoint();
    void toneStatic();
    void mark();
    void mixSounds();
    void wavFile();
    void soxReadsTheWavFile();
    void wavFileThatCannotBeWritten();
};

void TestCurveSound::pitchFollowsEachBranch_data()
{
    QTest::addColumn<std::vector<QPointF>>("points");
    QTest::addColumn<double>("x");
    QTest::addColumn<QList<double>>("ys"); // lowest first

    // Where the curve is not too steep: a window of 0.35 units of x hears one pitch.
    QTest::newRow("default line") << line(1, 0) << -6.0 << QList<double>{-6};
    QTest::newRow("parabola") << parabola(1, 0, 0) << 0.5 << QList<double>{0.25};
    QTest::newRow("cubic") << cubic(1, 2, 1) << 2.5 << QList<double>{1.125};
    QTest::newRow("default ellipse, left") << ellipse(1, 2, 0, 0) << -0.4 << QList<double>{-std::sqrt(3.36), std::sqrt(3.36)};
    QTest::newRow("default ellipse, right") << ellipse(1, 2, 0, 0) << 0.45 << QList<double>{-std::sqrt(3.19), std::sqrt(3.19)};
    QTest::newRow("ellipse off the centre") << ellipse(3, 1, 2, 4) << 2.5 << QList<double>{4 - std::sqrt(8.75) / 3, 4 + std::sqrt(8.75) / 3};
    QTest::newRow("default hyperbola") << hyperbola(1, 2, 0, 0) << -3.0 << QList<double>{-2 * std::sqrt(8.0), 2 * std::sqrt(8.0)};
    QTest::newRow("circle: its upper and lower halves") << SampleCircleHalves({0, 0, 1}) << 0.4 << QList<double>{-std::sqrt(0.84), std::sqrt(0.84)};
    QTest::newRow("circle off the centre") << SampleCircleHalves({-5, 2, 3}) << -5.0 << QList<double>{-1, 5};
}

// Each branch is a tone of its own, at the pitch of its y, all at once.
void TestCurveSound::pitchFollowsEachBranch()
{
    QFETCH(std::vector<QPointF>, points);
    QFETCH(double, x);
    QFETCH(QList<double>, ys);

    const QList<double> heard = pitchesAt(SynthesizeCurveSound(points), x);
    QCOMPARE(heard.size(), ys.size());
    for (qsizetype i = 0; i < ys.size(); ++i) {
        const double expected = pitchOf(ys[i]);
        if (std::abs(heard[i] - expected) > 0.01 * expected)
            QFAIL(qPrintable(u"heard %1 Hz for y = %2, expected %3 Hz"_s.arg(heard[i]).arg(ys[i]).arg(expected)));
    }
}

// From 220 Hz at y = -12, where the line enters the grid, to 880 Hz at
// y = 11, where it leaves, always higher than a moment before.
void TestCurveSound::defaultLineRisesSteadily()
{
    const Samples samples = SynthesizeCurveSound(line(1, 0));
    double previous = 0;
    for (double x = -11.8; x <= 10.8; x += 0.4) {
        if (std::abs(x) < 0.1)
            continue; // the click
        const QList<double> heard = pitchesAt(samples, x);
        QCOMPARE(heard.size(), 1);
        QVERIFY2(heard[0] > previous, qPrintable(u"at x = %1: %2 Hz after %3 Hz"_s.arg(x).arg(heard[0]).arg(previous)));
        QVERIFY2(std::abs(heard[0] - pitchOf(x)) < 0.01 * pitchOf(x), qPrintable(u"at x = %1: %2 Hz"_s.arg(x).arg(heard[0])));
        previous = heard[0];
    }
    QVERIFY(std::abs(pitchesAt(samples, -11.8)[0] - 220) < 10);
    QVERIFY(std::abs(pitchesAt(samples, 10.8)[0] - 880) < 20);
}

void TestCurveSound::silentWhereTheCurveIsOffTheGrid_data()
{
    QTest::addColumn<std::vector<QPointF>>("points");
    QTest::addColumn<QList<Interval>>("sounding"); // stretches of x

    QTest::newRow("default line: y from -12 to 11") << line(1, 0) << QList<Interval>{{-12, 11}};
    QTest::newRow("default ellipse: |x| <= 1") << ellipse(1, 2, 0, 0) << QList<Interval>{{-1, 1}};
    // Its branches leave the grid at y = 11 (|x| = 5.59) and y = -12 (|x| = 6.08).
    QTest::newRow("default hyperbola: 1 <= |x| <= 6.08")
        << hyperbola(1, 2, 0, 0) << QList<Interval>{{-std::sqrt(37.0), -1}, {1, std::sqrt(37.0)}};
    QTest::newRow("circle: |x| <= 2") << SampleCircleHalves({0, 0, 2}) << QList<Interval>{{-2, 2}};
    QTest::newRow("parabola above the grid") << parabola(1, 0, 12) << QList<Interval>{};
    QTest::newRow("ellipse with a = 0: no points") << ellipse(0, 2, 0, 0) << QList<Interval>{};
    QTest::newRow("circle with a negative radius") << SampleCircleHalves({0, 0, -1}) << QList<Interval>{};
}

void TestCurveSound::silentWhereTheCurveIsOffTheGrid()
{
    QFETCH(std::vector<QPointF>, points);
    QFETCH(QList<Interval>, sounding);

    const Samples samples = SynthesizeCurveSound(points);
    QCOMPARE(samples.size(), std::size_t(kSoundFrames) * kSoundChannels);
    // A tone fades in and out within 0.02 units of x of where its branch starts and ends.
    const auto soundsAt = [&](double x, double margin) {
        return std::any_of(sounding.cbegin(), sounding.cend(),
                           [&](const Interval &stretch) { return x > stretch.first - margin && x < stretch.second + margin; });
    };
    for (int frame = 0; frame < kSoundFrames; ++frame) {
        const double x = -15 + 30.0 * frame / kSoundFrames;
        const bool click = frame >= kClickFrame && frame < kClickFrame + kSoundSampleRate / 100;
        if (!click && !soundsAt(x, 0.02) && !silent(samples, frame))
            QFAIL(qPrintable(u"sound at x = %1"_s.arg(x)));
    }
    // Inside, the tone does not stop (a sine crosses zero now and then).
    for (const Interval &stretch : sounding) {
        for (double x = stretch.first + 0.05; x < stretch.second - 0.05; x += 0.05) {
            if (std::abs(x) > 0.05)
                QVERIFY2(rms(samples, frameAt(x) - 100, 200, Both) > 0.05, qPrintable(u"quiet at x = %1"_s.arg(x)));
        }
    }
}

// Panned from left to right as x sweeps from -15 to 15, at equal power.
void TestCurveSound::balanceFollowsX()
{
    const Samples samples = SynthesizeCurveSound(line(0, 3));
    double previous = -1;
    for (double x = -14.5; x <= 14.5; x += 1) {
        const int first = frameAt(x) - kWindow / 2;
        const double left = rms(samples, first, kWindow, Left);
        const double right = rms(samples, first, kWindow, Right);
        const double balance = right / (left + right); // 0 all left, 1 all right
        QVERIFY2(balance > previous, qPrintable(u"at x = %1"_s.arg(x)));
        previous = balance;
        // Together they keep the same loudness all the way.
        QVERIFY(std::abs(left * left + right * right - 0.045) < 0.005);
        if (x < -14)
            QVERIFY(right < 0.05 * left);
        if (std::abs(x) < 1)
            QVERIFY(std::abs(left - right) < 0.1 * left);
        if (x > 14)
            QVERIFY(left < 0.05 * right);
    }
}

void TestCurveSound::clickWhenXPassesZero_data()
{
    QTest::addColumn<std::vector<QPointF>>("points");
    QTest::newRow("no points") << std::vector<QPointF>();
    QTest::newRow("default hyperbola, no tone near x = 0") << hyperbola(1, 2, 0, 0);
    QTest::newRow("parabola above the grid") << parabola(1, 0, 20);
}

// A short click, the same in both ears, at 2 s exactly.
void TestCurveSound::clickWhenXPassesZero()
{
    QFETCH(std::vector<QPointF>, points);

    const Samples samples = SynthesizeCurveSound(points);
    int first = -1;
    int last = -1;
    for (int frame = frameAt(-0.9); frame < frameAt(0.9); ++frame) {
        if (!silent(samples, frame)) {
            first = first < 0 ? frame : first;
            last = frame;
        }
        QCOMPARE(samples[2 * std::size_t(frame)], samples[2 * std::size_t(frame) + 1]);
    }
    QVERIFY2(first >= kClickFrame && first < kClickFrame + 10, qPrintable(QString::number(first)));
    QVERIFY2(last - first < kSoundSampleRate / 200, qPrintable(QString::number(last - first))); // under 5 ms
    QVERIFY(rms(samples, first, last - first, Both) > 0.05);
}

void TestCurveSound::staticWhereYIsBelowZero_data()
{
    QTest::addColumn<std::vector<QPointF>>("points");
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("hiss");

    QTest::newRow("y = 3") << line(0, 3) << 5.0 << false;
    QTest::newRow("y = -3") << line(0, -3) << 5.0 << true;
    QTest::newRow("y = -0.5") << line(0, -0.5) << -5.0 << true;
    QTest::newRow("default line, x = -4") << line(1, 0) << -4.0 << true;
    QTest::newRow("default line, x = 4") << line(1, 0) << 4.0 << false;
    QTest::newRow("ellipse above the x axis") << ellipse(1, 1, 0, 3) << 0.5 << false;
    QTest::newRow("default ellipse: its lower branch") << ellipse(1, 2, 0, 0) << 0.5 << true;
    QTest::newRow("parabola below the grid: no tone, no static") << parabola(-1, 0, -13) << 0.5 << false;
}

void TestCurveSound::staticWhereYIsBelowZero()
{
    QFETCH(std::vector<QPointF>, points);
    QFETCH(double, x);
    QFETCH(bool, hiss);

    // Plain beside a tone alone (about 1e-6 there, its rounding to 16 bits),
    // and soft beside the tone's own strength of 0.3.
    const double measured = staticAt(SynthesizeCurveSound(points), x);
    if (hiss)
        QVERIFY2(measured > 1e-4 && measured < 0.01, qPrintable(QString::number(measured)));
    else
        QVERIFY2(measured < 1e-5, qPrintable(QString::number(measured)));
}

void TestCurveSound::evenLoudness_data()
{
    QTest::addColumn<std::vector<QPointF>>("points");
    QTest::addColumn<Interval>("stretch"); // where every branch sounds, above y = 0

    QTest::newRow("line, one branch") << line(0, 5) << Interval{-9, -3};
    QTest::newRow("parabola, one branch") << parabola(0.1, 6, 2) << Interval{3, 9};
    QTest::newRow("ellipse, two branches from one point") << ellipse(3, 2, -6, 5) << Interval{-9, -3};
    QTest::newRow("hyperbola, two branches") << hyperbola(1, 1, 6, 3) << Interval{7.05, 9.1};
    QTest::newRow("circle, two halves") << SampleCircleHalves({-6, 4, 3}) << Interval{-9, -3};
}

// One branch or two, the curve is as loud as one tone, within 1 dB over the
// stretch where it sounds.
void TestCurveSound::evenLoudness()
{
    QFETCH(std::vector<QPointF>, points);
    QFETCH(Interval, stretch);

    const Samples samples = SynthesizeCurveSound(points);
    const int first = frameAt(stretch.first);
    const double level = decibels(samples, first, frameAt(stretch.second) - first);
    QVERIFY2(std::abs(level) < 1, qPrintable(u"%1 dB"_s.arg(level)));
}

// Two branches below y = 0 have one static, as loud as one branch's.
void TestCurveSound::oneStaticUnderAllBranches()
{
    const double one = staticAt(SynthesizeCurveSound(line(0, -5)), -6);
    const double two = staticAt(SynthesizeCurveSound(ellipse(3, 2, -6, -5)), -6);
    QVERIFY2(one > 1e-4, qPrintable(QString::number(one)));
    QVERIFY2(std::abs(two / one - 1) < 0.1, qPrintable(u"%1 against %2"_s.arg(two).arg(one)));
}

void TestCurveSound::fadesInAndOut_data()
{
    QTest::addColumn<Samples>("samples");
    QTest::addColumn<Interval>("around"); // x around where the sound starts and stops; tones: all of it
    QTest::addColumn<double>("highest");  // the highest a sample reaches at full gain, full scale 1

    QTest::newRow("parabola entering and leaving the grid")
        << SynthesizeCurveSound(parabola(1, 0, 2)) << Interval{-4, 4} << 0.3;
    // The two tones' powers add up to one tone's, their peaks to more.
    QTest::newRow("ellipse: two branches at once")
        << SynthesizeCurveSound(ellipse(1, 2, -6, 5)) << Interval{-8, -4} << 0.3 * std::sqrt(2.0);
    QTest::newRow("tone") << SynthesizeTone({880, 0.5, 0.1, false}) << Interval{} << 0.3;
    QTest::newRow("tone with static") << SynthesizeTone({300, -1, 0.1, true}) << Interval{} << 0.35;
    QTest::newRow("tone too short to reach full gain") << SynthesizeTone({880, 0, 0.003, false}) << Interval{} << 0.3;
    QTest::newRow("mark") << SynthesizeMark(0) << Interval{} << 0.25;
}

// A sound starts and stops by fading in and out over 2 ms (88 frames), so
// that it adds no click of its own: the k-th frame from either end is at most
// k/88 of full gain (give or take a frame or two of the curve's, silent only
// by rounding).
void TestCurveSound::fadesInAndOut()
{
    QFETCH(Samples, samples);
    QFETCH(Interval, around);
    QFETCH(double, highest);

    int first = 0;
    int last = framesOf(samples) - 1;
    if (around != Interval{}) {
        first = frameAt(around.first);
        last = frameAt(around.second);
        while (first < last && silent(samples, first))
            ++first;
        while (last > first && silent(samples, last))
            --last;
    }
    QVERIFY(last - first > 88);
    for (int k = 0; k < 88; ++k) {
        const double allowed = 32767 * highest * (k + 3) / 88;
        for (const int frame : {first + k, last - k}) {
            for (const int channel : {0, 1}) {
                const int value = std::abs(samples[2 * std::size_t(frame) + channel]);
                if (value > allowed)
                    QFAIL(qPrintable(u"frame %1 of %2..%3: %4, at most %5"_s.arg(frame).arg(first).arg(last).arg(value)
                                         .arg(allowed)));
            }
        }
    }
}

void TestCurveSound::toneOfAPoint_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("pitch");
    QTest::addColumn<double>("balance");
    QTest::addColumn<bool>("withStatic");

    QTest::newRow("origin") << QPointF(0, 0) << 220 * std::pow(4.0, 12.0 / 23) << 0.0 << false;
    QTest::newRow("lowest corner") << QPointF(-15, -12) << 220.0 << -1.0 << true;
    QTest::newRow("highest corner") << QPointF(15, 11) << 880.0 << 1.0 << false;
    QTest::newRow("halfway right, just below 0")
        << QPointF(7.5, -0.01) << 220 * std::pow(4.0, 11.99 / 23) << 0.5 << true;
    QTest::newRow("above the grid: its top edge") << QPointF(-3, 39.9) << 880.0 << -0.2 << false;
    QTest::newRow("below the grid, far left: edges") << QPointF(-20, -200) << 220.0 << -1.0 << true;
    QTest::newRow("far right") << QPointF(19.99, 1) << 220 * std::pow(4.0, 13.0 / 23) << 1.0 << false;
}

// A tenth of a second at the point's pitch and balance, with static below y = 0.
void TestCurveSound::toneOfAPoint()
{
    QFETCH(QPointF, point);
    QFETCH(double, pitch);
    QFETCH(double, balance);
    QFETCH(bool, withStatic);

    const Tone tone = toneAt(point);
    QVERIFY2(std::abs(tone.pitch - pitch) < 1e-9 * pitch, qPrintable(QString::number(tone.pitch)));
    QVERIFY2(std::abs(tone.balance - balance) < 1e-12, qPrintable(QString::number(tone.balance)));
    QCOMPARE(tone.seconds, 0.1);
    QCOMPARE(tone.withStatic, withStatic);
    QCOMPARE(TonePitch(point.y()), tone.pitch);
    QCOMPARE(ToneBalance(point.x()), tone.balance);
    QCOMPARE(SynthesizeTone(tone).size(), std::size_t(4410 * 2));
}

void TestCurveSound::toneSoundsAsTheSweepAtItsPoint_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::newRow("left, high") << QPointF(-12, 9);
    QTest::newRow("middle, low") << QPointF(-0.5, -10);
    QTest::newRow("right") << QPointF(6, 2.5);
}

// What the trace plays at a point and what the sweep of a level line through
// it plays there agree: the same pitch, balance and loudness.
void TestCurveSound::toneSoundsAsTheSweepAtItsPoint()
{
    QFETCH(QPointF, point);

    Tone tone = toneAt(point);
    tone.withStatic = false;
    const Samples heard = SynthesizeTone(tone);
    const Samples sweep = SynthesizeCurveSound(line(0, point.y()));
    const int middle = (framesOf(heard) - kWindow) / 2;
    const int atPoint = frameAt(point.x()) - kWindow / 2;

    const QList<double> pitches = pitchesAt(sweep, point.x());
    QCOMPARE(pitches.size(), 1);
    double loudest = 0;
    double pitch = 0;
    for (double f = pitches[0] - 5; f <= pitches[0] + 5; f += 0.25) {
        if (const double measured = strength(heard, middle, f); measured > loudest) {
            loudest = measured;
            pitch = f;
        }
    }
    QVERIFY2(std::abs(pitch - pitches[0]) < 0.01 * pitches[0],
             qPrintable(u"%1 Hz against %2"_s.arg(pitch).arg(pitches[0])));
    const double balance = balanceOf(heard, middle, kWindow);
    QVERIFY2(std::abs(balance - balanceOf(sweep, atPoint, kWindow)) < 0.01, qPrintable(QString::number(balance)));
    const double level = decibels(heard, middle, kWindow) - decibels(sweep, atPoint, kWindow);
    QVERIFY2(std::abs(level) < 0.5, qPrintable(u"%1 dB"_s.arg(level)));
}

// A soft static under the tone when asked, none otherwise.
void TestCurveSound::toneStatic()
{
    const auto hiss = [](bool withStatic) {
        const Samples samples = SynthesizeTone({440, 0, 0.1, withStatic});
        double sum = 0;
        for (const double f : {3000.0, 4000.0, 5000.0, 6000.0})
            sum += strength(samples, (framesOf(samples) - kWindow) / 2, f);
        return sum / 4;
    };
    QVERIFY2(hiss(true) > 1e-4 && hiss(true) < 0.01, qPrintable(QString::number(hiss(true))));
    QVERIFY2(hiss(false) < 1e-5, qPrintable(QString::number(hiss(false))));
}

// The mark of a point of interest: short, higher than any tone, and at the
// balance asked.
void TestCurveSound::mark()
{
    const Samples centred = SynthesizeMark(0);
    QVERIFY(framesOf(centred) <= kSoundSampleRate / 20);
    double loudest = 0;
    double pitch = 0;
    for (double f = 200; f <= 4000; f += 10) {
        // The first 20 ms, zeros beyond the mark's end.
        Samples window = centred;
        window.resize(2 * kWindow);
        if (const double measured = strength(window, 0, f); measured > loudest) {
            loudest = measured;
            pitch = f;
        }
    }
    QVERIFY2(pitch > 1.5 * 880, qPrintable(u"%1 Hz"_s.arg(pitch)));
    QVERIFY(rms(centred, 0, framesOf(centred), Both) > 0.02);
    QCOMPARE(balanceOf(centred, 0, framesOf(centred)), 0.5);
    QVERIFY(balanceOf(SynthesizeMark(-1), 0, framesOf(centred)) < 0.01);
    QVERIFY(balanceOf(SynthesizeMark(0.5), 0, framesOf(centred)) > 0.6);
}

void TestCurveSound::mixSounds()
{
    QCOMPARE(MixSounds({1, 2, 3, 4}, {10, 20}), (Samples{11, 22, 3, 4}));
    QCOMPARE(MixSounds({10, 20}, {1, 2, 3, 4}), (Samples{11, 22, 3, 4}));
    QCOMPARE(MixSounds({30000, -30000}, {10000, -10000}), (Samples{32767, -32768}));
    QCOMPARE(MixSounds({}, {}), Samples{});
}

// Read back field by field: RIFF, 16-bit PCM, stereo, 44.1 kHz, the samples.
void TestCurveSound::wavFile()
{
    AppFolder folder;
    const QString path = folder.path(u"curve.wav"_s);
    folder.write(u"curve.wav"_s, "an older file, longer than nothing");
    const Samples samples = SynthesizeCurveSound(ellipse(1, 2, 0, 0));
    QCOMPARE(writeWavFile(path, samples, kSoundChannels, kSoundSampleRate), std::nullopt);

    const QByteArray file = folder.read(u"curve.wav"_s);
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(file.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(file.constData() + at); };
    const quint32 dataSize = 4 * 44100 * 2 * 2;
    QCOMPARE(file.size(), 44 + qsizetype(dataSize));
    QCOMPARE(file.left(4), QByteArray("RIFF"));
    QCOMPARE(u32(4), 36 + dataSize);
    QCOMPARE(file.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32(16), 16u);
    QCOMPARE(u16(20), quint16(1));  // PCM
    QCOMPARE(u16(22), quint16(2));  // stereo
    QCOMPARE(u32(24), 44100u);      // frames a second
    QCOMPARE(u32(28), 44100u * 4);  // bytes a second
    QCOMPARE(u16(32), quint16(4));  // bytes a frame
    QCOMPARE(u16(34), quint16(16)); // bits a sample
    QCOMPARE(file.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32(40), dataSize);
    for (std::size_t i = 0; i < samples.size(); i += 997)
        QCOMPARE(qFromLittleEndian<qint16>(file.constData() + 44 + 2 * i), samples[i]);
    QCOMPARE(qFromLittleEndian<qint16>(file.constData() + file.size() - 2), samples.back());
}

void TestCurveSound::soxReadsTheWavFile()
{
    const QString sox = QStandardPaths::findExecutable(u"sox"_s);
    if (sox.isEmpty())
        QSKIP("sox is not installed");
    AppFolder folder;
    const QString path = folder.path(u"curve.wav"_s);
    QCOMPARE(writeWavFile(path, SynthesizeCurveSound(hyperbola(1, 2, 0, 0)), kSoundChannels, kSoundSampleRate),
             std::nullopt);
    QProcess info;
    info.start(sox, {u"--i"_s, path});
    QVERIFY(info.waitForFinished());
    QCOMPARE(info.exitCode(), 0);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    for (const QString &line : {u"Channels       : 2"_s, u"Sample Rate    : 44100"_s, u"Precision      : 16-bit"_s,
                                u"Duration       : 00:00:04.00 = 176400 samples"_s,
                                u"Sample Encoding: 16-bit Signed Integer PCM"_s}) {
        QVERIFY2(text.contains(line), qPrintable(text));
    }
}

void TestCurveSound::wavFileThatCannotBeWritten()
{
    AppFolder folder;
    const auto error = writeWavFile(folder.path(u"missing/curve.wav"_s), SynthesizeCurveSound({}), kSoundChannels,
                                    kSoundSampleRate);
    QVERIFY(error.has_value());
    QVERIFY(!error->isEmpty());
}

QTEST_GUILESS_MAIN(TestCurveSound)
#include "tst_curvesound.moc"
