/*
 * Chooses the images for the first button of the row: a left cap of its own, and the middle piece
 * again as right cap, so that side continues the button's body.
 */
#include "modules/chart/timeframe/styles/timeframeleftbuttonstyle.h"

namespace GuiStyles {

void TimeframeLeftButtonStyle::GetNormalPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = Piece(QStringLiteral(":/RectLeftToggleButtonNormal.png"));
    middle = Piece(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
    // The same path as the middle, so Piece loads the image once and both share it.
    right = Piece(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
}

void TimeframeLeftButtonStyle::GetCheckedPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    // Only this piece differs from a checked middle button.
    left = Piece(QStringLiteral(":/RectLeftToggleButtonPressedLP.png"));
    middle = Piece(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
    right = Piece(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
}

void TimeframeLeftButtonStyle::GetHoveredPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = Piece(QStringLiteral(":/RectLeftToggleRectButtonNormal.png"));
    middle = Piece(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
    right = Piece(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
}

} // namespace GuiStyles
