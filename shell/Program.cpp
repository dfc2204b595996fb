#include "shell/Program.h"

#include "platform/ClassicControls.h"
#include "platform/core/DiskFileChannel.h"
#include "platform/core/Platform.h"
#include "platform/core/RuntimeError.h"
#include "platform/core/TextFileRegistry.h"
#include "platform/KurvexApplication.h"
#include "platform/RuntimeErrorReport.h"
#include "platform/SystemDesktop.h"
#include "shell/AccessibleInterfaces.h"
#include "shell/Startup.h"

#include <QIcon>

int runKurvex(int argc, char *argv[], QObject *applicationFilter)
{
    MessageBoxErrorReport report;
    KurvexApplication app(argc, argv, report);
    if (applicationFilter)
        app.installEventFilter(applicationFilter);
    installFontSubstitutes();
    installAccessibleInterfaces();
    // Every window, the frame's children included, shows the program's icon,
    // the same drawing the desktop shows for it. Under Wayland a window
    // carries no icon: the desktop finds it through the desktop entry named here.
    // Up to 64 pixels: a window's icon is read whole at start-up, and the
    // two largest drawings took nine tenths of reading them, a tenth of the
    // start-up. Larger icons (a window switcher's) come from the desktop's
    // own copies, which the package installs in every size.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/kurvex-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("kurvex"));

    DiskFileChannel files;
    TextFileRegistry registry(TextFileRegistry::systemFile());
    SystemDesktop desktop;
    Platform platform{AppDirectory::ofExecutable(), files, registry, desktop};
    Startup startup(platform);
    QObject::connect(&startup, &Startup::programEnded, &app, [] { QCoreApplication::exit(0); });
    // The load reaction runs before the event loop, so it has an edge of its own.
    try {
        startup.start();
    } catch (...) {
        app.fail(RuntimeError::fromCurrentException());
    }
    return app.exec();
}
