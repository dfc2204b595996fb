#include "platform/SystemDesktop.h"

#include <QApplication>
#include <QDesktopServices>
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
    // command line, so no value can run anything but one program.
    return QProcess::startDetached(localPath(path), {});
}

bool SystemDesktop::fileExists(const QString &path) const { return QFileInfo(localPath(path)).isFile(); }

void SystemDesktop::showMessage(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
