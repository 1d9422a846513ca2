#pragma once

#include "fonts/manager.h"

namespace font {
namespace Private {
namespace Linux {

// The Linux table of the Chinese user interface; CJK text falls back to its fallback family.
class ChinaManager : public Manager
{
public:
    ChinaManager();
};

} // namespace Linux
} // namespace Private
} // namespace font
