#include "plot/PlotCanvas.h"

#include "plot/PlotSummary.h"

#include <QPaintEvent>
#include <QPainter>

PlotCanvas::PlotCanvas(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("plotCanvas"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // What a screen reader finds here: the window describes each plot in words.
    setAccessibleName(QStringLiteral("Plot"));
    setAccessibleDescription(kNothingPlotted);
}

void PlotCanvas::erase(const QRect &area)
{
    m_layer.erase(area);
    update(area);
}

void PlotCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = m_layer.image().devicePixelRatio();
    painter.drawImage(area, m_layer.image(),
                      QRectF(area.topLeft() * ratio, area.size() * ratio));
}

void PlotCanvas::resizeEvent(QResizeEvent *)
{
    m_layer.resize(size(), devicePixelRatioF());
}
