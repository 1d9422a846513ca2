/*
 * Supplies the corners of a tip pointing from its top right; that corner differs.
 */
#include "modules/messages/windows/toprighttooltipdrawer.h"

namespace MsgGui {

TopRightTooltipDrawer::TopRightTooltipDrawer()
{
    LoadCorners(":/hint_left_corner2.png", ":/hint_right_corner1.png", ":/hint_rightdown_corner2.png",
        ":/hint_leftdown_corner2.png");
}

} // namespace MsgGui
