/*
 * Builds, copies and writes out a single frame. The head states a length and the body holds the
 * bytes; the two may differ while a body is only reserved, so CreateOutPacket takes the length
 * from the body just before writing.
 */
#include "modules/dealing/protocol/cidspacket.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/protocol/idsvantorexception.h"

#include <cstring>

namespace {
// Any standard exception while the body is allocated or filled is logged with its place and leaves
// as a ProtocolException, so callers handle one type.
std::unique_ptr<CBodyIdsPacket> NewBody(const void* src, int length, const char* where)
{
    try {
        auto body = std::make_unique<CBodyIdsPacket>();
        body->copyMemo(src, length);
        return body;
    } catch (const std::exception& e) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5, QLatin1String(where) + QLatin1String(e.what()));
        throw ProtocolException("Error memo in <CIdsPacket::CIdsPacket>");
    }
}
} // namespace

CIdsPacket::CIdsPacket(int type, const void* body, int length)
    : m_head(uint8_t(type))
    , m_body(NewBody(body, length, "Error in <CIdsPacket::CIdsPacket>"))
{
    m_head.SetLength(uint16_t(length > 0 ? length : 0));
}

CIdsPacket::CIdsPacket(int type, int length)
    : m_head(uint8_t(type))
    , m_body(NewBody(nullptr, length, "Error in <CIdsPacket::CIdsPacket1>"))
{
    m_head.SetLength(uint16_t(length > 0 ? length : 0));
}

// The body is held by unique_ptr, so a copy gets a block of its own; a frame without a body stays
// without one.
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

void CIdsPacket::CreateOutPacket(unsigned char* out, int& size)
{
    const int bodySize = GetLenBody();
    // Three head bytes and one check byte surround the body: 5 body bytes need 9, with the check
    // byte at out[8].
    const int needed = bodySize + 4;
    if (!out || size <= 0 || needed > size)
        return;
    m_head.SetLength(uint16_t(bodySize));
    out[0] = m_head.GetType();
    out[1] = uint8_t(m_head.GetLength() & 0xff);
    out[2] = uint8_t(m_head.GetLength() >> 8);
    if (bodySize > 0)
        std::memcpy(out + 3, GetBody(), size_t(bodySize));
    // The check byte repeats the type; ReadCheckBytePacket compares the two on receipt.
    out[needed - 1] = m_head.GetType();
    size = needed;
}

void CIdsPacket::InicData()
{
    m_head = CHeadIdsPacket();
    m_body.reset();
}
