/*
 * Declares a tooltip drawer that adds only its constructor to the base.
 */
#pragma once

#include "modules/messages/windows/tooltipdrawer.h"

namespace MsgGui {

class BottomRightTooltipDrawer : public TooltipDrawer
{
public:
    BottomRightTooltipDrawer();
};

} // namespace MsgGui
