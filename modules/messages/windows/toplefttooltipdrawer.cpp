/*
 * Supplies the corners of a tip pointing from its top left; that corner differs.
 */
#include "modules/messages/windows/toplefttooltipdrawer.h"

namespace MsgGui {

TopLeftTooltipDrawer::TopLeftTooltipDrawer()
{
    LoadCorners(":/hint_left_corner1.png", ":/hint_right_corner2.png", ":/hint_rightdown_corner2.png",
        ":/hint_leftdown_corner2.png");
}

} // namespace MsgGui
