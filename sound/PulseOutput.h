#pragma once

#include "sound/SoundOutput.h"

#include <memory>

class SoundThread;

// The desktop's sound server, through PulseAudio's client library (which
// PipeWire's server answers too), fed by a thread of its own. It lives in the
// sound module, which the program loads at the first sound (SoundModule.h),
// so that a window that never plays one pays nothing for it. A sound server
// that went away and came back, however long after, or a device that
// changed, is found again at the next sound.
class PulseOutput : public SoundOutput {
public:
    PulseOutput();
    ~PulseOutput() override;

    // Takes every sound: whether a server answers is known only later, and
    // one that does not is reported through whenUnheard().
    bool start(const std::vector<std::int16_t> &samples) override;
    void stop() override;
    bool isPlaying() const override;

private:
    std::unique_ptr<SoundThread> m_thread; // made at the first sound
};
