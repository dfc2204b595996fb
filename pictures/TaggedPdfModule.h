#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Tagged PDF (pictures/core/TaggedPdf.h) is a module of its own
// (platform/core/LoadableModule.h), loaded at the first PDF document written:
// qpdf brings a dozen libraries with it that a start-up or a plot never needs.
inline const QString kTaggedPdfModuleFileName = QStringLiteral("kurvex-taggedpdf.so");

// tagPagesAsFigures, through the module beside the executable. When there is
// no document, `failure` says why, for the window to show: the module could
// not be loaded, or the document not read.
std::optional<QByteArray> tagPdfPagesAsFigures(const QByteArray &pdf, const QString &alternateText,
                                               QString &failure);
