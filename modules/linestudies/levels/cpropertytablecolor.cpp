/*
 * Runs an editable list of levels, each with a value and a colour, that always ends in one empty
 * white row. InitRows builds the rows; afterwards the value cells call ChangeTableRow, a click on
 * a delete mark removes a level, and a double click on a colour cell opens the colour dialog.
 * Colour cells only store their colour, and paintEvent draws them over the finished table, so a
 * colour change shows after the viewport is repainted. The getters copy values and colours out row
 * by row.
 */
#include "modules/linestudies/levels/cpropertytablecolor.h"

#include "framework/module/cmodule.h"
#include "modules/linestudies/levels/cdoubletableitem.h"
#include "modules/linestudies/levels/cpropertytablecoloritem.h"

#include <QColorDialog>
#include <QHeaderView>
#include <QPainter>

namespace {
constexpr int kValueColumn = 1;
constexpr int kColorColumn = 2;
constexpr int kMarkColumn = 3;

QString Text(const char* key)
{
    CModule* module = GetModule();
    // Without a module the key itself is shown as the text.
    return module ? module->tr(key) : QString::fromLatin1(key);
}
} // namespace

CPropertyTableColor::CPropertyTableColor(int count, const double* values, const QColor* colors,
    const QColor& defaultColor, int precision, QWidget* parent, const char* name, bool keepOne,
    bool nonNegative)
    : CZqTableWidget(parent, false, 2)
    , m_keepOne(keepOne)
    , m_nonNegative(nonNegative)
    , m_defaultColor(defaultColor)
    , m_precision(precision)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setColumnCount(4);
    setHorizontalHeaderLabels({ Text("G0040"), Text("LS0077"), Text("C0009Color"), QString() });
    const int widths[] = { 75, 55, 35, 20 };
    for (int column = 0; column < 4; ++column)
        setColumnWidth(column, widths[column]);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QMargins margins = contentsMargins();
    margins.setLeft(0);
    setContentsMargins(margins);
    setMouseTracking(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    InitRows(count, values, colors);
    connect(this, &QTableWidget::itemClicked, this, &CPropertyTableColor::itemClickedSlot);
    connect(this, &QTableWidget::itemDoubleClicked, this, &CPropertyTableColor::itemDoubleClickedSlot);
    verticalHeader()->hide();
}

void CPropertyTableColor::addRow(int row, const QColor& color)
{
    setLabel(row, row + 1);
    addValueCell(row, kValueColumn, m_precision, m_nonNegative);
    setItem(row, kColorColumn, new CPropertyTableColorItem(this, 3, color));
    setMark(row, kMarkColumn, false);
    setRowHeight(row, kRowHeight);
}

void CPropertyTableColor::InitRows(int count, const double* values, const QColor* colors)
{
    // Filling the cells changes their texts; no change reacts meanwhile.
    m_filling = true;
    for (int row = 0; row < rowCount(); ++row)
        detachCellWidgets(row);
    // Both arrays are needed: if either is null or count isn't positive, only the empty row is
    // built.
    const int n = values && colors && count > 0 ? count : 0;
    setRowCount(n + 1);
    for (int row = 0; row < n; ++row) {
        addRow(row, colors[row]);
        static_cast<LineStudies::CDoubleTableItem*>(item(row, kValueColumn))
            ->SetLevelValue(values[row], m_precision);
        setMark(row, kMarkColumn, true);
    }
    // The last row gets no value and no delete mark, which is how it differs from the levels
    // above.
    addRow(n, Qt::white);
    m_filling = false;
}

void CPropertyTableColor::getLevel(int count, double* values) const
{
    if (!values || count < 0 || rowCount() != count + 1)
        return;
    for (int row = 0; row < count; ++row)
        values[row] = static_cast<LineStudies::CDoubleTableItem*>(item(row, kValueColumn))->GetLevelValue();
}

void CPropertyTableColor::getLevelColor(int count, QColor* colors) const
{
    // The extra row in the check is the empty one; its white is never handed out as a level
    // colour.
    if (!colors || count < 0 || rowCount() != count + 1)
        return;
    for (int row = 0; row < count; ++row)
        colors[row] = static_cast<CPropertyTableColorItem*>(item(row, kColorColumn))->color();
}

void CPropertyTableColor::changeValue(int, const double* values)
{
    if (!values)
        return;
    // Writes every level but not the empty row, so values must hold rowCount() - 1 numbers; the
    // first argument isn't read.
    for (int row = 0; row < rowCount() - 1; ++row)
        static_cast<LineStudies::CDoubleTableItem*>(item(row, kValueColumn))
            ->SetLevelValue(values[row], m_precision);
}

void CPropertyTableColor::setColorToAllLevels(const QColor& color)
{
    m_defaultColor = color;
    for (int row = 0; row < rowCount() - 1; ++row)
        static_cast<CPropertyTableColorItem*>(item(row, kColorColumn))->changeColor(color);
    // changeColor only stores the colour, so the table has to be asked to paint the cells again.
    viewport()->update();
}

void CPropertyTableColor::ChangeTableRow(int row, const QString& text)
{
    if (m_filling)
        return;
    const int last = rowCount() - 1;
    // Text in the empty row makes it a level: it gets a mark and the default colour, and a new
    // white row follows. With 3 rows, typing into row 2 adds row 3; further typing in row 2 adds
    // nothing, since it is no longer last.
    if (!text.isEmpty() && row == last) {
        setMark(row, kMarkColumn, true);
        static_cast<CPropertyTableColorItem*>(item(row, kColorColumn))->changeColor(m_defaultColor);
        insertRow(last + 1);
        addRow(last + 1, Qt::white);
    } else if (text.isEmpty() && row == last - 1) {
        // The reverse step: the emptied level turns white and unmarked and becomes the empty last
        // row, so the old one is removed.
        setMark(row, kMarkColumn, false);
        static_cast<CPropertyTableColorItem*>(item(row, kColorColumn))->changeColor(Qt::white);
        detachCellWidgets(last);
        removeRow(last);
    }
    viewport()->update();
}

void CPropertyTableColor::deleteTableRow(int row)
{
    detachCellWidgets(row);
    removeRow(row);
    // Labels follow the row number, so deleting row 1 means renumbering from row 1 down.
    relabelFrom(row);
}

void CPropertyTableColor::itemClickedSlot(QTableWidgetItem* clicked)
{
    if (!clicked || clicked->column() != kMarkColumn || clicked->row() < 0
        || clicked->row() == rowCount() - 1)
        return;
    // At least one level stays.
    if (m_keepOne && rowCount() == 2)
        return;
    deleteTableRow(clicked->row());
}

void CPropertyTableColor::itemDoubleClickedSlot(QTableWidgetItem* clicked)
{
    // The cast picks out colour cells, as a double click can hit any column; the empty row keeps
    // its white.
    auto* cell = dynamic_cast<CPropertyTableColorItem*>(clicked);
    if (!cell || cell->row() == rowCount() - 1)
        return;
    const QColor chosen = QColorDialog::getColor(
        cell->color(), nullptr, QStringLiteral("Select Color"), QColorDialog::DontUseNativeDialog);
    // Cancelling the dialog returns an invalid colour, and the cell keeps the one it had.
    if (!chosen.isValid())
        return;
    cell->changeColor(chosen);
    viewport()->update();
}

void CPropertyTableColor::paintEvent(QPaintEvent* event)
{
    // The base class paints first; the colours are then filled on top and would be covered in the
    // reverse order.
    CZqTableWidget::paintEvent(event);
    QPainter painter(viewport());
    for (int row = 0; row < rowCount(); ++row) {
        if (auto* cell = dynamic_cast<CPropertyTableColorItem*>(item(row, kColorColumn)))
            cell->paint(&painter);
    }
}
