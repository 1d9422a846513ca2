#include "modules/gamedealing/server/requests/xmldealquoterequest.h"

#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/gamedealing/server/worker/cmainworker.h"

#include <cmath>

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
    if (!m_owner.account)
        return;
    const int32_t processId = m_message->GetProcessId();
    if (m_record.SubCode == 3) {
        m_worker.ChangeLimit(m_owner.account, m_record, processId);
        return;
    }
    PositionMDAddEx deal;
    if (m_record.SubCode < 0 || m_record.SubCode > 2 || !BinaryDeal(deal))
        return;
    if (m_record.SubCode == 0)
        m_worker.Operations().AddPosition(m_owner.account, deal, processId);
    else if (m_record.SubCode == 1)
        m_worker.Operations().ChangePosition(m_owner.account, deal, processId);
    else
        m_worker.Operations().DeletePosition(m_owner.account, deal, processId);
}

bool XmlDealQuoteRequest::BinaryDeal(PositionMDAddEx& deal) const
{
    if (m_record.InstrumentId < 0 || m_record.InstrumentId > 255
        || !m_worker.Subscriptions().getSubsForId(m_record.InstrumentId))
        return false;
    deal.instrumentId = uint8_t(m_record.InstrumentId);
    deal.lot = float(double(m_record.Lot) / 10000.0);
    // The price text back to the points the operation sent.
    const int digits = m_worker.Subscriptions().GetPrecision(m_record.InstrumentId);
    const double points = std::round(m_record.Price * std::pow(10.0, digits));
    if (!(points >= 0 && points <= 1e9))
        return false;
    deal.rate = float(points);
    deal.takeProfit = m_record.IsSetTP ? m_record.LimitTP : 0;
    deal.stopLoss = m_record.IsSetSL ? m_record.LimitSL : 0;
    deal.commission = m_record.Commission;
    deal.subCode = uint8_t(174 + m_record.SubCode);
    return true;
}

} // namespace base_query
