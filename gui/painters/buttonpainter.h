#pragma once

#include <QRect>

class QPainter;

namespace GuiStyles {

// Paints a button's background for one state; the styles share painters with their creators.
class ButtonPainter
{
public:
    enum StatesButton {
        Normal = 0,
        Hover = 1,
        Pressed = 2,
        Checked = 3,
        CheckedHover = 4,
        CheckedPressed = 5,
    };

    virtual ~ButtonPainter() = default;
    virtual void SetBackground(
        QPainter* painter, const QRect& rect, StatesButton state, bool disabled) const = 0;
};

} // namespace GuiStyles
