/*
 * Builds the main frame around an MDI area and makes its child windows on demand. Menu commands
 * ask m_windows to open or close a form, and the callback given to ChildWindows leads back to
 * create(), which picks the class to build. "Exit" and the close box both end in programEnded,
 * leaving the actual shutdown to whoever is connected.
 */
#include "shell/MDIForm1.h"

#include "info/CurveHelpPages.h"
#include "info/frmAbout.h"
#include "info/frmhelp.h"
#include "platform/core/Twips.h"
#include "plot/frmPlot2.h"
#include "plot/frmPlotDescription.h"
#include "shell/frmWelcome.h"
#include "shell/WindowManager.h"
#include "windows/ChildWindows.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>

MDIForm1::MDIForm1(Platform &platform) : m_platform(platform), m_area(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("Kurvex"));
    // The size it has when not maximized; where it stands then is the window
    // manager's choice, so its title bar stays on the screen.
    resize(twipsRect(0, 0, 4680, 3195).size());
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_area);

    const auto command = [this](const char *name, const QString &caption, auto action) {
        auto *item = new QAction(caption, this);
        item->setObjectName(QLatin1String(name));
        connect(item, &QAction::triggered, this, action);
        return item;
    };
    const QList<QAction *> menu{
        command("mnuHelp", QStringLiteral("Help"), [this] { m_windows->open(Form::GeneralHelp); }),
        command("mnuKurvex", QStringLiteral("Kurvex"),
                [this] {
                    m_windows->close(Form::Welcome);
                    m_windows->open(Form::Plot);
                }),
        command("mnuAbout", QStringLiteral("About"), [this] { m_windows->open(Form::About); }),
        command("mnuExit", QStringLiteral("Exit"), [this] { emit programEnded(); }),
    };
    // The menu commands above read m_windows only when triggered, so they can be made before it is
    // set. create() reads it too, for the plot and description windows, so neither may be opened
    // until this assignment is done.
    m_windows = std::make_unique<ChildWindows>(m_area, menuBar(), menu,
                                               [this](Form form, Windows &windows) { return create(form, windows); });

    // Load reaction.
    m_windows->open(Form::Welcome);
}

// Defined here, where ChildWindows is a complete type, as the unique_ptr must be able to delete
// it.
MDIForm1::~MDIForm1() = default;

void MDIForm1::openMaximized()
{
    // Without a window manager a maximize request goes unheard, and nothing
    // can take the frame out of that state: it fills the screen itself.
    if (!windowManagerMaximizes()) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
    }
    showMaximized();
}

ChildWindow *MDIForm1::create(Form form, Windows &windows)
{
    switch (form) {
    case Form::Welcome: return new frmWelcome;
    case Form::Plot: {
        auto *plot = new frmPlot2(m_platform, windows);
        // A description window opened before the plot has nothing to follow yet, so it is attached
        // here; the PlotDescription case covers the opposite order.
        if (auto *description = qobject_cast<frmPlotDescription *>(m_windows->window(Form::PlotDescription)))
            description->follow(plot);
        return plot;
    }
    case Form::GeneralHelp: return new frmhelp(m_platform.desktop, windows);
    case Form::LineHelp: return new frmHelp2(windows);
    case Form::HyperbolaHelp: return new frmHelp3(windows);
    case Form::CubicHelp: return new frmHelp4(windows);
    case Form::CircleHelp: return new frmHelp5(windows);
    case Form::EllipseHelp: return new frmHelp6(windows);
    case Form::ParabolaHelp: return new frmHelp7(windows);
    case Form::About: return new frmAbout(m_platform, windows);
    case Form::PlotDescription: {
        auto *description = new frmPlotDescription(windows);
        // Without a plot window the cast gives null, which follow() shows as nothing plotted.
        description->follow(qobject_cast<frmPlot2 *>(m_windows->window(Form::Plot)));
        return description;
    }
    }
    // Each case returns, so a new Form value needs its own case: arriving here is undefined
    // behaviour.
    Q_UNREACHABLE();
}

void MDIForm1::closeEvent(QCloseEvent *event)
{
    m_area->closeAllSubWindows();
    // Accepted whatever the child windows did with their own close requests, so none of them can
    // keep the frame open.
    event->accept();
    emit programEnded();
}
