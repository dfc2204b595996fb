#pragma once

#include <QEvent>
#include <QObject>

// Counts the paints a widget receives, as an event filter installed on it.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
