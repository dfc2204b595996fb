// Loaded into the installed program by the package check (LD_PRELOAD), this
// uses Kurvex as a learner would on a first start: it accepts the terms,
// opens the plot window, plots the line and ends the program through its own
// "Exit". It knows the program only by the names of its windows and controls,
// and it reports each step it took on standard error.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct Step {
    const char *what;
    std::function<bool()> tryNow; // false: not yet possible, try again soon
};

QWidget *visibleWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String(name))
            return window;
    }
    return nullptr;
}

template <typename Control>
Control *control(QObject *window, const char *name)
{
    return window ? window->findChild<Control *>(QLatin1String(name)) : nullptr;
}

// The frame's own command (not one of the same name in a child window).
bool triggerFrameCommand(const char *name)
{
    QWidget *frame = visibleWindow("MDIForm1");
    auto *command = frame ? frame->findChild<QAction *>(QLatin1String(name), Qt::FindDirectChildrenOnly) : nullptr;
    if (!command)
        return false;
    command->trigger();
    return true;
}

void drive()
{
    static const std::vector<Step> steps{
        {"accepted the terms",
         [] {
             QWidget *terms = visibleWindow("frmAgree");
             auto *accept = control<QAbstractButton>(terms, "Option1");
             auto *next = control<QAbstractButton>(terms, "Command1");
             if (!accept || !next)
                 return false;
             accept->click();
             next->click();
             return true;
         }},
        {"opened the plot window", [] { return triggerFrameCommand("mnuKurvex"); }},
        {"plotted the line",
         [] {
             QWidget *plot = control<QWidget>(visibleWindow("MDIForm1"), "frmPlot2");
             auto *press = control<QAbstractButton>(plot, "Command2");
             if (!press || !press->isVisible())
                 return false;
             press->click();
             return true;
         }},
        {"ended the program", [] { return triggerFrameCommand("mnuExit"); }},
    };
    static std::size_t next = 0;
    static QElapsedTimer waiting;
    auto *poll = new QTimer(qApp);
    poll->setInterval(50);
    waiting.start();
    QObject::connect(poll, &QTimer::timeout, [poll] {
        if (steps[next].tryNow()) {
            std::fprintf(stderr, "installed run: %s\n", steps[next].what);
            waiting.restart();
            if (++next == steps.size())
                poll->stop();
        } else if (waiting.hasExpired(30000)) {
            std::fprintf(stderr, "installed run: stuck before it %s\n", steps[next].what);
            QCoreApplication::exit(3);
        }
    });
    poll->start();
}

} // namespace

// Runs once the application object exists; the polling starts with its event loop.
Q_COREAPP_STARTUP_FUNCTION(drive)
