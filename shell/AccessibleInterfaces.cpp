/*
 * Registers one factory with Qt that tries the program's own widget factories in turn and hands
 * back the first interface made.
 */
#include "shell/AccessibleInterfaces.h"

#include "info/HelpPage.h"
#include "info/LinkLabel.h"
#include "platform/Announcer.h"
#include "platform/TextBox.h"
#include "plot/EquationPanels.h"
#include "plot/PlotCanvas.h"
#include "plot/RedLines.h"

#include <QAccessible>

namespace {

QAccessibleInterface *accessibleKurvexWidget(const QString &className, QObject *object)
{
    using Factory = QAccessibleInterface *(*)(const QString &, QObject *);
    for (Factory factory : {accessibleAnnouncer, accessibleTextBox, accessiblePlotCanvas, accessibleRedLineBar, accessibleEquationOption,
                             accessibleLinkLabel, accessibleHelpPagePart}) {
        if (QAccessibleInterface *found = factory(className, object))
            return found;
    }
    // Null tells Qt this factory does not know the class, so it tries other factories, then the
    // base class's name.
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(accessibleKurvexWidget);
}
