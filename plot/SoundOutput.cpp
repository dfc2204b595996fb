#include "plot/SoundOutput.h"

#include "plot/core/CurveSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

AudioSinkOutput::AudioSinkOutput() = default;

AudioSinkOutput::~AudioSinkOutput() { stop(); }

bool AudioSinkOutput::start(const std::vector<std::int16_t> &samples)
{
    stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(kSoundSampleRate);
    format.setChannelCount(kSoundChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (device.isNull() || !device.isFormatSupported(format))
        return false;

    // The sink pulls the samples, in the machine's own byte order, from a buffer.
    m_pcm = QByteArray(reinterpret_cast<const char *>(samples.data()),
                       qsizetype(samples.size() * sizeof(std::int16_t)));
    m_buffer = std::make_unique<QBuffer>(&m_pcm);
    m_buffer->open(QIODevice::ReadOnly);
    // Half a second queued on the device rides out a busy moment of the
    // window. Once the sink has handed over the last sample it falls idle and
    // is left so: stopping it then would cut off what the device has yet to play.
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(kSoundSampleRate * kSoundChannels * qsizetype(sizeof(std::int16_t)) / 2);
    m_sink->start(m_buffer.get());
    m_sinceStart.start();
    m_lengthMs = qint64(samples.size()) * 1000 / (kSoundChannels * kSoundSampleRate);
    if (m_sink->error() != QAudio::NoError) {
        stop();
        return false;
    }
    return true;
}

void AudioSinkOutput::stop()
{
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_buffer.reset();
    m_pcm.clear();
}

bool AudioSinkOutput::isPlaying() const
{
    // The sink falls idle while the device still plays what it was given.
    return m_sink && m_sink->state() != QAudio::StoppedState && m_sinceStart.elapsed() < m_lengthMs;
}
