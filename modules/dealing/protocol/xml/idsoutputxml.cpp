/*
 * Builds one outgoing XML message in the constructor: the tree becomes one UTF-16 payload,
 * scrambled in a single run when coded, and is cut into chunks after that. A tree that fails to
 * serialise gives no payload and so no chunks.
 */
#include "modules/dealing/protocol/xml/idsoutputxml.h"

#include "common/settings/csettingsio.h"
#include "modules/dealing/core/scrambler.h"

#include <QString>

#include <algorithm>

namespace Packet {

IdsOutputXml::IdsOutputXml(const Common::CSettingsIO& tree, int processId, unsigned subNoteType, bool coded,
    bool compressed, size_t pieceSize)
{
    // Rounding makes 7 into 6, and the lower bound turns 0 or 1 into 2; a step of zero would keep
    // the cutting loop from advancing.
    CreateXmlPackets(CreateXmlPacketBody(tree, coded, compressed), processId, subNoteType, coded, compressed,
        std::max<size_t>(pieceSize & ~size_t(1), 2));
}

CTerminalXmlForSend IdsOutputXml::GetPacket(unsigned long i) const
{
    return i < m_packets.size() ? m_packets[i] : CTerminalXmlForSend();
}

std::vector<char> IdsOutputXml::CreateXmlPacketBody(const Common::CSettingsIO& tree, bool coded, bool)
{
    QString serialized;
    if (!tree.Serialize(serialized))
        return {};
    // The serialiser gives one UTF-8 byte per character.
    const QString text = QString::fromUtf8(serialized.toLatin1());
    const auto* units = reinterpret_cast<const char*>(text.utf16());
    const size_t n = size_t(text.size()) * 2;
    std::vector<char> payload;
    if (!coded)
        return std::vector<char>(units, units + n);
    // Encrypt gets one byte of room beyond the text, which the second resize cuts off again.
    payload.resize(n + 1);
    IdsModule::Encrypt(units, static_cast<unsigned long>(n), payload.data());
    payload.resize(n);
    return payload;
}

void IdsOutputXml::CreateXmlPackets(const std::vector<char>& payload, int processId, unsigned subNoteType,
    bool coded, bool compressed, size_t pieceSize)
{
    m_packets.clear();
    // Ten bytes in pieces of four give chunks of 4, 4 and 2, the third marked last.
    for (size_t at = 0; at < payload.size(); at += pieceSize) {
        const size_t n = std::min(pieceSize, payload.size() - at);
        const std::vector<char> piece(
            payload.begin() + std::ptrdiff_t(at), payload.begin() + std::ptrdiff_t(at + n));
        m_packets.emplace_back(piece, processId, subNoteType, coded, compressed);
    }
    if (!m_packets.empty())
        m_packets.back().SetIsLastPacket(true);
}

} // namespace Packet
