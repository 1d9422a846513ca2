#pragma once

#include "modules/dealing/session/account/stateuserdata.h"

class CIdsStreamPacket;
namespace Packet {
class IdsXml;
}

namespace stateuser {

// The account state of frame 170 or of the XML message (sub-note type 13).
class Packet
{
public:
    Packet() = default;
    explicit Packet(const CIdsStreamPacket& packet) { Init(packet); }
    explicit Packet(const ::Packet::IdsXml& message) { Init(message); }

    void Init() { m_data.Init(); }
    // A frame without body leaves the record as it was.
    void Init(const CIdsStreamPacket& packet);
    void Init(const ::Packet::IdsXml& message);
    Data GetData() const { return m_data; }

private:
    Data m_data;
};

} // namespace stateuser
