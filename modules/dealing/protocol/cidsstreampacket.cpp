/*
 * Rebuilds one frame from stream chunks of any size. addDataInPacket runs the reader for the
 * current state, moves on by the bytes it used and lets Advance choose the next state, until the
 * frame is done or the chunk runs out. State, head and partial body survive between calls, so the
 * caller goes on with the first unconsumed byte. InicData must come before the next frame.
 */
#include "modules/dealing/protocol/cidsstreampacket.h"

#include "framework/log/loghelper.h"
#include "modules/dealing/protocol/idsvantorexception.h"

#include <algorithm>

// For type 5 with the two-byte body "ab", the bytes 5, 2, 0, a, b, 5 are consumed as 1, 2, 2 and
// 1, and the result is 0. If only the first four arrive, it returns 1 with all four consumed, and
// the next call starts at b.
int CIdsStreamPacket::addDataInPacket(const char* data, int n, int& consumed)
{
    consumed = 0;
    if (!data || n <= 0)
        return -1;
    while (n > 0) {
        int used = 0;
        int step = 0;
        switch (m_state) {
        case StateType:
            step = ReadTypePacket(data, n, used);
            break;
        case StateLength:
            step = ReadSizePacket(data, n, used);
            break;
        case StateBody:
            step = ReadBodyPacket(data, n, used);
            break;
        case StateCheckByte:
            step = ReadCheckBytePacket(data, n, used);
            break;
        default:
            // StateDone has no reader, so feeding a finished frame ends here.
            throw ProtocolException("Critical Error in <CIdsStreamPacket::addDataInPacket>");
        }
        if (step < 0)
            return step;
        consumed += used;
        data += used;
        n -= used;
        if (step == 1) {
            // A read that ends inside the two length bytes waits for the rest.
            if (consumed > 0 || m_state == StateLength)
                return 1;
            LogHelper::ShowLogInfo(LogTypeError, LogLevel5,
                QStringLiteral("Error <bad struct packet!>. Code packet -  %1").arg(GetType()));
            return -1;
        }
        Advance();
        if (m_state == StateDone)
            return 0;
    }
    return 1;
}

void CIdsStreamPacket::Advance()
{
    ++m_state;
    // An empty body is complete as soon as its length is known.
    if (m_state == StateBody && GetLength() == 0)
        ++m_state;
    // Tested after the empty-body skip, so a frame of such a type with length 0 goes from its
    // length straight to done.
    if (m_state == StateCheckByte && IsPacketWTEndByte(GetType()))
        m_state = StateDone;
}

void CIdsStreamPacket::InicData()
{
    CIdsPacket::InicData();
    // The state has to go back with head and body, or the next type byte would be read by an old
    // step.
    m_state = StateType;
}

int CIdsStreamPacket::ReadTypePacket(const char* data, int n, int& used)
{
    used = 0;
    if (n <= 0)
        return 1;
    m_head.SetType(uint8_t(data[0]));
    used = 1;
    return 0;
}

int CIdsStreamPacket::ReadSizePacket(const char* data, int n, int& used)
{
    used = 0;
    if (n < 2)
        return 1;
    // The uint8_t casts keep a byte of 0x80 or more from widening to a negative number and
    // spoiling the length.
    m_head.SetLength(uint16_t(uint8_t(data[0]) | (uint8_t(data[1]) << 8)));
    try {
        m_body = std::make_unique<CBodyIdsPacket>();
        // Reserve makes room but leaves the size 0; ReadBodyPacket measures its progress by that
        // size.
        m_body->Reserve(m_head.GetLength());
    } catch (const std::exception& e) {
        LogHelper::ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("Error in <CIdsStreamPacket::ReadSizePacket>") + QLatin1String(e.what()));
        m_body.reset();
        throw ProtocolException("Error memo in <CIdsPacket::ReadSizePacket>");
    }
    used = 2;
    return 0;
}

int CIdsStreamPacket::ReadBodyPacket(const char* data, int n, int& used)
{
    used = 0;
    if (!m_body) {
        LogHelper::ShowLogInfo(
            LogTypeError, LogLevel5, QLatin1String("Error in <CIdsStreamPacket::ReadBodyPacket2>"));
        return -1;
    }
    const int missing = GetLength() - m_body->GetSize();
    if (n <= 0 || missing <= 0) {
        LogHelper::ShowLogInfo(
            LogTypeError, LogLevel5, QLatin1String("Error in <CIdsStreamPacket::ReadBodyPacket1>"));
        return 1;
    }
    // Takes no more than the body still lacks: with length 10, 4 bytes present and 20 offered, it
    // uses 6 and leaves the rest for the check byte and later frames.
    used = std::min(n, missing);
    m_body->CatData(data, used);
    return m_body->GetSize() == GetLength() ? 0 : 1;
}

int CIdsStreamPacket::ReadCheckBytePacket(const char* data, int n, int& used)
{
    used = 0;
    if (!m_body) {
        LogHelper::ShowLogInfo(
            LogTypeError, LogLevel5, QLatin1String("Error in <CIdsStreamPacket::ReadCheckBytePacket2>"));
        return -1;
    }
    if (n <= 0) {
        LogHelper::ShowLogInfo(
            LogTypeError, LogLevel5, QLatin1String("Error in <CIdsStreamPacket::ReadCheckBytePacket1>"));
        return 1;
    }
    used = 1;
    if (uint8_t(data[0]) != uint8_t(GetType())) {
        LogHelper::ShowLogInfo(
            LogTypeError, LogLevel5, QLatin1String("Error in <CIdsStreamPacket::ReadCheckBytePacket3>"));
        // A wrong check byte raises an exception instead of returning -1, so the caller must be
        // ready for both.
        throw ProtocolException("Error check byte in <ReadCheckBytePacket()>");
    }
    return 0;
}
