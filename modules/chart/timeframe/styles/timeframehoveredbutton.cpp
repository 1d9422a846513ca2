/*
 * Paints the hovered look: the style supplies its hovered pieces and the base class's static Draw
 * lays them out.
 */
#include "modules/chart/timeframe/styles/timeframehoveredbutton.h"

#include "modules/chart/timeframe/styles/timeframebuttonstyle.h"

namespace GuiStyles {

std::shared_ptr<TimeframeButtonState> TimeframeHoveredButton::GetInstance()
{
    return std::make_shared<TimeframeHoveredButton>();
}

void TimeframeHoveredButton::Draw(const QRect& rect, QPainter* painter, const TimeframeButtonStyle* style)
{
    QPixmap left;
    QPixmap middle;
    QPixmap right;
    // The style fills all three pixmaps through its reference parameters.
    style->GetHoveredPixmaps(left, middle, right);
    TimeframeButtonState::Draw(rect, painter, left, middle, right);
}

} // namespace GuiStyles
