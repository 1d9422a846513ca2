#include "modules/dealing/protocol/clistprice.h"

#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/positionwirerecords.h"
#include "modules/dealing/protocol/xml/idsxml.h"

void CListPrice::InitPacket(
    const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const CIdsStreamPacket& packet)
{
    InitPacket(deliverer, packet.GetBody(), packet.GetLenBody());
}

void CListPrice::InitPacket(
    const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const void* data, int length)
{
    m_items.clear();
    if (!data || length <= 0)
        return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t at = 0; at + sizeof(PriceMD) <= size_t(length); at += sizeof(PriceMD))
        m_items.emplace_back(deliverer, bytes + at);
}

void CListPrice::InitPacket(
    const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const Common::CSettings& root)
{
    m_items.clear();
    m_items.emplace_back(deliverer, root);
}

bool CListPrice::GetPrice(CPrice& out) const
{
    if (m_items.empty())
        return false;
    out = m_items.front();
    return true;
}

void CListPrice::InitPacket(
    const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const Packet::IdsXml& message)
{
    InitPacket(deliverer, message.GetParsedXml());
}
