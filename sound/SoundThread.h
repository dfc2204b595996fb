#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QThread>

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

// The sounds' format: 16-bit samples, left and right, at the curve sound's rate.
QAudioFormat soundFormat();

// A thread of its own that hands sounds to the sound device: each sound,
// whole, to a stream of its own on the sound server, which then plays it
// with no help from this side, so that a window busy for a while (a dialog
// opening, a screen reader's questions, a long repaint) never cuts a sound
// that has started. The window's thread never waits on the server; it only
// says what to play next. The newest word counts, and words that came before
// it and were not yet taken up are dropped, so that no queue builds up.
class SoundThread {
public:
    SoundThread();
    ~SoundThread();

    // Plays 16-bit samples, left and right interleaved, at the curve sound's
    // rate on the device, from the first sample, in place of whatever plays.
    void play(const QAudioDevice &device, std::vector<std::int16_t> samples);
    // Silences the device at once.
    void stop();

private:
    // What the window's thread asked for last and the sound thread has not
    // yet taken up: a sound, or no samples for silence.
    struct Request {
        QAudioDevice device;
        std::vector<std::int16_t> samples;
    };
    class Player;
    void ask(Request request);

    std::mutex m_mutex;
    std::optional<Request> m_pending; // guarded by m_mutex
    QThread m_thread;
    Player *m_player; // lives on m_thread
};
