#include "plot/OptionTabStop.h"

#include <QRadioButton>

namespace {

void makeTabStop(const QList<QRadioButton *> &group, const QRadioButton *selected)
{
    for (QRadioButton *option : group) {
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option == selected ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                  : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

void keepTabStopOnSelectedOption(const QList<QRadioButton *> &group)
{
    for (QRadioButton *option : group) {
        if (option->isChecked())
            makeTabStop(group, option);
        QObject::connect(option, &QRadioButton::toggled, option, [group, option](bool checked) {
            if (checked)
                makeTabStop(group, option);
        });
    }
}
