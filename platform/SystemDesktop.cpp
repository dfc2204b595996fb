#include "platform/SystemDesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace {

QString localPath(QString path) { return path.replace(QLatin1Char('\\'), QLatin1Char('/')); }

} // namespace

void SystemDesktop::openDocument(const QString &text)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(text));
}

bool SystemDesktop::startProgram(const QString &path)
{
    // The whole text is the program's name: it is never split into a
    // command line, so no value can run anything but one program. And only a
    // path from the root names it: a bare name would be looked for along the
    // user's PATH, a relative path in whatever folder the program was started.
    const QString program = localPath(path);
    if (!QDir::isAbsolutePath(program))
        return false;
    return QProcess::startDetached(program, {});
}

bool SystemDesktop::fileExists(const QString &path) const { return QFileInfo(localPath(path)).isFile(); }

void SystemDesktop::showMessage(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
