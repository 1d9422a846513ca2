#include "modules/gamedealing/server/link/cownerclient.h"

#include "modules/gamedealing/engine/accounts/cmainclient.h"
#include "modules/gamedealing/server/link/dealingclient.h"
#include "modules/gamedealing/server/link/socketownerexception.h"

namespace owner_out {

int COwnerClient::OutData(const unsigned char* data, int n) const
{
    if (!account)
        return 0;
    CDealingConnection* link = nullptr;
    if (kind == Data)
        link = account->getDataSocket();
    else if (kind == Dealer)
        link = account->getDealingSocket();
    else
        throw SocketOwnerException("Error in <COwnerClient::OutData>");
    auto* client = dynamic_cast<Communication::DealingClient*>(link);
    if (!client)
        throw SocketOwnerException("Error in <COwnerClient::OutData>");
    client->PostData(data, n);
    return n;
}

Communication::DealingClient* COwnerClient::getCurrentSocket() const
{
    if (!account)
        return nullptr;
    if (kind == Data)
        return dynamic_cast<Communication::DealingClient*>(account->DataLink());
    if (kind == Dealer)
        return dynamic_cast<Communication::DealingClient*>(account->DealerLink());
    return nullptr;
}

} // namespace owner_out
