#include "modules/chart/timeframe/styles/timeframeleftbuttonstyle.h"

namespace GuiStyles {

void TimeframeLeftButtonStyle::GetNormalPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = QPixmap(QStringLiteral(":/RectLeftToggleButtonNormal.png"));
    middle = QPixmap(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
    right = QPixmap(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
}

void TimeframeLeftButtonStyle::GetCheckedPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = QPixmap(QStringLiteral(":/RectLeftToggleButtonPressedLP.png"));
    middle = QPixmap(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
    right = QPixmap(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
}

void TimeframeLeftButtonStyle::GetHoveredPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = QPixmap(QStringLiteral(":/RectLeftToggleRectButtonNormal.png"));
    middle = QPixmap(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
    right = QPixmap(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
}

} // namespace GuiStyles
