#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QObject>

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// The sounds' format: 16-bit samples, left and right, at the curve sound's rate.
QAudioFormat soundFormat();

// A thread that hands sounds to the sound device: each sound,
// whole, to a stream of its own on the sound server, which then plays it
// with no help from this side, so that a window busy for a while (a dialog
// opening, a screen reader's questions, a long repaint) never cuts a sound
// that has started. The window's thread never waits on the server; it only
// says what to play next. The newest word counts, and words that came before
// it and were not yet taken up are dropped, so that no queue builds up.
//
// A stream the server ended (the server stopped, or its device went) is let
// go, and the next sound opens a new one, on the server then running.
class SoundThread {
public:
    // `unheard` is called on the thread that makes this one whenever a sound
    // could not be handed to the server: none answered.
    explicit SoundThread(std::function<void()> unheard);
    ~SoundThread();

    // Plays 16-bit samples, left and right interleaved, at the curve sound's
    // rate on the device, from the first sample, in place of whatever plays.
    void play(const QAudioDevice &device, std::vector<std::int16_t> samples);
    // Silences the device at once.
    void stop();
    // Whether a sound is on its way to the device or the device still plays
    // it, as the device's stream last said.
    bool isPlaying() const;

private:
    // What the window's thread asked for last and the sound thread has not
    // yet taken up: a sound, or no samples for silence.
    struct Request {
        QAudioDevice device;
        std::vector<std::int16_t> samples;
    };
    class Player;
    void ask(Request request);

    mutable std::mutex m_mutex;
    std::optional<Request> m_pending; // guarded by m_mutex
    // The stream is playing: set by the player as its stream says, and when
    // a request is made.
    std::atomic<bool> m_playing = false;
    std::function<void()> m_unheard;
    QObject m_windowSide; // where `unheard` is called, on the maker's thread
    Player *m_player; // lives on the sound thread
};
