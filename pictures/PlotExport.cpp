/*
 * Turns a plot picture into PNG, PDF or SVG bytes in memory and hands them to replaceFile last, so
 * a failure in drawing or tagging leaves the path untouched. The helpers share one convention: an
 * empty optional is success, a string is the reason for failure. PDF bytes, drawn here or printed
 * elsewhere, pass through tagPdfPagesAsFigures before they are written.
 */
#include "pictures/PlotExport.h"

#include "pictures/PlotPicture.h"
#include "pictures/TaggedPdfModule.h"
#include "platform/core/FileReplacement.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>


namespace {

// 72 / 96 = 0.75, so a picture 400 pixels wide gets a page 300 points wide.
constexpr double kPointsPerWindowPixel = 72 / kWindowPixelsPerInch;

// Paints the picture into `target` on a device that has just been set up.
std::optional<QString> paintOnto(QPaintDevice &device, const PlotPicture &picture, const QRectF &target,
                                 const QString &failure)
{
    QPainter painter;
    if (!painter.begin(&device))
        return failure;
    picture.paint(painter, target);
    // Some output is written only when painting ends, so this result counts as much as that of
    // begin().
    if (!painter.end())
        return failure;
    return std::nullopt;
}

std::optional<QString> replaceFileGivingReason(const QString &path, QByteArrayView bytes)
{
    // An error_code tests true when it holds an error, so the body runs on failure.
    if (const std::error_code error = replaceFile(path, bytes))
        return systemErrorText(error);
    return std::nullopt;
}

std::optional<QString> writePng(const PlotPicture &picture, QIODevice &file, double pixelScale)
{
    // The format is named because a buffer has no file name to tell it from.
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
    // Without margins, width() and height() below cover the whole page and the picture reaches its
    // edges.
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
    // Read by screen readers and search: what is plotted, and the plot in words.
    svg.setTitle(picture.title());
    svg.setDescription(picture.description());
    svg.setSize(picture.size());
    // At 96 dots to the inch an SVG unit is a window pixel, so the size and the view box share
    // their numbers.
    svg.setResolution(int(kWindowPixelsPerInch));
    svg.setViewBox(QRect(QPoint(0, 0), picture.size()));
    return paintOnto(svg, picture, svg.viewBoxF(), QStringLiteral("The SVG drawing could not be made."));
}

} // namespace

QStringList plotPictureNameFilters()
{
    // Two filters end in *.pdf, so the path cannot tell them apart: the ink has to be settled from
    // the chosen filter when the picture is built.
    return {QStringLiteral("PNG image (*.png)"), QStringLiteral("PDF document (*.pdf)"), kBlackAndWhitePdfFilter,
            QStringLiteral("SVG drawing (*.svg)")};
}

std::optional<QString> savePlotPicture(const PlotPicture &picture, const QString &path, double pixelScale)
{
    // Only the last suffix counts, in either case: "a.PDF" is a PDF, "a.pdf.txt" is refused.
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending != u"png" && ending != u"pdf" && ending != u"svg")
        return QStringLiteral("A plot can be saved as a .png, .pdf or .svg file only.");

    // Made in memory, then written to the file in one step, checked.
    QByteArray bytes;
    QBuffer file(&bytes);
    file.open(QIODevice::WriteOnly);
    // The last branch takes whatever is neither PNG nor PDF, which is right only because other
    // endings have returned above.
    const std::optional<QString> failure = ending == u"png"   ? writePng(picture, file, pixelScale)
                                           : ending == u"pdf" ? writePdf(picture, file)
                                                              : writeSvg(picture, file);
    if (failure)
        return failure;
    if (ending == u"pdf") {
        QString failure;
        const std::optional<QByteArray> tagged = tagPdfPagesAsFigures(bytes, picture.description(), failure);
        if (!tagged)
            return failure;
        bytes = *tagged;
    }
    return replaceFileGivingReason(path, bytes);
}

std::optional<QString> paintPlotPicture(QPaintDevice &device, const PlotPicture &picture, const QRectF &target,
                                        const QString &failure)
{
    return paintOnto(device, picture, target, failure);
}

std::optional<QString> keepPrintedPdf(const QString &path, const QByteArray &printed, const QString &description)
{
    QString notTagged;
    const std::optional<QByteArray> tagged = tagPdfPagesAsFigures(printed, description, notTagged);
    if (!tagged)
        return notTagged;
    // A tagging failure comes back as it is, a write failure with the path in front.
    if (const std::optional<QString> reason = replaceFileGivingReason(path, *tagged))
        return QStringLiteral("%1 cannot be written: %2").arg(QDir::toNativeSeparators(path), *reason);
    return std::nullopt;
}
