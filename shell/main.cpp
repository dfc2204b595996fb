#include "platform/ClassicControls.h"
#include "platform/DiskFileChannel.h"
#include "platform/KurvexApplication.h"
#include "platform/Platform.h"
#include "platform/RuntimeError.h"
#include "platform/RuntimeErrorReport.h"
#include "platform/SystemDesktop.h"
#include "platform/TextFileRegistry.h"
#include "shell/Startup.h"

int main(int argc, char *argv[])
{
    MessageBoxErrorReport report;
    KurvexApplication app(argc, argv, report);
    installFontSubstitutes();

    DiskFileChannel files;
    TextFileRegistry registry(TextFileRegistry::systemFile());
    SystemDesktop desktop;
    Platform platform{AppDirectory::ofExecutable(), files, registry, desktop};
    Startup startup(platform);
    QObject::connect(&startup, &Startup::programEnded, &app, [] { QCoreApplication::exit(0); });
    try {
        startup.start();
    } catch (const RuntimeError &error) {
        app.fail(error);
    }
    return app.exec();
}
