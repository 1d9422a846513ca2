/*
 * Draws table headers and cell backgrounds from pixmaps, with a one-colour grid around the cells.
 * Everything passes through drawControl, which paints in layers: background first, then divider
 * and text for a header, or the grid for a cell. Elements it does not name go to the base style.
 */
#include "gui/views/treeviewstyle.h"

#include "gui/styles/basestyle.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>

namespace GuiStyles {

// A pixmap that fails to load stays null, and the drawing code then leaves out that layer.
TreeViewStyle::TreeViewStyle()
    : QProxyStyle(CreateBaseStyle())
    , m_currentRowBackground(QStringLiteral(":/backgroundCurrentRowTable.png"))
    , m_headerBackground(QStringLiteral(":/backgroundHeaderTable.png"))
    , m_headerDivider(QStringLiteral(":/backgroundHeaderSeparator.png"))
    , m_gridColor(QStringLiteral("#e2e2e2"))
{
}

void TreeViewStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    switch (element) {
    // The whole header section is painted here, so the separate section and label elements below
    // have nothing left to draw.
    case CE_Header:
        if (!IsOption(option, QStyleOption::SO_Header))
            return;
        if (!m_headerBackground.isNull() && option->rect.isValid())
            painter->drawTiledPixmap(option->rect, m_headerBackground);
        DrawHeaderDividingline(option->rect, painter);
        DrawHeaderText(static_cast<const QStyleOptionHeader*>(option), painter, widget);
        return;
    case CE_HeaderSection:
    case CE_HeaderLabel:
    case CE_ShapedFrame:
        return;
    case CE_HeaderEmptyArea:
        if (!option || m_headerBackground.isNull())
            return;
        if (option->rect.isValid())
            painter->drawTiledPixmap(option->rect, m_headerBackground);
        DrawHeaderDividingline(option->rect, painter);
        return;
    case CE_ItemViewItem:
        if (!IsOption(option, QStyleOption::SO_ViewItem))
            return;
        // Drawn before the grid, whose lines would otherwise be covered in a selected row.
        if ((option->state & State_Selected) && !m_currentRowBackground.isNull() && option->rect.isValid())
            painter->drawTiledPixmap(option->rect, m_currentRowBackground);
        DrawGrid(option->rect, painter);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void TreeViewStyle::DrawHeaderDividingline(const QRect& section, QPainter* painter) const
{
    // The divider sits on a section's left edge, so a section starting at 0, or scrolled past the
    // left side, gets none.
    if (section.left() < 1 || m_headerDivider.isNull())
        return;
    // The pixmap keeps its own width and is stretched to the section's height.
    painter->drawPixmap(
        QRect(section.left(), section.top(), m_headerDivider.width(), section.height()), m_headerDivider);
}

void TreeViewStyle::DrawHeaderText(
    const QStyleOptionHeader* option, QPainter* painter, const QWidget* widget) const
{
    // Colour and font come from the header's model, so a widget that is no QHeaderView gets no
    // text.
    const auto* header = qobject_cast<const QHeaderView*>(widget);
    if (!header || !header->model())
        return;
    const QAbstractItemModel* model = header->model();
    const QVariant foreground = model->headerData(option->section, header->orientation(), Qt::ForegroundRole);
    // Models commonly answer the foreground as a brush; its colour is what is meant.
    const QColor colour = foreground.canConvert<QBrush>() && foreground.typeId() == QMetaType::QBrush
        ? foreground.value<QBrush>().color()
        : foreground.value<QColor>();
    painter->save();
    // A model that gives no font yields a default QFont, which is the application's font.
    painter->setFont(model->headerData(option->section, header->orientation(), Qt::FontRole).value<QFont>());
    painter->setPen(colour);
    // The mask keeps the alignment bits below 0x100, where drawText's text flags such as
    // TextSingleLine begin. The insets turn a 100x24 section into 90x21 for the text.
    painter->drawText(option->rect.adjusted(5, 0, -5, -3), int(option->textAlignment) & 0xff, option->text);
    painter->restore();
}

void TreeViewStyle::DrawGrid(const QRect& rect, QPainter* painter) const
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setPen(m_gridColor);
    // A one pixel outline reaches one pixel beyond the rectangle's size, so a 100x20 cell is drawn
    // as 99x19 to keep its right and bottom lines inside.
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

} // namespace GuiStyles
