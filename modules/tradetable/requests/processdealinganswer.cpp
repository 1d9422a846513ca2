/*
 * Reflects a started request on the account and the table. Further dealing on the account is
 * blocked, and the dealt card takes its direction, lot and limits from the copied block.
 */
#include "modules/tradetable/requests/processdealinganswer.h"

#include "common/numbers/moneysystemstring.h"
#include "modules/tradetable/context/item.h"
#include "modules/tradetable/view/table.h"

namespace TradeTable {

ProcessDealingAnswer::ProcessDealingAnswer(void* session, const void* data)
    : IDealingAnswer(session)
{
    CopyBlock(&m_data, sizeof m_data, data);
}

void ProcessDealingAnswer::ProcessNotice(const std::shared_ptr<accounts::Item>& account)
{
    account->SetState(accounts::DealBlocked);
}

void ProcessDealingAnswer::ProcessTable(components::Table& table)
{
    // This has to come before the card's own state, which it would otherwise overwrite with
    // Disabled.
    table.SetProcessState(model::Item::ProcessState_Disabled);
    model::Item* card = table.GetTableItemModel(Identifier(m_data.identifier));
    if (!card)
        return;
    card->setProcessState(model::Item::ProcessState_Processed);
    card->setDealDirection(DirectionText(m_data.direction));
    const long long lot = m_data.lot;
    // The card takes the lot as text, in the format the lot list's entries use.
    card->setLotValue(Common::MoneySystemString(lot, Common::MoneyString::ZeroUnsigned).toString());
    card->SetIsProcessedItem(true);
    // The block holds the flag as a number, so any value but 0 means no limit.
    card->SetProfitLimit(m_data.withoutProfitLimit != 0, m_data.profitLimit);
    card->SetLossLimit(m_data.withoutLossLimit != 0, m_data.lossLimit);
}

} // namespace TradeTable
