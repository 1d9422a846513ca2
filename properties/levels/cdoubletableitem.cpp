/*
 * Puts a line edit into a table cell and reports what happens in it to the CPropertyTable around
 * it. Typing reaches the table through textChanged, which lets it add or drop the blank last row;
 * leaving the editor runs lostFocus, which tidies the text or deletes an emptied row. In a table
 * of another class the editor works but neither step has an effect.
 */
#include "properties/levels/cdoubletableitem.h"

#include "common/numbers/numbers.h"
#include "properties/levels/cpropertytable.h"

#include <QDoubleValidator>
#include <QEvent>
#include <QLineEdit>
#include <QTableWidget>

CDoubleTableItem::CDoubleTableItem(QTableWidget* table, bool editable)
    : m_table(table)
{
    if (editable)
        setFlags(flags() | Qt::ItemIsEditable);
    else
        setFlags(flags() & ~Qt::ItemIsEditable);
}

// The item must already be set in the table, since row() and column() are -1 before that. The
// table takes ownership of the editor, and the editor that of its validator.
void CDoubleTableItem::createEditor()
{
    if (!m_table)
        return;
    auto* editor = new QLineEdit(m_table->viewport());
    editor->setFrame(false);
    auto* validator = new QDoubleValidator(-99999, 99999, 4, editor);
    editor->setValidator(validator);
    m_table->setCellWidget(row(), column(), editor);
    connect(editor, &QLineEdit::textChanged, this, &CDoubleTableItem::textChanged);
    editor->installEventFilter(this);
    m_editor = editor;
}

void CDoubleTableItem::textChanged(const QString& text)
{
    auto* table = qobject_cast<CPropertyTable*>(m_table);
    if (!table)
        return;
    const int r = row();
    const int rows = table->rowCount();
    // Only the last two rows can change the number of rows: text in the last calls for a new blank
    // one, and an empty row above it makes the last superfluous.
    if (r == rows - 1 || r == rows - 2)
        table->ChangeTableRow(r, text);
}

bool CDoubleTableItem::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the editor handle the event itself. Nothing of the item is read after
    // lostFocus, which may have deleted it.
    if (watched == m_editor && event->type() == QEvent::FocusOut)
        lostFocus();
    return false;
}

void CDoubleTableItem::lostFocus()
{
    // Focus also leaves while the table is being destroyed; then there is no row to tidy.
    auto* table = qobject_cast<CPropertyTable*>(m_table);
    if (!m_editor || !table)
        return;
    // A lone sign, exponent or point is an unfinished number and is treated as no entry.
    const QString text = m_editor->text();
    if (text == QLatin1String("-") || text == QLatin1String("e") || text == QLatin1String("."))
        m_editor->clear();
    else if (!text.isEmpty())
        m_editor->setText(Common::GetDecimalValue(CPropertyTable::LevelOf(text), 4));
    // Row and row count are read only now because clear() above may have changed the table through
    // textChanged. With rows 0 to 2 and a lone "-" in row 1, clearing removes row 2, row 1 becomes
    // the blank last row and stays; in row 0 the same entry deletes the row.
    const int r = row();
    // Deleting the row deletes this item: nothing of it is touched afterwards.
    if (m_editor->text().isEmpty() && r != table->rowCount() - 1)
        table->deleteTableRow(r);
}
