#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <QFile>

#include <cstdio>
#include <functional>

// Ends the program as soon as the named window has had its first paint, and
// writes the process's peak resident memory ("VmHWM: ... kB") to its output.
// What is given to do after the paint is done first, from the event loop.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QString windowName, std::function<void()> thenDo = {})
        : m_windowName(std::move(windowName)), m_thenDo(std::move(thenDo))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == m_windowName && !m_painted) {
            m_painted = true;
            QMetaObject::invokeMethod(this, &QuitAfterFirstPaint::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void quit()
    {
        if (m_thenDo)
            m_thenDo();
        QFile status(QStringLiteral("/proc/self/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmHWM:"))
                    std::printf("%s\n", line.constData());
        }
        std::fflush(stdout);
        QCoreApplication::quit();
    }

    QString m_windowName;
    std::function<void()> m_thenDo;
    bool m_painted = false;
};
