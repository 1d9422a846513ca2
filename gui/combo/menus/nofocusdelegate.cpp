/*
 * Changes a copy of the style option, dropping the focus state and setting the highlight colours,
 * and leaves the drawing to QStyledItemDelegate. The grey colours are worked out once in the
 * constructor rather than at each paint.
 */
#include "gui/combo/menus/nofocusdelegate.h"

NoFocusDelegate::NoFocusDelegate(const QColor& highlight, const QColor& highlightedText, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_highlight(highlight)
    , m_highlightedText(highlightedText)
    , m_disabledHighlight(Grey(highlight))
    , m_disabledHighlightedText(Grey(highlightedText))
{
}

// Weighs the channels by brightness and cuts off the fraction: white gives 0.99 * 255 = 252.45, so
// 252, and (50, 86, 131) gives 80. The weights add up to less than 1, so the result stays within 0
// to 255; transparency is dropped.
QColor NoFocusDelegate::Grey(const QColor& colour)
{
    const int g = static_cast<int>(0.21 * colour.red() + 0.71 * colour.green() + 0.07 * colour.blue());
    return QColor(g, g, g);
}

void NoFocusDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem row(option);
    row.state &= ~QStyle::State_HasFocus;
    row.palette.setBrush(QPalette::Active, QPalette::Highlight, QBrush(m_highlight));
    row.palette.setBrush(QPalette::Active, QPalette::HighlightedText, QBrush(m_highlightedText));
    row.palette.setBrush(QPalette::Disabled, QPalette::Highlight, QBrush(m_disabledHighlight));
    row.palette.setBrush(QPalette::Disabled, QPalette::HighlightedText, QBrush(m_disabledHighlightedText));
    QStyledItemDelegate::paint(painter, row, index);
}
