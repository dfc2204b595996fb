#pragma once

#include "sound/SoundOutput.h"

#include <memory>

class SoundThread;

// The desktop's default sound device, through Qt Multimedia, fed by a
// thread of its own. It lives in the sound module, which the program loads
// at the first sound (SoundModule.h), so that a window that never plays one
// pays nothing for it, not even Qt Multimedia's libraries. A sound server
// that went away and came back, or a device that changed, is found again at
// the next sound.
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
