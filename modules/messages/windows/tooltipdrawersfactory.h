#pragma once

#include "framework/tips/msgstoretipwindow.h"

#include <memory>

namespace MsgGui {

class TooltipDrawer;

class TooltipDrawersFactory
{
public:
    // The drawer of a pointer side 0 to 5; empty for any other value.
    static std::shared_ptr<TooltipDrawer> CreateDrawer(WindowPointerType type);
};

} // namespace MsgGui
