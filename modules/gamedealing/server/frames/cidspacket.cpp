/*
 * Builds, copies and serializes one frame, whose head and optional body are held apart. Copies own
 * their body, and CreateOutPacket takes the length from the body actually held, not from the head.
 */
#include "modules/gamedealing/server/frames/cidspacket.h"

#include "modules/gamedealing/server/frames/packetexception.h"

#include <cstring>
#include <new>

namespace server_packet {

CIdsPacket::CIdsPacket(uint8_t type, const void* body, int n)
    : m_head(type)
{
    m_head.length = uint16_t(n > 0 ? n : 0);
    try {
        m_body = std::make_unique<CBodyIdsPacket>();
        m_body->copyMemo(static_cast<const unsigned char*>(body), n);
    } catch (const std::bad_alloc&) {
        m_body.reset();
        throw PacketException("Error memo in <CIdsPacket::CIdsPacket>");
    }
}

CIdsPacket::CIdsPacket(const CIdsPacket& other)
    : m_head(other.m_head)
    , m_body(other.m_body ? std::make_unique<CBodyIdsPacket>(*other.m_body) : nullptr)
{
}

CIdsPacket& CIdsPacket::operator=(const CIdsPacket& other)
{
    if (this != &other) {
        m_head = other.m_head;
        m_body = other.m_body ? std::make_unique<CBodyIdsPacket>(*other.m_body) : nullptr;
    }
    return *this;
}

void CIdsPacket::InicData()
{
    m_head = CHeadIdsPacket();
    // With no body the length reads as 0; CIdsStreamPacket::Reset relies on this between frames.
    m_body.reset();
}

int CIdsPacket::CreateOutPacket(unsigned char* out, int& size)
{
    if (!out || size <= 0)
        return 1;
    const int bodyLength = getLenBodyPacket();
    // Type, two length bytes and the check byte make 4: a 300-byte body needs 304. On refusal size
    // keeps the caller's value.
    const int frameSize = bodyLength + 4;
    if (frameSize > size)
        return 2;
    size = frameSize;
    m_head.length = uint16_t(bodyLength);
    out[0] = m_head.type;
    out[1] = uint8_t(m_head.length & 0xff);
    out[2] = uint8_t(m_head.length >> 8);
    if (bodyLength > 0)
        std::memcpy(out + 3, getBodyPacket(), size_t(bodyLength));
    out[3 + bodyLength] = m_head.type;
    return 0;
}

} // namespace server_packet
