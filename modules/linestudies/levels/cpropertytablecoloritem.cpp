/*
 * Stores a level's colour and fills the cell's rectangle when the table's paintEvent asks; an item
 * outside a table has no rectangle and paints nothing.
 */
#include "modules/linestudies/levels/cpropertytablecoloritem.h"

#include <QPainter>

CPropertyTableColorItem::CPropertyTableColorItem(QTableWidget*, int editKind, const QColor& color)
    : QTableWidgetItem(0)
    , m_color(color)
{
    setFlags(editKind == 3 ? flags() & ~Qt::ItemIsEditable : flags() | Qt::ItemIsEditable);
}

void CPropertyTableColorItem::paint(QPainter* painter) const
{
    if (QTableWidget* table = tableWidget())
        painter->fillRect(table->visualItemRect(this), QBrush(m_color, Qt::SolidPattern));
}
