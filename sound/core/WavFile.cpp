/*
 * Lays 16-bit samples out as a WAV file in memory, then passes the finished bytes to replaceFile.
 * The header is appended field by field through two little-endian helpers, and the samples follow
 * in one bulk conversion. No state is kept between calls.
 */
#include "sound/core/WavFile.h"

#include "platform/core/FileReplacement.h"

#include <QtEndian>

namespace {

constexpr int kHeaderSize = 44;
constexpr int kBytesPerSample = 2;

void append32(QByteArray &bytes, std::uint32_t value)
{
    // Once converted, the integer's bytes lie lowest first in memory on any host, so they can be
    // appended raw.
    const std::uint32_t little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

void append16(QByteArray &bytes, std::uint16_t value)
{
    const std::uint16_t little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char *>(&little), sizeof little);
}

} // namespace

QByteArray wavFileBytes(const std::vector<std::int16_t> &samples, int channels, int sampleRate)
{
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    QByteArray bytes;
    bytes.reserve(kHeaderSize + qsizetype(dataSize));
    bytes.append("RIFF");
    // Leaves out the 8 bytes of "RIFF" and this size itself: 100 samples make 200 data bytes, so
    // 236 here.
    append32(bytes, kHeaderSize - 8 + dataSize);
    bytes.append("WAVE");
    bytes.append("fmt ");
    append32(bytes, 16); // the size of the format chunk that follows
    append16(bytes, 1);  // PCM
    append16(bytes, std::uint16_t(channels));
    append32(bytes, std::uint32_t(sampleRate));
    append32(bytes, std::uint32_t(sampleRate * channels * kBytesPerSample)); // bytes per second
    append16(bytes, std::uint16_t(channels * kBytesPerSample));               // bytes per frame
    append16(bytes, 8 * kBytesPerSample);                                     // bits per sample
    bytes.append("data");
    append32(bytes, dataSize);
    // The samples are written straight into the buffer, so it must reach full size first; the
    // fields above must total exactly kHeaderSize.
    bytes.resize(kHeaderSize + qsizetype(dataSize));
    qToLittleEndian<std::int16_t>(samples.data(), qsizetype(samples.size()), bytes.data() + kHeaderSize);
    return bytes;
}

std::optional<QString> writeWavFile(const QString &path, const std::vector<std::int16_t> &samples, int channels,
                                    int sampleRate)
{
    if (const std::error_code error = replaceFile(path, wavFileBytes(samples, channels, sampleRate)))
        return systemErrorText(error);
    return std::nullopt;
}
