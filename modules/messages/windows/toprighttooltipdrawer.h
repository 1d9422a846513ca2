/*
 * Declares a TooltipDrawer variant that adds nothing to its base but a constructor.
 */
#pragma once

#include "modules/messages/windows/tooltipdrawer.h"

namespace MsgGui {

class TopRightTooltipDrawer : public TooltipDrawer
{
public:
    TopRightTooltipDrawer();
};

} // namespace MsgGui
