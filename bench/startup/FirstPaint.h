#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <QFile>

#include <cstdio>

// Ends the program as soon as the named window has had its first paint, and
// writes the process's peak resident memory ("VmHWM: ... kB") to its output.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QString windowName) : m_windowName(std::move(windowName)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == m_windowName)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QuitAfterFirstPaint::quit, Qt::QueuedConnection);
        return false;
    }

private:
    static void quit()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    std::printf("%s\n", line.constData());
        }
        QCoreApplication::quit();
    }

private:
    QString m_windowName;
};
