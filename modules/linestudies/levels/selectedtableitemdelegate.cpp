/*
 * Draws the normal cell first and then, for a selected cell and a frame width of at least 1, a
 * black rectangle on top.
 */
#include "modules/linestudies/levels/selectedtableitemdelegate.h"

#include <QPainter>
#include <QPen>

SelectedTableItemDelegate::SelectedTableItemDelegate(int frameWidth, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_frameWidth(frameWidth)
{
}

void SelectedTableItemDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (!(option.state & QStyle::State_Selected) || m_frameWidth < 1)
        return;
    painter->save();
    painter->setPen(QPen(Qt::black, m_frameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The pen is centred on the rectangle's edge, so half its width is moved inwards: width 4
    // gives an inset of 2, width 1 gives 0.
    const int inset = m_frameWidth / 2;
    painter->drawRect(option.rect.adjusted(inset, inset, -inset, -inset));
    painter->restore();
}
