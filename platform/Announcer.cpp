/*
 * Speaks a message by hiding a child widget, renaming it and showing it again, while the
 * accessibility factory gives that child the notification role and its parent the status bar role.
 */
#include "platform/Announcer.h"

#include <QAccessibleWidget>

namespace {

// The notification: its accessible name is the message.
class AnnouncerNotice : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

} // namespace

Announcer::Announcer(QWidget *window) : QWidget(window), m_notice(new AnnouncerNotice(this))
{
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    m_notice->hide();
}

void Announcer::announce(const QString &message)
{
    // Showing a visible widget does nothing, so it is hidden first; the name is set before it
    // reappears.
    m_notice->hide();
    m_notice->setAccessibleName(message);
    m_notice->show();
}

QString Announcer::message() const { return m_notice->accessibleName(); }

QAccessibleInterface *accessibleAnnouncer(const QString &className, QObject *object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    if (className == QLatin1String(AnnouncerNotice::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}

#include "Announcer.moc"
