/*
 * Turns end points in twips into a widget just covering the line, then paints it shifted into the
 * widget's own coordinates.
 */
#include "plot/LineShape.h"

#include "platform/core/Twips.h"

#include <QPainter>

#include <algorithm>

LineShape::LineShape(QWidget *parent, const char *name, const QColor &color) : QWidget(parent), m_color(color)
{
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::setEnds(int x1, int y1, int x2, int y2)
{
    m_ends = twipsLine(x1, y1, x2, y2);
    // QRect includes both corners, so a level line still gets one pixel of height.
    setGeometry(QRect(QPoint(std::min(m_ends.x1(), m_ends.x2()), std::min(m_ends.y1(), m_ends.y2())),
                      QPoint(std::max(m_ends.x1(), m_ends.x2()), std::max(m_ends.y1(), m_ends.y2()))));
    // Switching to the box's other diagonal leaves the geometry unchanged, so the repaint is
    // requested here.
    update();
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(m_color, 1));
    painter.translate(kPixelCentre, kPixelCentre);
    painter.drawLine(m_ends.translated(-pos()));
}
