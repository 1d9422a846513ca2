/*
 * Shows the desk's new price and direction on the dealt card and allows dealing on the account, so
 * that the offer can be answered.
 */
#include "modules/tradetable/requests/requotedealinganswer.h"

#include "modules/tradetable/context/item.h"
#include "modules/tradetable/view/table.h"

namespace TradeTable {

RequoteDealingAnswer::RequoteDealingAnswer(void* session, const void* data)
    : IDealingAnswer(session)
{
    CopyBlock(&m_data, sizeof m_data, data);
}

void RequoteDealingAnswer::ProcessNotice(const std::shared_ptr<accounts::Item>& account)
{
    account->SetState(accounts::DealAllowed);
}

void RequoteDealingAnswer::ProcessTable(components::Table& table)
{
    // Only this card changes: there is no table-wide state call here, so the others keep the state
    // they had. A table without the card is left as it is.
    model::Item* card = table.GetTableItemModel(Identifier(m_data.identifier));
    if (!card)
        return;
    card->setProcessState(model::Item::ProcessState_Requote);
    card->SetIsProcessedItem(true);
    card->SetPrice(m_data.price);
    card->setDealDirection(DirectionText(m_data.direction));
}

} // namespace TradeTable
