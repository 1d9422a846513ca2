#pragma once

#include "modules/dealing/protocol/cidsstreampacket.h"
#include "net/packet/buffer.h"
#include "net/packet/packet.h"

namespace Ids {

// The frame assembler of one link: the received bytes still to parse, and the frame being
// rebuilt from them.
class ForexdPacket : public Communication::Packet
{
public:
    enum Result { Ready = 0, NeedMore = 1, Error = 2 };

    // Forgets the frame being assembled; the bytes kept stay.
    void Clear() override;
    void Append(Communication::Buffer& input) override;
    bool IsComplete() const override { return m_packet.IsComplete(); }

    const CIdsStreamPacket& GetPacket() const { return m_packet; }
    // Ready with a whole frame in GetPacket(), NeedMore, or Error (a structural fault or a
    // wrong check byte).
    int ProcessData();
    // Gives back the bytes parsed so far; once per read, not once per frame.
    void DropConsumed();
    // Forgets the frame and every byte kept, for a new connection.
    void Reset();
    // One read: appends it and hands every whole frame to `deliver` in order; Error when the
    // bytes cannot be framed, NeedMore otherwise.
    template <class Deliver> int Take(Communication::Buffer& input, Deliver deliver)
    {
        Append(input);
        int result = NeedMore;
        while ((result = ProcessData()) == Ready) {
            deliver(m_packet);
            Clear();
        }
        DropConsumed();
        return result;
    }

private:
    CIdsStreamPacket m_packet;
    Communication::Buffer m_buffer;
    unsigned long m_offset = 0;
};

} // namespace Ids
