/*
 * Ends a refused request by allowing deals on the account again and enabling the table. No card is
 * looked up, because the new state goes to the table as a whole.
 */
#include "modules/tradetable/requests/rejectdealinganswer.h"

#include "modules/tradetable/context/item.h"
#include "modules/tradetable/view/table.h"

namespace TradeTable {

RejectDealingAnswer::RejectDealingAnswer(void* session, const void* data)
    : IDealingAnswer(session)
{
    CopyBlock(m_data, sizeof m_data, data);
}

void RejectDealingAnswer::ProcessNotice(const std::shared_ptr<accounts::Item>& account)
{
    account->SetState(accounts::DealAllowed);
}

void RejectDealingAnswer::ProcessTable(components::Table& table)
{
    table.SetProcessState(model::Item::ProcessState_Enabled);
}

} // namespace TradeTable
