#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A braille ready file (BRF): contracted UEB in braille ASCII, as embosser
// programs and braille notetakers open it.

constexpr int kBrfCellsPerLine = 40;
constexpr int kBrfLinesPerPage = 25;

// The text, a print line at a time, each broken at its words into braille
// lines of at most 40 cells; 25 lines a page, CR LF after every line and a
// form feed between pages. An empty print line stays an empty line. Nothing
// when liblouis cannot translate.
std::optional<QByteArray> brailleReadyFile(const QString &text);

// Writes the text as a braille ready file, replacing the file at `path` only
// once the new one is complete. A failure comes back as its reason.
std::optional<QString> saveBrailleReadyFile(const QString &text, const QString &path);

// Why a translation into braille failed.
inline const QString kNoBrailleTables =
    QStringLiteral("The braille tables of liblouis could not be read (Debian's liblouis-data package).");
