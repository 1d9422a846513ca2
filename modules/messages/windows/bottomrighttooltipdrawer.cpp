/*
 * Rounds three corners of the tip with the "corner2" images and gives the right-down one
 * "corner1".
 */
#include "modules/messages/windows/bottomrighttooltipdrawer.h"

namespace MsgGui {

BottomRightTooltipDrawer::BottomRightTooltipDrawer()
{
    LoadCorners(":/hint_left_corner2.png", ":/hint_right_corner2.png", ":/hint_rightdown_corner1.png",
        ":/hint_leftdown_corner2.png");
}

} // namespace MsgGui
