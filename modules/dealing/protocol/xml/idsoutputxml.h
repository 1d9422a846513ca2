#pragma once

#include "modules/dealing/protocol/xml/cterminalxmlforsend.h"

#include <cstddef>
#include <vector>

namespace Common {
class CSettingsIO;
}

namespace Packet {

// One outgoing XML message: the tree's text as UTF-16, scrambled when coded, cut into chunks.
class IdsOutputXml
{
public:
    // Bytes of text per chunk: even, so no character is cut, and with the header within a
    // frame's 16-bit body length.
    static constexpr size_t PieceSize = 65520;

    // pieceSize: bytes of text per chunk, rounded down to an even count.
    IdsOutputXml(const Common::CSettingsIO& tree, int processId, unsigned subNoteType, bool coded,
        bool compressed, size_t pieceSize = PieceSize);

    unsigned long GetPacketsCount() const { return static_cast<unsigned long>(m_packets.size()); }
    // A copy of chunk i; an empty chunk when i is out of range.
    CTerminalXmlForSend GetPacket(unsigned long i) const;

private:
    static std::vector<char> CreateXmlPacketBody(
        const Common::CSettingsIO& tree, bool coded, bool compressed);
    void CreateXmlPackets(const std::vector<char>& payload, int processId, unsigned subNoteType, bool coded,
        bool compressed, size_t pieceSize);

    std::vector<CTerminalXmlForSend> m_packets;
};

} // namespace Packet
