/*
 * Stops dealing for one account: its state becomes blocked, then the table is put into the
 * disabled state. A notice without a data block is accepted and leaves the stored copy as zeros.
 */
#include "modules/tradetable/requests/dealdisableddealinganswer.h"

#include "modules/tradetable/context/item.h"
#include "modules/tradetable/view/table.h"

namespace TradeTable {

DealDisabledDealingAnswer::DealDisabledDealingAnswer(void* session, const void* data)
    : IDealingAnswer(session)
{
    CopyBlock(m_data, sizeof m_data, data);
}

void DealDisabledDealingAnswer::ProcessNotice(const std::shared_ptr<accounts::Item>& account)
{
    account->SetState(accounts::DealBlocked);
}

void DealDisabledDealingAnswer::ProcessTable(components::Table& table)
{
    table.SetProcessState(model::Item::ProcessState_Disabled);
}

} // namespace TradeTable
