/*
 * Draws a tip whose pointer sits on the right edge, halfway down.
 */
#pragma once

#include "modules/messages/windows/tooltipdrawer.h"

namespace MsgGui {

class RightTooltipDrawer : public TooltipDrawer
{
public:
    RightTooltipDrawer();

    void DrawPointer(const QRect& rect, QPainter& painter) const override;
};

} // namespace MsgGui
