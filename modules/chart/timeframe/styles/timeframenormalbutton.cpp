/*
 * Paints an unchecked button from the style's normal pieces, using the layout code shared by the
 * states.
 */
#include "modules/chart/timeframe/styles/timeframenormalbutton.h"

#include "modules/chart/timeframe/styles/timeframebuttonstyle.h"

namespace GuiStyles {

std::shared_ptr<TimeframeButtonState> TimeframeNormalButton::GetInstance()
{
    return std::make_shared<TimeframeNormalButton>();
}

void TimeframeNormalButton::Draw(const QRect& rect, QPainter* painter, const TimeframeButtonStyle* style)
{
    QPixmap left;
    QPixmap middle;
    QPixmap right;
    // The subclass of the style decides which caps a button in its place gets.
    style->GetNormalPixmaps(left, middle, right);
    TimeframeButtonState::Draw(rect, painter, left, middle, right);
}

} // namespace GuiStyles
