#pragma once

#include <cstdint>

namespace server_packet {

// A frame's type and body length.
class CHeadIdsPacket
{
public:
    explicit CHeadIdsPacket(uint8_t type = 0)
        : type(type)
    {
    }
    // Type, then the length little-endian; throws PacketException for fewer than 3 bytes.
    CHeadIdsPacket(const unsigned char* data, int size);

    uint8_t type = 0;
    uint16_t length = 0;
};

} // namespace server_packet
