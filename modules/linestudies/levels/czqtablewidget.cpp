/*
 * Builds the shared look and the shared cells of the level tables on top of QTableWidget. Both
 * constructors end in Initialize, which gives selected cells their normal colours and hands the
 * selection frame to a delegate. A value cell enters the table before its line edit is made, and
 * cell widgets lose their signals before they are taken out again. Row labels count from 1 while
 * rows count from 0, and relabelFrom renumbers them from a given row on.
 */
#include "modules/linestudies/levels/czqtablewidget.h"

#include "framework/module/cmodule.h"
#include "modules/linestudies/levels/cdoubletableitem.h"
#include "modules/linestudies/levels/selectedtableitemdelegate.h"

#include <QIcon>

CZqTableWidget::CZqTableWidget(QWidget* parent, bool keepDefaults, int frameWidth)
    : QTableWidget(parent)
{
    Initialize(keepDefaults, frameWidth);
}

CZqTableWidget::CZqTableWidget(int rows, int columns, QWidget* parent, bool keepDefaults, int frameWidth)
    : QTableWidget(rows, columns, parent)
{
    Initialize(keepDefaults, frameWidth);
}

// The cells' edits go while the table is whole: losing the focus, an edit reports to its cell.
CZqTableWidget::~CZqTableWidget()
{
    for (int row = 0; row < rowCount(); ++row)
        detachCellWidgets(row);
}

void CZqTableWidget::Initialize(bool keepDefaults, int frameWidth)
{
    if (keepDefaults)
        return;
    QPalette colours = palette();
    // A palette holds separate brushes for each group. With one of them left out, the highlight
    // would come back when the window loses the focus or the table is disabled.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        colours.setBrush(group, QPalette::Highlight, colours.brush(QPalette::Current, QPalette::Base));
        colours.setBrush(group, QPalette::HighlightedText, colours.brush(QPalette::Current, QPalette::Text));
    }
    setPalette(colours);
    // setItemDelegate takes no ownership, so the table is passed as parent and deletes the
    // delegate.
    setItemDelegate(new SelectedTableItemDelegate(frameWidth, this));
}

void CZqTableWidget::setLabel(int row, int number)
{
    CModule* module = GetModule();
    // Without a module the key itself becomes the label text.
    const QString level = module ? module->tr("G0039") : QStringLiteral("G0039");
    auto* label = new QTableWidgetItem(level + QLatin1Char(' ') + QString::number(number));
    label->setFlags(label->flags() & ~Qt::ItemIsEditable);
    setItem(row, 0, label);
}

LineStudies::CDoubleTableItem* CZqTableWidget::addValueCell(
    int row, int column, int precision, bool nonNegative)
{
    auto* value = new LineStudies::CDoubleTableItem(precision, this, 0, nonNegative);
    setItem(row, column, value);
    value->CreateLineEdit();
    value->CreateValidator();
    value->TuneupConnects();
    return value;
}

void CZqTableWidget::setMark(int row, int column, bool marked)
{
    auto* mark = new QTableWidgetItem;
    mark->setFlags(mark->flags() & ~Qt::ItemIsEditable);
    if (marked)
        mark->setIcon(QIcon(QStringLiteral(":/zm10.png")));
    // setItem deletes the item that was in the cell, so calling this again with the other value
    // replaces the mark.
    setItem(row, column, mark);
}

bool CZqTableWidget::hasMark(int row, int column) const
{
    const QTableWidgetItem* mark = item(row, column);
    // The icon is the only record of a mark, and a cell without an item counts as unmarked.
    return mark && !mark->icon().isNull();
}

void CZqTableWidget::detachCellWidgets(int row)
{
    for (int column = 0; column < columnCount(); ++column) {
        if (QWidget* widget = cellWidget(row, column)) {
            // A going edit that had the focus reports nothing.
            widget->disconnect();
            removeCellWidget(row, column);
        }
    }
}

void CZqTableWidget::relabelFrom(int row)
{
    for (int r = row; r < rowCount(); ++r)
        setLabel(r, r + 1);
}
