#include "plot/PlotCanvas.h"

#include "curves/core/PlotGrid.h"
#include "curves/core/PlotMapping.h"
#include "platform/ClassicControls.h"
#include "platform/core/Twips.h"
#include "words/core/PlotDescription.h"
#include "words/core/WrittenEquation.h"

#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kFocusFrameWidth = 2;
constexpr int kRingRadius = 5;
constexpr int kRingPen = 2;
// Between the ring and its coordinates, and around the coordinates' text.
constexpr int kLabelGap = 4;
constexpr int kLabelPadding = 2;

QFont markerFont() { return sansSerif(8.25); }

// The centre of the pixel a point's dot is set on.
QPointF dotCentre(QPointF point)
{
    const QPointF pixel = twipsPointF(MapPointToScreen(point.x(), point.y()));
    return {std::floor(pixel.x() + 0.5) + 0.5, std::floor(pixel.y() + 0.5) + 0.5};
}

// The plot area as a screen reader meets it: a chart named "Plot", whose
// description tells in short what is plotted (the explorer keeps it) and
// whose text tells where the trace is.
class AccessiblePlot : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessiblePlot(PlotCanvas *canvas) : QAccessibleWidget(canvas, QAccessible::Chart) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface *>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QRect rect() const override
    {
        const QRect area = PlotCanvas::plotArea();
        return QRect(widget()->mapToGlobal(area.topLeft()), area.size());
    }

    // The name, description and the rest, as for any widget.
    using QAccessibleWidget::text;
    // Read only, with nothing to select and a caret only the trace moves.
    QString text(int startOffset, int endOffset) const override
    {
        return canvas()->traceText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(canvas()->traceText().size()); }
    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    // On the trace's cell of the braille line, which a braille display shows.
    int cursorPosition() const override { return canvas()->traceCaret(); }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    PlotCanvas *canvas() const { return static_cast<PlotCanvas *>(widget()); }
};

} // namespace

PlotCanvas::PlotCanvas(QWidget *window)
    : QWidget(window), m_markerFont(markerFont()), m_markerMetrics(m_markerFont)
{
    setObjectName(QStringLiteral("plotCanvas"));
    // Clicks go to the window below, which hands those near a curve to the trace.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Plot"));
}

QRect PlotCanvas::plotArea()
{
    // Fixed, and asked at every paint and trace step: worked out once.
    static const QRect area = plotPictureArea();
    return area;
}

void PlotCanvas::erase(const QRect &area)
{
    m_layer.erase(area);
    update(area);
}

void PlotCanvas::showTracePoint(QPointF point)
{
    if (m_marker)
        update(m_marker->covered);
    m_marker = markerAt(point);
    update(m_marker->covered);
}

// The ring's box and the box of the coordinates beside it: above and to the
// right, or turned back where the plot area ends.
PlotCanvas::Marker PlotCanvas::markerAt(QPointF point) const
{
    Marker marker;
    marker.point = point;
    const QPointF centre = dotCentre(point);
    const double reach = kRingRadius + kRingPen;
    marker.ring = QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
    const QString text = writtenPoint(point);
    const QSizeF textSize = m_markerMetrics.size(Qt::TextSingleLine, text);
    QRectF &label = marker.label;
    label = QRectF(QPointF(0, 0), textSize + QSizeF(2 * kLabelPadding, 2 * kLabelPadding));
    const QRect area = plotArea();
    label.moveBottomLeft(marker.ring.topRight() + QPointF(kLabelGap, kLabelGap));
    if (label.right() > area.right())
        label.moveRight(marker.ring.left() - kLabelGap);
    if (label.top() < area.top())
        label.moveTop(marker.ring.bottom() - kLabelGap);
    marker.text = QStaticText(text);
    marker.text.setTextFormat(Qt::PlainText);
    marker.text.prepare(QTransform(), m_markerFont);
    marker.covered = marker.ring.united(label).toAlignedRect().adjusted(-1, -1, 1, 1);
    return marker;
}

void PlotCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const qreal ratio = m_layer.image().devicePixelRatio();
    painter.drawImage(area, m_layer.image(), QRectF(area.topLeft() * ratio, area.size() * ratio));
    if (!hasFocus())
        return;
    // A frame of the highlight colour along the area's edge, in the margin
    // around the grid; like the marker it covers plotted dots, never erases
    // them. Drawn only where asked: a marker's move repaints less.
    const QRect frame = plotArea();
    const int inside = kFocusFrameWidth;
    if (!event->region().subtracted(frame.adjusted(inside, inside, -inside, -inside)).isEmpty()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusFrameWidth));
        painter.drawRect(QRectF(frame).adjusted(kFocusFrameWidth / 2.0, kFocusFrameWidth / 2.0,
                                                -kFocusFrameWidth / 2.0, -kFocusFrameWidth / 2.0));
    }
    if (m_marker && event->region().intersects(m_marker->covered))
        paintMarker(painter);
}

void PlotCanvas::paintMarker(QPainter &painter) const
{
    const QColor highlight = palette().color(QPalette::Highlight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(highlight, kRingPen));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(m_marker->ring.center(), kRingRadius, kRingRadius);
    // The coordinates on a face of their own, so that they read over any
    // curve; a rectangle is drawn crisp, without the smoothing a ring needs.
    const QRectF &label = m_marker->label;
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(highlight, 1));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(label.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(palette().color(QPalette::Text));
    painter.setFont(m_markerFont);
    const QSizeF text = m_marker->text.size();
    painter.drawStaticText(label.center() - QPointF(text.width() / 2, text.height() / 2), m_marker->text);
}

void PlotCanvas::resizeEvent(QResizeEvent *)
{
    m_layer.resize(size(), devicePixelRatioF());
}

void PlotCanvas::focusInEvent(QFocusEvent *)
{
    updateFocusMarks();
}

void PlotCanvas::focusOutEvent(QFocusEvent *)
{
    updateFocusMarks();
}

void PlotCanvas::updateFocusMarks()
{
    const QRect area = plotArea();
    const int inside = kFocusFrameWidth;
    QRegion marks = QRegion(area).subtracted(area.adjusted(inside, inside, -inside, -inside));
    if (m_marker)
        marks += m_marker->covered;
    update(marks);
}

QAccessibleInterface *accessiblePlotCanvas(const QString &className, QObject *object)
{
    if (className == QLatin1String(PlotCanvas::staticMetaObject.className()))
        return new AccessiblePlot(static_cast<PlotCanvas *>(object));
    return nullptr;
}
