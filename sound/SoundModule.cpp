#include "sound/SoundModule.h"

#include <QDir>
#include <QLibrary>

std::unique_ptr<SoundOutput> loadSoundOutput(const QString &folder, QString &failure)
{
    // The library stays loaded when `module` goes: the outputs it made run
    // its code until the program ends.
    QLibrary module(QDir(folder).filePath(kSoundModuleFileName));
    const auto make = reinterpret_cast<MakeSoundOutput>(module.resolve(kMakeSoundOutputSymbol));
    if (!make) {
        failure = module.errorString();
        return nullptr;
    }
    return std::unique_ptr<SoundOutput>(make());
}
