#include "net/packet/textpacket.h"

#include <algorithm>
#include <cstring>

namespace Communication {

TextPacket::TextPacket(const Buffer& terminator, const Buffer& suffix)
    : m_terminator(terminator)
    , m_suffix(suffix)
{
}

bool TextPacket::IsComplete() const
{
    return m_complete;
}

bool TextPacket::IsTooLong() const
{
    return m_limit > 0 && !m_complete && m_text.GetSize() >= m_limit + m_terminator.GetSize();
}

void TextPacket::SkipMessage()
{
    // The collected bytes may end in the first bytes of the terminator: those are kept.
    const unsigned long termSize = m_terminator.GetSize();
    const unsigned long tail = termSize > 0 ? std::min(m_text.GetSize(), termSize - 1) : 0;
    Buffer kept(m_text.GetData() + m_text.GetSize() - tail, tail);
    Clear();
    m_text.Swap(kept);
    m_skipping = termSize > 0;
}

void TextPacket::Append(Buffer& input)
{
    if (m_skipping && input.GetSize() > 0) {
        const unsigned long termSize = m_terminator.GetSize();
        const unsigned long kept = m_text.GetSize();
        m_text.Append(input.GetData(), input.GetSize());
        const unsigned long at = m_text.Find(m_terminator.GetData(), termSize);
        if (at >= m_text.GetSize()) {
            // A terminator may begin in the last bytes: only those are kept.
            const unsigned long tail = std::min(m_text.GetSize(), termSize - 1);
            m_text.PopFront(m_text.GetSize() - tail);
            input.Clear();
            return;
        }
        input.PopFront(at + termSize - kept);
        m_text.Clear();
        m_skipping = false;
    }
    if (m_complete || IsTooLong() || input.GetSize() == 0)
        return;
    const unsigned long termSize = m_terminator.GetSize();
    unsigned long take = input.GetSize();
    if (termSize > 0) {
        // A terminator may begin in the text collected so far and end in this input: look at
        // the join first, earliest start first, then in the input alone, so that the packet
        // stops right after it.
        const char* term = m_terminator.GetData();
        const unsigned long overlap = std::min(m_text.GetSize(), termSize - 1);
        const char* tail = m_text.GetData() + m_text.GetSize();
        bool found = false;
        for (unsigned long k = overlap; k > 0 && !found; --k) {
            found = termSize - k <= input.GetSize() && std::memcmp(tail - k, term, k) == 0
                && std::memcmp(input.GetData(), term + k, termSize - k) == 0;
            if (found)
                take = termSize - k;
        }
        if (!found) {
            const unsigned long at = input.Find(term, termSize);
            found = at < input.GetSize();
            if (found)
                take = at + termSize;
        }
        m_complete = found;
    }
    if (m_limit > 0) {
        // Room for the longest message and its terminator; a longer one stops here.
        const unsigned long room = m_limit + termSize - m_text.GetSize();
        if (take > room) {
            take = room;
            m_complete = false;
        }
    }
    m_text.Append(input.GetData(), take);
    input.PopFront(take);
}

Buffer TextPacket::AcceptBuffer()
{
    if (!m_complete)
        return Buffer();
    // The terminator ends the text: Append stops right after its first occurrence.
    const unsigned long length = m_text.GetSize() - m_terminator.GetSize();
    Buffer message(m_text.GetData(), length, m_suffix.GetSize());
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
    m_complete = false;
    m_skipping = false;
}

void TextPacket::NextToken(const Buffer& token)
{
    const unsigned long at = m_text.Find(token);
    if (at >= m_text.GetSize())
        m_text.Clear();
    else
        m_text.PopFront(at + token.GetSize());
    UpdateComplete();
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
    if (remove) {
        m_text.PopFront(token.GetSize());
        UpdateComplete();
    }
    return true;
}

void TextPacket::UpdateComplete()
{
    m_complete = m_terminator.GetSize() > 0 && m_text.Find(m_terminator) < m_text.GetSize();
}

bool TextPacket::IsBeginFrom(const std::string& token, bool remove)
{
    return IsBeginFrom(Buffer(token), remove);
}

} // namespace Communication
