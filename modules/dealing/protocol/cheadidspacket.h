#pragma once

#include <cstdint>

// The first three bytes of a frame: type and little-endian body length.
class CHeadIdsPacket
{
public:
    CHeadIdsPacket() = default;
    explicit CHeadIdsPacket(uint8_t type)
        : m_type(type)
    {
    }
    // Takes the three bytes as they stand; fewer than 3 bytes raise ProtocolException.
    CHeadIdsPacket(const unsigned char* raw, int size);

    uint8_t GetType() const { return m_type; }
    void SetType(uint8_t type) { m_type = type; }
    uint16_t GetLength() const { return m_length; }
    void SetLength(uint16_t length) { m_length = length; }

private:
    uint8_t m_type = 0;
    uint16_t m_length = 0;
};
