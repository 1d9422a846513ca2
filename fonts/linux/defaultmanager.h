#pragma once

#include "fonts/manager.h"

namespace font {
namespace Private {
namespace Linux {

// The Linux table: the Mac sizes and weights in families that Debian ships.
class DefaultManager : public Manager
{
public:
    DefaultManager();
};

} // namespace Linux
} // namespace Private
} // namespace font
