#include "modules/gamedealing/server/requests/requestfactory.h"

#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/gamedealing/server/frames/cidspacket.h"
#include "modules/gamedealing/server/requests/caddposition.h"
#include "modules/gamedealing/server/requests/cauthorizequery.h"
#include "modules/gamedealing/server/requests/ccanceloperation.h"
#include "modules/gamedealing/server/requests/cchangedepo.h"
#include "modules/gamedealing/server/requests/cchangeposition.h"
#include "modules/gamedealing/server/requests/cchangequotetype.h"
#include "modules/gamedealing/server/requests/cclosedeadposition.h"
#include "modules/gamedealing/server/requests/cdelposition.h"
#include "modules/gamedealing/server/requests/cgetpricequery.h"
#include "modules/gamedealing/server/requests/cgetreportex.h"
#include "modules/gamedealing/server/requests/cinstantexecute.h"
#include "modules/gamedealing/server/requests/cinstantexecuteprocessed.h"
#include "modules/gamedealing/server/requests/xmldealquoterequest.h"
#include "modules/gamedealing/server/requests/xmlpricerequest.h"
#include "modules/gamedealing/server/requests/xmlreportrequest.h"

namespace base_query {

CBaseQuery* CreateQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    Communication::DealingClient* connection, const server_packet::CIdsPacket& frame)
{
    switch (frame.getTypePacket()) {
    case 18:
        return new CCancelOperation(worker, owner, frame);
    case 141:
    case 164: {
        auto* login = new CAuthorizeQuery(worker, owner, connection, frame);
        if (!login->IsValid()) {
            delete login;
            return nullptr;
        }
        return login;
    }
    case 146:
        return new CGetPriceQuery(worker, owner, frame);
    case 155:
        return new CCloseDeadPosition(worker, owner, frame);
    case 162:
        return new CChangeDepo(worker, owner, frame);
    case 174:
        return new CAddPosition(worker, owner, frame);
    case 175:
        return new CChangePosition(worker, owner, frame);
    case 176:
        return new CDelPosition(worker, owner, frame);
    case 186:
        return new CChangeQuoteType(worker, owner, frame);
    case 190:
        return new CInstantExecute(worker, owner, frame);
    case 193:
        return new CInstantExecuteProcessed(worker, owner, frame);
    case 200:
        return new CGetReportEx(worker, owner, frame);
    default:
        return nullptr;
    }
}

CBaseQuery* CreateXmlQuery(main_work::CMainWorker& worker, const owner_out::COwnerClient& owner,
    const std::shared_ptr<Packet::IdsXml>& message)
{
    switch (message->GetSubNodeType()) {
    case 14:
        return new XmlDealQuoteRequest(worker, owner, message);
    case 15:
        return new XmlPriceRequest(worker, owner, message);
    case 25:
        return new XmlReportRequest(worker, owner, message);
    default:
        return nullptr;
    }
}

} // namespace base_query
