#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/server/requests/xmlquery.h"

namespace base_query {

// Note 15: the XML form of request 146, served by the same pending operation.
class XmlPriceRequest : public XmlQuery
{
public:
    XmlPriceRequest(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const std::shared_ptr<Packet::IdsXml>& message);
    void DoPacket() override;
    const RequestNlfVantor& Record() const { return m_record; }

private:
    RequestNlfVantor m_record {};
    bool m_valid = false;
};

} // namespace base_query
