#pragma once

#include <QColor>
#include <QLine>
#include <QWidget>

// A straight line between two points given in twips, painted above the
// window surface and the widgets created before it, below those created after.
class LineShape : public QWidget {
    Q_OBJECT
public:
    LineShape(QWidget *parent, const char *name, const QColor &color);

    void setEnds(int x1, int y1, int x2, int y2);
    QLine ends() const { return m_ends; } // in pixels, in the parent's coordinates
    QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QLine m_ends;
};
