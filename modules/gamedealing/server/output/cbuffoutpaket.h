#pragma once

#include "modules/dealing/protocol/xml/cterminalxmlforsend.h"

#include <cstddef>
#include <vector>

namespace main_work {

// A reply's output buffer: every reply is written from its start.
struct CBuffOutPaket
{
    static constexpr int Size = 65000;
    // Text bytes of an XML chunk whose frame (type, length, chunk header, check byte) fits.
    static constexpr size_t XmlPieceSize
        = size_t(Size - 4 - Packet::CTerminalXmlForSend::HeaderSize) & ~size_t(1);

    CBuffOutPaket()
        : bytes(Size, 0)
    {
    }
    std::vector<unsigned char> bytes;
};

} // namespace main_work
