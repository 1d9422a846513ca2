/*
 * Chooses the images for the last button of the row, mirroring the left style: the middle piece
 * stands in as left cap and the right cap is its own.
 */
#include "modules/chart/timeframe/styles/timeframerightbuttonstyle.h"

namespace GuiStyles {

void TimeframeRightButtonStyle::GetNormalPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    // The left side thus looks like the button's body, next to the separator before it.
    left = Piece(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
    middle = Piece(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
    right = Piece(QStringLiteral(":/RectRightToggleButtonNormal.png"));
}

void TimeframeRightButtonStyle::GetCheckedPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = Piece(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
    middle = Piece(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
    // Only the right cap sets this apart from a checked middle button.
    right = Piece(QStringLiteral(":/RectRightToggleButtonPressedRP.png"));
}

void TimeframeRightButtonStyle::GetHoveredPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = Piece(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
    middle = Piece(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
    right = Piece(QStringLiteral(":/RectRightToggleRectButtonNormal.png"));
}

} // namespace GuiStyles
