#pragma once

#include "net/packet/buffer.h"
#include "net/packet/packet.h"

#include <string>

namespace Communication {

// Collects bytes up to a terminator such as a line end.
class TextPacket : public Packet
{
public:
    TextPacket(const Buffer& terminator, const Buffer& suffix);

    bool IsComplete() const override;
    // Takes bytes from the front of the input up to and including the first terminator;
    // the rest stays in the input for the next message.
    void Append(Buffer& input) override;
    // The message without its terminator, followed by the suffix; empty while incomplete.
    Buffer AcceptBuffer();

    // Hands every whole message of the input to handler(const char* data, unsigned long size),
    // without its terminator and without the suffix, and keeps an unfinished one for the next
    // input. A message that lies whole in the input is handed in place, without a copy; the
    // bytes are valid during the call only. Stops when the handler answers false (the rest
    // stays in the input) or a message passes the bound (IsTooLong); otherwise the input ends
    // empty. A handler that throws counts its message as taken.
    template <class Handler> void TakeMessages(Buffer& input, Handler&& handler);

    void NextToken(const Buffer& token);
    void NextToken(const std::string& token);
    bool IsBeginFrom(const Buffer& token, bool remove);
    bool IsBeginFrom(const std::string& token, bool remove);

    // Drops the collected bytes; the storage of a large message is given back.
    void Clear() override;

    // The longest message, terminator not counted, that the packet collects; 0 for no bound.
    void SetLimit(unsigned long limit) { m_limit = limit; }
    // More bytes than the bound came without a terminator: Append takes nothing further.
    bool IsTooLong() const;
    // Drops the collected bytes and, from then on, the input up to and including the next
    // terminator: the rest of a message over the bound is passed over, and collecting goes on
    // with the message after it.
    void SkipMessage();
    // The bytes collected so far.
    const Buffer& Collected() const { return m_text; }
    bool IsSkipping() const { return m_skipping; }

private:
    void UpdateComplete();
    // Where the first terminator begins in the bytes; size when there is none.
    unsigned long FindTerminator(const char* data, unsigned long size) const
    {
        return Buffer::Search(data, size, m_terminator.GetData(), m_terminator.GetSize());
    }

    Buffer m_text;
    bool m_complete = false;
    Buffer m_terminator;
    Buffer m_suffix;
    unsigned long m_limit = 0;
    // Passing over a message; m_text then holds at most the bytes that may begin a terminator.
    bool m_skipping = false;
};

template <class Handler> void TextPacket::TakeMessages(Buffer& input, Handler&& handler)
{
    const unsigned long termSize = m_terminator.GetSize();
    // A message begun in an earlier input, or one without a terminator, is collected here.
    if (m_text.GetSize() > 0 || m_complete || termSize == 0 || m_skipping) {
        Append(input);
        if (!m_complete)
            return;
        const unsigned long length = m_text.GetSize() - termSize;
        bool more = false;
        try {
            more = handler(m_text.GetData(), length);
        } catch (...) {
            Clear();
            throw;
        }
        Clear();
        if (!more)
            return;
    }
    const char* data = input.GetData();
    const unsigned long size = input.GetSize();
    unsigned long from = 0;
    bool more = true;
    try {
        while (more && from < size) {
            const unsigned long length = FindTerminator(data + from, size - from);
            if (length == size - from || (m_limit > 0 && length > m_limit))
                break;
            const unsigned long at = from;
            from += length + termSize;
            more = handler(data + at, length);
        }
    } catch (...) {
        input.PopFront(from);
        throw;
    }
    input.PopFront(from);
    // The unfinished rest, or a message over the bound, which Append stops at the bound.
    if (more)
        Append(input);
}

} // namespace Communication
