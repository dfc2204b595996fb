#pragma once

#include "platform/core/Version.h"

#include <QString>

// "Version 4.0.0": the build's major, minor and revision numbers.
inline QString versionLine()
{
    return QStringLiteral("Version %1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}
