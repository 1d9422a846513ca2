/*
 * Turns the block of an arrived price into account and card changes: dealing becomes allowed
 * again, and the card named by the block shows the price.
 */
#include "modules/tradetable/requests/pricereceiveddealinganswer.h"

#include "modules/tradetable/context/item.h"
#include "modules/tradetable/view/table.h"

namespace TradeTable {

PriceReceivedDealingAnswer::PriceReceivedDealingAnswer(void* session, const void* data)
    : IDealingAnswer(session)
{
    CopyBlock(&m_data, sizeof m_data, data);
}

void PriceReceivedDealingAnswer::ProcessNotice(const std::shared_ptr<accounts::Item>& account)
{
    account->SetState(accounts::DealAllowed);
}

void PriceReceivedDealingAnswer::ProcessTable(components::Table& table)
{
    // The whole table is disabled first and the one card is then switched over; the reverse order
    // would disable that card again.
    table.SetProcessState(model::Item::ProcessState_Disabled);
    model::Item* card = table.GetTableItemModel(Identifier(m_data.identifier));
    // When this table has no such card, its cards just stay disabled.
    if (!card)
        return;
    card->setProcessState(model::Item::ProcessState_Transaction);
    card->setPriceLifeTime(m_data.lifeTime);
    card->SetIsProcessedItem(true);
    card->SetPrice(m_data.price);
}

} // namespace TradeTable
