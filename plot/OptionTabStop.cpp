/*
 * Two independent helpers share a list of radio buttons. One moves the Tab focus flag whenever a
 * button becomes checked; the other filters arrow keys and clicks the neighbour in list order,
 * which triggers the first through the toggle.
 */
#include "plot/OptionTabStop.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace {

class OptionsRound : public QObject {
public:
    OptionsRound(const QList<QRadioButton *> &group, QObject *parent) : QObject(parent), m_group(group) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        // Some platforms mark arrow keys with the keypad modifier, so that one is let through.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        int direction = 0;
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right: direction = 1; break;
        case Qt::Key_Up:
        case Qt::Key_Left: direction = -1; break;
        default: return false;
        }
        const qsizetype size = m_group.size();
        const qsizetype index = m_group.indexOf(static_cast<QRadioButton *>(watched));
        // Adding the size keeps the remainder from going negative: Up from index 0 of 6 gives (0 -
        // 1 + 6) % 6 = 5.
        QRadioButton *next = m_group[(index + direction + size) % size];
        next->setFocus(Qt::TabFocusReason);
        next->click();
        return true;
    }

private:
    QList<QRadioButton *> m_group;
};

// Changes only the Tab bit, so each button keeps its click focus.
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
        // The signal reports later changes only, so a button already checked is handled here.
        if (option->isChecked())
            makeTabStop(group, option);
        QObject::connect(option, &QRadioButton::toggled, option, [group, option](bool checked) {
            if (checked)
                makeTabStop(group, option);
        });
    }
}

void selectOptionsRoundWithArrows(const QList<QRadioButton *> &group)
{
    if (group.isEmpty())
        return;
    // Owned by the first button and deleted with it, which ends the filtering for the whole group.
    auto *round = new OptionsRound(group, group.front());
    for (QRadioButton *option : group)
        option->installEventFilter(round);
}
