/*
 * Gives a multi-line edit the same command menu as the line edit. The state comes from the
 * document and the text cursor, goes through EditMenu::Build, and a triggered entry returns by id
 * to clickMenuItem. As the state is read once, a menu describes the edit only at the moment it was
 * built.
 */
#include "modules/linestudies/editors/ctextedit.h"

#include "modules/linestudies/editors/editmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

CTextEdit::CTextEdit(QWidget* parent, const char* name)
    : QTextEdit(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

CTextEdit::CTextEdit(const QString& text, const QString&, QWidget* parent, const char* name)
    : CTextEdit(parent, name)
{
    // Set as plain text, so markup in it is shown literally.
    setPlainText(text);
}

QMenu* CTextEdit::createPopupMenu(const QPoint&)
{
    const QString whole = document()->toPlainText();
    const QTextCursor cursor = textCursor();
    // The cursor's selection uses paragraph separators where the plain text has line breaks.
    const QString selected = cursor.selection().toPlainText();
    // Positional, in the order of State's fields. Paste depends on clipboard text alone, so a
    // clipboard holding only an image leaves it disabled.
    const EditMenu::State state { document()->isUndoAvailable(), document()->isRedoAvailable(), !isReadOnly(),
        cursor.hasSelection(), !whole.isEmpty(), selected == whole,
        !QApplication::clipboard()->text().isEmpty() };
    // The callback holds a raw pointer to this edit; the menu is also its child, so it normally
    // goes with the edit.
    return EditMenu::Build(this, state, [this](int id) { clickMenuItem(id); });
}

void CTextEdit::clickMenuItem(int id)
{
    switch (id) {
    case EditMenu::Undo:
        undo();
        break;
    case EditMenu::Redo:
        redo();
        break;
    case EditMenu::Cut:
        cut();
        break;
    case EditMenu::Copy:
        copy();
        break;
    case EditMenu::Paste:
        paste();
        break;
    case EditMenu::Clear:
        // QTextEdit's clear also drops the undo history, so unlike Cut this step can't be undone.
        clear();
        break;
    case EditMenu::SelectAll:
        selectAll();
        break;
    default:
        break;
    }
}
