#pragma once

#include <QPixmap>
#include <QRect>

class QPainter;

namespace GuiStyles {

class TimeframeButtonStyle;

// Paints one state of a timeframe button with the style's pieces of that state.
class TimeframeButtonState
{
public:
    virtual ~TimeframeButtonState() = default;
    virtual void Draw(const QRect& rect, QPainter* painter, const TimeframeButtonStyle* style) = 0;

    // The left and right caps at their own widths and the middle tiled between them, all
    // scaled to the rectangle's height.
    static void Draw(const QRect& rect, QPainter* painter, const QPixmap& left, const QPixmap& middle,
        const QPixmap& right);
};

} // namespace GuiStyles
