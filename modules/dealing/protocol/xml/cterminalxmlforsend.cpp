/*
 * Copies a piece of XML behind a binary header and rewrites that header after each change, so the
 * body always matches the fields.
 */
#include "modules/dealing/protocol/xml/cterminalxmlforsend.h"

#include <algorithm>

namespace Packet {

namespace {
void WriteU32(char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xff);
}
} // namespace

CTerminalXmlForSend::CTerminalXmlForSend(
    const std::vector<char>& piece, int processId, unsigned subNoteType, bool coded, bool compressed)
    : m_processId(processId)
    , m_codeType(Unicode | (compressed ? Compressed : 0) | (coded ? Coded : 0))
    , m_subNoteType(subNoteType)
{
    // Keeps at most 65535 - 15 = 65520 bytes, so header and chunk together fit a 16-bit length;
    // anything beyond is not copied.
    const size_t n = std::min<size_t>(piece.size(), 0xffff - HeaderSize);
    m_body.resize(HeaderSize + n);
    std::copy(piece.begin(), piece.begin() + std::ptrdiff_t(n), m_body.begin() + HeaderSize);
    WriteHeader();
}

void CTerminalXmlForSend::SetIsLastPacket(bool last)
{
    m_last = last;
    WriteHeader();
}

void CTerminalXmlForSend::SetXmlFlagValue(CodeTypeFlags flag, bool value)
{
    m_codeType = value ? (m_codeType | flag) : (m_codeType & ~flag);
    WriteHeader();
}

void CTerminalXmlForSend::WriteHeader()
{
    // A default-constructed object has no body, so its setters change only the fields.
    if (m_body.empty())
        return;
    const size_t n = m_body.size() - HeaderSize;
    WriteU32(&m_body[0], uint32_t(m_processId));
    WriteU32(&m_body[4], uint32_t(m_codeType));
    WriteU32(&m_body[8], m_subNoteType);
    m_body[12] = m_last ? 1 : 0;
    // Low byte first: a 300-byte chunk gives 2C 01.
    m_body[13] = char(n & 0xff);
    m_body[14] = char((n >> 8) & 0xff);
}

} // namespace Packet
