#pragma once

#include <QString>

// liblouis is a module of its own (platform/core/LoadableModule.h), loaded at
// the first translation into braille: the braille commands are the only ones
// that need it, and a start-up maps none of it.
inline const QString kBrailleModuleFileName = QStringLiteral("kurvex-braille.so");

// The module's one entry point: `print` translated with the liblouis
// `tables` into `braille`, each character one cell of the tables' display.
// False when liblouis cannot translate (its tables are missing).
inline constexpr char kTranslateBrailleSymbol[] = "kurvexTranslateBraille";
using TranslateBraille = bool (*)(const QString *print, const char *tables, QString *braille);
