#pragma once

#include "fonts/manager.h"

namespace font {
namespace Private {
namespace MacOS {

// The Mac OS X table of the Chinese user interface.
class ChinaManager : public Manager
{
public:
    ChinaManager();
};

} // namespace MacOS
} // namespace Private
} // namespace font
