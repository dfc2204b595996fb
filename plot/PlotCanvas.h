#pragma once

#include "plot/PlotLayer.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QStaticText>
#include <QWidget>

#include <optional>

class QAccessibleInterface;

// Shows the plot layer over the whole plot window: above the grid, its labels
// and line shapes, below the window's buttons, boxes and bars. It is also the
// plot area a learner explores from the keyboard: the window's last tab stop,
// named "Plot" for screen readers, framed while it has the focus, and showing
// the trace point there.
class PlotCanvas : public QWidget {
    Q_OBJECT
public:
    explicit PlotCanvas(QWidget *window);

    PlotLayer &layer() { return m_layer; }
    // The one way to take plotted pixels away again (logical pixels).
    void erase(const QRect &area);

    // The part of the window the plot area stands for: the grid with its
    // labels.
    static QRect plotArea();

    // The trace point, in plot units: a ring with its coordinates beside
    // it, over the plotted dots, shown while the plot area has the focus.
    void showTracePoint(QPointF point);
    std::optional<QPointF> tracePoint() const { return m_marker ? std::optional(m_marker->point) : std::nullopt; }
    // Where the trace is: the plot area's text for assistive technology,
    // and the caret in it a braille display shows.
    void setTraceText(const QString &text, int caret)
    {
        m_traceText = text;
        m_traceCaret = caret;
    }
    QString traceText() const { return m_traceText; }
    int traceCaret() const { return m_traceCaret; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The trace marker as shown, worked out once as it moves: a step then
    // repaints no more than the marker covers where it was and where it is.
    struct Marker {
        QPointF point;
        QRectF ring;  // in window pixels
        QRectF label; // the coordinates' box
        QStaticText text;
        QRect covered; // all that painting it touches
    };
    Marker markerAt(QPointF point) const;
    // Repaints what shows only while the plot area has the focus.
    void updateFocusMarks();
    void paintMarker(QPainter &painter) const;

    PlotLayer m_layer;
    const QFont m_markerFont;
    const QFontMetricsF m_markerMetrics;
    std::optional<Marker> m_marker;
    QString m_traceText;
    int m_traceCaret = 0;
};

// The plot canvas as assistive technology sees it; nullptr for anything else.
QAccessibleInterface *accessiblePlotCanvas(const QString &className, QObject *object);
