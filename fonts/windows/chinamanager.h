#pragma once

#include "fonts/manager.h"

namespace font {
namespace Private {
namespace Windows {

// The Windows table of Chinese: the entries of the default table, another fallback.
class ChinaManager : public Manager
{
public:
    ChinaManager();
};

} // namespace Windows
} // namespace Private
} // namespace font
