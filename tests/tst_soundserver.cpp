// The curve's sound and the trace's tones as a real sound server plays them:
// tests/soundserver/run.sh starts a private PulseAudio server with a null
// sink and runs this with PULSE_SERVER pointing at it; this records the
// sink's monitor with parec, the server's own recorder.
#include "WindowFixtures.h"

#include "curves/core/PlottedCurves.h"
#include "plot/CurveSoundCommands.h"
#include "plot/PlotCanvas.h"
#include "sound/core/CurveSound.h"
#include "sound/SoundModule.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include <pthread.h>
#include <sched.h>
#include <signal.h>

namespace {

using Samples = std::vector<std::int16_t>;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// The recorder's real-time priority, above the sound thread's and below the
// sound server's.
constexpr int kRecorderPriority = 4;

// Figures are medians of this many tries.
constexpr int kTries = 5;

// The delays hold to their limits in an optimized build; an unoptimized one
// (the sanitizers' run, several times slower) only reports them.
#ifdef NDEBUG
constexpr bool kDelaysChecked = true;
#else
constexpr bool kDelaysChecked = false;
#endif

bool silentFrame(const Samples &samples, std::size_t frame)
{
    return samples[2 * frame] == 0 && samples[2 * frame + 1] == 0;
}

// Records the sink's monitor from the moment it is made, on a thread of its
// own, so that the test's own thread, held busy on purpose, loses nothing.
// A frame is timed by when parec handed over the piece it came in: late by
// up to a piece (5 ms) and the recorder's own delay, never early, so that
// the delays measured are at most what a listener would wait.
class Recorder {
public:
    explicit Recorder(const QString &source)
    {
        m_thread = std::thread([this, source] { record(source); });
    }
    ~Recorder()
    {
        m_done = true;
        m_thread.join();
    }

    // Whether parec and its reader run at real-time priority.
    bool realTime() const { return m_realTime; }

    // Whether parec runs and its first samples came.
    bool started()
    {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            {
                const std::lock_guard lock(m_mutex);
                if (!m_samples.empty() || m_failed)
                    return !m_samples.empty();
            }
            QTest::qWait(10);
        }
        return false;
    }

    Samples samples() const
    {
        const std::lock_guard lock(m_mutex);
        return m_samples;
    }

    // When a recorded frame had sounded, at the latest.
    Clock::time_point timeOf(std::size_t frame) const
    {
        const std::lock_guard lock(m_mutex);
        const auto piece = std::upper_bound(m_pieces.cbegin(), m_pieces.cend(), frame,
                                            [](std::size_t frame, const Piece &piece) { return frame < piece.end; });
        return piece == m_pieces.cend() ? Clock::time_point::max() : piece->arrived;
    }

    // When the first sound after a moment was recorded, if it was yet. It
    // looks only at what came since, and copies nothing: the window's
    // thread asks it every few milliseconds while the machine is busy.
    std::optional<Clock::time_point> firstSoundAfter(Clock::time_point moment) const
    {
        const std::lock_guard lock(m_mutex);
        const auto since = std::find_if(m_pieces.crbegin(), m_pieces.crend(),
                                        [moment](const Piece &piece) { return piece.arrived < moment; });
        std::size_t frame = since == m_pieces.crend() ? 0 : since->end;
        for (auto piece = since.base(); piece != m_pieces.cend(); ++piece) {
            for (; frame < piece->end; ++frame) {
                if (!silentFrame(m_samples, frame))
                    return piece->arrived;
            }
        }
        return std::nullopt;
    }

    // The first frame that may have sounded after a moment: none before it did.
    std::size_t frameAfter(Clock::time_point moment) const
    {
        const std::lock_guard lock(m_mutex);
        std::size_t frame = 0;
        for (const Piece &piece : m_pieces) {
            if (piece.arrived < moment)
                frame = piece.end;
        }
        return frame;
    }

private:
    // What parec handed over at once: the frames up to `end`.
    struct Piece {
        std::size_t end;
        Clock::time_point arrived;
    };

    void record(const QString &source)
    {
        QProcess parec;
        parec.start(u"parec"_s, {u"--device="_s + source, u"--format=s16le"_s, u"--rate=44100"_s,
                                 u"--channels=2"_s, u"--latency-msec=5"_s, u"--raw"_s});
        if (!parec.waitForStarted()) {
            m_failed = true;
            return;
        }
        // The ear is not the machine's: where it may (as root), the recorder
        // runs ahead of the processes that keep the machine busy, so that
        // what it measures is the sound's delay, not its own.
        sched_param realTime{};
        realTime.sched_priority = kRecorderPriority;
        m_realTime = sched_setscheduler(pid_t(parec.processId()), SCHED_FIFO, &realTime) == 0
                     && pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime) == 0;
        QByteArray odd; // a frame split between two pieces
        while (!m_done && parec.state() == QProcess::Running) {
            if (!parec.waitForReadyRead(50))
                continue;
            const auto arrived = Clock::now();
            const QByteArray piece = odd + parec.readAllStandardOutput();
            const qsizetype whole = piece.size() / 4 * 4;
            odd = piece.mid(whole);
            const auto *values = reinterpret_cast<const std::int16_t *>(piece.constData());
            const std::lock_guard lock(m_mutex);
            m_samples.insert(m_samples.end(), values, values + whole / 2);
            m_pieces.push_back({m_samples.size() / 2, arrived});
        }
        m_failed = parec.state() != QProcess::Running;
        parec.kill();
        parec.waitForFinished();
    }

    std::thread m_thread;
    std::atomic<bool> m_done = false;
    std::atomic<bool> m_failed = false;
    std::atomic<bool> m_realTime = false;
    mutable std::mutex m_mutex;
    Samples m_samples;          // guarded by m_mutex
    std::vector<Piece> m_pieces; // guarded by m_mutex
};

// The first frame that sounds from `from` on, or the end.
std::size_t firstSounding(const Samples &samples, std::size_t from)
{
    std::size_t frame = from;
    while (frame < samples.size() / 2 && silentFrame(samples, frame))
        ++frame;
    return frame;
}

// One past the last frame that sounds.
std::size_t endOfSound(const Samples &samples)
{
    std::size_t end = samples.size() / 2;
    while (end > 0 && silentFrame(samples, end - 1))
        --end;
    return end;
}

// Whether the sound server answers its own client.
bool serverAnswers()
{
    QProcess pactl;
    pactl.start(u"pactl"_s, {u"info"_s});
    return pactl.waitForFinished() && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
}

// Processes that keep every core busy while it lives.
class BusyMachine {
public:
    explicit BusyMachine(int processes)
    {
        for (int i = 0; i < processes; ++i) {
            m_processes.push_back(std::make_unique<QProcess>());
            // Bounded, should this check be killed before it ends them.
            m_processes.back()->start(u"timeout"_s, {u"300"_s, u"sh"_s, u"-c"_s, u"while :; do :; done"_s});
        }
    }
    ~BusyMachine()
    {
        // Ended as timeout passes it on to its child.
        for (const auto &process : m_processes) {
            process->terminate();
            process->waitForFinished();
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

double milliseconds(Clock::duration duration) { return Milliseconds(duration).count(); }

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString figures(const QList<double> &values)
{
    QStringList texts;
    for (const double value : values)
        texts << QString::number(value, 'f', 1);
    return texts.join(u", ");
}

// Holds the calling thread as a long repaint or a dialog would: busy, not
// sleeping, and serving no events.
void holdBusy(std::chrono::milliseconds duration)
{
    const auto end = Clock::now() + duration;
    while (Clock::now() < end) {
    }
}

// The desktop's device from the sound module, loaded as the program loads
// it, from the folder it is built into.
std::unique_ptr<SoundOutput> desktopOutput()
{
    QString failure;
    std::unique_ptr<SoundOutput> output = loadSoundOutput(QStringLiteral(KURVEX_MODULE_DIR), failure);
    if (!output)
        qFatal("%s", qPrintable(failure));
    return output;
}

} // namespace

class TestSoundServer : public QObject {
    Q_OBJECT
public:
    explicit TestSoundServer(RecordingErrorReport &report) : m_report(report) {}

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void playCurveHoldsWhileTheWindowIsBusy();
    void playCurveStartsAtOnce();
    void secondPlayCurveSilences();
    void toneStartsAtOnce();
    void traceKeyStartsItsTone();
    void heldKeyBuildsNoQueue();
    void traceKeysOnABusyMachine();
    void soundComesBackWithTheServer();

private:
    CurveSoundCommands &sound() const { return *m_plot->findChild<CurveSoundCommands *>(); }
    void choosePlayCurve() const
    {
        for (QAction *action : m_plot->soundCommands()) {
            if (action->objectName() == u"mnuPlayCurve"_s)
                action->trigger();
        }
    }
    // The line y = 3: a tone from the first frame to the last.
    Samples plotLevelLine() const
    {
        controlOf<QLineEdit>(*m_plot, "Text5")->setText(u"0"_s);
        controlOf<QLineEdit>(*m_plot, "Text6")->setText(u"3"_s);
        QTest::mouseClick(controlOf<QWidget>(*m_plot, "Command2"), Qt::LeftButton);
        return SynthesizeCurveSound(m_plot->plotted().curves().back().points);
    }

    // The trace on the plot area, its first point's tone over.
    void focusPlotArea() const
    {
        m_plot->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_plot.get()));
        m_plot->canvas()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), m_plot->canvas());
        QTest::qWait(300);
    }

    RecordingErrorReport &m_report;
    QString m_source;
    std::unique_ptr<AppFolder> m_folder;
    RecordingWindows m_windows;
    std::unique_ptr<frmPlot2> m_plot;
    std::unique_ptr<Recorder> m_recorder;
    std::unique_ptr<QProcess> m_restartedServer; // once the first one was ended
};

void TestSoundServer::initTestCase()
{
    m_source = qEnvironmentVariable("KURVEX_TEST_SOUND_SOURCE");
    if (m_source.isEmpty() || qEnvironmentVariableIsEmpty("PULSE_SERVER"))
        QSKIP("needs a sound server of its own: run through tests/soundserver/run.sh");
}

void TestSoundServer::cleanupTestCase()
{
    if (m_restartedServer) {
        m_restartedServer->terminate();
        QVERIFY(m_restartedServer->waitForFinished());
    }
}

void TestSoundServer::init()
{
    m_folder = std::make_unique<AppFolder>();
    m_plot = showPlotWindow(m_folder->platform, m_windows);
    QVERIFY(m_plot);
    sound().setOutput(desktopOutput());
    m_recorder = std::make_unique<Recorder>(m_source);
    QVERIFY2(m_recorder->started(), "parec records nothing");
}

void TestSoundServer::cleanup()
{
    m_recorder.reset();
    m_plot.reset();
    m_folder.reset();
    QVERIFY(m_report.errors.isEmpty());
    KURVEX_VERIFY_NO_WINDOW_LEFT();
}

// The whole curve, as saved, sample for sample, though the window's thread
// is held busy for a second in the middle of it: no gap, nothing cut at the end.
void TestSoundServer::playCurveHoldsWhileTheWindowIsBusy()
{
    const Samples wav = plotLevelLine();
    const std::size_t wavStart = firstSounding(wav, 0);
    const std::size_t wavEnd = endOfSound(wav);
    const auto asked = Clock::now();
    choosePlayCurve();
    QTest::qWait(1500);
    holdBusy(std::chrono::milliseconds(1000));
    QTest::qWait(2500);
    QVERIFY(m_folder->desktop.messages.isEmpty());

    const Samples recorded = m_recorder->samples();
    const std::size_t start = firstSounding(recorded, m_recorder->frameAfter(asked));
    const std::size_t end = start + wavEnd - wavStart;
    QVERIFY2(end <= recorded.size() / 2, "the sound was not recorded to its end");
    // Where the recording departs from the sound, and for how long at most.
    std::size_t differing = 0;
    std::size_t longest = 0;
    std::size_t run = 0;
    for (std::size_t frame = start; frame < end; ++frame) {
        const std::size_t atWav = frame - start + wavStart;
        const bool same = recorded[2 * frame] == wav[2 * atWav] && recorded[2 * frame + 1] == wav[2 * atWav + 1];
        run = same ? 0 : run + 1;
        differing += !same;
        longest = std::max(longest, run);
    }
    qInfo("%zu of %zu frames differ, in stretches of up to %.1f ms", differing, end - start,
          1000.0 * double(longest) / kSoundSampleRate);
    QCOMPARE(differing, std::size_t(0));
    QCOMPARE(firstSounding(recorded, end), recorded.size() / 2); // and then silence
}

// From Play Curve to its first sound.
void TestSoundServer::playCurveStartsAtOnce()
{
    const Samples wav = plotLevelLine();
    const double soundStart = 1000.0 * double(firstSounding(wav, 0)) / kSoundSampleRate;
    QList<double> delays;
    for (int i = 0; i < kTries; ++i) {
        const auto asked = Clock::now();
        choosePlayCurve();
        QTest::qWait(300);
        choosePlayCurve(); // stops it
        QTest::qWait(200);
        const std::size_t heard = firstSounding(m_recorder->samples(), m_recorder->frameAfter(asked));
        delays << milliseconds(m_recorder->timeOf(heard) - asked) - soundStart;
    }
    qInfo("Play Curve to its first sound: median %.1f ms (%s)", median(delays), qPrintable(figures(delays)));
    QVERIFY(!kDelaysChecked || median(delays) <= 50);
}

// A second Play Curve silences the first at once.
void TestSoundServer::secondPlayCurveSilences()
{
    plotLevelLine();
    QList<double> delays;
    for (int i = 0; i < kTries; ++i) {
        choosePlayCurve();
        QTest::qWait(500);
        const auto asked = Clock::now();
        choosePlayCurve();
        QTest::qWait(300);
        const std::size_t end = endOfSound(m_recorder->samples());
        QVERIFY2(end > m_recorder->frameAfter(asked - std::chrono::milliseconds(100)), "nothing sounded");
        delays << milliseconds(m_recorder->timeOf(end) - asked);
    }
    qInfo("second Play Curve to silence: median %.1f ms (%s)", median(delays), qPrintable(figures(delays)));
    QVERIFY(!kDelaysChecked || median(delays) <= 20);
}

// From a trace's key to its tone.
void TestSoundServer::toneStartsAtOnce()
{
    QList<double> delays;
    for (int i = 0; i < kTries; ++i) {
        const auto asked = Clock::now();
        sound().playTone(toneAt({double(i), 2}), i % 2 == 1);
        QTest::qWait(300);
        const std::size_t heard = firstSounding(m_recorder->samples(), m_recorder->frameAfter(asked));
        delays << milliseconds(m_recorder->timeOf(heard) - asked);
    }
    qInfo("playTone to its sound: median %.1f ms (%s)", median(delays), qPrintable(figures(delays)));
    QVERIFY(!kDelaysChecked || median(delays) <= 50);
}

// From an arrow key on the plot area to the tone of the trace's next point,
// through the window's own key handling.
void TestSoundServer::traceKeyStartsItsTone()
{
    plotLevelLine();
    focusPlotArea();
    if (QTest::currentTestFailed())
        return;
    QList<double> delays;
    for (int i = 0; i < kTries; ++i) {
        const auto asked = Clock::now();
        QTest::keyClick(m_plot->canvas(), Qt::Key_Right, Qt::ShiftModifier);
        QTest::qWait(300);
        const std::size_t heard = firstSounding(m_recorder->samples(), m_recorder->frameAfter(asked));
        QVERIFY2(heard < m_recorder->samples().size() / 2, "the step was not heard");
        delays << milliseconds(m_recorder->timeOf(heard) - asked);
    }
    qInfo("a trace key to its tone: median %.1f ms (%s)", median(delays), qPrintable(figures(delays)));
    QVERIFY(!kDelaysChecked || median(delays) <= 50);
}

// A held arrow key: 30 tones a second for a second, each cutting the one
// before. The last is over soon after the last key, as nothing waits in line.
void TestSoundServer::heldKeyBuildsNoQueue()
{
    QList<double> ends;
    for (int burst = 0; burst < kTries; ++burst) {
        Clock::time_point lastKey;
        for (int i = 0; i < 30; ++i) {
            lastKey = Clock::now();
            sound().playTone(toneAt({-10 + 0.5 * i, 0.3 * i - 4}), i % 5 == 0);
            QTest::qWait(33);
        }
        QTest::qWait(500);
        const Samples recorded = m_recorder->samples();
        const std::size_t end = endOfSound(recorded);
        QVERIFY2(firstSounding(recorded, m_recorder->frameAfter(lastKey)) < end, "the last tone was not heard");
        ends << milliseconds(m_recorder->timeOf(end) - lastKey);
    }
    qInfo("the last of 30 tones in a second ends %.1f ms after its key, median (%s; a tone lasts 100 ms)",
          median(ends), qPrintable(figures(ends)));
    QVERIFY(!kDelaysChecked || median(ends) <= 100 + 50);
}

// 200 trace keys while the machine is busy, 4 processes spinning for each
// core: the delays from a key to its tone. Their 95th percentile stays within
// 30 ms in an optimized build, where the recorder may run ahead of the busy
// processes; elsewhere it is only reported, as the recorder's own waits
// would count in it.
void TestSoundServer::traceKeysOnABusyMachine()
{
    plotLevelLine();
    focusPlotArea();
    if (QTest::currentTestFailed())
        return;

    const BusyMachine busy(4 * QThread::idealThreadCount());
    QList<double> delays;
    for (int i = 0; i < 200; ++i) {
        const auto asked = Clock::now();
        // Back and forth along the line, so that every key moves the trace.
        QTest::keyClick(m_plot->canvas(), i % 2 == 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ShiftModifier);
        std::optional<Clock::time_point> heard;
        QElapsedTimer waited;
        waited.start();
        while (!(heard = m_recorder->firstSoundAfter(asked)) && waited.elapsed() < 2000)
            QTest::qWait(10);
        QVERIFY2(heard, "the step was not heard");
        delays << milliseconds(*heard - asked);
        QTest::qWait(150); // past the tone's end
    }
    std::sort(delays.begin(), delays.end());
    const double percentile95 = delays[delays.size() * 95 / 100];
    qInfo("a trace key to its tone on a busy machine: median %.1f ms, 95th percentile %.1f ms, longest %.1f ms%s",
          median(delays), percentile95, delays.back(),
          m_recorder->realTime() ? "" : " (the recorder waits its turn with the busy processes)");
    QVERIFY(!kDelaysChecked || !m_recorder->realTime() || percentile95 <= 30);
}

// The server dies in the middle of a sound and is started again only after
// a while, as one the learner restarts by hand: the next Play Curve sounds on
// the new one, with nothing to restart in Kurvex. While no server answers,
// the sound thread stops taking a sound for playing and says it was unheard,
// once for each sound, and Play Curve says so in one message.
void TestSoundServer::soundComesBackWithTheServer()
{
    const Samples silence(2 * kSoundSampleRate / 10, 0);
    const std::unique_ptr<SoundOutput> device = desktopOutput();
    SoundOutput &output = *device;
    int unheard = 0;
    output.whenUnheard([&unheard] { ++unheard; });
    plotLevelLine();
    choosePlayCurve();
    QVERIFY(output.start(Samples(2 * kSoundSampleRate * 4, 0)));
    QTRY_VERIFY(output.isPlaying());
    QTest::qWait(500);

    m_recorder.reset(); // parec goes with the server
    QCOMPARE(::kill(pid_t(qEnvironmentVariableIntValue("KURVEX_TEST_SOUND_SERVER_PID")), SIGKILL), 0);
    const auto lost = Clock::now();
    QTRY_VERIFY(!serverAnswers());
    // Ended by the server, not by the clock: the sound had 3 seconds to go.
    QTRY_VERIFY_WITH_TIMEOUT(!output.isPlaying(), 1000);
    QVERIFY(output.start(silence));
    QTRY_COMPARE(unheard, 1);
    QVERIFY(output.start(silence));
    QTRY_COMPARE(unheard, 2);
    QVERIFY(!output.isPlaying());
    // The sound cut as the server went says nothing; a Play Curve with no
    // server says so, once.
    QVERIFY(m_folder->desktop.messages.isEmpty());
    choosePlayCurve();
    QTRY_COMPARE(m_folder->desktop.messages.size(), 1);
    QVERIFY(m_folder->desktop.messages.front().contains(u"There is no sound device"_s));

    // Away for longer than a client library that tries once more, a few
    // seconds on, would wait.
    std::this_thread::sleep_until(lost + std::chrono::seconds(5));
    QTest::qWait(100);
    QCOMPARE(m_folder->desktop.messages.size(), 1);
    m_restartedServer = std::make_unique<QProcess>();
    m_restartedServer->start(qEnvironmentVariable("KURVEX_TEST_SOUND_SERVER"),
                             {qEnvironmentVariable("KURVEX_TEST_SOUND_SERVER_WORK")});
    QVERIFY(m_restartedServer->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(serverAnswers(), 10000);
    m_recorder = std::make_unique<Recorder>(m_source);
    QVERIFY2(m_recorder->started(), "parec records nothing");

    // The first sounds once it is back are heard, not reported.
    QVERIFY(output.start(silence));
    const auto asked = Clock::now();
    choosePlayCurve();
    QTest::qWait(500);
    const Samples recorded = m_recorder->samples();
    QVERIFY2(firstSounding(recorded, m_recorder->frameAfter(asked)) < recorded.size() / 2,
             "Play Curve was not heard on the new server");
    QCOMPARE(unheard, 2);
    QCOMPARE(m_folder->desktop.messages.size(), 1);
}

KURVEX_TEST_MAIN(TestSoundServer)
#include "tst_soundserver.moc"
