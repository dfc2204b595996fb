#include "plot/EquationPanels.h"

#include "platform/ClassicControls.h"
#include "platform/TextBox.h"
#include "plot/EtchedFrame.h"
#include "plot/OptionTabStop.h"
#include "plot/PlotWindowColor.h"
#include "plot/WrappingButton.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr unsigned panelOf(Equation equation) { return 1u << unsigned(equation); }
constexpr unsigned kConicPanels = panelOf(Equation::Ellipse) | panelOf(Equation::Hyperbola);

// An equation option: the "Select Equation" frame behind it holds it for the
// eye, not for the toolkit, which sees the options on the window.
class EquationOption : public QRadioButton {
    Q_OBJECT
public:
    EquationOption(const QString &caption, QWidget *window, QGroupBox *group)
        : QRadioButton(caption, window), group(group)
    {
    }
    QGroupBox *const group;
};

// An equation option as a screen reader meets it: a radio button labelled by
// its group, "Select Equation", as an option inside a frame is, so that the
// group is said as the focus comes to it. The toolkit's own interface for a
// radio button cannot be extended, so what it offers is offered here: the
// caption, the checked state and the toggle action.
class AccessibleEquationOption : public QAccessibleWidget {
public:
    explicit AccessibleEquationOption(EquationOption *option) : QAccessibleWidget(option, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? option()->text() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = option()->isChecked();
        return state;
    }

    QStringList actionNames() const override { return QStringList{toggleAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &action) override
    {
        if (action == toggleAction())
            option()->click();
        else
            QAccessibleWidget::doAction(action);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        auto related = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label)
            related.append({QAccessible::queryAccessibleInterface(option()->group), QAccessible::Label});
        return related;
    }

private:
    EquationOption *option() const { return static_cast<EquationOption *>(widget()); }
};

} // namespace

EquationPanels::EquationPanels(QWidget *window) : m_window(window)
{
    // Created before the options, so it lies behind them; it does not hold them.
    auto *frame = new EtchedFrame(QStringLiteral("Select Equation"), window);
    m_group = frame;
    placeControl(frame, "Frame1", 12840, 120, 1575, 2655);
    frame->setFont(sansSerif(8.25));
    setBackground(frame, kPlotWindowColor);

    QRadioButton *line = addOption(Equation::Line, {"Option1", "Line", 12960, 360, 975, 465});
    addOption(Equation::Hyperbola, {"Option5", "Hyperbola", 12960, 840, 1095, 195});
    addOption(Equation::Cubic, {"Option6", "Cubic", 12960, 1080, 975, 345});
    addOption(Equation::Circle, {"Option2", "Circle", 12960, 1440, 855, 360});
    addOption(Equation::Ellipse, {"Option3", "Ellipse", 12960, 1800, 855, 360});
    addOption(Equation::Parabola, {"Option4", "Parabola", 12960, 2280, 1095, 360});

    const Panels linePanel = panelOf(Equation::Line);
    Command2 = addButton(linePanel, {"Command2", "Line Plot", 12000, 4560, 975, 495});
    Text5 = addBox(linePanel, {"Label10", "Slope:(m)", 12000, 5160, 855, 255}, {"Text5", "1", 12000, 5520, 975, 375});
    Text6 = addBox(linePanel, {"Label26", "Y-Intercept (b)", 12000, 6000, 1095, 255},
                   {"Text6", "0", 12000, 6360, 975, 375});

    const Panels circle = panelOf(Equation::Circle);
    Command4 = addButton(circle, {"Command4", "Circle Plot", 1560, 8160, 975, 495});
    Text7 = addBox(circle, {"Label27", "X-Center (h)", 2880, 8040, 975, 255}, {"Text7", "0", 2880, 8280, 975, 360});
    Text8 = addBox(circle, {"Label28", "Y-Center (k)", 4080, 7920, 975, 255}, {"Text8", "0", 4080, 8280, 975, 360});
    Text9 = addBox(circle, {"Label29", "Radius (r)", 5280, 8040, 855, 255}, {"Text9", "1", 5280, 8280, 975, 360});

    const Panels parabola = panelOf(Equation::Parabola);
    Command5 = addButton(parabola, {"Command5", "Parabola Plot", 13680, 4560, 975, 495});
    Text10 = addBox(parabola, {"Label37", "Contour (k)", 13680, 5160, 975, 255},
                    {"Text10", "1", 13680, 5520, 975, 375});
    Text11 = addBox(parabola, {"Label36", "x -Intercept (a)", 13680, 6000, 1215, 255},
                    {"Text11", "0", 13680, 6360, 975, 375});
    Text12 = addBox(parabola, {"Label35", "y-Intercept (b)", 13680, 6840, 975, 255},
                    {"Text12", "0", 13680, 7200, 975, 360});

    const Panels cubic = panelOf(Equation::Cubic);
    Command9 = addButton(cubic, {"Command9", "Cubic Plot", 1560, 9000, 975, 495});
    Text19 = addBox(cubic, {"Label39", "Contour (a)", 2880, 8760, 855, 255}, {"Text19", "1", 2880, 9120, 855, 360});
    Text20 = addBox(cubic, {"Label38", "X-Center (h)", 4080, 8760, 975, 255}, {"Text20", "0", 4080, 9120, 855, 360});
    Text21 = addBox(cubic, {"Label30", "Y-Center (k)", 5280, 8760, 1095, 255}, {"Text21", "0", 5280, 9120, 855, 360});

    Command7 = addButton(panelOf(Equation::Ellipse), {"Command7", "Ellipse Plot", 1560, 9960, 975, 495});
    Command8 = addButton(panelOf(Equation::Hyperbola), {"Command8", "Hyperbola Plot", 1560, 9960, 975, 495});
    Text15 = addBox(kConicPanels, {"Label32", "X-Axis (a)", 3000, 9720, 735, 255},
                    {"Text15", "1", 2880, 9960, 855, 360});
    Text16 = addBox(kConicPanels, {"Label31", "Y-Axis (b)", 4200, 9720, 735, 255},
                    {"Text16", "2", 4080, 9960, 855, 360});
    Text17 = addBox(kConicPanels, {"Label33", "X-Center (h)", 5280, 9600, 855, 255},
                    {"Text17", "0", 5280, 9960, 855, 360});
    Text18 = addBox(kConicPanels, {"Label34", "Y-Center (k)", 6480, 9720, 975, 255},
                    {"Text18", "0", 6480, 9960, 855, 360});

    // What each box holds in its curve's equation, said after its caption:
    // "a: the x of the vertex, in y = k(x - a)² + b". The ellipse and the
    // hyperbola share their boxes, which say what they hold in the curve
    // whose panel is shown.
    describeBoxes(Equation::Line, u"y = mx + b"_s, {u"the slope"_s, u"the y-intercept"_s});
    describeBoxes(Equation::Circle, u"(x - h)² + (y - k)² = r²"_s,
                  {u"the x of the centre"_s, u"the y of the centre"_s, u"the radius"_s});
    describeBoxes(Equation::Parabola, u"y = k(x - a)² + b"_s,
                  {u"how steep it opens, upward when positive"_s, u"the x of the vertex"_s, u"the y of the vertex"_s});
    describeBoxes(Equation::Cubic, u"y = a(x - h)³ + k"_s,
                  {u"how steep it climbs, falling when negative"_s, u"the x of the inflection point"_s,
                   u"the y of the inflection point"_s});
    describeBoxes(Equation::Ellipse, u"(x - h)²/a² + (y - k)²/b² = 1"_s,
                  {u"the half-axis along x"_s, u"the half-axis along y"_s, u"the x of the centre"_s,
                   u"the y of the centre"_s});
    describeBoxes(Equation::Hyperbola, u"(x - h)²/a² - (y - k)²/b² = 1"_s,
                  {u"the distance from the centre to each vertex"_s, u"with a, the slopes of the asymptotes, ±b/a"_s,
                   u"the x of the centre"_s, u"the y of the centre"_s});

    // Belongs to no panel: always shown.
    cmdClear = addButton(0, {"cmdClear", "Clear Plot", 9840, 8280, 1335, 495});

    // Enter in a box plots what the panel's boxes hold, as its button does.
    for (const PanelControl &item : m_panelControls) {
        if (auto *box = qobject_cast<QLineEdit *>(item.control))
            QObject::connect(box, &QLineEdit::returnPressed, box,
                             [this, panels = item.panels] { pressPlotButton(panels); });
    }

    line->setChecked(true);
    QList<QRadioButton *> group;
    for (const Option &option : m_options)
        group.append(option.button);
    keepTabStopOnSelectedOption(group);
    selectOptionsRoundWithArrows(group);
    show(Equation::Line);
}

QRadioButton *EquationPanels::addOption(Equation equation, const Placement &placement)
{
    auto *option = new EquationOption(QLatin1String(placement.text), m_window, m_group);
    placeControl(option, placement.name, placement.left, placement.top, placement.width, placement.height);
    option->setFont(sansSerif(8.25));
    // An option button has no face of its own: it shows the window's colour.
    option->setBackgroundRole(QPalette::Window);
    setBackground(option, kPlotWindowColor);
    // A box lower than the option's mark would cut the mark off. It grows
    // the same at top and bottom, so the caption, centred in it, keeps its line.
    const int mark = option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, option);
    if (const int missing = mark - option->height(); missing > 0) {
        const int grow = (missing + 1) / 2;
        option->setGeometry(option->geometry().adjusted(0, -grow, 0, grow));
    }
    m_options.push_back({option, equation});
    return option;
}

QPushButton *EquationPanels::addButton(Panels panels, const Placement &placement)
{
    auto *button = new WrappingButton(QLatin1String(placement.text), m_window);
    placeControl(button, placement.name, placement.left, placement.top, placement.width, placement.height);
    button->setFont(sansSerif(8.25));
    // Enter presses the button that has the focus; no button is the default.
    button->setAutoDefault(true);
    if (panels != 0)
        m_panelControls.push_back({button, panels});
    return button;
}

QLineEdit *EquationPanels::addBox(Panels panels, const Placement &label, const Placement &box)
{
    QLabel *caption = addLabel(m_window, label.name, QLatin1String(label.text), label.left, label.top, label.width,
                               label.height, sansSerif(8.25), kPlotWindowColor);
    auto *edit = new TextBox(QLatin1String(box.text), m_window);
    placeControl(edit, box.name, box.left, box.top, box.width, box.height);
    edit->setFont(sansSerif(8.25));
    // Text of any length, typed or pasted, is kept whole: the reading rule
    // decides what it is worth, not a cut the learner cannot see.
    edit->setMaxLength(std::numeric_limits<int>::max());
    // Screen readers name the box by its caption.
    caption->setBuddy(edit);
    // The caption stays on one line as it does in the font the layout was
    // made for, even where the free font is a little wider.
    caption->resize(std::max(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()) + 1),
                    caption->height());
    m_panelControls.push_back({caption, panels});
    m_panelControls.push_back({edit, panels});
    return edit;
}

void EquationPanels::describeBoxes(Equation equation, const QString &written, const QStringList &holds)
{
    const std::vector<QLineEdit *> parameterBoxes = boxes(equation);
    const std::string_view letters = parameterLetters(equation);
    Q_ASSERT(holds.size() == qsizetype(parameterBoxes.size()));
    for (std::size_t i = 0; i < parameterBoxes.size(); ++i)
        m_descriptions.push_back(
            {parameterBoxes[i], equation, QLatin1Char(letters[i]) + u": "_s + holds[i] + u", in "_s + written});
}

void EquationPanels::pressPlotButton(Panels panels) const
{
    // Of the buttons of the box's panels, the one shown: the ellipse's or the
    // hyperbola's for the boxes they share.
    for (const PanelControl &item : m_panelControls) {
        auto *button = qobject_cast<QPushButton *>(item.control);
        if (button && (item.panels & panels) != 0 && !button->isHidden()) {
            button->click();
            return;
        }
    }
}

QList<QRect> EquationPanels::show(Equation equation)
{
    for (const BoxDescription &described : m_descriptions) {
        if (described.equation == equation)
            described.box->setAccessibleDescription(described.text);
    }
    QList<QRect> changed;
    for (const PanelControl &item : m_panelControls) {
        const bool shown = (item.panels & panelOf(equation)) != 0;
        if (item.control->isHidden() == shown) {
            item.control->setVisible(shown);
            changed.append(item.control->geometry());
        }
    }
    return changed;
}

QAccessibleInterface *accessibleEquationOption(const QString &className, QObject *object)
{
    if (className == QLatin1String(EquationOption::staticMetaObject.className()))
        return new AccessibleEquationOption(static_cast<EquationOption *>(object));
    return nullptr;
}

#include "EquationPanels.moc"

std::vector<QLineEdit *> EquationPanels::boxes(Equation equation) const
{
    switch (equation) {
    case Equation::Line: return {Text5, Text6};
    case Equation::Circle: return {Text7, Text8, Text9};
    case Equation::Parabola: return {Text10, Text11, Text12};
    case Equation::Cubic: return {Text19, Text20, Text21};
    case Equation::Ellipse:
    case Equation::Hyperbola: return {Text15, Text16, Text17, Text18};
    }
    Q_UNREACHABLE();
}
