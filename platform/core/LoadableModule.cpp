#include "platform/core/LoadableModule.h"

#include <QDir>
#include <QLibrary>

QFunctionPointer moduleFunction(const QString &folder, const QString &fileName, const char *symbol,
                                QString &failure)
{
    // The library stays loaded when `module` goes: what it made runs its
    // code until the program ends.
    QLibrary module(QDir(folder).filePath(fileName));
    const QFunctionPointer function = module.resolve(symbol);
    if (!function)
        failure = module.errorString();
    return function;
}
