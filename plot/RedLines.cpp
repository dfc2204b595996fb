#include "plot/RedLines.h"

#include "curves/core/PlotMapping.h"
#include "curves/core/PlottedCurves.h"
#include "platform/Announcer.h"
#include "platform/ClassicControls.h"
#include "platform/core/NumberText.h"
#include "platform/TextBox.h"
#include "plot/LineShape.h"
#include "plot/PlotWindowColor.h"
#include "words/core/RedLineCrossings.h"
#include "words/core/WrittenEquation.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>

using namespace Qt::StringLiterals;

namespace {

const QColor kRed = bgrColor(0x000000FF);
const QColor kNoteColor = bgrColor(0x00FFFFC0);

// Each line's full length in twips.
constexpr int kVerticalLineTop = 120;
constexpr int kVerticalLineBottom = 8040;
constexpr int kHorizontalLineLeft = 960;
constexpr int kHorizontalLineRight = 12240;

void placeVerticalLine(LineShape *line, int x)
{
    line->setEnds(x, kVerticalLineBottom, x, kVerticalLineTop);
}

void placeHorizontalLine(LineShape *line, int y)
{
    line->setEnds(kHorizontalLineLeft, y, kHorizontalLineRight, y);
}

// One grid unit of the plot, in twips.
constexpr int kGridUnit = 300;

// A red line's scroll bar. It shows when it has the keyboard focus, by a
// focus frame around its thumb, as the classic platform's bars show it by
// blinking the thumb: the toolkit's styles mark no focus on scroll bars.
// Page Up and Page Down move it a grid unit, so that a learner without a
// mouse need not press an arrow key hundreds of times; the arrows and the
// mouse still move it one twip.
class RedLineBar : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Towards the start of the bar, left or up, as on the classic platform.
        switch (event->key()) {
        case Qt::Key_PageUp:
            setValue(value() - kGridUnit);
            break;
        case Qt::Key_PageDown:
            setValue(value() + kGridUnit);
            break;
        default:
            QScrollBar::keyPressEvent(event);
        }
    }

    void paintEvent(QPaintEvent *event) override
    {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QStyleOptionSlider bar;
        initStyleOption(&bar);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this);
        QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
};

// Where a bar's line stands on the grid, as a learner reads it: "x = -15".
QString linePosition(const QScrollBar *bar)
{
    return bar->orientation() == Qt::Horizontal ? u"x = "_s + writtenNumber(screenXToPlot(bar->value()))
                                                : u"y = "_s + writtenNumber(screenYToPlot(bar->value()));
}

// A red line's bar as a screen reader meets it: named by its line and where
// the line stands, "Vertical red line, x = -15", rather than by a number of
// twips or a percentage. Its value, which a program may read and set, is the
// line's position in twips, in the bar's range.
class AccessibleRedLineBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleRedLineBar(QScrollBar *bar) : QAccessibleWidget(bar, QAccessible::ScrollBar) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        return widget()->accessibleName() + u", "_s + linePosition(bar());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant &value) override { bar()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return bar()->singleStep(); }

private:
    QScrollBar *bar() const { return static_cast<QScrollBar *>(widget()); }
};

// A bar whose value is a line's position in twips, moved one twip by an arrow
// or a click on the track, a grid unit by Page Up or Page Down, and only at
// the end of a thumb drag. Screen readers name it by the line it moves.
QScrollBar *addBar(QWidget *window, const char *name, const QString &accessibleName, Qt::Orientation orientation,
                   int left, int top, int width, int height, int minimum, int maximum)
{
    auto *bar = new RedLineBar(orientation, window);
    placeControl(bar, name, left, top, width, height);
    bar->setAccessibleName(accessibleName);
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setTracking(false);
    // Takes the focus like any other control, so its arrow keys move the line
    // for a learner without a mouse; Qt's scroll bars would otherwise turn
    // Left and Right the wrong way round on a horizontal bar.
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setInvertedControls(orientation == Qt::Vertical);
    return bar;
}

// A long number does not fit its box: the box shows its start, sign and
// leading digits, rather than its last digits.
void showNumber(QLineEdit *readout, double value)
{
    readout->setText(formatNumber(value));
    readout->setCursorPosition(0);
}

QLineEdit *addReadout(QWidget *window, const char *name, const QString &accessibleName, int left, int top,
                      int width, int height)
{
    auto *readout = new TextBox(window);
    placeControl(readout, name, left, top, width, height);
    readout->setFont(sansSerif(9.75));
    readout->setAccessibleName(accessibleName);
    return readout;
}

} // namespace

RedLines::RedLines(QWidget *window, LineShape *plusFifteenTick, ErasePlot erasePlot, Announcer &announcer)
    : QObject(window), m_erasePlot(std::move(erasePlot)), m_announcer(announcer)
{
    HScroll1 = addBar(window, "HScroll1", QStringLiteral("Vertical red line"), Qt::Horizontal, 840, 7440, 9495, 255,
                      1000, 10000);
    VScroll1 = addBar(window, "VScroll1", QStringLiteral("Horizontal red line"), Qt::Vertical, 11520, 0, 255, 7575,
                      200, 7100);
    Text1 = addReadout(window, "Text1", QStringLiteral("X"), 7680, 8520, 735, 330);
    Text2 = addReadout(window, "Text2", QStringLiteral("Y"), 8640, 8520, 735, 345);
    Command1 = new QPushButton(QStringLiteral("Reset Red Lines"), window);
    placeControl(Command1, "Command1", 9960, 9120, 1335, 480);
    Command1->setFont(sansSerif(8.25));
    Command1->setAutoDefault(true);

    // Painted items created later lie above earlier ones. From the top: the
    // note, the x = +15 tick, "X" and "Y", the horizontal line, the vertical
    // line, and below them everything the window built before.
    Line44 = new LineShape(window, "Line44", kRed);
    placeVerticalLine(Line44, HScroll1->value());
    Line61 = new LineShape(window, "Line61", kRed);
    placeHorizontalLine(Line61, VScroll1->value());
    addLabel(window, "Label40", QStringLiteral("X"), 7920, 8160, 255, 255, sansSerif(9.75), kPlotWindowColor);
    addLabel(window, "Label15", QStringLiteral("Y"), 8880, 8160, 375, 255, sansSerif(9.75), kPlotWindowColor);
    plusFifteenTick->raise();
    Label41 = addLabel(window, "Label41",
                       QStringLiteral("Note: If the plot is erased by the red lines you can re-plot the function."),
                       11880, 8160, 2535, 855, sansSerif(9.75), kNoteColor);
    showReadouts();

    connect(HScroll1, &QScrollBar::valueChanged, this, &RedLines::HScroll1Changed);
    connect(VScroll1, &QScrollBar::valueChanged, this, &RedLines::VScroll1Changed);
    connect(Command1, &QPushButton::clicked, this, &RedLines::Command1Clicked);
}

void RedLines::HScroll1Changed(int x)
{
    const QRect before = Line44->geometry();
    placeVerticalLine(Line44, x);
    eraseSweptBand(Line44, before);
    showNumber(Text1, screenXToPlot(x));
    tellPosition(HScroll1);
}

void RedLines::VScroll1Changed(int y)
{
    const QRect before = Line61->geometry();
    placeHorizontalLine(Line61, y);
    eraseSweptBand(Line61, before);
    showNumber(Text2, screenYToPlot(y));
    tellPosition(VScroll1);
}

void RedLines::Command1Clicked()
{
    HScroll1->setValue(HScroll1->minimum());
    VScroll1->setValue(VScroll1->minimum());
    // A bar already at its start runs no change reaction, yet its readout
    // may still hold what the learner typed into it.
    showReadouts();
}

void RedLines::eraseSweptBand(const LineShape *line, const QRect &before)
{
    // The line's geometry is the box around it in pixels, so the box around
    // its old and new geometry is the band it swept, both ends included.
    m_erasePlot(before.united(line->geometry()));
}

void RedLines::tellPosition(QScrollBar *bar)
{
    // Its name says where its line stands now.
    QAccessibleEvent renamed(bar, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    if (!bar->hasFocus())
        return;
    // Where the line crosses the curves, as a learner reads them off it.
    QString words = linePosition(bar);
    if (m_plotted) {
        const QString crossings = bar == HScroll1
                                      ? crossingsOfVerticalLine(m_plotted->curves(), screenXToPlot(bar->value()))
                                      : crossingsOfHorizontalLine(m_plotted->curves(), screenYToPlot(bar->value()));
        if (!crossings.isEmpty())
            words += u": "_s + crossings;
    }
    m_announcer.announce(words);
}

void RedLines::showReadouts()
{
    showNumber(Text1, screenXToPlot(HScroll1->value()));
    showNumber(Text2, screenYToPlot(VScroll1->value()));
}

QAccessibleInterface *accessibleRedLineBar(const QString &className, QObject *object)
{
    if (className == QLatin1String(RedLineBar::staticMetaObject.className()))
        return new AccessibleRedLineBar(static_cast<QScrollBar *>(object));
    return nullptr;
}

#include "RedLines.moc"
