#pragma once

#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct pa_mainloop;

// A thread that hands sounds to the sound server, PulseAudio's or one that
// speaks its protocol (PipeWire's): each sound, whole, in place of the last
// on the thread's one stream, which the server then plays with no help from
// this side, so that a
// window busy for a while (a dialog opening, a screen reader's questions, a
// long repaint) never cuts a sound that has started. The window's thread
// never waits on the server; it only says what to play next. The newest word
// counts, and words that came before it and were not yet taken up are
// dropped, so that no queue builds up.
//
// The connection to the server and the stream are this thread's own. One
// that the server ended (it stopped, or was restarted, or the stream's
// device went) is let go, and the next sound opens a new one to the server
// then running, however long it was away.
class SoundThread {
public:
    // `unheard` is called on the thread that makes this one whenever a sound
    // could not be handed to the server: none answered.
    explicit SoundThread(std::function<void()> unheard);
    ~SoundThread();

    // Plays 16-bit samples, left and right interleaved, at the curve sound's
    // rate, from the first sample, in place of whatever plays.
    void play(std::vector<std::int16_t> samples);
    // Silences the sound at once.
    void stop();
    // Whether a sound was asked for and has not had its time yet, nor been
    // silenced, nor lost with the server.
    bool isPlaying() const;

private:
    class Player;
    void ask(std::vector<std::int16_t> samples);
    void run();
    void reportUnheard();

    mutable std::mutex m_mutex;
    // What the window's thread asked for last and the sound thread has not
    // yet taken up: a sound, or no samples for silence.
    std::optional<std::vector<std::int16_t>> m_pending; // guarded by m_mutex
    bool m_ending = false;                              // guarded by m_mutex
    // Until when the sound asked for last plays, on the steady clock in
    // nanoseconds; 0 once silenced or lost. Timed rather than told by the
    // server, whose word that a sound ended can cross the next sound.
    std::atomic<std::int64_t> m_playingUntil = 0;
    std::function<void()> m_unheard;
    QObject m_windowSide; // where `unheard` is called, on the maker's thread
    pa_mainloop *m_loop;  // the sound thread's, woken by each request
    std::thread m_thread;
};
