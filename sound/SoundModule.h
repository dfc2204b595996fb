#pragma once

#include "sound/SoundOutput.h"

#include <QString>

#include <memory>

// The desktop's sound server (PulseOutput.h) is a module of its own
// (platform/core/LoadableModule.h), loaded at the first sound: the sound server's
// client library, and the thread and connection it makes, are nothing a
// start-up or a plot needs.
inline const QString kSoundModuleFileName = QStringLiteral("kurvex-sound.so");

// The module's one entry point: a new output on the desktop's default sound
// device, which the caller owns.
inline constexpr char kMakeSoundOutputSymbol[] = "kurvexMakeSoundOutput";
using MakeSoundOutput = SoundOutput *(*)();

// Loads the sound module from `folder`, once for the program's life, and
// makes the desktop's sound device from it. Nothing when the module cannot
// be loaded, and `failure` then says why.
std::unique_ptr<SoundOutput> loadSoundOutput(const QString &folder, QString &failure);
