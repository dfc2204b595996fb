#pragma once

#include "pictures/core/TactileLayout.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class QIODevice;
struct PlottedCurve;

// The tactile picture of the plot as files for swell paper and embossers:
// everything in black, braille as round dots rather than a font, each
// label's braille also kept as Unicode braille text for software to read
// back, and small grey print under each label for a sighted teacher (grey
// swells little on swell paper). A failure comes back as its reason.

// An SVG drawing of the layout's pages, one under the other, in
// millimetres. Its <title> names what is plotted and its <desc> holds the
// plot's description; each braille label is a group whose <title> is its
// Unicode braille and whose <desc> is its print.
QByteArray tactileSvg(const TactileLayout &layout, const QString &title, const QString &description);

// A PDF document of the layout, one page of paper to a page.
std::optional<QString> writeTactilePdf(const TactileLayout &layout, const QString &title, QIODevice &file);

// The types "Save Tactile Picture..." offers, A4 first.
QStringList tactilePictureNameFilters();
// The paper a type of that list asks for.
Paper paperOfFilter(const QString &nameFilter);

// Writes the picture as its file name's ending asks (".svg", or ".pdf" tagged
// with the description as its figures' alternate text, TaggedPdf.h),
// replacing a file already there only once the new one is complete.
std::optional<QString> saveTactilePicture(std::span<const PlottedCurve> curves, const QString &description,
                                          Paper paper, const QString &path);
