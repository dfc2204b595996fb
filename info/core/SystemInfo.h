#pragma once

#include "platform/core/Registry.h"

#include <QString>

#include <optional>

class Desktop;

// Reads one value from the registry: a string value gives its text up to its
// first zero byte; a 32-bit value gives a number spelt from its bytes before
// the first zero byte; a value of any other type counts as found, with an
// empty text.
// Nothing when the key cannot be opened or the value cannot be read.
std::optional<QString> GetKeyValue(Registry &registry, RegistryRoot root, const QString &keyPath,
                                   const QString &valueName);

// Starts the system information tool the registry names, or tells the user
// it is unavailable.
void StartSysInfo(Registry &registry, Desktop &desktop);
