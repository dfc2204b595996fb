#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class SoundThread;

// Where the curve's sound is played: 16-bit samples, left and right
// interleaved, at the curve sound's rate. Tests put a recording one in.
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

// The desktop's default sound device, through Qt Multimedia, fed by a
// thread of its own. Nothing of it is touched before the first sound, so a
// window that never plays one pays nothing for it. A sound server that went
// away and came back, or a device that changed, is found again at the next
// sound.
class AudioSinkOutput : public SoundOutput {
public:
    AudioSinkOutput();
    ~AudioSinkOutput() override;

    bool start(const std::vector<std::int16_t> &samples) override;
    void stop() override;
    bool isPlaying() const override;

private:
    std::unique_ptr<SoundThread> m_thread; // made at the first sound
};
