#pragma once

#include "api/zqtypes.h"

namespace Common {
namespace DataArray {

// The module's way to the core for the series: the module base hands over its send function
// and core handle once Initialize has them. Without them every send answers 0 and is skipped.
class CoreChannel
{
public:
    static void Set(ZQ_SEND_MESSAGE send, void* core);
    static bool IsSet();
    static int Send(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);
};

} // namespace DataArray
} // namespace Common
