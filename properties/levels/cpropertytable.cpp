/*
 * Shows a private copy of a control line as rows of a level editor and an icon cell, and reads the
 * editors back into that copy. InicData and the constructor fill the rows through InitRows;
 * getData goes the other way. In between, the editors are the current state and m_line lags behind
 * until getData is called. changeRow keeps one blank row at the end as text comes and goes, and
 * m_initialising holds it off while the rows are being built.
 */
#include "properties/levels/cpropertytable.h"

#include "properties/levels/cdoubletableitem.h"
#include "properties/work/ccontrollineproperty.h"

#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QLocale>

namespace {

constexpr int RowHeight = 20;

QIcon DeleteIcon()
{
    return QIcon(QStringLiteral(":/sDelete.png"));
}

} // namespace

CPropertyTable::CPropertyTable(
    CControlLineProperty* owner, CControlLine& line, QWidget* parent, const char* name)
    : QTableWidget(parent)
    , m_line(line)
    , m_owner(owner)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColumnCount(2);
    QMargins margins = contentsMargins();
    margins.setLeft(0);
    margins.setTop(0);
    setContentsMargins(margins);
    setMouseTracking(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Needs the two columns set above, whose widths it measures on its first run.
    InitRows();
    connect(this, &QTableWidget::itemPressed, this, &CPropertyTable::itemPressedSlot);
    horizontalHeader()->hide();
    verticalHeader()->hide();
}

// The owner is called from here, so it must still exist or have been removed with
// setOwner(nullptr).
CPropertyTable::~CPropertyTable()
{
    if (m_owner)
        m_owner->ReInicWidget();
}

void CPropertyTable::InicData(CControlLine& line)
{
    m_line = line;
    InitRows();
}

// The locale goes first: where the comma is the decimal sign, "1,5" is read as 1.5, which the C
// form would reject.
double CPropertyTable::LevelOf(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text, &ok);
    return ok ? value : text.toDouble();
}

// The result points to the table's own copy, valid while the table lives and refilled by the next
// call. Colour and state of the line are kept, as only the levels are collected anew.
CControlLine* CPropertyTable::getData()
{
    m_line.inicPosition();
    // The last row is the blank one and is left out: rows "1.0000", "2.5000" and "" give two
    // levels.
    for (int r = 0; r + 1 < rowCount(); ++r) {
        // A row can exist without an editor, as when changeRow was asked for none; it contributes
        // no level.
        auto* cell = dynamic_cast<CDoubleTableItem*>(item(r, 0));
        if (cell && cell->editor())
            m_line.addValue(LevelOf(cell->editor()->text()));
    }
    return &m_line;
}

void CPropertyTable::clearAllCol(int row)
{
    for (int c = 0; c < columnCount(); ++c)
        removeCellWidget(row, c);
}

void CPropertyTable::clearTable()
{
    for (int r = 0; r < rowCount(); ++r)
        clearAllCol(r);
}

// Deletes the row's items as well, so a caller that is one of them, or holds a pointer to one,
// must not use it afterwards.
void CPropertyTable::deleteTableRow(int row)
{
    clearAllCol(row);
    removeRow(row);
}

void CPropertyTable::appendLevelCells(int row, bool withEditor)
{
    auto* cell = new CDoubleTableItem(this, true);
    // The cell goes into the table before its editor is made, because createEditor places the
    // editor by the cell's row and column.
    setItem(row, 0, cell);
    if (withEditor)
        cell->createEditor();
    auto* icon = new QTableWidgetItem;
    icon->setFlags(icon->flags() & ~Qt::ItemIsEditable);
    setItem(row, 1, icon);
}

void CPropertyTable::InitRows()
{
    // Each setText below reaches changeRow through the cell; without the flag, filling the rows
    // would add or remove some of them.
    m_initialising = true;
    clearTable();
    setRowCount(m_line.count + 1);
    // The split is taken once: recomputed from the narrowed columns it would shrink every rebuild.
    if (m_columnBasis < 0)
        m_columnBasis = (columnWidth(0) + columnWidth(1)) / 2;
    // Two columns 100 wide give a basis of 100 and widths of 100 and 80; measured again, the basis
    // would be 90.
    setColumnWidth(0, m_columnBasis);
    setColumnWidth(1, m_columnBasis - 20);
    for (int r = 0; r < rowCount(); ++r) {
        setRowHeight(r, RowHeight);
        appendLevelCells(r, true);
        // The extra row at the end stays without text and icon.
        if (r < m_line.count) {
            auto* cell = static_cast<CDoubleTableItem*>(item(r, 0));
            cell->editor()->setText(QString::asprintf("%0.4f", m_line[r]));
            item(r, 1)->setIcon(DeleteIcon());
        }
    }
    m_initialising = false;
}

// Acts in two cases only. With three rows, a first character in row 2 adds row 3; the next
// character finds row 2 no longer last and does nothing. Emptying row 2 then removes row 3, and
// row 2 is the blank row again. A row emptied further up stays until its editor loses focus.
void CPropertyTable::changeRow(int row, const QString& text, bool withEditor)
{
    if (m_initialising || row < 0)
        return;
    const int last = rowCount() - 1;
    if (!text.isEmpty() && row == last) {
        insertRow(rowCount());
        if (withEditor)
            setRowHeight(rowCount() - 1, RowHeight);
        // The row has just become a level, so it gets the icon; the new last row starts without
        // one.
        if (QTableWidgetItem* icon = item(row, 1))
            icon->setIcon(DeleteIcon());
        appendLevelCells(rowCount() - 1, withEditor);
    } else if (text.isEmpty() && row == last - 1) {
        clearAllCol(last);
        if (QTableWidgetItem* icon = item(row, 1))
            icon->setIcon(QIcon());
        removeRow(last);
    }
}

void CPropertyTable::ChangeTableRow(int row, QString text)
{
    changeRow(row, text, true);
}

void CPropertyTable::textChanged(const QString& text)
{
    changeRow(currentRow(), text, false);
}

// A press on the icon column deletes the level, except in the blank last row, which has to remain.
// The pressed item is gone after the call.
void CPropertyTable::itemPressedSlot(QTableWidgetItem* pressed)
{
    if (pressed && pressed->column() == columnCount() - 1 && pressed->row() != rowCount() - 1)
        deleteTableRow(pressed->row());
}
