// Kurvex's own start-up, from nothing to the first paint of the welcome
// window. Its folder must hold an agree.dat reading "yes".
#include "FirstPaint.h"
#include "shell/Program.h"

int main(int argc, char *argv[])
{
    QuitAfterFirstPaint watcher(QStringLiteral("frmWelcome"));
    return runKurvex(argc, argv, &watcher);
}
