#pragma once

#include <cstdint>

namespace Servers {

// The protocol versions of the data link and the dealer link.
struct Versions
{
    Versions() { Init(); }
    void Init()
    {
        data = 0;
        dealer = 0;
    }

    uint16_t data;
    uint16_t dealer;
};

} // namespace Servers
