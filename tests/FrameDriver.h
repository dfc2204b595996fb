#pragma once

#include "shell/MDIForm1.h"
#include "windows/ChildWindows.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

// Drives the frame the way a user does, through the menu bar on show.

inline QStringList menuCaptions(const MDIForm1 &frame)
{
    QStringList captions;
    for (const QAction *item : frame.menuBar()->actions())
        captions << item->text();
    return captions;
}

// Closed windows are deleted later, from the event loop.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// False when the menu on show has no such command.
[[nodiscard]] inline bool choose(MDIForm1 &frame, const QString &caption)
{
    for (QAction *item : frame.menuBar()->actions()) {
        if (item->text() == caption) {
            item->trigger();
            settle();
            return true;
        }
    }
    return false;
}

// The frame window a child sits in.
inline QMdiSubWindow *frameOf(const ChildWindow *child)
{
    return child ? qobject_cast<QMdiSubWindow *>(child->parentWidget()) : nullptr;
}

// The caption of the active child, or "" when none is active.
inline QString activeCaption(const MDIForm1 &frame)
{
    const QMdiSubWindow *active = frame.area()->currentSubWindow();
    return active ? active->widget()->windowTitle() : QString();
}
