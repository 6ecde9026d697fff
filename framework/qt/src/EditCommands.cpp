#include "EditCommands.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace fw::qt {

namespace {
bool changesText(EditCommand command) { return command != EditCommand::Copy && command != EditCommand::SelectAll; }

void deleteSelection(QLineEdit& edit) { edit.del(); }

// QTextEdit and QPlainTextEdit delete a selection through their cursor.
template <class Edit> void deleteSelection(Edit& edit)
{
    QTextCursor cursor = edit.textCursor();
    cursor.removeSelectedText();
    edit.setTextCursor(cursor);
}

// QLineEdit, QTextEdit and QPlainTextEdit offer these operations without a common base that has them.
template <class Edit> void apply(Edit& edit, EditCommand command)
{
    if (edit.isReadOnly() && changesText(command))
        return;
    switch (command) {
    case EditCommand::None:
        break;
    case EditCommand::Undo:
        edit.undo();
        break;
    case EditCommand::Cut:
        edit.cut();
        break;
    case EditCommand::Copy:
        edit.copy();
        break;
    case EditCommand::Paste:
        edit.paste();
        break;
    case EditCommand::Clear:
        deleteSelection(edit);
        break;
    case EditCommand::SelectAll:
        edit.selectAll();
        break;
    }
}
} // namespace

bool ApplyEditCommand(EditCommand command)
{
    if (command == EditCommand::None)
        return false;
    QWidget* focused = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        apply(*line, command);
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(focused)) {
        apply(*rich, command);
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        apply(*plain, command);
        return true;
    }
    return false;
}

} // namespace fw::qt
