#pragma once

// A sound device for tests of the plot window's sounds: it plays nothing and
// notes what it was asked.

#include "sound/SoundOutput.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <vector>

using Samples = std::vector<std::int16_t>;

// What the window asked of its sound device.
struct SoundLog {
    QList<Samples> started;
    int stops = 0; // of a sound that was playing
    bool playing = false;
    // The sound server goes away in the middle of the sound.
    std::function<void()> loseSound;
};

// A sound device that plays nothing and keeps a log; or, without a device,
// one that cannot start.
class RecordingOutput : public SoundOutput {
public:
    RecordingOutput(SoundLog &log, bool device) : m_log(log), m_device(device)
    {
        m_log.loseSound = [this] {
            m_log.playing = false;
            reportUnheard();
        };
    }
    ~RecordingOutput() override { stop(); }

    bool start(const Samples &samples) override
    {
        stop();
        if (!m_device)
            return false;
        m_log.started.append(samples);
        m_log.playing = true;
        return true;
    }
    void stop() override
    {
        m_log.stops += m_log.playing;
        m_log.playing = false;
    }
    bool isPlaying() const override { return m_log.playing; }

private:
    SoundLog &m_log;
    bool m_device;
};
