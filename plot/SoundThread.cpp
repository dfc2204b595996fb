#include "plot/SoundThread.h"

#include "plot/core/CurveSound.h"

#include <QAudioSink>
#include <QTimer>

#include <algorithm>

namespace {

constexpr qsizetype kBytesPerSecond = kSoundSampleRate * kSoundChannels * qsizetype(sizeof(std::int16_t));

// What the device holds ahead of what it plays: as long as the sound thread
// may go unserved on a busy machine, with room to spare. It delays nothing:
// each sound has a stream of its own, filled at once and played as soon as
// it is full, and cut at once by closing it.
constexpr int kBufferMs = 200;
// How often the thread tops the buffer up.
constexpr int kTopUpMs = 20;

} // namespace

QAudioFormat soundFormat()
{
    QAudioFormat format;
    format.setSampleRate(kSoundSampleRate);
    format.setChannelCount(kSoundChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

// On the sound thread: takes up the newest request and keeps the device's
// buffer topped up from a timer of the thread.
class SoundThread::Feeder : public QObject {
public:
    explicit Feeder(SoundThread &owner) : m_owner(owner), m_topUp(new QTimer(this))
    {
        m_topUp->setInterval(kTopUpMs);
        m_topUp->setTimerType(Qt::PreciseTimer);
        connect(m_topUp, &QTimer::timeout, this, &Feeder::topUp);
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
        m_topUp->stop();
        if (m_sink)
            m_sink->stop(); // closes its stream: what it held is dropped at once
        if (request->samples.empty())
            return;
        if (!m_sink || m_device != request->device) {
            if (m_sink)
                m_sink->deleteLater();
            m_device = request->device;
            m_sink = new QAudioSink(m_device, soundFormat(), this);
        }
        m_pcm = QByteArray(reinterpret_cast<const char *>(request->samples.data()),
                           qsizetype(request->samples.size() * sizeof(std::int16_t)));
        m_written = 0;
        // Asked afresh for each stream: the sink remembers the size the
        // server granted the last one, a part of what was asked, so that
        // each stream would have less than the one before.
        m_sink->setBufferSize(kBytesPerSecond * kBufferMs / 1000);
        m_stream = m_sink->start();
        if (!m_stream)
            return;
        // The stream starts playing once its buffer is full: a sound shorter
        // than that is followed by silence.
        if (m_pcm.size() < m_sink->bufferSize())
            m_pcm.append(m_sink->bufferSize() - m_pcm.size(), '\0');
        topUp();
        if (m_written < m_pcm.size())
            m_topUp->start();
    }

private:
    void topUp()
    {
        const qsizetype room = std::min(m_sink->bytesFree(), m_pcm.size() - m_written);
        if (room > 0)
            m_written += std::max<qint64>(m_stream->write(m_pcm.constData() + m_written, room), 0);
        // Once all is written the stream is left open: closing it would cut
        // what the device has yet to play.
        if (m_written == m_pcm.size())
            m_topUp->stop();
    }

    SoundThread &m_owner;
    QTimer *m_topUp;
    QAudioDevice m_device;
    QAudioSink *m_sink = nullptr;
    QIODevice *m_stream = nullptr;
    QByteArray m_pcm;
    qsizetype m_written = 0;
};

SoundThread::SoundThread() : m_feeder(new Feeder(*this))
{
    m_thread.setObjectName(QStringLiteral("sound"));
    m_feeder->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_feeder, &QObject::deleteLater);
    m_thread.start();
}

SoundThread::~SoundThread()
{
    // The feeder, and the device's stream with it, go with the thread.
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
        QMetaObject::invokeMethod(m_feeder, &Feeder::serve, Qt::QueuedConnection);
}
