/*
 * Writes a PlotPicture to a PNG, PDF or SVG file, or to a printer. Saving picks a writer by the
 * path's ending and sends its output through one QSaveFile, which is committed only when the
 * writer succeeds. PDF, SVG and printing share paintOnto and differ in how they set up the device
 * and target rectangle. Every function that can fail returns an error text, and an empty optional
 * means success.
 */
#include "plot/PlotExport.h"

#include "plot/PlotPicture.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace {

// 72 points to 96 pixels is 0.75, so a picture 400 pixels wide becomes 300 points wide.
constexpr double kPointsPerWindowPixel = 72 / kWindowPixelsPerInch;

// Paints the picture into `target` on a device that has just been set up.
std::optional<QString> paintOnto(QPaintDevice &device, const PlotPicture &picture, const QRectF &target,
                                 const QString &failure)
{
    QPainter painter;
    if (!painter.begin(&device))
        return failure;
    picture.paint(painter, target);
    // Ended explicitly because finishing the output can fail too, and the painter's destructor
    // would not report that.
    if (!painter.end())
        return failure;
    return std::nullopt;
}

std::optional<QString> writePng(const PlotPicture &picture, QIODevice &file, double pixelScale)
{
    QImageWriter writer(&file, "png");
    if (!writer.write(picture.toImage(pixelScale)))
        return writer.errorString();
    return std::nullopt;
}

std::optional<QString> writePdf(const PlotPicture &picture, QIODevice &file)
{
    QPdfWriter pdf(&file);
    pdf.setCreator(QStringLiteral("Kurvex"));
    pdf.setTitle(QStringLiteral("Plot"));
    // Without margins, pdf.width() and pdf.height() below span the entire page, so the picture
    // fills it.
    pdf.setPageMargins(QMarginsF());
    // The page is the picture, at the size it has on the screen.
    pdf.setPageSize(QPageSize(QSizeF(picture.size()) * kPointsPerWindowPixel, QPageSize::Point, QString(),
                              QPageSize::ExactMatch));
    return paintOnto(pdf, picture, QRectF(0, 0, pdf.width(), pdf.height()),
                     QStringLiteral("The PDF document could not be made."));
}

std::optional<QString> writeSvg(const PlotPicture &picture, QIODevice &file)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setTitle(QStringLiteral("Plot"));
    svg.setSize(picture.size());
    // With a resolution of 96 and a view box equal to the size, one SVG unit is one window pixel.
    svg.setResolution(int(kWindowPixelsPerInch));
    svg.setViewBox(QRect(QPoint(0, 0), picture.size()));
    return paintOnto(svg, picture, svg.viewBoxF(), QStringLiteral("The SVG drawing could not be made."));
}

} // namespace

QStringList plotPictureNameFilters()
{
    return {QStringLiteral("PNG image (*.png)"), QStringLiteral("PDF document (*.pdf)"), kBlackAndWhitePdfFilter,
            QStringLiteral("SVG drawing (*.svg)")};
}

std::optional<QString> savePlotPicture(const PlotPicture &picture, const QString &path, double pixelScale)
{
    // Only the part after the last dot counts, in any case: "plot.v2.PNG" gives "png". The check
    // comes before the file is opened, so a refused ending touches nothing on disk.
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending != u"png" && ending != u"pdf" && ending != u"svg")
        return QStringLiteral("A plot can be saved as a .png, .pdf or .svg file only.");

    // Output goes to a temporary file that replaces the target on commit, so a failed save leaves
    // an existing file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // SVG needs no test of its own because the check above lets only three endings through; a new
    // ending has to be added in both places.
    const std::optional<QString> failure = ending == u"png"   ? writePng(picture, file, pixelScale)
                                           : ending == u"pdf" ? writePdf(picture, file)
                                                              : writeSvg(picture, file);
    if (failure) {
        file.cancelWriting();
        return failure;
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> printPlotPicture(const PlotPicture &picture, QPrinter &printer)
{
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    // Largest size that fits with the proportions kept, then centred: a 400 by 300 picture on an
    // 800 by 1000 page becomes 800 by 600, with 200 free above and below.
    QRectF target(QPointF(), QSizeF(picture.size()).scaled(page, Qt::KeepAspectRatio));
    target.moveCenter(QPointF(page.width() / 2, page.height() / 2));
    // An output file name means printing to a file, so the message names that file instead of the
    // printer.
    const QString failure = printer.outputFileName().isEmpty()
                                ? QStringLiteral("The printer %1 cannot be used.").arg(printer.printerName())
                                : QStringLiteral("%1 cannot be written.")
                                      .arg(QDir::toNativeSeparators(printer.outputFileName()));
    return paintOnto(printer, picture, target, failure);
}
