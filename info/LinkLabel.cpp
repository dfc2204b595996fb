/*
 * Makes a label behave as a link for mouse, keyboard and assistive technology. A left click, Enter
 * or Space, and an accessible press all end in the clicked() signal, so the owner connects once
 * and decides what opening means. AccessibleLink supplies the link role and the press action, and
 * accessibleLinkLabel creates it on request.
 */
#include "info/LinkLabel.h"

#include "platform/ClassicControls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel *link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        // An accessible name set on the widget wins; otherwise the visible text serves as the
        // name.
        return kind == QAccessible::Name && text.isEmpty() ? link()->text() : text;
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            emit link()->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    LinkLabel *link() const { return static_cast<LinkLabel *>(widget()); }
};

} // namespace

QAccessibleInterface *accessibleLinkLabel(const QString &className, QObject *object)
{
    auto *link = qobject_cast<LinkLabel *>(object);
    // Answers only to LinkLabel's own class name, so a request made for a base class such as
    // QLabel gets nullptr.
    return link && className == QLatin1String(LinkLabel::staticMetaObject.className()) ? new AccessibleLink(link)
                                                                                      : nullptr;
}

LinkLabel::LinkLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Reached with Tab only: a click opens it without moving the focus.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::showAddress(const QString &address)
{
    setText(address);
    QPalette colours = palette();
    // The colour value is in blue, green, red order, so FF in the high byte is blue.
    colours.setColor(QPalette::WindowText, bgrColor(0x00FF0000));
    setPalette(colours);
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setWordWrap(false);
    // Comes last because the size depends on the text, the underlined font and the wrapping set
    // above.
    adjustSize();
}

// Qt sends the release to the widget that was pressed, even when the pointer has left it; the
// rect() test lets the user cancel by dragging off the label.
void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is a press and a release on the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit clicked();
        break;
    default:
        // Other keys go on to the base class, so the label does not swallow them.
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    // The text is painted first so that the focus frame lies on top of it.
    QLabel::paintEvent(event);
    // Only while it has the focus does it look any different from before.
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}
