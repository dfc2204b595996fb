/*
 * Swaps the menu bar's style for a proxy that paints a selected item as though its menu were open,
 * by changing a copy of the paint option.
 */
#include "windows/MenuBarFocus.h"

#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace {

class CurrentItemStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected)) {
            QStyleOptionMenuItem current = *item;
            current.state |= State_Sunken;
            QProxyStyle::drawControl(element, &current, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void showKeyboardItemOn(QMenuBar *menuBar)
{
    auto *style = new CurrentItemStyle;
    // setStyle does not take ownership, so the bar is made the style's parent and deletes it with
    // itself.
    style->setParent(menuBar);
    menuBar->setStyle(style);
}
