#pragma once

// The windows as tests open them, written once: the plot window on its own,
// the frame with its welcome window, and what both look like from outside.

#include "platform/core/Twips.h"
#include "plot/frmPlot2.h"
#include "shell/MDIForm1.h"
#include "TestSupport.h"
#include "windows/ChildWindows.h"

#include <QApplication>
#include <QTest>

#include <memory>

// The window pixel where a point (x, y) of the plot lies: 300 twips to a
// unit, the origin at 5500, 3500 twips.
inline QPoint pixelOf(double x, double y)
{
    return twipsPoint(5500 + 300 * x, 3500 - 300 * y);
}

// The plot window's pale yellow, written out here rather than taken from the
// program, so that a wrong colour there shows.
inline const QColor kPlotWindowColorSeen(255, 255, 192);

// The menus as the learner sees them.
inline const QStringList kFrameMenu{u"Help"_s, u"Kurvex"_s, u"About"_s, u"Exit"_s};
inline const QStringList kPlotMenu{u"Line Help"_s,    u"Hyberbola Help"_s, u"Cubic Help"_s, u"Circle Help"_s,
                                   u"Ellipse Help"_s, u"Parabola Help"_s,  u"Exit"_s};

// Sizes that hold the whole layout; the offscreen screen is smaller than the
// windows' design, so windows are sized by hand.
inline constexpr QSize kPlotWindowSize{1000, 720};
inline constexpr QSize kFrameSize{1100, 800};

// A plot window of its own, outside the frame, shown; nullptr if it never
// showed.
[[nodiscard]] inline std::unique_ptr<frmPlot2> showPlotWindow(Platform &platform, Windows &windows)
{
    auto plot = std::make_unique<frmPlot2>(platform, windows);
    plot->resize(kPlotWindowSize);
    plot->show();
    return QTest::qWaitForWindowExposed(plot.get()) ? std::move(plot) : nullptr;
}

// The frame with its welcome window, shown and active; nullptr if it never
// became active.
[[nodiscard]] inline std::unique_ptr<MDIForm1> showFrame(Platform &platform)
{
    auto frame = std::make_unique<MDIForm1>(platform);
    frame->resize(kFrameSize);
    frame->show();
    return QTest::qWaitForWindowActive(frame.get()) ? std::move(frame) : nullptr;
}

// The frame's plot window, or nullptr while it is closed.
inline frmPlot2 *plotWindowOf(MDIForm1 &frame)
{
    return qobject_cast<frmPlot2 *>(frame.windows().window(Form::Plot));
}

// A window's control (or action) by its name; a test that asks for one the
// window lacks stops at once.
template <typename Control = QWidget>
Control *controlOf(const QObject &window, const char *name)
{
    auto *found = window.findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// The top-level windows still there, by name or class.
inline QByteArray windowsLeft()
{
    QStringList names;
    for (const QWidget *window : QApplication::topLevelWidgets())
        names << (window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                 : window->objectName());
    return names.join(u", ").toUtf8();
}

// As in Qt's own widget tests: a test that made windows leaves none behind.
// Closed windows are deleted from the event loop, so that runs first.
#define KURVEX_VERIFY_NO_WINDOW_LEFT()                                                                               \
    do {                                                                                                             \
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);                                         \
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), windowsLeft().constData());                              \
    } while (false)
