#include "sound/SoundOutput.h"

#include "sound/core/CurveSound.h"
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
    if (!m_thread)
        m_thread = std::make_unique<SoundThread>();
    m_thread->play(device, samples);
    m_sinceStart.start();
    m_lengthMs = qint64(samples.size()) * 1000 / (kSoundChannels * kSoundSampleRate);
    return true;
}

void AudioSinkOutput::stop()
{
    if (m_thread)
        m_thread->stop();
    m_lengthMs = 0;
}

bool AudioSinkOutput::isPlaying() const { return m_sinceStart.isValid() && m_sinceStart.elapsed() < m_lengthMs; }
