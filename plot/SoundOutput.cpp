#include "plot/SoundOutput.h"

#include "plot/CurveSound.h"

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
    // Once it has handed over the last sample the sink falls idle and is left
    // so: stopping it then would cut off what the device has yet to play.
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->start(m_buffer.get());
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

bool AudioSinkOutput::isPlaying() const { return m_sink && m_sink->state() == QAudio::ActiveState; }
