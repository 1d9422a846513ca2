/*
 * Ends a deal that went through: the account may deal again, then the table's cards are enabled
 * and their default lot is updated. The notice's block is copied at construction, so the sender's
 * buffer is not needed later.
 */
#include "modules/tradetable/requests/confirmdealinganswer.h"

#include "modules/tradetable/context/item.h"
#include "modules/tradetable/view/table.h"

namespace TradeTable {

ConfirmDealingAnswer::ConfirmDealingAnswer(void* session, const void* data)
    : IDealingAnswer(session)
{
    CopyBlock(m_data, sizeof m_data, data);
}

void ConfirmDealingAnswer::ProcessNotice(const std::shared_ptr<accounts::Item>& account)
{
    account->SetState(accounts::DealAllowed);
}

void ConfirmDealingAnswer::ProcessTable(components::Table& table)
{
    table.SetProcessState(model::Item::ProcessState_Enabled);
    table.UpdateDefaultLotValue();
}

} // namespace TradeTable
