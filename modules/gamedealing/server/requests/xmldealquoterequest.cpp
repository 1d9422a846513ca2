#include "modules/gamedealing/server/requests/xmldealquoterequest.h"

#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/gamedealing/server/worker/cmainworker.h"

namespace base_query {

XmlDealQuoteRequest::XmlDealQuoteRequest(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const std::shared_ptr<Packet::IdsXml>& message)
    : XmlQuery(worker, owner, message)
{
    const Common::CSettings& root = m_message->GetParsedXml();
    m_record.InstrumentId = root.GetAttribute<int>(QStringLiteral("InstrumentId"));
    m_record.Lot = root.GetAttribute<long long>(QStringLiteral("Lot"));
    m_record.Price = root.GetAttribute<double>(QStringLiteral("Price"));
    m_record.IsSetTP = root.GetAttribute<bool>(QStringLiteral("IsSetTP"));
    m_record.LimitTP = root.GetAttribute<double>(QStringLiteral("LimitTP"));
    m_record.IsSetSL = root.GetAttribute<bool>(QStringLiteral("IsSetSL"));
    m_record.LimitSL = root.GetAttribute<double>(QStringLiteral("LimitSL"));
    m_record.Commission = root.GetAttribute<double>(QStringLiteral("Commission"));
    m_record.SubCode = root.GetAttribute<int>(QStringLiteral("SubCode"));
}

void XmlDealQuoteRequest::DoPacket()
{
    if (!m_owner.account || m_record.SubCode != 3)
        return;
    m_worker.ChangeLimit(m_owner.account, m_record, m_message->GetProcessId());
}

} // namespace base_query
