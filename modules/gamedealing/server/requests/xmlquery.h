#pragma once

#include "modules/gamedealing/server/requests/cbasequery.h"

#include <memory>

namespace Packet {
class IdsXml;
}

namespace base_query {

// A request read from a whole XML message, which it holds from here on.
class XmlQuery : public CBaseQuery
{
public:
    XmlQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
        const std::shared_ptr<Packet::IdsXml>& message)
        : CBaseQuery(worker, owner)
        , m_message(message)
    {
    }

protected:
    std::shared_ptr<Packet::IdsXml> m_message;
};

} // namespace base_query
