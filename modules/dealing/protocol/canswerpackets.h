#pragma once

#include "modules/dealing/protocol/cidsstreampacket.h"

#include <memory>
#include <vector>

// The frames of one block of bytes that holds whole frames only.
class CAnswerPackets
{
public:
    CAnswerPackets() = default;
    CAnswerPackets(const CAnswerPackets&) = delete;
    CAnswerPackets& operator=(const CAnswerPackets&) = delete;

    // Answers n once every byte is in a frame; a block that ends inside a frame or holds a
    // broken one raises ProtocolException "Error filled packet".
    int addDataInPacket(const char* data, int n);
    void freeData();

    int Size() const { return int(m_items.size()); }
    CIdsStreamPacket* operator[](int i) const;

private:
    std::vector<std::unique_ptr<CIdsStreamPacket>> m_items;
    CIdsStreamPacket* m_current = nullptr;
};
