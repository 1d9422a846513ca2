/*
 * Paints the rows of a drop-down list itself and hands other control elements to the base style.
 * The view first asks sizeFromContents, which replaces only the row height; drawControl then lays
 * the highlight and puts the text over it. An item's icon or check mark is not drawn.
 */
#include "gui/views/comboboxitemviewstyle.h"

#include "gui/styles/basestyle.h"

#include <QPainter>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace GuiStyles {

ComboBoxItemViewStyle::ComboBoxItemViewStyle()
    : QProxyStyle(CreateBaseStyle())
{
}

void ComboBoxItemViewStyle::SetHeightComboBoxItem(int height)
{
    // Takes effect when the view next asks for an item's size.
    m_itemHeight = height;
}

QSize ComboBoxItemViewStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    // The base style's width is kept: 80x17 becomes 80x22 with the default height.
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_ItemViewItem && IsOption(option, QStyleOption::SO_ViewItem))
        result.setHeight(m_itemHeight);
    return result;
}

void ComboBoxItemViewStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != CE_ItemViewItem) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Qt's first view-item option version already carries everything this needs.
    if (!IsOption(option, QStyleOption::SO_ViewItem))
        return;
    const auto* item = static_cast<const QStyleOptionViewItem*>(option);
    // Focus, not selection, marks the current row; the highlight goes first so that it cannot
    // cover the text.
    if (item->state & State_HasFocus)
        SetCurentItemBackground(item, painter, widget);
    SetTextComboBoxItem(item, painter, widget);
}

void ComboBoxItemViewStyle::SetCurentItemBackground(
    const QStyleOptionViewItem* option, QPainter* painter, const QWidget* widget) const
{
    QStyleOptionViewItem copy(*option);
    copy.state |= State_Item | State_KeyboardFocusChange;
    // Without the save and restore the half opacity would also dim the text drawn next.
    painter->save();
    painter->setOpacity(0.5);
    proxy()->drawPrimitive(PE_PanelItemViewItem, &copy, painter, widget);
    painter->restore();
}

void ComboBoxItemViewStyle::SetTextComboBoxItem(
    const QStyleOptionViewItem* option, QPainter* painter, const QWidget* widget) const
{
    if (option->text.isEmpty())
        return;
    painter->save();
    // The widget's font is used rather than the option's, so a font set on a single item has no
    // effect.
    if (widget)
        painter->setFont(widget->font());
    painter->setPen(option->palette.color(QPalette::Text));
    painter->drawText(
        option->rect.adjusted(8, 0, 0, 0), option->text, QTextOption(Qt::AlignLeft | Qt::AlignVCenter));
    painter->restore();
}

} // namespace GuiStyles
