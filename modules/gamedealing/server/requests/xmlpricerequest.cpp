#include "modules/gamedealing/server/requests/xmlpricerequest.h"

#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/gamedealing/server/worker/cmainworker.h"

namespace base_query {

XmlPriceRequest::XmlPriceRequest(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const std::shared_ptr<Packet::IdsXml>& message)
    : XmlQuery(worker, owner, message)
{
    const Common::CSettings& root = m_message->GetParsedXml();
    const int id = root.GetAttribute<int>(QStringLiteral("InstrumentId"));
    // An id outside the binary request's byte names no instrument.
    m_valid = id >= 0 && id <= 255;
    m_record.instrumentId = uint8_t(id);
    // Millionths of a lot to the binary request's hundredths.
    m_record.lot = float(double(root.GetAttribute<long long>(QStringLiteral("Lot"))) / 10000.0);
    if (root.GetAttribute<bool>(QStringLiteral("IsSetTP")))
        m_record.takeProfit = root.GetAttribute<double>(QStringLiteral("LimitTP"));
    if (root.GetAttribute<bool>(QStringLiteral("IsSetSL")))
        m_record.stopLoss = root.GetAttribute<double>(QStringLiteral("LimitSL"));
}

void XmlPriceRequest::DoPacket()
{
    if (m_valid)
        m_worker.AskPrice(m_owner.account, m_record);
}

} // namespace base_query
