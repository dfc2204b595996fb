#pragma once

#include "windows/ChildWindow.h"

#include <span>

class QAccessibleInterface;
class QLabel;

// A label of a help page, in twips.
struct HelpLabel {
    enum Style {
        Bold,        // "MS Sans Serif" 12 bold
        BoldItalic,  // "MS Sans Serif" 12 bold italic
        FractionBar, // "MS Sans Serif" 8.25
    };
    const char *name;
    const char *text;
    int left, top, width, height;
    Style style = Bold;
};

// An equation built from labels: those from the first piece to the last in a
// page's table. It reads as one text, the formula.
struct HelpEquation {
    const char *firstPiece;
    const char *lastPiece;
    const char16_t *formula;
};

// What the help pages share: labels on a white page, and a menu of one
// command, "Exit".
class HelpPage : public ChildWindow {
    Q_OBJECT
public:
    HelpPage(const char *name, const QString &caption, const ChildPlacement &placement);

    // The controls as a screen reader reads them, in order: the pieces of an
    // equation give way to its formula.
    QWidgetList readingOrder() const;

protected:
    // Each label lies above the ones before it.
    void addLabels(std::span<const HelpLabel> labels);
    // The same, with an equation among them.
    void addLabels(std::span<const HelpLabel> labels, const HelpEquation &equation);
    QLabel *addPageLabel(const char *name, const QString &text, int left, int top, int width, int height,
                         HelpLabel::Style style);
    void addExitCommand(std::function<void()> action);

private:
    QWidgetList m_equationPieces;
};

// A help page, read in its reading order, and an equation on it, read as one
// formula, as assistive technology sees them; nullptr for anything else.
QAccessibleInterface *accessibleHelpPagePart(const QString &className, QObject *object);
