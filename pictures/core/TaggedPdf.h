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
