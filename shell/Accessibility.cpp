/*
 * Forwards a single start-up call to the installers of three control classes.
 */
#include "shell/Accessibility.h"

#include "info/HelpPage.h"
#include "info/LinkLabel.h"
#include "plot/PlotCanvas.h"

void installAccessibility()
{
    PlotCanvas::installAccessibility();
    LinkLabel::installAccessibility();
    HelpPage::installAccessibility();
}
