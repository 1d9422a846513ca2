#pragma once

#include "modules/dealing/protocol/cbodyidspacket.h"
#include "modules/dealing/protocol/cheadidspacket.h"

#include <memory>

// One frame in memory: its head and, once known, its body.
class CIdsPacket
{
public:
    CIdsPacket() = default;
    // The frame to send: a copy of `length` bytes of `body` (empty when length <= 0).
    CIdsPacket(int type, const void* body, int length);
    // Room for a body of `length` bytes, the body itself still empty.
    CIdsPacket(int type, int length);
    CIdsPacket(const CIdsPacket& other);
    CIdsPacket& operator=(const CIdsPacket& other);
    virtual ~CIdsPacket() = default;

    // Writes type, length, body and check byte when the frame fits the `size` bytes of `out`,
    // and sets `size` to the bytes written; otherwise writes nothing and leaves `size` alone.
    void CreateOutPacket(unsigned char* out, int& size);
    void InicData();

    int GetType() const { return m_head.GetType(); }
    int GetLength() const { return m_head.GetLength(); }
    const CHeadIdsPacket& GetHead() const { return m_head; }
    const CBodyIdsPacket* GetBodyPacket() const { return m_body.get(); }
    // The body's bytes and their count; null and 0 without a body.
    const char* GetBody() const { return m_body ? m_body->GetData() : nullptr; }
    int GetLenBody() const { return m_body ? m_body->GetSize() : 0; }

protected:
    CHeadIdsPacket m_head;
    std::unique_ptr<CBodyIdsPacket> m_body;
};
