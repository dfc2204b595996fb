#pragma once

#include <QLabel>

// A label that reads as a web link: blue, underlined, sized to its text, and
// reporting a click.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent);

    // Shows the address as a link, keeping the label's top left corner.
    void showAddress(const QString &address);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
