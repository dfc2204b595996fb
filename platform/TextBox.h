#pragma once

#include <QLineEdit>

class QAccessibleInterface;

// A one-line text box whose text screen readers read whole. The toolkit's own
// text box tells assistive technology that each character is a run of
// formatting of its own, and an empty one; Orca, joining the runs, leaves the
// last character out: it reads a box holding "-15" as "-1", and one holding
// "1" as nothing.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // Where a character of the text shows, in the box.
    QRect characterRect(int offset) const;
};

// A text box as assistive technology sees it; nullptr for anything else.
QAccessibleInterface *accessibleTextBox(const QString &className, QObject *object);
