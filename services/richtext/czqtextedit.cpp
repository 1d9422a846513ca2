/*
 * Builds the context menu of a text edit from a list of seven captions and runs the chosen entry.
 * An entry's index ties the parts together: it picks the caption, is captured by the action's
 * handler and selects the case in clickMenuItem. The menu is built anew for each request, so its
 * enabled states reflect the selection, undo stack and clipboard at that moment.
 */
#include "services/richtext/czqtextedit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>

namespace Common {

CZqTextEdit::CZqTextEdit(QWidget* parent, const char* text)
    : QTextEdit(parent)
    , m_captions { "Undo", "Redo", "Cut", "Copy", "Paste", "Clear", "Select all" }
{
    if (text)
        setText(QString::fromLocal8Bit(text));
}

CZqTextEdit::CZqTextEdit(const QString& text, const QString&, QWidget* parent, const char* name)
    : CZqTextEdit(parent, name)
{
    setText(text);
}

void CZqTextEdit::setPopupMenuText(const QString& undo, const QString& redo, const QString& cut,
    const QString& copy, const QString& paste, const QString& clear, const QString& selectAll)
{
    const QString given[] = { undo, redo, cut, copy, paste, clear, selectAll };
    // The test is for null, not for empty: an empty but non-null string does replace the caption
    // and leaves a blank entry.
    for (int i = 0; i < 7; ++i) {
        if (!given[i].isNull())
            m_captions[i] = given[i];
    }
}

QMenu* CZqTextEdit::createStandardContextMenu(const QPoint&)
{
    auto* menu = new QMenu(this);
    const bool editable = !isReadOnly();
    const bool selected = textCursor().hasSelection();
    const bool empty = document()->isEmpty();
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    const bool clipboardText = clip && clip->hasText();
    // A separate cursor measures the full document, so the visible selection stays untouched.
    // Start and end are ordered positions, so a selection dragged backwards compares equal too.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    const bool allSelected = selected && textCursor().selectionStart() == all.selectionStart()
        && textCursor().selectionEnd() == all.selectionEnd();

    // The index must agree with the caption order and with the cases of clickMenuItem; moving one
    // of them alone would run the wrong command.
    auto add = [&](int index, const QKeySequence& keys, bool enabled) {
        QAction* action = menu->addAction(m_captions[index]);
        action->setShortcut(keys);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, [this, index] { clickMenuItem(index); });
    };
    if (editable) {
        add(0, QKeySequence::Undo, document()->isUndoAvailable());
        add(1, QKeySequence::Redo, document()->isRedoAvailable());
        menu->addSeparator();
        add(2, QKeySequence::Cut, selected);
    }
    add(3, QKeySequence::Copy, selected);
    if (editable) {
        add(4, QKeySequence::Paste, clipboardText);
        add(5, QKeySequence(), !empty);
        menu->addSeparator();
    }
    add(6, QKeySequence::SelectAll, !empty && !allSelected);
    return menu;
}

void CZqTextEdit::clickMenuItem(int index)
{
    switch (index) {
    case 0:
        undo();
        break;
    case 1:
        redo();
        break;
    case 2:
        cut();
        break;
    case 3:
        copy();
        break;
    case 4:
        paste();
        break;
    case 5:
        clear();
        break;
    case 6:
        selectAll();
        break;
    default:
        break;
    }
}

void CZqTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu(event->pos());
    menu->exec(event->globalPos());
    // exec returns once the menu has closed. The menu is a child of the edit, so without this
    // delete each right click would leave one behind until the edit dies.
    delete menu;
}

} // namespace Common
