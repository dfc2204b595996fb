#include "plot/PlotContextMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QShortcut>

namespace {

// Screen readers say a menu item's shortcut only when its text carries it,
// as the toolkit's own edit menus write it ("Copy\tCtrl+C"); the menu shows
// it in its shortcut column all the same.
void writeShortcutInText(QAction *command)
{
    if (!command->shortcut().isEmpty() && !command->text().contains(u'\t'))
        command->setText(command->text() + u'\t' + command->shortcut().toString(QKeySequence::NativeText));
}

// Opened from the keyboard, a menu starts on its first item, so that a screen
// reader says at once where the learner is, rather than nothing.
void popUp(QMenu *menu, QPoint at, QContextMenuEvent::Reason reason)
{
    menu->popup(at);
    if (reason != QContextMenuEvent::Keyboard)
        return;
    for (QAction *item : menu->actions()) {
        if (!item->isSeparator() && item->isEnabled()) {
            menu->setActiveAction(item);
            return;
        }
    }
}

} // namespace

PlotContextMenu::PlotContextMenu(QWidget *window) : QObject(window), m_window(window), m_menu(new QMenu(window))
{
    m_menu->setObjectName(QStringLiteral("plotContextMenu"));
    // Shift+F10 does what the context-menu key does: the platform sends no
    // menu event for it, so it is sent here.
    auto *shiftF10 = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), window);
    shiftF10->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shiftF10, &QShortcut::activated, this, &PlotContextMenu::openFromTheKeyboard);
    // The window's text boxes (the parameter boxes and the readouts) and its
    // red lines' bars.
    for (QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QScrollBar *>(control))
            control->installEventFilter(this);
    }
}

bool PlotContextMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ContextMenu)
        return false;
    const auto *request = static_cast<QContextMenuEvent *>(event);
    if (auto *box = qobject_cast<QLineEdit *>(watched)) {
        // The box's own edit menu, with the plot's commands below it.
        QMenu *menu = box->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addSeparator();
        menu->addActions(m_menu->actions());
        popUp(menu, request->globalPos(), request->reason());
        return true;
    }
    // A bar has no menu worth opening from the keyboard (its own moves it
    // by raw positions the mouse points at): the plot's opens instead.
    if (request->reason() == QContextMenuEvent::Keyboard) {
        popUp(m_menu, request->globalPos(), request->reason());
        return true;
    }
    return false;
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
    addCommands({command});
    connect(command, &QAction::triggered, this, std::move(action));
    return command;
}

void PlotContextMenu::addCommands(const QList<QAction *> &commands)
{
    for (QAction *command : commands)
        writeShortcutInText(command);
    m_menu->addActions(commands);
}

void PlotContextMenu::addSeparator() { m_menu->addSeparator(); }

void PlotContextMenu::open(QContextMenuEvent *event)
{
    event->accept();
    if (event->reason() == QContextMenuEvent::Mouse && isOnAControl(event->pos()))
        return;
    popUp(m_menu, event->globalPos(), event->reason());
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
