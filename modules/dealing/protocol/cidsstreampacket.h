#pragma once

#include "modules/dealing/protocol/cidspacket.h"

#include <QMetaType>

// A frame being rebuilt from a byte stream: 0 type, 1 length, 2 body, 3 check byte, 4 done.
class CIdsStreamPacket : public CIdsPacket
{
public:
    enum State { StateType = 0, StateLength = 1, StateBody = 2, StateCheckByte = 3, StateDone = 4 };

    // Feeds up to n bytes and sets `consumed` to those used: 0 the frame is complete, 1 more
    // bytes are needed, -1 a structural error. Bytes past the frame stay unconsumed.
    int addDataInPacket(const char* data, int n, int& consumed);
    // Empties the frame and waits for the next type byte.
    void InicData();

    int GetState() const { return m_state; }
    bool IsComplete() const { return m_state == StateDone; }
    static bool IsPacketWTEndByte(int type) { return type == 38; }

    int ReadTypePacket(const char* data, int n, int& used);
    int ReadSizePacket(const char* data, int n, int& used);
    int ReadBodyPacket(const char* data, int n, int& used);
    int ReadCheckBytePacket(const char* data, int n, int& used);

private:
    // Moves on from a finished step, over the steps that need no bytes.
    void Advance();

    int32_t m_state = StateType;
};

Q_DECLARE_METATYPE(CIdsStreamPacket)
