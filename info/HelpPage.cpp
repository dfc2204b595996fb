/*
 * Turns label tables into child widgets and gives assistive technology a tidier view of them.
 * addLabels creates the labels in table order, notes an equation's pieces in m_equationPieces and
 * lays an EquationFormula over them. readingOrder walks the same children without those pieces,
 * and AccessiblePage answers every child query from that list. accessibleHelpPagePart, which has
 * the signature of a QAccessible factory, creates the interfaces.
 */
#include "info/HelpPage.h"

#include "platform/ClassicControls.h"
#include "platform/core/Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

#include <string_view>

namespace {

const QColor kPageColor = bgrColor(0x00FFFFFF);

QFont fontOf(HelpLabel::Style style)
{
    switch (style) {
    case HelpLabel::Bold: return sansSerif(12, {.bold = true});
    case HelpLabel::BoldItalic: return sansSerif(12, {.bold = true, .italic = true});
    case HelpLabel::FractionBar: return sansSerif(8.25);
    }
    // A new style needs its own case above: reaching this point is undefined behaviour, not a
    // fallback font.
    Q_UNREACHABLE();
}

// The page's children as its reading order gives them.
class AccessiblePage : public QAccessibleWidget {
public:
    explicit AccessiblePage(HelpPage *page) : QAccessibleWidget(page) {}

    int childCount() const override { return page()->readingOrder().size(); }

    QAccessibleInterface *child(int index) const override
    {
        // An index out of range makes value() return a null pointer, for which the query returns
        // null too.
        return QAccessible::queryAccessibleInterface(page()->readingOrder().value(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // An equation piece gives -1 although its label is a child of the page, so this agrees
        // with childCount() and child().
        return child ? int(page()->readingOrder().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    HelpPage *page() const { return static_cast<HelpPage *>(widget()); }
};

// Stands over an equation's labels and reads as its formula. It draws
// nothing and lets clicks through: the labels show the equation.
class EquationFormula : public QWidget {
    Q_OBJECT
public:
    EquationFormula(QWidget *page, const QString &formula, const QRect &area) : QWidget(page)
    {
        setAccessibleName(formula);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(area);
    }
};

} // namespace

// For a hyperbola page the first name asked is frmHelp3, which matches metaObject(), the object's
// actual class. Comparing with HelpPage's own static name would pass over that first request.
QAccessibleInterface *accessibleHelpPagePart(const QString &className, QObject *object)
{
    // The toolkit asks with each class of the object's ancestry, its own first.
    if (auto *page = qobject_cast<HelpPage *>(object);
        page && className == QLatin1String(page->metaObject()->className()))
        return new AccessiblePage(page);
    if (auto *formula = qobject_cast<EquationFormula *>(object);
        formula && className == QLatin1String(EquationFormula::staticMetaObject.className()))
        return new QAccessibleWidget(formula, QAccessible::StaticText);
    return nullptr;
}

HelpPage::HelpPage(const char *name, const QString &caption, const ChildPlacement &placement)
    : ChildWindow(name, caption, placement)
{
    setBackground(this, kPageColor);
}

QWidgetList HelpPage::readingOrder() const
{
    // children() lists widgets in the order they were added, so labels and formula must be created
    // in the order they are to be read.
    QWidgetList order;
    for (QObject *child : children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow() && !m_equationPieces.contains(control))
            order.append(control);
    }
    return order;
}

void HelpPage::addLabels(std::span<const HelpLabel> labels)
{
    for (const HelpLabel &label : labels)
        addPageLabel(label.name, QString::fromLatin1(label.text), label.left, label.top, label.width, label.height,
                     label.style);
}

// Both piece names must occur in the table, the last at or after the first. If the last is
// missing, every label from the first piece on drops out of the reading order and no formula
// replaces it.
void HelpPage::addLabels(std::span<const HelpLabel> labels, const HelpEquation &equation)
{
    QRect area;
    bool inEquation = false;
    for (const HelpLabel &label : labels) {
        QLabel *added = addPageLabel(label.name, QString::fromLatin1(label.text), label.left, label.top,
                                     label.width, label.height, label.style);
        // As a string_view the name is compared by its characters; two char pointers would be
        // compared by address.
        const std::string_view name = label.name;
        inEquation = inEquation || name == equation.firstPiece;
        if (!inEquation)
            continue;
        m_equationPieces.append(added);
        // The area starts as a null rectangle, which a union ignores. For the cubic it grows to
        // span 3240 to 6255 across and 2160 to 2775 down, in twips before conversion.
        area |= added->geometry();
        if (name == equation.lastPiece) {
            // Read right after the text that introduces it.
            new EquationFormula(this, QStringView(equation.formula).toString(), area);
            inEquation = false;
        }
    }
}

QLabel *HelpPage::addPageLabel(const char *name, const QString &text, int left, int top, int width, int height,
                               HelpLabel::Style style)
{
    return addLabel(this, name, text, left, top, width, height, fontOf(style), kPageColor);
}

void HelpPage::addExitCommand(std::function<void()> action)
{
    addMenuCommand("mnuExit", QStringLiteral("Exit"), std::move(action));
}

#include "HelpPage.moc"
