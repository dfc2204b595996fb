#pragma once

#include "windows/ChildWindow.h"

#include <span>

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

// What the help pages share: labels on a white page, and a menu of one
// command, "Exit".
class HelpPage : public ChildWindow {
    Q_OBJECT
public:
    HelpPage(const char *name, const QString &caption, const ChildPlacement &placement);

protected:
    // Each label lies above the ones before it.
    void addLabels(std::span<const HelpLabel> labels);
    void addPageLabel(const char *name, const QString &text, int left, int top, int width, int height,
                      HelpLabel::Style style);
    void addExitCommand(std::function<void()> action);
};
