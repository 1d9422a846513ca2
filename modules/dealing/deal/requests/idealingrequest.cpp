/*
 * Turns a dealing request of another module into a deal on the session. Handle is the way in:
 * Create picks the request class by the type, the instrument is looked up, the lot and then the
 * account size are checked, and ExecuteRequest runs last. The request classes keep their own copy
 * of the data block and lean on the helpers here: InstrumentFor and IsLotCorrected for the checks,
 * FillDeal for the part of the deal that all kinds share.
 */
#include "modules/dealing/deal/requests/idealingrequest.h"

#include "api/dealingrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/requests/makedealbypricedealingrequest.h"
#include "modules/dealing/deal/requests/makedealdealingrequest.h"
#include "modules/dealing/deal/requests/pricerequestdealingrequest.h"
#include "modules/dealing/deal/session/dealsession.h"

#include <algorithm>
#include <cstring>

namespace Ids {

std::shared_ptr<IDealingRequest> IDealingRequest::Create(const CommonDealingRequest& request)
{
    // Copied out of the packed record: its pointer field is not aligned.
    const void* data = request.data;
    if (!data)
        return nullptr;
    switch (DealingRequestTypes(request.type)) {
    case DealingRequestTypes::MakeDeal:
        return std::make_shared<MakeDealDealingRequest>(data);
    case DealingRequestTypes::PriceRequest:
        return std::make_shared<PriceRequestDealingRequest>(data);
    case DealingRequestTypes::MakeDealByPrice:
        return std::make_shared<MakeDealByPriceDealingRequest>(data);
    default:
        return nullptr;
    }
}

int IDealingRequest::Handle(Deal::DealSession* session, const CommonDealingRequest& request)
{
    const std::shared_ptr<IDealingRequest> deal = session ? Create(request) : nullptr;
    const instruments::Item* item = deal ? deal->GetInstrument(session) : nullptr;
    // A null session, an unknown type, a null data block and an unknown instrument all end here,
    // refused without a message.
    if (!item)
        return 1;
    Deal::DealMessage message;
    message.status = 2;
    message.title = session->tr("id1291");
    if (deal->IsIncorrectDealParameters(session)) {
        message.text = session->tr("id0010").arg(item->GetStepLot());
        message.code = -104;
        session->ShowMessage(message);
        return 1;
    }
    if (deal->IsIncorrectAccountSize(session)) {
        message.text = session->GetAccountType() != 0 ? session->tr("id1451")
                                                      : session->tr("id1453").arg(session->GetFundingLink());
        message.code = -123;
        session->ShowMessage(message);
        return 1;
    }
    // ExecuteRequest reports nothing back, so the 0 means that the request passed the checks
    // above.
    deal->ExecuteRequest(session);
    return 0;
}

bool IDealingRequest::IsIncorrectAccountSize(const Deal::DealSession* session) const
{
    // Despite its name, the session's method answers true when the funds do not cover the minimum
    // lot, so its result is returned without negation.
    return session->IsAvailableFundsEnoughForMinLot(GetInstrument(session));
}

bool IDealingRequest::IsLotCorrected(long long lot, long long max, long long min, long long step)
{
    if (lot < min || lot > max)
        return false;
    // With a step of 1000, a lot of 1500 leaves 500 and is refused, while 2000 passes.
    return step <= 0 || lot % step == 0;
}

bool IDealingRequest::IsLotCorrected(const Deal::DealSession* session, long long lot) const
{
    const instruments::Item* item = session ? GetInstrument(session) : nullptr;
    if (!item)
        return false;
    return IsLotCorrected(lot, item->GetMaxLotDeal(), item->GetMinLot(), item->GetStepLot());
}

QByteArray IDealingRequest::Identifier(const char* identifier)
{
    // An identifier that fills the whole field has no terminating zero, so the scan is bounded by
    // the field size.
    return QByteArray(identifier, int(strnlen(identifier, kDealingIdentifierSize)));
}

const instruments::Item* IDealingRequest::InstrumentFor(
    const Deal::DealSession* session, const char* identifier) const
{
    return session ? session->getInstrumentForName(Identifier(identifier)) : nullptr;
}

bool IDealingRequest::FillDeal(Deal::DealSession* session, const instruments::Item* item, int processId,
    long long lot, int32_t direction, uint8_t withoutProfitLimit, int64_t profitLimit,
    uint8_t withoutLossLimit, int64_t lossLimit, Deal::Properties& deal, WORK_DEAL_OPEARTION& operation)
{
    deal.SetInstrument(item);
    deal.SetProcessId(processId);
    // Tested before anything visible happens: a deal that cannot start leaves the open forms
    // alone.
    if (!deal.CanStartDeal())
        return false;
    session->CloseNotProcessedDealingForms();
    const long long magnitude = std::max(lot, static_cast<long long>(item->GetStepLot()));
    // The sign carries the direction: a sell of 10000 is stored as -10000, and the operation is
    // then asked for -0.01 lots.
    deal.SetLot(direction == DealSell ? -magnitude : magnitude);
    operation = session->getTypeWorkOperation(item, double(deal.GetLot()) / 1000000.0);
    // An unset limit carries no amount, so no body sends a stale one.
    deal.SetProfitLimit(withoutProfitLimit ? idsLimit {} : idsLimit { 1, profitLimit });
    deal.SetLossLimit(withoutLossLimit ? idsLimit {} : idsLimit { 1, lossLimit });
    return true;
}

} // namespace Ids
