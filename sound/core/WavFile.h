#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// WAV files of 16-bit PCM samples, the channels of each frame interleaved.

// The whole file: the RIFF header and then the samples, lowest byte first.
QByteArray wavFileBytes(const std::vector<std::int16_t> &samples, int channels, int sampleRate);

// Writes the file at `path` in one step: an earlier file there is replaced
// only once the new one is complete. Gives why it could not, if it could not.
std::optional<QString> writeWavFile(const QString &path, const std::vector<std::int16_t> &samples, int channels,
                                    int sampleRate);
