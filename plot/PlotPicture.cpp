#include "plot/PlotPicture.h"

#include "platform/core/Twips.h"
#include "plot/core/PlotGrid.h"

#include <QFontInfo>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>

namespace {

constexpr double kMetresPerInch = 0.0254;

// Tick labels are laid out as the window's labels lay out their text.
constexpr int kLabelTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The plotted pixels in `pixels` (the layer's own), by colour, in window
// pixels: each run of one colour along a row makes one rectangle.
std::map<QRgb, QPainterPath> plottedShapes(const QImage &layer, const QRect &pixels)
{
    const QImage argb = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const double ratio = layer.devicePixelRatio();
    std::map<QRgb, QPainterPath> shapes;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = pixels.left(); x <= pixels.right();) {
            const QRgb pixel = row[x];
            int end = x + 1;
            while (end <= pixels.right() && row[end] == pixel)
                ++end;
            if (qAlpha(pixel) != 0)
                shapes[pixel].addRect(x / ratio, y / ratio, (end - x) / ratio, 1 / ratio);
            x = end;
        }
    }
    return shapes;
}

} // namespace

void paintGridLines(QPainter &painter, const QColor &ink)
{
    painter.save();
    painter.setPen(QPen(ink, 1));
    painter.translate(kPixelCentre, kPixelCentre);
    const std::vector<QLine> lines = gridLines();
    painter.drawLines(lines.data(), int(lines.size()));
    painter.restore();
}

PlotPicture::PlotPicture(PlotScene scene) : m_scene(std::move(scene)) {}

QSize PlotPicture::size() const { return plotPictureArea().size(); }

void PlotPicture::paint(QPainter &painter, const QRectF &target) const
{
    const QRect area = plotPictureArea();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / area.width(), target.height() / area.height());
    painter.translate(-area.topLeft());
    painter.setClipRect(area);

    // Lowest first, as the window stacks them.
    painter.fillRect(area, m_scene.background);
    paintGridLines(painter, m_scene.ink);
    paintTickLabels(painter);
    painter.translate(kPixelCentre, kPixelCentre);
    for (const SceneLine &line : m_scene.linesOverLabels) {
        painter.setPen(QPen(line.color, 1));
        painter.drawLine(line.ends);
    }
    painter.translate(-kPixelCentre, -kPixelCentre);
    paintPlotLayer(painter);
    painter.restore();
}

void PlotPicture::paintTickLabels(QPainter &painter) const
{
    // Named by the font the text really shows in, so that a drawing read by
    // another program shows it in the same font.
    QFont font = m_scene.tickFont;
    font.setFamily(QFontInfo(m_scene.tickFont).family());
    painter.setFont(font);
    painter.setPen(m_scene.ink);
    for (const TickLabel &label : tickLabels()) {
        const QRect rect = tickLabelRect(label);
        painter.fillRect(rect, m_scene.background);
        painter.drawText(rect, kLabelTextFlags, QString::fromLatin1(label.text));
    }
}

void PlotPicture::paintPlotLayer(QPainter &painter) const
{
    const QImage &layer = m_scene.plotLayer;
    const double ratio = layer.devicePixelRatio();
    // Only the part inside the picture, so that files carry no more than they show.
    const QRect pixels =
        QRect(plotPictureArea().topLeft() * ratio, plotPictureArea().size() * ratio) & layer.rect();
    if (pixels.isEmpty())
        return;
    if (painter.paintEngine()->type() == QPaintEngine::Raster) {
        // Unsmoothed, so every plotted pixel keeps its edges at any scale.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio), layer, pixels);
        return;
    }
    // Drawings get the plotted pixels as squares, sharp at any size.
    painter.setPen(Qt::NoPen);
    for (const auto &[pixel, shape] : plottedShapes(layer, pixels)) {
        painter.setBrush(QColor::fromRgba(qUnpremultiply(pixel)));
        painter.drawPath(shape);
    }
}

QImage PlotPicture::toImage(double scale) const
{
    QImage image((QSizeF(size()) * scale).toSize(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(0, 0), image.size()));
    }
    const int dotsPerMetre = int(std::lround(scale * kWindowPixelsPerInch / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}
