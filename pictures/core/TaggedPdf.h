#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Qt writes PDF documents without the structure screen readers follow: a
// document of untagged drawing reads as nothing, or as loose words. This adds
// it, with qpdf, to a document Qt wrote: the document is marked as tagged,
// in British English, and each page's drawing is one Figure in the structure
// tree whose alternate text is `alternateText` (the plot's description). The
// text drawn on the pages (the legend, the numbers) stays real text inside
// it. Nothing when the document cannot be read.
std::optional<QByteArray> tagPagesAsFigures(const QByteArray &pdf, const QString &alternateText);

// The function above is built into a module of its own, with qpdf and the
// libraries qpdf brings, which the program loads at the first PDF document
// it writes (pictures/TaggedPdfModule.h). This is the module's entry point:
// true, with `tagged` set, where tagPagesAsFigures gives a document.
inline constexpr char kTagPagesAsFiguresSymbol[] = "kurvexTagPagesAsFigures";
using TagPagesAsFigures = bool (*)(const QByteArray *pdf, const QString *alternateText, QByteArray *tagged);
