#pragma once

#include <QLabel>

class QAccessibleInterface;

// A label that reads as a web link: blue, underlined, sized to its text, and
// reporting a click. It is a link to the keyboard too, a tab stop that Enter
// and Space open, and to assistive technology, which it tells its role and
// offers a press.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget *parent);

    // Shows the address as a link, keeping the label's top left corner.
    void showAddress(const QString &address);

signals:
    // A click, a key that opens the link, or a screen reader's press.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A link label as assistive technology sees it; nullptr for anything else.
QAccessibleInterface *accessibleLinkLabel(const QString &className, QObject *object);
