/*
 * Starts a request for a quote on an account that does not deal by instant execution.
 * ExecuteRequest fills the lot, limits and operation through FillDeal under a new process id, then
 * passes the deal to the quote client's StartDeal. No rate is set here.
 */
#include "modules/dealing/deal/requests/pricerequestdealingrequest.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/dealsession.h"

#include <cstring>

namespace Ids {

PriceRequestDealingRequest::PriceRequestDealingRequest(const void* data)
{
    std::memcpy(&m_data, data, sizeof m_data);
}

const instruments::Item* PriceRequestDealingRequest::GetInstrument(const Deal::DealSession* session) const
{
    return InstrumentFor(session, m_data.identifier);
}

bool PriceRequestDealingRequest::IsIncorrectDealParameters(const Deal::DealSession* session) const
{
    return !IsLotCorrected(session, m_data.lot);
}

void PriceRequestDealingRequest::ExecuteRequest(Deal::DealSession* session)
{
    if (!session || session->IsNotInitialized() || session->IsInstant())
        return;
    ExQuoteRequestClient* client = session->GetQuoteRequestClient();
    const instruments::Item* item = GetInstrument(session);
    if (!client || !item)
        return;
    Deal::Properties deal;
    WORK_DEAL_OPEARTION operation = WorkDealNone;
    if (!FillDeal(session, item, session->GetNextProcessId(), m_data.lot, m_data.direction,
            m_data.withoutProfitLimit, m_data.profitLimit, m_data.withoutLossLimit, m_data.lossLimit, deal,
            operation))
        return;
    // An open position sends the deal to the form, and StartDeal is not called. This comes after
    // FillDeal because the form is given the filled deal.
    if (session->IsExistPosition(item->GetId())) {
        session->ShowDealDialog(deal, item);
        return;
    }
    client->StartDeal(deal, operation);
}

} // namespace Ids
