/*
 * Chooses the images for buttons with neighbours on both sides: within a state, one piece serves
 * as left cap, middle and right cap.
 */
#include "modules/chart/timeframe/styles/timeframemiddlebuttonstyle.h"

namespace GuiStyles {

void TimeframeMiddleButtonStyle::GetNormalPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    // Piece loads the image at the first of the three calls and returns the stored one for the
    // others.
    left = Piece(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
    middle = Piece(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
    right = Piece(QStringLiteral(":/RectMiddleToggleButtonNormal.png"));
}

void TimeframeMiddleButtonStyle::GetCheckedPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    // On a button no wider than two of these pieces, the caps leave no room for tiling.
    left = Piece(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
    middle = Piece(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
    right = Piece(QStringLiteral(":/RectMiddleToggleButtonPressed.png"));
}

void TimeframeMiddleButtonStyle::GetHoveredPixmaps(QPixmap& left, QPixmap& middle, QPixmap& right) const
{
    left = Piece(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
    middle = Piece(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
    right = Piece(QStringLiteral(":/RectMiddleToggleRectButtonNormal.png"));
}

} // namespace GuiStyles
