#include "plot/PlotLayer.h"

#include <QPainter>

void PlotLayer::resize(QSize size, qreal devicePixelRatio)
{
    const QSize pixels = size * devicePixelRatio;
    if (m_image.size() == pixels && m_image.devicePixelRatio() == devicePixelRatio)
        return;
    QImage grown(pixels, QImage::Format_ARGB32_Premultiplied);
    grown.setDevicePixelRatio(devicePixelRatio);
    grown.fill(Qt::transparent);
    if (!m_image.isNull()) {
        QPainter painter(&grown);
        painter.drawImage(0, 0, m_image);
    }
    m_image = grown;
}

void PlotLayer::erase(const QRect &area)
{
    if (m_image.isNull() || area.isEmpty())
        return;
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(area, Qt::transparent);
}
