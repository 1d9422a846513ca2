#pragma once

#include "fonts/manager.h"

namespace font {
namespace Private {
namespace MacOS {

// The Mac OS X table of every language but Chinese.
class DefaultManager : public Manager
{
public:
    DefaultManager();
};

} // namespace MacOS
} // namespace Private
} // namespace font
