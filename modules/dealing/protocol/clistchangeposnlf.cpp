/*
 * Fills a list of confirmations from one packet or message. The binary entry points differ only in
 * record size and reader and meet in Fill, while the XML ones add a single record. Each load first
 * clears the old content, and each record passes through Add, which gives it the list's deliverer.
 */
#include "modules/dealing/protocol/clistchangeposnlf.h"

#include "modules/dealing/protocol/cidsstreampacket.h"
#include "modules/dealing/protocol/positionwirerecords.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/dealing/protocol/xml/idsxml.h"

CListChangePosNlf::CListChangePosNlf(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer)
    : m_deliverer(deliverer)
{
    m_items.reserve(2);
}

CListChangePosNlf::CListChangePosNlf(
    const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const CIdsStreamPacket& packet)
    : CListChangePosNlf(deliverer)
{
    InitPacket(packet);
}

void CListChangePosNlf::InitPacket(const CIdsStreamPacket& packet)
{
    fillArray(packet.GetBody(), packet.GetLenBody());
}

void CListChangePosNlf::InitPacketEx(const CIdsStreamPacket& packet)
{
    fillArrayEx(packet.GetBody(), packet.GetLenBody());
}

void CListChangePosNlf::InitPacketExComm(const CIdsStreamPacket& packet)
{
    fillArrayExComm(packet.GetBody(), packet.GetLenBody());
}

void CListChangePosNlf::InitPacketInstant(const CIdsStreamPacket& packet)
{
    fillArrayInstant(packet.GetBody(), packet.GetLenBody());
}

void CListChangePosNlf::fillArray(const void* data, int length)
{
    Fill(data, length, sizeof(PositionMDAdd), &CChangePosNlf::FromMdAdd);
}

void CListChangePosNlf::fillArrayEx(const void* data, int length)
{
    Fill(data, length, sizeof(PositionMDAddEx), &CChangePosNlf::FromMdAddEx);
}

void CListChangePosNlf::fillArrayExComm(const void* data, int length)
{
    Fill(data, length, sizeof(ntPositionConfirmComm), &CChangePosNlf::FromConfirmComm);
}

void CListChangePosNlf::fillArrayInstant(const void* data, int length)
{
    Fill(data, length, sizeof(idsInstantConfirm), &CChangePosNlf::FromInstantConfirm);
}

// Cuts the body into records of the given size and reads each with the given function. An
// incomplete tail is ignored: with size 40, a length of 100 gives records at 0 and 40, since 80 +
// 40 exceeds 100. Null or empty data leaves the list empty.
void CListChangePosNlf::Fill(
    const void* data, int length, size_t size, CChangePosNlf (*read)(const unsigned char*))
{
    m_items.clear();
    if (!data || length <= 0)
        return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t at = 0; at + size <= size_t(length); at += size)
        Add(read(bytes + at));
}

void CListChangePosNlf::InitPacket(const Common::CSettings& root, int processId)
{
    m_items.clear();
    Add(CChangePosNlf::FromXmlDeal(root, processId));
}

void CListChangePosNlf::ProcessXmlOrderConfirm(const Common::CSettings& root, int processId)
{
    m_items.clear();
    Add(CChangePosNlf::FromXmlOrder(root, processId));
}

void CListChangePosNlf::Add(CChangePosNlf item)
{
    // The From methods build records without a deliverer; without this step getPrecision would
    // return 0.
    item.setIdsObject(m_deliverer);
    m_items.push_back(std::move(item));
}

// Gives the first record only, even if the packet held more; on an empty list it returns false and
// leaves out untouched.
bool CListChangePosNlf::getChangePos(CChangePosNlf& out) const
{
    if (m_items.empty())
        return false;
    out = m_items.front();
    return true;
}

void CListChangePosNlf::InitPacket(const Packet::IdsXml& message)
{
    InitPacket(message.GetParsedXml(), message.GetProcessId());
}

void CListChangePosNlf::ProcessXmlOrderConfirm(const Packet::IdsXml& message)
{
    ProcessXmlOrderConfirm(message.GetParsedXml(), message.GetProcessId());
}
