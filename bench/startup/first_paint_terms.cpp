// Kurvex's own start-up with terms to show, up to a terms window that
// answers: the window's first paint, then Ctrl+End in its text and the text
// painted again at its end, as a learner would go to the end of the terms.
// Its folder must hold an agree.dat reading "no" and the license.txt to show.
// Writes "answered" once that is done, then its peak memory.
#include "FirstPaint.h"
#include "shell/Program.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

int main(int argc, char *argv[])
{
    QuitAfterFirstPaint watcher(QStringLiteral("frmAgree"), [] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *text = window->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))) {
                QKeyEvent toEnd(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
                QCoreApplication::sendEvent(text, &toEnd);
                text->viewport()->repaint();
                std::printf("answered\n");
            }
        }
    });
    return runKurvex(argc, argv, &watcher);
}
