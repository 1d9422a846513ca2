/*
 * Frees the cards after a deal ran out of time: the account may deal again and the table is
 * enabled, with no change to the default lot. The notice's block is kept as a copy.
 */
#include "modules/tradetable/requests/dealtimeoutdealinganswer.h"

#include "modules/tradetable/context/item.h"
#include "modules/tradetable/view/table.h"

namespace TradeTable {

DealTimeoutDealingAnswer::DealTimeoutDealingAnswer(void* session, const void* data)
    : IDealingAnswer(session)
{
    CopyBlock(m_data, sizeof m_data, data);
}

void DealTimeoutDealingAnswer::ProcessNotice(const std::shared_ptr<accounts::Item>& account)
{
    account->SetState(accounts::DealAllowed);
}

void DealTimeoutDealingAnswer::ProcessTable(components::Table& table)
{
    table.SetProcessState(model::Item::ProcessState_Enabled);
}

} // namespace TradeTable
