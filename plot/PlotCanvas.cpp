#include "plot/PlotCanvas.h"

#include "plot/core/PlotDescription.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

namespace {

// A screen reader meets the plot as a picture (not as an empty filler), named
// "Plot", whose description the window keeps saying what was drawn.
QAccessibleInterface *plotPicture(const QString &className, QObject *object)
{
    if (className == QLatin1String(PlotCanvas::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void PlotCanvas::installAccessibility() { QAccessible::installFactory(plotPicture); }

PlotCanvas::PlotCanvas(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("plotCanvas"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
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
