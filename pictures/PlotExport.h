#pragma once

#include <QString>

#include <optional>

class PlotPicture;
class QPrinter;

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

// Prints the picture on one page, as large as fits and centred. Printed to a
// file, the document is tagged as a saved one is, and the file already there
// is replaced only once the new one is complete.
std::optional<QString> printPlotPicture(const PlotPicture &picture, QPrinter &printer);
