/*
 * Executes a deal at a price already quoted, on an account that does not deal by instant
 * execution. ExecuteRequest takes the quote client from the session, lets FillDeal set the lot,
 * limits and operation, adds the rate from the block and hands the deal to FinishDeal.
 */
#include "modules/dealing/deal/requests/makedealbypricedealingrequest.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/dealsession.h"

#include <cstring>

namespace Ids {

MakeDealByPriceDealingRequest::MakeDealByPriceDealingRequest(const void* data)
{
    // The block must hold at least a whole record; after this copy the request no longer depends
    // on the caller's memory.
    std::memcpy(&m_data, data, sizeof m_data);
}

const instruments::Item* MakeDealByPriceDealingRequest::GetInstrument(const Deal::DealSession* session) const
{
    return InstrumentFor(session, m_data.identifier);
}

bool MakeDealByPriceDealingRequest::IsIncorrectDealParameters(const Deal::DealSession* session) const
{
    return !IsLotCorrected(session, m_data.lot);
}

void MakeDealByPriceDealingRequest::ExecuteRequest(Deal::DealSession* session)
{
    // On an instant account the request does nothing.
    if (!session || session->IsNotInitialized() || session->IsInstant())
        return;
    ExQuoteRequestClient* client = session->GetQuoteRequestClient();
    const instruments::Item* item = GetInstrument(session);
    if (!client || !item)
        return;
    // While the quote is out the deal answers it under the quote's process id.
    const int processId
        = client->IsBusy() ? client->GetDealParams().GetProcessId() : session->GetNextProcessId();
    Deal::Properties deal;
    WORK_DEAL_OPEARTION operation = WorkDealNone;
    if (!FillDeal(session, item, processId, m_data.lot, m_data.direction, m_data.withoutProfitLimit,
            m_data.profitLimit, m_data.withoutLossLimit, m_data.lossLimit, deal, operation))
        return;
    deal.SetFromExternOperationType(operation);
    // The rate comes from the request's own block, not from the client's current deal.
    deal.SetRate(m_data.pricePoints);
    client->FinishDeal(deal, operation);
}

} // namespace Ids
