/*
 * Checks the default device before each sound, then passes the samples to one lasting SoundThread.
 */
#include "sound/SoundOutput.h"

#include "sound/SoundThread.h"

#include <QMediaDevices>

AudioSinkOutput::AudioSinkOutput() = default;

AudioSinkOutput::~AudioSinkOutput() = default;

bool AudioSinkOutput::start(const std::vector<std::int16_t> &samples)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || !device.isFormatSupported(soundFormat())) {
        stop();
        return false;
    }
    // The callback keeps a pointer to this object, which owns the thread and so has to outlive it.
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

// Before the first playable sound there is no thread, and the answer is false.
bool AudioSinkOutput::isPlaying() const { return m_thread && m_thread->isPlaying(); }
