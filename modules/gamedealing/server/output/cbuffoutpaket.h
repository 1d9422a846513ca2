#pragma once

#include <vector>

namespace main_work {

// A reply's output buffer: every reply is written from its start.
struct CBuffOutPaket
{
    static constexpr int Size = 65000;

    CBuffOutPaket()
        : bytes(Size, 0)
    {
    }
    std::vector<unsigned char> bytes;
    int filled = 0;
};

} // namespace main_work
