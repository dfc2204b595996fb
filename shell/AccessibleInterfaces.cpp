#include "shell/AccessibleInterfaces.h"

#include "info/HelpPage.h"
#include "info/LinkLabel.h"
#include "platform/Announcer.h"
#include "platform/TextBox.h"
#include "plot/EquationPanels.h"
#include "plot/PlotCanvas.h"
#include "plot/RedLines.h"

#include <QAccessible>
#include <QLoggingCategory>

namespace {

QAccessibleInterface *accessibleKurvexWidget(const QString &className, QObject *object)
{
    using Factory = QAccessibleInterface *(*)(const QString &, QObject *);
    for (Factory factory : {accessibleAnnouncer, accessibleTextBox, accessiblePlotCanvas, accessibleRedLineBar, accessibleEquationOption,
                             accessibleLinkLabel, accessibleHelpPagePart}) {
        if (QAccessibleInterface *found = factory(className, object))
            return found;
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(accessibleKurvexWidget);
    // The red lines' bars tell where their lines stand by name, and have no
    // value to read out; the toolkit's bridge to screen readers would warn
    // of that at every move of a bar.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
}
