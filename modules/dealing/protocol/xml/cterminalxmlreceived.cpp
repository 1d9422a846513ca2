/*
 * Splits a received body into header fields and XML chunk, throwing on a missing, short or wrongly
 * sized body.
 */
#include "modules/dealing/protocol/xml/cterminalxmlreceived.h"

#include "modules/dealing/protocol/cidspacket.h"

#include <stdexcept>

namespace {
uint32_t ReadU32(const char* p)
{
    // Unsigned bytes are needed, since a signed char of FF would widen to FFFFFFFF and spoil the
    // higher bytes.
    const auto* b = reinterpret_cast<const unsigned char*>(p);
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
} // namespace

CTerminalXmlReceived::CTerminalXmlReceived(const CIdsPacket& packet)
{
    Read(packet.GetBody(), packet.GetLenBody());
}

CTerminalXmlReceived::CTerminalXmlReceived(const char* body, int length)
{
    Read(body, length);
}

void CTerminalXmlReceived::Read(const char* body, int length)
{
    if (!body || length < HeaderSize)
        throw std::runtime_error("Error parsing CTerminalXmlReceived.");
    const auto* b = reinterpret_cast<const unsigned char*>(body);
    // Filled locally, so the members are assigned only after the length check.
    Header header;
    header.processId = int32_t(ReadU32(body));
    header.codeType = int32_t(ReadU32(body + 4));
    header.subNoteType = int32_t(ReadU32(body + 8));
    header.last = b[12];
    header.length = uint16_t(b[13] | b[14] << 8);
    // The length must match exactly: a stated 300 requires 315 bytes in total.
    if (length != HeaderSize + header.length)
        throw std::runtime_error("Error parsing CTerminalXmlReceived.");
    m_header = header;
    m_chunk.assign(body + HeaderSize, body + length);
}
