/*
 * Draws a combo box in two steps: the frame from three pixmaps picked by one state, then a fixed
 * title as its label. Both steps replace the base style's drawing, while other controls still go
 * to it.
 */
#include "gui/views/comboboxstyle.h"

#include "gui/painters/threepartimage.h"
#include "gui/styles/basestyle.h"

#include <QPainter>
#include <QStyleOptionComboBox>
#include <QWidget>

namespace GuiStyles {

ComboBoxStyle::ComboBoxStyle(
    const QList<QPixmap>& left, const QList<QPixmap>& middle, const QList<QPixmap>& right)
    : QProxyStyle(CreateBaseStyle())
    , m_left(left)
    , m_middle(middle)
    , m_right(right)
{
}

void ComboBoxStyle::SetFixedTitleComboBox(const QString& title)
{
    m_fixedTitle = title;
}

void ComboBoxStyle::SetLeftMarginTitle(int margin)
{
    m_leftMarginTitle = margin;
}

ComboBoxStyle::StatesComboBoxButton ComboBoxStyle::GetState(const QStyleOption* option)
{
    // Pressed is tested first, so it wins over the mouse and holds even for a disabled box; Qt
    // also sets State_On while the list is open.
    if (option->state & (State_Sunken | State_On))
        return Pressed;
    if ((option->state & State_Enabled) && (option->state & State_MouseOver))
        return Hover;
    return Normal;
}

void ComboBoxStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (control != CC_ComboBox) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (!IsOption(option, QStyleOption::SO_ComboBox))
        return;
    const StatesComboBoxButton state = GetState(option);
    // The button starts at 0,0 and takes only its size from the option, so it relies on the
    // painter's origin being the box's corner.
    DrawThreePieces(painter, QRect(0, 0, option->rect.width(), option->rect.height()), PieceAt(m_left, state),
        PieceAt(m_middle, state), PieceAt(m_right, state));
}

void ComboBoxStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != CE_ComboBoxLabel) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // With no title set the label stays blank: the current item's text is not drawn instead.
    if (!IsOption(option, QStyleOption::SO_ComboBox) || m_fixedTitle.isNull())
        return;
    painter->save();
    painter->setPen(option->palette.color(QPalette::Text));
    if (widget)
        painter->setFont(widget->font());
    // Only the left edge moves: a margin of 10 in a 100 pixel wide box leaves 90 for the title.
    painter->drawText(
        option->rect.adjusted(m_leftMarginTitle, 0, 0, 0), m_fixedTitle, QTextOption(Qt::AlignVCenter));
    painter->restore();
}

} // namespace GuiStyles
