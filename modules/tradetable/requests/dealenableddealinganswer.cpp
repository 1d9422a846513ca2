/*
 * Lifts a block on dealing: the account's state becomes allowed, then the table is enabled. Unlike
 * a confirmed deal, this leaves the default lot alone. The data block is copied, or zeroed without
 * one.
 */
#include "modules/tradetable/requests/dealenableddealinganswer.h"

#include "modules/tradetable/context/item.h"
#include "modules/tradetable/view/table.h"

namespace TradeTable {

DealEnabledDealingAnswer::DealEnabledDealingAnswer(void* session, const void* data)
    : IDealingAnswer(session)
{
    CopyBlock(m_data, sizeof m_data, data);
}

void DealEnabledDealingAnswer::ProcessNotice(const std::shared_ptr<accounts::Item>& account)
{
    account->SetState(accounts::DealAllowed);
}

void DealEnabledDealingAnswer::ProcessTable(components::Table& table)
{
    table.SetProcessState(model::Item::ProcessState_Enabled);
}

} // namespace TradeTable
