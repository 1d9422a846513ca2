/*
 * Adds a menu of edit commands to a line edit. createPopupMenu takes a snapshot of what the edit
 * can do, EditMenu::Build turns it into entries, and a triggered entry comes back through
 * clickMenuItem to the matching QLineEdit operation. The snapshot isn't refreshed, so a menu has
 * to be built anew each time it is to be shown.
 */
#include "modules/linestudies/editors/clineedit.h"

#include "modules/linestudies/editors/editmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

CLineEdit::CLineEdit(QWidget* parent, const char* name)
    : QLineEdit(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
}

CLineEdit::CLineEdit(const QString& text, QWidget* parent, const char* name)
    : CLineEdit(parent, name)
{
    setText(text);
}

CLineEdit::CLineEdit(const QString& text, const QString& inputMask, QWidget* parent, const char* name)
    : CLineEdit(parent, name)
{
    // The mask is set before the text, so the text is fitted to it on entry.
    setInputMask(inputMask);
    setText(text);
}

QMenu* CLineEdit::createPopupMenu()
{
    // The values are matched to State by position, so their order must follow the struct's. An
    // empty edit counts as wholly selected, which is harmless because Build also asks for text
    // before it enables SelectAll.
    const EditMenu::State state { isUndoAvailable(), isRedoAvailable(), !isReadOnly(), hasSelectedText(),
        !text().isEmpty(), selectedText() == text(), !QApplication::clipboard()->text().isEmpty() };
    return EditMenu::Build(this, state, [this](int id) { clickMenuItem(id); });
}

void CLineEdit::clickMenuItem(int id)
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
        clear();
        break;
    case EditMenu::SelectAll:
        selectAll();
        break;
    // Ids outside EditMenu::Id are ignored.
    default:
        break;
    }
}
