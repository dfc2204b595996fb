/*
 * Answers assistive technology from the live widget, keeping no copy of its text or state.
 * accessibleTextBox() makes the adapter from a class name and an object, and interface_cast() then
 * hands out its text and editing sides. Offsets are indexes into the text with an exclusive end,
 * while QLineEdit takes a start and a length, so the methods convert. Edits all go through
 * replaceText(), which checks for read-only.
 */
#include "platform/TextBox.h"

#include <QAccessibleWidget>

namespace {

// What the toolkit's own interface for a text box offers (its text, to read,
// select and edit), with the whole text as one run without formatting.
class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(TextBox *box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Each base has its own address inside the object and the caller gets a bare void pointer,
        // so the cast to the exact interface must come first.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? box()->text() : QAccessibleWidget::text(kind);
    }

    // Reading.
    QString text(int startOffset, int endOffset) const override
    {
        return box()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QRect characterRect(int offset) const override
    {
        const QRect character = box()->characterRect(offset);
        return QRect(box()->mapToGlobal(character.topLeft()), character.size());
    }
    int offsetAtPoint(const QPoint &point) const override { return box()->cursorPositionAt(box()->mapFromGlobal(point)); }
    // A line edit scrolls to keep its cursor in view, so moving the cursor does the scrolling.
    void scrollToSubstring(int startIndex, int) override { box()->setCursorPosition(startIndex); }
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The selection, one at most.
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && box()->hasSelectedText()) {
            *startOffset = box()->selectionStart();
            *endOffset = box()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { box()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override
    {
        box()->setSelection(startOffset, endOffset - startOffset);
    }

    // Editing.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        // setText() works on a read-only box too, as that flag stops only the user's editing, so
        // the check has to be here.
        if (box()->isReadOnly())
            return;
        QString edited = box()->text();
        edited.replace(startOffset, endOffset - startOffset, text);
        // This also clears the selection and the undo history and puts the cursor at the end.
        box()->setText(edited);
    }

private:
    // The constructor takes nothing but a TextBox, so the downcast holds.
    TextBox *box() const { return static_cast<TextBox *>(widget()); }
};

} // namespace

QRect TextBox::characterRect(int offset) const
{
    // The cursor's place tells how far the text has scrolled.
    const QFontMetrics metrics = fontMetrics();
    // The cursor's place less the width of the text before it is where the text starts. With
    // characters 8 pixels wide and the cursor at offset 3 and x 30, that is 6, and the character
    // at offset 1 is at 14.
    const int x = cursorRect().center().x() - metrics.horizontalAdvance(text().left(cursorPosition()))
                  + metrics.horizontalAdvance(text().left(offset));
    return QRect(x, cursorRect().top(), metrics.horizontalAdvance(text().mid(offset, 1)), cursorRect().height());
}

QAccessibleInterface *accessibleTextBox(const QString &className, QObject *object)
{
    // The static_cast below relies on this match.
    if (className == QLatin1String(TextBox::staticMetaObject.className()))
        return new AccessibleTextBox(static_cast<TextBox *>(object));
    return nullptr;
}
