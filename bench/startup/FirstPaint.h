#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Ends the program as soon as the named window has had its first paint.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QString windowName) : m_windowName(std::move(windowName)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == m_windowName)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }

private:
    QString m_windowName;
};
