/*
 * Runs an editable list of percent levels that always ends in one empty row. InitRows builds the
 * rows, and from then on the value cells report their text to ChangeTableRow, which grows or
 * shrinks the end of the table, while a click on a delete mark goes through itemClickedSlot to
 * deleteTableRow. The number of levels is therefore rowCount() - 1, and getLevel relies on that.
 */
#include "modules/linestudies/levels/cpropertytable.h"

#include "framework/module/cmodule.h"
#include "modules/linestudies/levels/cdoubletableitem.h"

#include <QHeaderView>

namespace LineStudies {

namespace {
constexpr int kValueColumn = 1;
constexpr int kMarkColumn = 2;
constexpr int kPrecision = 2;
} // namespace

CPropertyTable::CPropertyTable(int count, const double* values, QWidget* parent, bool firstTwoFixed)
    : CZqTableWidget(parent, false, 2)
    , m_firstTwoFixed(firstTwoFixed)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColumnCount(3);
    CModule* module = GetModule();
    setHorizontalHeaderLabels(
        { module ? module->tr("G0040") : QStringLiteral("G0040"), QStringLiteral("%"), QString() });
    const int widths[] = { 80, 80, 20 };
    for (int column = 0; column < 3; ++column)
        setColumnWidth(column, widths[column]);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QMargins margins = contentsMargins();
    margins.setLeft(0);
    setContentsMargins(margins);
    setMouseTracking(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    InitRows(count, values);
    connect(this, &QTableWidget::itemClicked, this, &CPropertyTable::itemClickedSlot);
    verticalHeader()->hide();
}

void CPropertyTable::addRow(int row)
{
    setLabel(row, row + 1);
    addValueCell(row, kValueColumn, kPrecision, false);
    setMark(row, kMarkColumn, false);
    setRowHeight(row, kRowHeight);
}

void CPropertyTable::InitRows(int count, const double* values)
{
    // Filling the cells changes their texts; no change reacts meanwhile.
    m_filling = true;
    for (int row = 0; row < rowCount(); ++row)
        detachCellWidgets(row);
    const int n = values && count > 0 ? count : 0;
    setRowCount(n + 1);
    for (int row = 0; row <= n; ++row) {
        addRow(row);
        if (row == n)
            break;
        auto* value = static_cast<CDoubleTableItem*>(item(row, kValueColumn));
        value->SetLevelValue(values[row], QStringLiteral("%0.2f"));
        // The fixed rows get neither an editable text nor a delete mark; deleteTableRow refuses
        // them as well.
        if (m_firstTwoFixed && row < 2)
            value->lineEdit()->setReadOnly(true);
        else
            setMark(row, kMarkColumn, true);
    }
    m_filling = false;
}

void CPropertyTable::getLevel(int count, double* values) const
{
    // For 3 levels the table must have 4 rows; otherwise the caller's array stays as it was.
    if (!values || count < 0 || rowCount() != count + 1)
        return;
    for (int row = 0; row < count; ++row) {
        auto* value = static_cast<CDoubleTableItem*>(item(row, kValueColumn));
        // A lone minus is a number half typed; the editor itself is corrected too, so it shows the
        // 0 that is returned.
        if (value->lineEdit() && value->lineEdit()->text() == QLatin1String("-"))
            value->lineEdit()->setText(QStringLiteral("0"));
        values[row] = value->GetLevelValue();
    }
}

void CPropertyTable::ChangeTableRow(int row, const QString& text)
{
    if (m_filling)
        return;
    const int last = rowCount() - 1;
    // The first character turns the empty row into a level and puts a new empty row below. Typing
    // 12 into row 2 of 3 adds row 3 at the 1; at the 2, row 2 is no longer last and nothing
    // happens.
    if (!text.isEmpty() && row == last) {
        setMark(row, kMarkColumn, true);
        insertRow(last + 1);
        addRow(last + 1);
    } else if (text.isEmpty() && row == last - 1) {
        // The emptied row becomes the new empty last row, so it loses its mark and the old one
        // below goes.
        setMark(row, kMarkColumn, false);
        detachCellWidgets(last);
        removeRow(last);
    }
}

void CPropertyTable::deleteTableRow(int row)
{
    if (m_firstTwoFixed && (row == 0 || row == 1))
        return;
    detachCellWidgets(row);
    removeRow(row);
    // Labels are row + 1, so the rows that moved up need new numbers.
    relabelFrom(row);
}

void CPropertyTable::itemClickedSlot(QTableWidgetItem* clicked)
{
    // The empty last row can't be deleted, as new levels are typed there.
    if (!clicked || clicked->column() != kMarkColumn || clicked->row() < 0
        || clicked->row() == rowCount() - 1)
        return;
    deleteTableRow(clicked->row());
}

} // namespace LineStudies
