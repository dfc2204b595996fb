#include "sound/SoundThread.h"

#include "sound/core/CurveSound.h"

#include <QAudioSink>

namespace {

constexpr qsizetype kBytesPerSecond = kSoundSampleRate * kSoundChannels * qsizetype(sizeof(std::int16_t));

// The buffer asked of the sound server for each stream. PulseAudio grants
// the stream about three quarters of it and the device the rest, which is
// how long a sound may wait for the device where the server cannot rewind.
// The stream starts playing once its buffer is full; the whole sound is
// written at once beyond it, so the server holds it all from the start and
// nothing on this side can starve it.
constexpr int kBufferMs = 100;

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
    explicit Player(SoundThread &owner) : m_owner(owner) {}

    void serve()
    {
        std::optional<Request> request;
        {
            const std::lock_guard lock(m_owner.m_mutex);
            request.swap(m_owner.m_pending);
        }
        if (!request)
            return;
        if (m_sink)
            m_sink->stop(); // closes its stream: what the server held is dropped at once
        if (request->samples.empty())
            return;
        if (!m_sink || m_device != request->device) {
            if (m_sink)
                m_sink->deleteLater();
            m_device = request->device;
            m_sink = new QAudioSink(m_device, soundFormat(), this);
        }
        // Asked afresh for each stream: the sink remembers the size the
        // server granted the last one, a part of what was asked, so that
        // each stream would have less than the one before.
        m_sink->setBufferSize(kBytesPerSecond * kBufferMs / 1000);
        QIODevice *stream = m_sink->start();
        if (!stream)
            return;
        QByteArray pcm(reinterpret_cast<const char *>(request->samples.data()),
                       qsizetype(request->samples.size() * sizeof(std::int16_t)));
        // A sound shorter than the buffer is followed by silence, or it
        // would never start.
        if (pcm.size() < m_sink->bufferSize())
            pcm.append(m_sink->bufferSize() - pcm.size(), '\0');
        // Once written the stream is left open: closing it would cut what
        // the device has yet to play.
        stream->write(pcm);
    }

private:
    SoundThread &m_owner;
    QAudioDevice m_device;
    QAudioSink *m_sink = nullptr;
};

SoundThread::SoundThread() : m_player(new Player(*this))
{
    m_thread.setObjectName(QStringLiteral("sound"));
    m_player->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_player, &QObject::deleteLater);
    m_thread.start();
}

SoundThread::~SoundThread()
{
    // The player, and the device's stream with it, go with the thread.
    m_thread.quit();
    m_thread.wait();
}

void SoundThread::play(const QAudioDevice &device, std::vector<std::int16_t> samples)
{
    ask({device, std::move(samples)});
}

void SoundThread::stop() { ask({}); }

void SoundThread::ask(Request request)
{
    bool wasPending;
    {
        const std::lock_guard lock(m_mutex);
        wasPending = m_pending.has_value();
        m_pending = std::move(request);
    }
    // One call on its way is enough: it takes up whatever is newest then.
    if (!wasPending)
        QMetaObject::invokeMethod(m_player, &Player::serve, Qt::QueuedConnection);
}
