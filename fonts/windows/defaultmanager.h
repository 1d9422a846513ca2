#pragma once

#include "fonts/manager.h"

namespace font {
namespace Private {
namespace Windows {

// The Windows table of every language but Chinese.
class DefaultManager : public Manager
{
public:
    DefaultManager();
};

} // namespace Windows
} // namespace Private
} // namespace font
