#pragma once

#include <QWidget>

class QAccessibleInterface;

// Tells a screen reader a short message without moving the keyboard focus
// ("Plot cleared", "x 1.5, y 2.25"), each time it is given, the same message
// again included. The toolkit has no call for it: screen readers speak a
// notification as it appears, and one that lies in a status bar by its text
// alone. So the announcer is a status bar of no size in the window, holding a
// notification that appears afresh with each message. It shows nothing.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    void announce(const QString &message);
    // The last message, "" before the first.
    QString message() const;

private:
    QWidget *m_notice;
};

// The announcer and its notification as assistive technology sees them;
// nullptr for anything else.
QAccessibleInterface *accessibleAnnouncer(const QString &className, QObject *object);
