#include "info/HelpPage.h"

#include "platform/ClassicControls.h"
#include "platform/Twips.h"


namespace {

const QColor kPageColor = bgrColor(0x00FFFFFF);

QFont fontOf(HelpLabel::Style style)
{
    switch (style) {
    case HelpLabel::Bold: return sansSerif(12, {.bold = true});
    case HelpLabel::BoldItalic: return sansSerif(12, {.bold = true, .italic = true});
    case HelpLabel::FractionBar: return sansSerif(8.25);
    }
    Q_UNREACHABLE();
}

} // namespace

HelpPage::HelpPage(const char *name, const QString &caption, const ChildPlacement &placement)
    : ChildWindow(name, caption, placement)
{
    setBackground(this, kPageColor);
}

void HelpPage::addLabels(std::span<const HelpLabel> labels)
{
    for (const HelpLabel &label : labels)
        addPageLabel(label.name, QString::fromLatin1(label.text), label.left, label.top, label.width, label.height,
                     label.style);
}

void HelpPage::addPageLabel(const char *name, const QString &text, int left, int top, int width, int height,
                            HelpLabel::Style style)
{
    addLabel(this, name, text, left, top, width, height, fontOf(style), kPageColor);
}

void HelpPage::addExitCommand(std::function<void()> action)
{
    addMenuCommand("mnuExit", QStringLiteral("Exit"), std::move(action));
}
