#pragma once

#include "windows/ChildWindow.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;

// The frame's window rules in one place: children opened and closed by name,
// the menu bar lent to the active child, the maximize rules, and telling a
// child when a window that covered part of it goes away.
class ChildWindows : public QObject, public Windows {
    Q_OBJECT
public:
    using Factory = std::function<ChildWindow *(Form, Windows &)>;

    ChildWindows(QMdiArea *area, QMenuBar *menuBar, QList<QAction *> frameMenu, Factory factory);
    ~ChildWindows() override;

    void open(Form form) override;
    void close(Form form) override;

    // The open window, or nullptr.
    ChildWindow *window(Form form) const;
    bool isOpen(Form form) const { return window(form) != nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMdiSubWindow *subWindow(Form form) const;
    void activated(QMdiSubWindow *active);
    void showMenu(const QList<QAction *> &commands);
    void restoreFrameTitleLater();
    void restoreFrameTitle();
    // Tells the windows below `gone` in the stacking order what it uncovered.
    void uncoverBelow(QMdiSubWindow *gone, const QRect &area);
    void uncover(QMdiSubWindow *below, const QRect &area);

    QMdiArea *m_area;
    QMenuBar *m_menuBar;
    QList<QAction *> m_frameMenu;
    Factory m_factory;
    QString m_frameCaption;
    QMap<Form, QPointer<QMdiSubWindow>> m_open;
    QList<QPointer<QMdiSubWindow>> m_stacking; // bottom to top, as last seen
};
