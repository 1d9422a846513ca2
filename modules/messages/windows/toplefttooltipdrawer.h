/*
 * Declares the drawer for tips pointing from the top left.
 */
#pragma once

#include "modules/messages/windows/tooltipdrawer.h"

namespace MsgGui {

class TopLeftTooltipDrawer : public TooltipDrawer
{
public:
    TopLeftTooltipDrawer();
};

} // namespace MsgGui
