#pragma once

#include <QColor>

#include <vector>

class QRadioButton;
class QWidget;

// The "Plot Color" frame with its six colour options, a group of their own.
// Black is selected at first.
class PlotColors {
public:
    explicit PlotColors(QWidget *window);

    struct Option {
        QRadioButton *button;
        QColor color;
    };
    const std::vector<Option> &options() const { return m_options; }

private:
    std::vector<Option> m_options;
};
