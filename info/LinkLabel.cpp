#include "info/LinkLabel.h"

#include "platform/ClassicControls.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LinkLabel::showAddress(const QString &address)
{
    setText(address);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, bgrColor(0x00FF0000));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setWordWrap(false);
    adjustSize();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release on the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
