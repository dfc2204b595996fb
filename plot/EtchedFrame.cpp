#include "plot/EtchedFrame.h"

#include "platform/ClassicControls.h"

#include <QPainter>

namespace {

const QColor kShadow = bgrColor(0x00808080);
const QColor kHighlight = bgrColor(0x00FFFFFF);

// Where the caption starts, and the frame's colour either side of it.
constexpr int kCaptionIndent = 8;
constexpr int kCaptionGap = 2;

// A rectangle's outline one pixel wide, filled as whole pixels so that it
// stays crisp at any scale.
void outline(QPainter &painter, const QRect &box, const QColor &color)
{
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), color);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), color);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), color);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), color);
}

} // namespace

EtchedFrame::EtchedFrame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent) {}

void EtchedFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());

    // The border runs through the middle of the caption.
    const QFontMetrics metrics = fontMetrics();
    const QRect border = rect().adjusted(0, metrics.height() / 2, 0, 0);
    outline(painter, border.adjusted(1, 1, 0, 0), kHighlight);
    outline(painter, border.adjusted(0, 0, -1, -1), kShadow);

    const QRect caption(kCaptionIndent - kCaptionGap, 0, metrics.horizontalAdvance(title()) + 2 * kCaptionGap,
                        metrics.height());
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}
