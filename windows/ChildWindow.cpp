#include "windows/ChildWindow.h"

#include "platform/core/Twips.h"

#include <QAction>

ChildWindow::ChildWindow(const char *name, const QString &caption, const ChildPlacement &placement)
    : m_placement(placement)
{
    setObjectName(QLatin1String(name));
    setWindowTitle(caption);
}

QSize ChildWindow::sizeHint() const
{
    const QRect &design = m_placement.design;
    return twipsRect(design.x(), design.y(), design.width(), design.height()).size();
}

QAction *ChildWindow::addMenuCommand(const char *name, const QString &caption, std::function<void()> action)
{
    // Parented to the window but not added to it, so it is no live shortcut
    // while the window's menu is not the one on show.
    auto *command = new QAction(caption, this);
    command->setObjectName(QLatin1String(name));
    connect(command, &QAction::triggered, this, std::move(action));
    m_menuCommands.append(command);
    return command;
}
