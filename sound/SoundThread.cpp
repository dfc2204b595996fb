#include "sound/SoundThread.h"

#include "sound/core/CurveSound.h"

#include <QAudioSink>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QTimer>

namespace {

constexpr qsizetype kBytesPerSecond = kSoundSampleRate * kSoundChannels * qsizetype(sizeof(std::int16_t));

// The buffer asked of the sound server for each stream. PulseAudio grants
// the stream about three quarters of it and the device the rest, which is
// how long a sound may wait for the device where the server cannot rewind.
// The stream starts playing once its buffer is full; the whole sound is
// written at once beyond it, so the server holds it all from the start and
// nothing on this side can starve it.
constexpr int kBufferMs = 100;

// How often the sink is asked how far its sound has played, and how long it
// may stand still before the sound counts as ended.
constexpr int kWatchMs = 50;
constexpr qint64 kStandstillMs = 500;

// The one thread every sound is played from, for as long as the program
// runs. Qt's connection to PulseAudio belongs to the thread that opened the
// first stream, and finds a server that went away again only by that
// thread's events: had it ended with the window that played first, the
// program would stay silent for good once the server went.
class SoundThreadRunner : public QObject {
public:
    static QThread &thread()
    {
        if (!s_runner)
            s_runner = new SoundThreadRunner(QCoreApplication::instance());
        return s_runner->m_thread;
    }
    static bool running() { return s_runner != nullptr; }

private:
    explicit SoundThreadRunner(QObject *application) : QObject(application)
    {
        m_thread.setObjectName(QStringLiteral("sound"));
        m_thread.start();
    }
    ~SoundThreadRunner() override
    {
        m_thread.quit();
        m_thread.wait();
    }

    static inline QPointer<SoundThreadRunner> s_runner;
    QThread m_thread;
};

} // namespace

QAudioFormat soundFormat()
{
    QAudioFormat format;
    format.setSampleRate(kSoundSampleRate);
    format.setChannelCount(kSoundChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// On the sound thread: takes up the newest request, cuts what plays and
// hands the new sound, whole, to a stream of its own.
class SoundThread::Player : public QObject {
public:
    explicit Player(SoundThread &owner) : m_owner(owner), m_watch(this)
    {
        m_watch.setInterval(kWatchMs);
        connect(&m_watch, &QTimer::timeout, this, &Player::watch);
    }

    void serve()
    {
        std::optional<Request> request;
        {
            const std::lock_guard lock(m_owner.m_mutex);
            request.swap(m_owner.m_pending);
        }
        if (!request)
            return;
        m_watch.stop();
        // Stopping closes the sink's stream: what the server held is dropped
        // at once. Each sound has a sink of its own, so that one the server
        // ended (it stopped, or its device went) is never asked again.
        dropSink();
        if (!request->samples.empty())
            play(*request);
        m_owner.m_playing = m_sink != nullptr;
    }

private:
    void play(const Request &request)
    {
        m_sink = new QAudioSink(request.device, soundFormat(), this);
        m_sink->setBufferSize(kBytesPerSecond * kBufferMs / 1000);
        QIODevice *stream = m_sink->start();
        if (!stream)
            return unheard();
        QByteArray pcm(reinterpret_cast<const char *>(request.samples.data()),
                       qsizetype(request.samples.size() * sizeof(std::int16_t)));
        // A sound shorter than the buffer is followed by silence, or it
        // would never start.
        if (pcm.size() < m_sink->bufferSize())
            pcm.append(m_sink->bufferSize() - pcm.size(), '\0');
        // Once written the stream is left open: closing it would cut what
        // the device has yet to play. The server takes the whole sound at
        // once; a part of it would play cut short.
        if (stream->write(pcm) != pcm.size())
            return unheard();
        m_lengthUs = pcm.size() * 1000000 / kBytesPerSecond;
        m_played = -1;
        m_watch.start();
    }

    // Asks the sink how far its sound has played: it plays while its stream
    // is active and moves on. A stream the server ended stops with an
    // error; one whose server vanished may just stand still.
    void watch()
    {
        const qint64 played = m_sink->processedUSecs();
        if (played != m_played) {
            m_played = played;
            m_sinceMoved.start();
        }
        const QAudio::Error error = m_sink->error();
        const bool failed = error != QAudio::NoError && error != QAudio::UnderrunError;
        const bool playing = m_sink->state() == QAudio::ActiveState && !failed && played < m_lengthUs
                             && m_sinceMoved.elapsed() < kStandstillMs;
        if (!playing) {
            m_owner.m_playing = false;
            m_watch.stop();
        }
    }

    // The sound found no server: the sink is let go, and the window told.
    void unheard()
    {
        dropSink();
        m_owner.m_playing = false; // before the window hears of it
        QMetaObject::invokeMethod(&m_owner.m_windowSide, m_owner.m_unheard, Qt::QueuedConnection);
    }

    void dropSink()
    {
        if (!m_sink)
            return;
        m_sink->stop();
        m_sink->deleteLater();
        m_sink = nullptr;
    }

    SoundThread &m_owner;
    QAudioSink *m_sink = nullptr;
    QTimer m_watch;
    qint64 m_lengthUs = 0;  // of the sound the sink plays, its silence after it included
    qint64 m_played = -1;   // as the sink said last
    QElapsedTimer m_sinceMoved;
};

SoundThread::SoundThread(std::function<void()> unheard) : m_unheard(std::move(unheard)), m_player(new Player(*this))
{
    m_player->moveToThread(&SoundThreadRunner::thread());
}

SoundThread::~SoundThread()
{
    // The player, and the device's stream with it, go at once, on its thread.
    if (SoundThreadRunner::running())
        QMetaObject::invokeMethod(m_player, [player = m_player] { delete player; }, Qt::BlockingQueuedConnection);
    else
        delete m_player;
}

void SoundThread::play(const QAudioDevice &device, std::vector<std::int16_t> samples)
{
    ask({device, std::move(samples)});
}

void SoundThread::stop() { ask({}); }

bool SoundThread::isPlaying() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending ? !m_pending->samples.empty() : m_playing.load();
}

void SoundThread::ask(Request request)
{
    bool wasPending;
    {
        const std::lock_guard lock(m_mutex);
        wasPending = m_pending.has_value();
        m_pending = std::move(request);
        m_playing = !m_pending->samples.empty();
    }
    // One call on its way is enough: it takes up whatever is newest then.
    if (!wasPending)
        QMetaObject::invokeMethod(m_player, &Player::serve, Qt::QueuedConnection);
}
