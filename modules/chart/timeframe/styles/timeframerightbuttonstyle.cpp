#include "modules/chart/timeframe/styles/timeframerightbuttonstyle.h"

namespace GuiStyles {

void TimeframeRightButtonStyle::GetNormalPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = QPixmap(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
    middle = QPixmap(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
    right = QPixmap(QStringLiteral(":/RectRightToggleButtonNormal.png"));
}

void TimeframeRightButtonStyle::GetCheckedPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = QPixmap(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
    middle = QPixmap(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
    right = QPixmap(QStringLiteral(":/RectRightToggleButtonPressedRP.png"));
}

void TimeframeRightButtonStyle::GetHoveredPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = QPixmap(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
    middle = QPixmap(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
    right = QPixmap(QStringLiteral(":/RectRightToggleRectButtonNormal.png"));
}

} // namespace GuiStyles
