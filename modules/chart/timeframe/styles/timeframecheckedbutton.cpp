/*
 * Paints a checked button by fetching the style's checked pieces and passing them to the base
 * class's shared drawing.
 */
#include "modules/chart/timeframe/styles/timeframecheckedbutton.h"

#include "modules/chart/timeframe/styles/timeframebuttonstyle.h"

namespace GuiStyles {

std::shared_ptr<TimeframeButtonState> TimeframeCheckedButton::GetInstance()
{
    return std::make_shared<TimeframeCheckedButton>();
}

void TimeframeCheckedButton::Draw(const QRect& rect, QPainter* painter, const TimeframeButtonStyle* style)
{
    QPixmap left;
    QPixmap middle;
    QPixmap right;
    style->GetCheckedPixmaps(left, middle, right);
    // Qualified, as this class's Draw hides the base overload.
    TimeframeButtonState::Draw(rect, painter, left, middle, right);
}

} // namespace GuiStyles
