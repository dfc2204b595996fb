#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;

// The windows the frame hosts, by name.
enum class Form {
    Welcome,     // frmWelcome
    Plot,        // frmPlot2
    GeneralHelp, // frmhelp
    LineHelp,    // frmHelp2
    HyperbolaHelp, // frmHelp3
    CubicHelp,   // frmHelp4
    CircleHelp,  // frmHelp5
    EllipseHelp, // frmHelp6
    ParabolaHelp, // frmHelp7
    About,       // frmAbout
    PlotDescription, // frmPlotDescription
};

// The frame's window rules, as its children use them. Opening a closed
// window builds it afresh and runs its load reaction; opening an open one
// does nothing. Closing a window discards it with all its state.
class Windows {
public:
    virtual ~Windows() = default;
    virtual void open(Form form) = 0;
    virtual void close(Form form) = 0;
};

// How a child sits in the frame.
struct ChildPlacement {
    QRect design;          // position and client size in twips, when not maximized
    bool maximized = false; // opens maximized
    bool controlBox = false; // title-bar icon and buttons
    bool fixedSize = false;
    // Closing, moving or raising another window over it erases nothing of
    // what it covered below: a window of our own beside the layout's, which
    // keeps the plot a learner is reading about.
    bool keepsWhatItCovers = false;
};

// A window inside the frame. Its constructor builds the initial layout and
// runs the load reaction; its menu commands, if any, replace the frame's menu
// while it is the active window.
class ChildWindow : public QWidget {
    Q_OBJECT
public:
    ChildWindow(const char *name, const QString &caption, const ChildPlacement &placement);

    const ChildPlacement &placement() const { return m_placement; }
    const QList<QAction *> &menuCommands() const { return m_menuCommands; }

    // The design client size: what the frame gives the window when it is not maximized.
    QSize sizeHint() const override;

    // Another window covered this rectangle of this one and no longer does.
    virtual void uncover(const QRect &) {}

protected:
    QAction *addMenuCommand(const char *name, const QString &caption, std::function<void()> action);

private:
    ChildPlacement m_placement;
    QList<QAction *> m_menuCommands;
};
