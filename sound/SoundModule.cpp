/*
 * Turns the module's entry point into an owned sound output, or returns null with the reason left
 * in failure by moduleFunction().
 */
#include "sound/SoundModule.h"

#include "platform/core/LoadableModule.h"

std::unique_ptr<SoundOutput> loadSoundOutput(const QString &folder, QString &failure)
{
    const auto make =
        reinterpret_cast<MakeSoundOutput>(moduleFunction(folder, kSoundModuleFileName, kMakeSoundOutputSymbol, failure));
    if (!make)
        return nullptr;
    return std::unique_ptr<SoundOutput>(make());
}
