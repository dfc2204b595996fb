#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class PlotPicture;
class QPaintDevice;
class QRectF;

// Taking a picture of the plot away: into a file or onto paper. A failure
// comes back as its reason, for the window to show; nothing here shows it.

// Writes the picture in the kind its file name's ending asks for: ".png" an
// image of `pixelScale` pixels to a window pixel, ".pdf" one page of vector
// drawing the size of the picture, tagged as a figure whose alternate text
// is the picture's description (TaggedPdf.h), ".svg" a vector drawing. A file already
// there is replaced only once the new one is complete.
std::optional<QString> savePlotPicture(const PlotPicture &picture, const QString &path, double pixelScale);

// The types "Save Plot As..." offers, for the save dialog's filters: the
// endings savePlotPicture knows, and a PDF of the picture in black and white.
QStringList plotPictureNameFilters();
inline const QString kBlackAndWhitePdfFilter = QStringLiteral("PDF, black and white (*.pdf)");

// Paints the picture into `target` on a device just set up (a printer's
// page); `failure` comes back when the device cannot be painted.
std::optional<QString> paintPlotPicture(QPaintDevice &device, const PlotPicture &picture, const QRectF &target,
                                        const QString &failure);

// A PDF document printed into memory, tagged as a saved one is, written at
// `path`; the file already there is replaced only once the new one is
// complete. `description` is the figure's alternate text.
std::optional<QString> keepPrintedPdf(const QString &path, const QByteArray &printed, const QString &description);
