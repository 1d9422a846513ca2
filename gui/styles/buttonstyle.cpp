/*
 * Draws a push button in three layers: the painter's background, then the icon, then the title.
 * drawControl takes CE_PushButton over whole, so the base style adds no bevel, label or focus mark
 * of its own, and other elements go to it unchanged.
 */
#include "gui/styles/buttonstyle.h"

#include "gui/styles/basestyle.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace GuiStyles {

ButtonStyle::ButtonStyle(const std::shared_ptr<ButtonPainter>& painter)
    : QProxyStyle(CreateBaseStyle())
    , m_painter(painter)
{
}

void ButtonStyle::SetTopMarginText(int margin)
{
    m_topMarginText = margin;
}

// Pressed beats hover, and both need an enabled button. A checked button that is disabled
// therefore gives Checked even while Sunken or MouseOver is set, and the disabled look is passed
// to the painter separately.
ButtonPainter::StatesButton ButtonStyle::GetState(const QStyleOption* option)
{
    const QStyle::State state = option->state;
    const bool enabled = state & State_Enabled;
    const bool pressed = enabled && (state & State_Sunken);
    const bool hover = enabled && (state & State_MouseOver);
    if (state & State_On) {
        if (pressed)
            return ButtonPainter::CheckedPressed;
        return hover ? ButtonPainter::CheckedHover : ButtonPainter::Checked;
    }
    if (pressed)
        return ButtonPainter::Pressed;
    return hover ? ButtonPainter::Hover : ButtonPainter::Normal;
}

void ButtonStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element != CE_PushButton) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (!IsOption(option, QStyleOption::SO_Button))
        return;
    const auto* button = static_cast<const QStyleOptionButton*>(option);
    const bool disabled = !(option->state & State_Enabled);
    // Without a painter the button still gets its icon and title.
    if (m_painter)
        m_painter->SetBackground(painter, option->rect, GetState(option), disabled);
    SetIcon(button, painter, disabled);
    SetTitle(button, option, painter, widget);
}

void ButtonStyle::SetIcon(const QStyleOptionButton* button, QPainter* painter, bool disabled) const
{
    if (button->icon.isNull())
        return;
    // The Normal picture is used in every state; a disabled button is shown by the half opacity
    // below.
    const QPixmap pixmap = button->icon.pixmap(button->iconSize, QIcon::Normal, QIcon::Off);
    QRect target(QPoint(0, 0), pixmap.deviceIndependentSize().toSize());
    target.moveCenter(button->rect.center());
    painter->save();
    if (disabled)
        painter->setOpacity(0.5);
    painter->drawPixmap(target, pixmap);
    painter->restore();
}

void ButtonStyle::SetTitle(const QStyleOptionButton* button, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    if (button->text.isEmpty())
        return;
    QRect contents = subElementRect(SE_PushButtonContents, option, widget);
    // Both edges move by the same amount, so the height stays and the text shifts: a margin of 3
    // lifts the title by 3 pixels, a negative one lowers it.
    contents.adjust(0, -m_topMarginText, 0, -m_topMarginText);
    painter->save();
    painter->setPen(
        option->palette.color(option->state & State_On ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(contents, button->text, QTextOption(Qt::AlignCenter));
    painter->restore();
}

} // namespace GuiStyles
