/*
 * Holds the plotted pixels in one premultiplied ARGB image, whose device pixel ratio lets callers
 * work in logical pixels. Until resize has given it a size, erasing and drawing do nothing. Dots
 * are written straight into the image's memory, while the other operations use QPainter. Both
 * drawing methods return the changed area cut to the layer, empty when nothing was drawn.
 */
#include "plot/PlotLayer.h"

#include "curves/core/VisibleCircle.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

void PlotLayer::resize(QSize size, qreal devicePixelRatio)
{
    const QSize pixels = size * devicePixelRatio;
    if (m_image.size() == pixels && m_image.devicePixelRatio() == devicePixelRatio)
        return;
    QImage grown(pixels, QImage::Format_ARGB32_Premultiplied);
    // Set before painting, so that the old image is copied at its logical size even when the ratio
    // changes.
    grown.setDevicePixelRatio(devicePixelRatio);
    // A new QImage starts with undefined pixels, so it must be cleared before the old content is
    // drawn over it.
    grown.fill(Qt::transparent);
    if (!m_image.isNull() && !grown.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
    }
    m_image = grown;
}

QSize PlotLayer::size() const { return m_image.deviceIndependentSize().toSize(); }

void PlotLayer::erase(const QRect &area)
{
    if (m_image.isNull() || area.isEmpty())
        return;
    QPainter painter(&m_image);
    // Painting a transparent colour in the default mode would change nothing; this mode resets the
    // pixels themselves.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(area, Qt::transparent);
}

QRect PlotLayer::stampDots(std::span<const QPointF> centres, const QColor &color)
{
    // A marker of two thirds of a pixel drawn with a one-pixel pen is one
    // pixel: set it directly, which costs a fraction of drawing a circle.
    const QSize logical = size();
    if (logical.isEmpty())
        return {};
    // Written without a painter, so the colour must already be in the image's premultiplied
    // format.
    const QRgb pixel = qPremultiply(color.rgba());
    const double ratio = m_image.devicePixelRatio();
    const qsizetype stride = m_image.bytesPerLine() / qsizetype(sizeof(QRgb));
    // The call to bits() detaches the image if its data is shared, so the pointer is taken once
    // and holds only while m_image is left alone.
    QRgb *const bits = reinterpret_cast<QRgb *>(m_image.bits());
    // Where logical pixel n starts in the image's pixels.
    const auto deviceStart = [ratio](int n) { return int(n * ratio); };

    // Starts inside out, so the first dot sets all four edges; a right edge still at -1 means that
    // no dot landed.
    int left = logical.width(), top = logical.height(), right = -1, bottom = -1;
    for (const QPointF centre : centres) {
        // Rounds to the nearest pixel; the comparisons also turn NaN away.
        const double column = std::floor(centre.x() + 0.5);
        const double row = std::floor(centre.y() + 0.5);
        // Tested as doubles, since converting a value outside int's range is undefined.
        if (!(column >= 0 && column < logical.width() && row >= 0 && row < logical.height()))
            continue;
        const int x = int(column);
        const int y = int(row);
        // At a ratio of 1.5, logical pixels 0, 1 and 2 start at 0, 1 and 3, so blocks are one or
        // two wide without gaps. The maximum keeps each at least one pixel wide.
        const int xEnd = std::max(deviceStart(x + 1), deviceStart(x) + 1);
        const int yEnd = std::max(deviceStart(y + 1), deviceStart(y) + 1);
        for (int deviceY = deviceStart(y); deviceY < yEnd; ++deviceY)
            std::fill(bits + deviceY * stride + deviceStart(x), bits + deviceY * stride + xEnd, pixel);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect PlotLayer::drawCircle(QPointF centre, double radius, int penWidth, const QColor &color)
{
    const QRect bounds(QPoint(0, 0), size());
    if (bounds.isEmpty())
        return {};
    // The area is widened by the pen width, because an outline running just outside the layer can
    // still colour pixels at its edge.
    const VisibleCircle visible =
        visiblePartOfCircle(centre, radius, QRectF(bounds).adjusted(-penWidth, -penWidth, penWidth, penWidth));
    if (visible.kind == VisibleCircle::Kind::Nothing)
        return {};

    QPainter painter(&m_image);
    painter.setPen(QPen(color, penWidth));
    QRectF drawn;
    if (visible.kind == VisibleCircle::Kind::Whole) {
        painter.drawEllipse(centre, radius, radius);
        drawn = QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    } else {
        const QPolygonF arc(visible.arc.begin(), visible.arc.end());
        painter.drawPolyline(arc);
        drawn = arc.boundingRect();
    }
    // The shape's bounds leave out the pen's thickness, so they are widened, rounded outwards to
    // whole pixels and cut to the layer.
    return drawn.adjusted(-penWidth, -penWidth, penWidth, penWidth).toAlignedRect().intersected(bounds);
}
