/*
 * Rounds three corners of the tip with the "corner2" images and gives the left-down one "corner1".
 */
#include "modules/messages/windows/bottomlefttooltipdrawer.h"

namespace MsgGui {

BottomLeftTooltipDrawer::BottomLeftTooltipDrawer()
{
    LoadCorners(":/hint_left_corner2.png", ":/hint_right_corner2.png", ":/hint_rightdown_corner2.png",
        ":/hint_leftdown_corner1.png");
}

} // namespace MsgGui
