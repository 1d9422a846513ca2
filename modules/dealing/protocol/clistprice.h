#pragma once

#include "modules/dealing/protocol/cprice.h"

#include <vector>

class CIdsStreamPacket;
namespace Packet {
class IdsXml;
}

// The prices of one price packet.
class CListPrice
{
public:
    CListPrice() { m_items.reserve(2); }

    // One price per whole 17-byte record of the body.
    void InitPacket(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const CIdsStreamPacket& packet);
    void InitPacket(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const void* data, int length);
    // The XML price packet's root: exactly one price.
    void InitPacket(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const Common::CSettings& root);
    void InitPacket(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const Packet::IdsXml& message);

    int Size() const { return int(m_items.size()); }
    bool GetPrice(CPrice& out) const;
    void Clear() { m_items.clear(); }

private:
    std::vector<CPrice> m_items;
};
