#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/engine/positions/xmlmakedealquoterequest.h"
#include "modules/gamedealing/server/requests/xmlquery.h"

namespace base_query {

// Note 14: a deal at the quoted price (sub codes 0 to 2, as requests 174 to 176) or a position's
// limit change (sub code 3); other sub codes do nothing.
class XmlDealQuoteRequest : public XmlQuery
{
public:
    XmlDealQuoteRequest(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const std::shared_ptr<Packet::IdsXml>& message);
    void DoPacket() override;
    const XmlMakeDealQuoteRequest& Record() const { return m_record; }

private:
    // The deal as the binary request would carry it; false for an instrument without a quote.
    bool BinaryDeal(PositionMDAddEx& deal) const;

    XmlMakeDealQuoteRequest m_record;
};

} // namespace base_query
