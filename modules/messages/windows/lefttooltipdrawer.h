/*
 * Declares the tooltip drawer that paints its pointer on the left edge.
 */
#pragma once

#include "modules/messages/windows/tooltipdrawer.h"

namespace MsgGui {

class LeftTooltipDrawer : public TooltipDrawer
{
public:
    LeftTooltipDrawer();

    void DrawPointer(const QRect& rect, QPainter& painter) const override;
};

} // namespace MsgGui
