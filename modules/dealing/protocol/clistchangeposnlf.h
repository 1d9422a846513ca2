#pragma once

#include "modules/dealing/protocol/cchangeposnlf.h"

#include <vector>

class CIdsStreamPacket;
namespace Packet {
class IdsXml;
}

// The confirmations of one packet.
class CListChangePosNlf
{
public:
    explicit CListChangePosNlf(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer);
    // From a 148/149 body at once.
    CListChangePosNlf(
        const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const CIdsStreamPacket& packet);

    void InitPacket(const CIdsStreamPacket& packet);        // 148, 149
    void InitPacketEx(const CIdsStreamPacket& packet);      // 178, 179
    void InitPacketExComm(const CIdsStreamPacket& packet);  // 180
    void InitPacketInstant(const CIdsStreamPacket& packet); // 191
    void fillArray(const void* data, int length);
    void fillArrayEx(const void* data, int length);
    void fillArrayExComm(const void* data, int length);
    void fillArrayInstant(const void* data, int length);
    // The XML deal confirmation and the XML order confirmation: one record each.
    void InitPacket(const Common::CSettings& root, int processId);
    void ProcessXmlOrderConfirm(const Common::CSettings& root, int processId);
    // The same from a received message, with its process id.
    void InitPacket(const Packet::IdsXml& message);
    void ProcessXmlOrderConfirm(const Packet::IdsXml& message);

    int getCount() const { return int(m_items.size()); }
    bool getChangePos(CChangePosNlf& out) const;
    void clearData() { m_items.clear(); }
    void inicData() { m_items.clear(); }

private:
    void Fill(const void* data, int length, size_t size, CChangePosNlf (*read)(const unsigned char*));
    void Add(CChangePosNlf item);

    const IdsModule::IdsInstrumentsInfoDeliverer* m_deliverer;
    std::vector<CChangePosNlf> m_items;
};
