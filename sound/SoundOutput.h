#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Where the curve's sound is played: 16-bit samples, left and right
// interleaved, at the curve sound's rate. The desktop's own device is in the
// sound module (SoundModule.h); tests put a recording one in.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Starts playing from the first sample, in place of whatever was
    // playing. False when there is no sound device to play on.
    virtual bool start(const std::vector<std::int16_t> &samples) = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    // Called on the window's thread when a sound that start() took could
    // not be played after all: no sound server answered (it was stopped, or
    // is starting again). The next start() tries afresh.
    void whenUnheard(std::function<void()> report) { m_unheard = std::move(report); }

protected:
    void reportUnheard() const
    {
        if (m_unheard)
            m_unheard();
    }

private:
    std::function<void()> m_unheard;
};
