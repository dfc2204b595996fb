#pragma once

#include <QPushButton>

// A push button whose caption breaks onto further lines when it is wider
// than the button, as classic command buttons do: the free fonts are wider
// than the ones the layout was made for, and "Hyperbola Plot" must not be cut.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    WrappingButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
