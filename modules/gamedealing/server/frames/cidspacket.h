#pragma once

#include "modules/gamedealing/server/frames/cbodyidspacket.h"
#include "modules/gamedealing/server/frames/cheadidspacket.h"

#include <memory>

namespace server_packet {

// One dealing frame of the server: type, 16-bit length, body, and a check byte equal to the type
// after every frame.
class CIdsPacket
{
public:
    CIdsPacket() = default;
    // A copy of the n body bytes; n = 0 gives an empty body.
    CIdsPacket(uint8_t type, const void* body, int n);
    CIdsPacket(const CIdsPacket& other);
    CIdsPacket& operator=(const CIdsPacket& other);
    virtual ~CIdsPacket() = default;

    uint8_t getTypePacket() const { return m_head.type; }
    const unsigned char* getBodyPacket() const { return m_body ? m_body->data() : nullptr; }
    int getLenBodyPacket() const { return m_body ? m_body->length() : 0; }
    // The frame's size on the wire.
    int getLenOutData() const { return getLenBodyPacket() + 4; }
    void InicData();
    // size: the capacity on entry, the bytes written on success. 0 written, 1 bad arguments,
    // 2 buffer too small (nothing written).
    int CreateOutPacket(unsigned char* out, int& size);

protected:
    CHeadIdsPacket m_head;
    std::unique_ptr<CBodyIdsPacket> m_body;
};

} // namespace server_packet
