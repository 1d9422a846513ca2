/*
 * Blocks the account and disables the table, with the same effect as a disabled-dealing notice. It
 * takes only the session, because no data block is kept for this kind.
 */
#include "modules/tradetable/requests/dealingisbusydealinganswer.h"

#include "modules/tradetable/context/item.h"
#include "modules/tradetable/view/table.h"

namespace TradeTable {

DealingIsBusyDealingAnswer::DealingIsBusyDealingAnswer(void* session)
    : IDealingAnswer(session)
{
}

void DealingIsBusyDealingAnswer::ProcessNotice(const std::shared_ptr<accounts::Item>& account)
{
    account->SetState(accounts::DealBlocked);
}

void DealingIsBusyDealingAnswer::ProcessTable(components::Table& table)
{
    table.SetProcessState(model::Item::ProcessState_Disabled);
}

} // namespace TradeTable
