#pragma once

#include "curves/core/Equation.h"

#include <QList>
#include <QStringList>
#include <QRect>
#include <QString>

#include <vector>

class QAccessibleInterface;
class QGroupBox;
class QLabel;
class QObject;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The input side of the plot window: the six equation options in front of
// their "Select Equation" frame, one panel of labelled boxes and a plot
// button per equation, and "Clear Plot". The ellipse and the hyperbola share
// their four boxes and differ only in the button, which stand on one spot.
class EquationPanels {
public:
    // Builds the controls on the window with "Line" selected and only its
    // panel shown.
    explicit EquationPanels(QWidget *window);

    struct Option {
        QRadioButton *button;
        Equation equation;
    };
    const std::vector<Option> &options() const { return m_options; }

    // Shows exactly the equation's panel and hides every other panel control;
    // box texts stay as they are. Returns where controls appeared or
    // disappeared (window pixels).
    QList<QRect> show(Equation equation);
    // The equation's boxes, in the order of its parameters.
    std::vector<QLineEdit *> boxes(Equation equation) const;

    QPushButton *cmdClear;

    QPushButton *Command2; // line
    QLineEdit *Text5, *Text6;
    QPushButton *Command4; // circle
    QLineEdit *Text7, *Text8, *Text9;
    QPushButton *Command5; // parabola
    QLineEdit *Text10, *Text11, *Text12;
    QPushButton *Command9; // cubic
    QLineEdit *Text19, *Text20, *Text21;
    QPushButton *Command7; // ellipse
    QPushButton *Command8; // hyperbola
    QLineEdit *Text15, *Text16, *Text17, *Text18;

private:
    using Panels = unsigned; // a bit per equation

    struct Placement {
        const char *name;
        const char *text;
        int left, top, width, height;
    };

    QRadioButton *addOption(Equation equation, const Placement &placement);
    QPushButton *addButton(Panels panels, const Placement &placement);
    QLineEdit *addBox(Panels panels, const Placement &label, const Placement &box);
    // Gives each of the equation's boxes, in their order, the accessible
    // description it has while the equation's panel is shown: its letter,
    // what it holds and the equation written ("a: the x of the vertex, in
    // y = k(x - a)² + b").
    void describeBoxes(Equation equation, const QString &written, const QStringList &holds);
    void pressPlotButton(Panels panels) const;

    struct PanelControl {
        QWidget *control;
        Panels panels;
    };

    QWidget *m_window;
    QGroupBox *m_group; // "Select Equation"
    std::vector<Option> m_options;
    std::vector<PanelControl> m_panelControls;
    struct BoxDescription {
        QLineEdit *box;
        Equation equation;
        QString text;
    };
    std::vector<BoxDescription> m_descriptions;
};

// An equation option as assistive technology sees it; nullptr for anything else.
QAccessibleInterface *accessibleEquationOption(const QString &className, QObject *object);
