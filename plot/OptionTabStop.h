#pragma once

#include <QList>

class QRadioButton;

// Keeps the one tab stop of a group of option buttons on the selected
// option, however it came to be selected. The toolkit moves the tab stop only
// with the focus, so an option selected by a screen reader's action or by the
// program would leave Tab landing on the one that last had the focus.
void keepTabStopOnSelectedOption(const QList<QRadioButton *> &group);

// Arrow keys go round the group in its order: Down and Right select the next
// option, Up and Left the previous one, from the last back to the first and
// the other way. The toolkit moves by place on the screen instead, and stops
// in silence at the foot of a column.
void selectOptionsRoundWithArrows(const QList<QRadioButton *> &group);
