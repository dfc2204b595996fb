#pragma once

#include "sound/SoundOutput.h"

#include <QString>

#include <memory>

// The desktop's sound device (AudioSinkOutput.h) is built as a module of its
// own, because Qt Multimedia brings a dozen libraries with it, the network
// ones among them, that a start-up or a plot never needs. The program loads
// it at its first sound from beside its executable: the build folder, or
// /usr/lib/kurvex/ once installed.
inline const QString kSoundModuleFileName = QStringLiteral("kurvex-sound.so");

// The module's one entry point: a new output on the desktop's default sound
// device, which the caller owns.
inline constexpr char kMakeSoundOutputSymbol[] = "kurvexMakeSoundOutput";
using MakeSoundOutput = SoundOutput *(*)();

// Loads the sound module from `folder`, once for the program's life, and
// makes the desktop's sound device from it. Nothing when the module cannot
// be loaded, and `failure` then says why.
std::unique_ptr<SoundOutput> loadSoundOutput(const QString &folder, QString &failure);
