/*
 * Plays samples on the default audio device through a SoundThread made at the first playable sound
 * and kept for later ones. The device is looked up again at each start.
 */
#include "sound/AudioSinkOutput.h"

#include "sound/SoundModule.h"
#include "sound/SoundThread.h"

#include <QMediaDevices>

#include <type_traits>

AudioSinkOutput::AudioSinkOutput() = default;

AudioSinkOutput::~AudioSinkOutput() = default;

bool AudioSinkOutput::start(const std::vector<std::int16_t> &samples)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(soundFormat())) {
        // Silences the earlier sound too, so a false answer never leaves it playing.
        stop();
        return false;
    }
    if (!m_thread)
        m_thread = std::make_unique<SoundThread>([this] { reportUnheard(); });
    m_thread->play(device, samples);
    return true;
}

void AudioSinkOutput::stop()
{
    if (m_thread)
        m_thread->stop();
}

bool AudioSinkOutput::isPlaying() const { return m_thread && m_thread->isPlaying(); }

// The module's entry point (kMakeSoundOutputSymbol), looked up by name
// once the program has loaded the module.
extern "C" Q_DECL_EXPORT SoundOutput *kurvexMakeSoundOutput() { return new AudioSinkOutput; }
// The lookup by name cannot check the function's type, so the compiler does it here.
static_assert(std::is_same_v<decltype(&kurvexMakeSoundOutput), MakeSoundOutput>);
