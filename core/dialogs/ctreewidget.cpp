/*
 * Draws each row with a copy of its options that a CConfigViewItem may alter first.
 */
#include "core/dialogs/ctreewidget.h"

#include "core/dialogs/cconfigviewitem.h"

CTreeWidget::CTreeWidget(QWidget* parent)
    : QTreeWidget(parent)
{
}

QStyleOptionViewItem CTreeWidget::rowOptions(
    const QStyleOptionViewItem& options, const QModelIndex& index) const
{
    QStyleOptionViewItem changed = options;
    // Rows of another item class, or an index without an item, give null and keep the given
    // options.
    if (auto* row = dynamic_cast<CConfigViewItem*>(itemFromIndex(index)))
        row->setStyleOptions(changed);
    return changed;
}

void CTreeWidget::drawRow(
    QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const
{
    QTreeWidget::drawRow(painter, rowOptions(options, index), index);
}
