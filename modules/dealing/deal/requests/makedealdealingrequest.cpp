/*
 * Executes an instant deal, either a new one or the answer to a requote. ExecuteRequest builds the
 * deal through FillDeal, adds the account's market range and the requested rate, then sends it
 * through the instant client or opens the deal form.
 */
#include "modules/dealing/deal/requests/makedealdealingrequest.h"

#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/session/dealsession.h"

#include <cstring>

namespace Ids {

MakeDealDealingRequest::MakeDealDealingRequest(const void* data)
{
    std::memcpy(&m_data, data, sizeof m_data);
}

const instruments::Item* MakeDealDealingRequest::GetInstrument(const Deal::DealSession* session) const
{
    return InstrumentFor(session, m_data.identifier);
}

bool MakeDealDealingRequest::IsIncorrectDealParameters(const Deal::DealSession* session) const
{
    return !IsLotCorrected(session, m_data.lot);
}

void MakeDealDealingRequest::ExecuteRequest(Deal::DealSession* session)
{
    if (!session || session->IsNotInitialized() || !session->IsInstant())
        return;
    ExInstantClient* client = session->GetInstantClient();
    const instruments::Item* item = GetInstrument(session);
    if (!client || !item)
        return;
    const bool requoteAnswer = m_data.isRequote != 0;
    // An answer to a requote keeps the process id of the client's current deal; drawing a new
    // number would detach it from that deal.
    const int processId
        = requoteAnswer ? client->GetDealParams().GetProcessId() : session->GetNextProcessId();
    Deal::Properties deal;
    WORK_DEAL_OPEARTION operation = WorkDealNone;
    if (!FillDeal(session, item, processId, m_data.lot, m_data.direction, m_data.withoutProfitLimit,
            m_data.profitLimit, m_data.withoutLossLimit, m_data.lossLimit, deal, operation))
        return;
    deal.SetFromExternOperationType(operation);
    deal.SetRange(session->GetMarketRange());
    deal.SetRate(m_data.pricePoints);
    // With a position open on the instrument, a new deal goes to the form instead of the client. A
    // requote answer skips the form and is sent directly.
    if (!requoteAnswer && session->IsExistPosition(item->GetId())) {
        session->ShowDealDialog(deal, item);
        return;
    }
    client->MakeDeal(deal, operation, false, requoteAnswer);
}

} // namespace Ids
