#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QContextMenuEvent;
class QKeySequence;
class QMenu;
class QWidget;

// The plot window's context menu. It opens on a right click on the window's
// surface (its labels, lines and plots, not its controls), and from the
// keyboard by the context-menu key or Shift+F10 wherever the focus is in the
// window; in a text box, its commands follow the box's own edit menu. Its
// commands' shortcuts work whichever control has the focus.
class PlotContextMenu : public QObject {
    Q_OBJECT
public:
    explicit PlotContextMenu(QWidget *window);

    // Adds a command at the end of the menu; screen readers name it by its
    // caption and shortcut.
    QAction *addCommand(const char *name, const QString &caption, const QKeySequence &shortcut,
                        std::function<void()> action);
    // Adds commands made elsewhere, their shortcuts written into their captions.
    void addCommands(const QList<QAction *> &commands);
    void addSeparator();

    // For the window's context menu events: those its controls passed on.
    void open(QContextMenuEvent *event);

    QMenu *menu() const { return m_menu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isOnAControl(QPoint windowPosition) const;
    void openFromTheKeyboard();

    QWidget *m_window;
    QMenu *m_menu;
};
