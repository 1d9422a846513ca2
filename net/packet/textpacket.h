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

private:
    void UpdateComplete();

    Buffer m_text;
    bool m_complete = false;
    Buffer m_terminator;
    Buffer m_suffix;
    unsigned long m_limit = 0;
};

} // namespace Communication
