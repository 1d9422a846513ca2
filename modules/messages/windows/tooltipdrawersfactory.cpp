/*
 * Turns a pointer side into the drawer that paints a tip for it. TooltipWidget asks for one
 * whenever its side is set.
 */
#include "modules/messages/windows/tooltipdrawersfactory.h"

#include "modules/messages/windows/bottomlefttooltipdrawer.h"
#include "modules/messages/windows/bottomrighttooltipdrawer.h"
#include "modules/messages/windows/lefttooltipdrawer.h"
#include "modules/messages/windows/righttooltipdrawer.h"
#include "modules/messages/windows/toplefttooltipdrawer.h"
#include "modules/messages/windows/toprighttooltipdrawer.h"

namespace MsgGui {

std::shared_ptr<TooltipDrawer> TooltipDrawersFactory::CreateDrawer(WindowPointerType type)
{
    switch (type) {
    case TopLeft:
        // A new drawer is made for each call, so tips share no drawer through this factory.
        return std::make_shared<TopLeftTooltipDrawer>();
    case TopRight:
        return std::make_shared<TopRightTooltipDrawer>();
    case BottomLeft:
        return std::make_shared<BottomLeftTooltipDrawer>();
    case BottomRight:
        return std::make_shared<BottomRightTooltipDrawer>();
    case Left:
        return std::make_shared<LeftTooltipDrawer>();
    case Right:
        return std::make_shared<RightTooltipDrawer>();
    default:
        // TooltipWidget paints nothing while it holds this null, so a new side needs its own case
        // here.
        return nullptr;
    }
}

} // namespace MsgGui
