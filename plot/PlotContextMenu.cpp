#include "plot/PlotContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QShortcut>

PlotContextMenu::PlotContextMenu(QWidget *window) : QObject(window), m_window(window), m_menu(new QMenu(window))
{
    m_menu->setObjectName(QStringLiteral("plotContextMenu"));
    // Shift+F10 does what the context-menu key does: the platform sends no
    // menu event for it, so it is sent here.
    auto *shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    shiftF10->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shiftF10, &QShortcut::activated, this, &PlotContextMenu::openFromTheKeyboard);
}

QAction *PlotContextMenu::addCommand(const char *name, const QString &caption, const QKeySequence &shortcut,
                                     std::function<void()> action)
{
    auto *command = new QAction(caption, m_window);
    command->setObjectName(QLatin1String(name));
    command->setShortcut(shortcut);
    command->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // On the window, so that the shortcut is live wherever the focus is in it.
    m_window->addAction(command);
    m_menu->addAction(command);
    connect(command, &QAction::triggered, this, std::move(action));
    return command;
}

void PlotContextMenu::open(QContextMenuEvent *event)
{
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse && isOnAControl(event->pos()))
        return;
    m_menu->popup(event->globalPos());
}

bool PlotContextMenu::isOnAControl(QPoint windowPosition) const
{
    // Lines and plots let the mouse through to what lies below them; labels
    // are painted on the window's surface.
    const QWidget *below = m_window->childAt(windowPosition);
    return below && !qobject_cast<const QLabel *>(below);
}

void PlotContextMenu::openFromTheKeyboard()
{
    // As the toolkit does for the context-menu key: the event goes to the
    // control with the focus, at its text cursor or its middle, and on to the
    // window when the control has no menu.
    QWidget *focus = QApplication::focusWidget();
    if (!m_window->isAncestorOf(focus))
        focus = m_window;
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at));
    QApplication::sendEvent(focus, &event);
}
