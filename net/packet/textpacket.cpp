#include "net/packet/textpacket.h"

#include <algorithm>

namespace Communication {

TextPacket::TextPacket(const Buffer& terminator, const Buffer& suffix)
    : m_terminator(terminator)
    , m_suffix(suffix)
{
}

bool TextPacket::IsComplete() const
{
    return m_terminator.GetSize() > 0 && m_text.Find(m_terminator) < m_text.GetSize();
}

bool TextPacket::IsTooLong() const
{
    return m_limit > 0 && m_text.GetSize() >= m_limit + m_terminator.GetSize() && !IsComplete();
}

void TextPacket::Append(Buffer& input)
{
    if (IsComplete() || IsTooLong() || input.GetSize() == 0)
        return;
    const unsigned long termSize = m_terminator.GetSize();
    unsigned long take = input.GetSize();
    if (termSize > 0) {
        // A terminator may begin in the text collected so far and end in this input: look at
        // the seam first, then in the input alone, so that the packet stops right after it.
        const unsigned long overlap = std::min(m_text.GetSize(), termSize - 1);
        Buffer seam(m_text.GetData() + (m_text.GetSize() - overlap), overlap);
        seam.Append(input.GetData(), std::min(input.GetSize(), termSize - 1));
        const unsigned long atSeam = seam.Find(m_terminator);
        if (atSeam < seam.GetSize()) {
            take = atSeam + termSize - overlap;
        } else {
            const unsigned long found = input.Find(m_terminator);
            if (found < input.GetSize())
                take = found + termSize;
        }
    }
    if (m_limit > 0) {
        // Room for the longest message and its terminator; a longer one stops here.
        const unsigned long room = m_limit + termSize - m_text.GetSize();
        take = std::min(take, room);
    }
    m_text.Append(input.GetData(), take);
    input.PopFront(take);
}

Buffer TextPacket::AcceptBuffer()
{
    if (!IsComplete())
        return Buffer();
    Buffer message(m_text.GetData(), m_text.Find(m_terminator));
    message.Append(m_suffix);
    Clear();
    return message;
}

void TextPacket::Clear()
{
    const unsigned long kKeptStorage = 4096;
    if (m_text.GetSize() > kKeptStorage)
        Buffer().Swap(m_text);
    else
        m_text.Clear();
}

void TextPacket::NextToken(const Buffer& token)
{
    const unsigned long at = m_text.Find(token);
    if (at >= m_text.GetSize())
        m_text.Clear();
    else
        m_text.PopFront(at + token.GetSize());
}

void TextPacket::NextToken(const std::string& token)
{
    NextToken(Buffer(token));
}

bool TextPacket::IsBeginFrom(const Buffer& token, bool remove)
{
    if (m_text.GetSize() < token.GetSize() || m_text.Find(token) != 0) {
        // Find answers the size for an empty token; an empty token begins every text.
        if (token.GetSize() != 0)
            return false;
    }
    if (remove)
        m_text.PopFront(token.GetSize());
    return true;
}

bool TextPacket::IsBeginFrom(const std::string& token, bool remove)
{
    return IsBeginFrom(Buffer(token), remove);
}

} // namespace Communication
