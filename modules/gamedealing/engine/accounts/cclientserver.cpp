/*
 * Feeds a quote to the account's positions, then flags a margin call or a limit hit in the state.
 */
#include "modules/gamedealing/engine/accounts/cclientserver.h"

#include <cmath>

namespace Database {

CClientServer::CClientServer(const QString& login, const QString& password, double deposit)
    : Deposit(deposit)
    , Name { login, password }
{
}

void CClientServer::ChangeQuote(
    const subs::CSubscriberItem* item, main_client::CMainClient* account, CStateChangeQuote& state)
{
    Positions.ChangeQuote(item, account);
    uint8_t hit = 0;
    Positions.CheckLimitPosition(item, account, hit);
    const double total = Positions.TotalProfit();
    // With a deposit of 5000 a total of -5000 passes and -5000.01 is a margin call, which leaves
    // limitsHit at 0.
    if (total < 0 && std::fabs(total) > Deposit) {
        state.changed = 1;
        state.marginCall = 1;
        Positions.SetStateMarginCall(account);
    } else if (hit) {
        state.changed = 1;
        state.limitsHit = 1;
    }
}

} // namespace Database
