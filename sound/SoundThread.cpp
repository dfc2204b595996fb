#include "sound/SoundThread.h"

#include "sound/core/CurveSound.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>

#include <chrono>

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBytesPerFrame = kSoundChannels * sizeof(std::int16_t);

// How far ahead of the ear the server may keep the stream's buffer. The
// server plays a new sound only after what it has already handed the device
// (with no rewinding, as on a null sink or some Bluetooth devices), so this is
// also about how long a sound waits for the device: the trace's tone must
// follow its key within a few hundredths of a second.
constexpr std::uint32_t kLatencyMs = 10;

// The sound thread is woken for each sound, and a busy machine can keep a
// woken thread of ordinary priority waiting for tens of milliseconds. So it
// asks for real-time scheduling, below the server's own threads (PulseAudio
// takes 5), where it may (as root, or with a real-time limit); failing that,
// a higher priority among ordinary threads, where it may; failing both, it
// runs as it is. It sleeps in the server's poll between sounds, so it never
// holds a core.
constexpr int kRealTimePriority = 3;
constexpr int kNiceness = -11;

void raisePriority()
{
    sched_param realTime{};
    realTime.sched_priority = kRealTimePriority;
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime) == 0)
        return;
    setpriority(PRIO_PROCESS, id_t(gettid()), kNiceness);
}

std::int64_t nanosecondsNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// On the sound thread: takes up the newest request, cuts what plays and
// hands the new sound, whole, to the stream, connecting to the server and
// opening the stream first when there is none.
class SoundThread::Player {
public:
    Player(SoundThread &owner, pa_mainloop_api *api) : m_owner(owner), m_api(api) {}
    ~Player()
    {
        dropStream();
        dropContext();
    }

    void take(std::vector<std::int16_t> samples)
    {
        m_waiting = std::move(samples);
        if (m_waiting.empty()) {
            // What the server held is dropped at once.
            if (m_stream && pa_stream_get_state(m_stream) == PA_STREAM_READY)
                pa_operation_unref(pa_stream_flush(m_stream, nullptr, nullptr));
            return;
        }
        if (!m_context)
            connect();
        else if (pa_context_get_state(m_context) != PA_CONTEXT_READY)
            return; // the connection is on its way, and opens the stream once ready
        else if (!m_stream)
            open();
        else if (pa_stream_get_state(m_stream) == PA_STREAM_READY)
            write();
        // Otherwise the stream is opening, and takes the sound once open.
    }

private:
    void connect()
    {
        m_context = pa_context_new(m_api, "Kurvex");
        pa_context_set_state_callback(m_context, &Player::contextChanged, this);
        // The session starts its sound server; the program never starts one.
        // A connection refused at once has been reported by contextChanged(),
        // which let it go.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && m_context)
            unheard();
    }

    static void contextChanged(pa_context *context, void *player)
    {
        auto &self = *static_cast<Player *>(player);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            if (!self.m_waiting.empty())
                self.open();
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            // A sound the server cut as it went is not reported: it was
            // heard in part. One still waiting to be handed over was not.
            if (!self.m_waiting.empty())
                self.unheard();
            else
                self.lost();
            break;
        default:
            break;
        }
    }

    void open()
    {
        const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(kSoundSampleRate), std::uint8_t(kSoundChannels)};
        m_stream = pa_stream_new(m_context, "Kurvex", &format, nullptr);
        if (!m_stream)
            return unheard();
        pa_stream_set_state_callback(m_stream, &Player::streamChanged, this);
        // The whole sound is written at once, beyond the small buffer the
        // latency asks for; the server holds up to 4 MiB for a stream,
        // more than the longest sound (the curve's four seconds, 0.7 MB).
        pa_buffer_attr buffer;
        buffer.maxlength = std::uint32_t(-1);
        buffer.tlength = std::uint32_t(pa_usec_to_bytes(kLatencyMs * PA_USEC_PER_MSEC, &format));
        buffer.prebuf = std::uint32_t(-1);
        buffer.minreq = std::uint32_t(-1);
        buffer.fragsize = std::uint32_t(-1);
        if (pa_stream_connect_playback(m_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) < 0
            && m_stream)
            unheard();
    }

    static void streamChanged(pa_stream *stream, void *player)
    {
        auto &self = *static_cast<Player *>(player);
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            if (!self.m_waiting.empty())
                self.write();
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            // No sink to play on, or the server ended the stream.
            if (!self.m_waiting.empty())
                self.unheard();
            else
                self.lost();
            break;
        default:
            break;
        }
    }

    void write()
    {
        const std::vector<std::int16_t> samples = std::move(m_waiting);
        m_waiting.clear();
        const std::size_t bytes = samples.size() * sizeof(std::int16_t) / kBytesPerFrame * kBytesPerFrame;
        // What plays is dropped and the new sound written in its place, in
        // one message to the server, which never answers it: the sound waits
        // for no one. The server copies the samples before the call returns.
        pa_operation_unref(pa_stream_flush(m_stream, nullptr, nullptr));
        if (pa_stream_write(m_stream, samples.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return unheard();
        // A sound shorter than the stream's start-up buffer would otherwise
        // wait for more.
        if (const pa_buffer_attr *granted = pa_stream_get_buffer_attr(m_stream); granted && bytes < granted->prebuf)
            pa_operation_unref(pa_stream_trigger(m_stream, nullptr, nullptr));
    }

    // The sound could not be handed to the server: the connection (or the
    // stream) is let go, so that the next sound starts afresh, and the
    // window is told.
    void unheard()
    {
        m_waiting.clear();
        lost();
        m_owner.reportUnheard();
    }

    // The server ended the stream or the connection: both are let go.
    void lost()
    {
        dropStream();
        if (m_context && !PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
            dropContext();
        m_owner.m_playingUntil = 0;
    }

    // Called from the stream's and the connection's own callbacks too: the
    // library holds them until the callback returns.
    void dropStream()
    {
        if (!m_stream)
            return;
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
            pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        m_stream = nullptr;
    }

    void dropContext()
    {
        if (!m_context)
            return;
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    SoundThread &m_owner;
    pa_mainloop_api *m_api;
    pa_context *m_context = nullptr;
    pa_stream *m_stream = nullptr;
    // The sound taken up and not yet written to the stream, which waits for
    // the connection or the stream to open.
    std::vector<std::int16_t> m_waiting;
};

SoundThread::SoundThread(std::function<void()> unheard)
    : m_unheard(std::move(unheard)), m_loop(pa_mainloop_new()), m_thread([this] { run(); })
{
}

SoundThread::~SoundThread()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    pa_mainloop_wakeup(m_loop);
    m_thread.join();
    pa_mainloop_free(m_loop);
}

void SoundThread::play(std::vector<std::int16_t> samples) { ask(std::move(samples)); }

void SoundThread::stop() { ask({}); }

bool SoundThread::isPlaying() const { return nanosecondsNow() < m_playingUntil; }

void SoundThread::ask(std::vector<std::int16_t> samples)
{
    {
        const std::lock_guard lock(m_mutex);
        const auto frames = std::int64_t(samples.size()) / kSoundChannels;
        m_playingUntil = samples.empty() ? 0 : nanosecondsNow() + frames * 1'000'000'000 / kSoundSampleRate;
        m_pending = std::move(samples);
    }
    pa_mainloop_wakeup(m_loop);
}

void SoundThread::run()
{
    pthread_setname_np(pthread_self(), "sound");
    raisePriority();
    Player player(*this, pa_mainloop_get_api(m_loop));
    for (;;) {
        std::optional<std::vector<std::int16_t>> request;
        {
            const std::lock_guard lock(m_mutex);
            if (m_ending)
                return;
            request.swap(m_pending);
        }
        if (request)
            player.take(std::move(*request));
        // Sleeps until the server says something or a request wakes it.
        if (pa_mainloop_iterate(m_loop, 1, nullptr) < 0)
            return;
    }
}

void SoundThread::reportUnheard()
{
    m_playingUntil = 0; // before the window hears of it
    QMetaObject::invokeMethod(&m_windowSide, m_unheard, Qt::QueuedConnection);
}
