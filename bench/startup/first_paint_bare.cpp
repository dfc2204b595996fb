// The least a Qt program with the same frame does: a main window with a menu
// bar and a multiple-document area holding one maximized window with a label,
// up to that window's first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QuitAfterFirstPaint watcher(QStringLiteral("welcome"));
    app.installEventFilter(&watcher);

    QMainWindow frame;
    for (const char *caption : {"Help", "Kurvex", "About", "Exit"})
        frame.menuBar()->addAction(QLatin1String(caption));
    auto *area = new QMdiArea;
    frame.setCentralWidget(area);
    auto *welcome = new QLabel(QStringLiteral("Kurvex"));
    welcome->setObjectName(QStringLiteral("welcome"));
    area->addSubWindow(welcome)->showMaximized();
    frame.showMaximized();
    return app.exec();
}
