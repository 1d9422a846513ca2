#include "modules/chart/timeframe/styles/timeframemiddlebuttonstyle.h"

namespace GuiStyles {

void TimeframeMiddleButtonStyle::GetNormalPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = QPixmap(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
    middle = QPixmap(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
    right = QPixmap(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
}

void TimeframeMiddleButtonStyle::GetCheckedPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = QPixmap(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
    middle = QPixmap(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
    right = QPixmap(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
}

void TimeframeMiddleButtonStyle::GetHoveredPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = QPixmap(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
    middle = QPixmap(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
    right = QPixmap(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
}

} // namespace GuiStyles
