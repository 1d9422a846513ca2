#pragma once

#include "modules/gamedealing/server/frames/cidspacket.h"

namespace server_packet {

// The incremental reader of one connection's frames. It keeps no input bytes between calls: the
// caller keeps what was not taken and offers it again with the next bytes.
class CIdsStreamPacket : public CIdsPacket
{
public:
    enum State { AwaitType = 0, AwaitLength = 1, ReadBody = 2, AwaitCheck = 3, Complete = 4 };

    // 0 a frame is complete (the rest belongs to the next frame), 1 more bytes needed, -1 the
    // input cannot be used. Throws PacketException for a bad check byte or a completed reader.
    int addDataInPacket(const unsigned char* data, int n, int& used);
    int State() const { return m_state; }
    // Back to an empty reader awaiting a type.
    void Reset();

private:
    int m_state = AwaitType;
};

} // namespace server_packet
