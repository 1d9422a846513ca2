/*
 * Turns a raw dealing notice into the object that knows its effect, and holds the helpers these
 * objects share. The kind in the notice picks the class, and the module then applies the result to
 * the account first and to each table afterwards. The base class fixes the order of steps for a
 * table, and the subclasses supply only the last one.
 */
#include "modules/tradetable/requests/idealinganswer.h"

#include "modules/tradetable/requests/confirmdealinganswer.h"
#include "modules/tradetable/requests/dealdisableddealinganswer.h"
#include "modules/tradetable/requests/dealenableddealinganswer.h"
#include "modules/tradetable/requests/dealingisbusydealinganswer.h"
#include "modules/tradetable/requests/dealtimeoutdealinganswer.h"
#include "modules/tradetable/requests/pricereceiveddealinganswer.h"
#include "modules/tradetable/requests/processdealinganswer.h"
#include "modules/tradetable/requests/rejectdealinganswer.h"
#include "modules/tradetable/requests/requotedealinganswer.h"
#include "modules/tradetable/view/table.h"

#include <cstring>

namespace TradeTable {

IDealingAnswer::IDealingAnswer(void* session)
    : m_session(session)
{
}

IDealingAnswer::~IDealingAnswer() = default;

void IDealingAnswer::ProcessNotice(const std::shared_ptr<components::Table>& table)
{
    if (!table)
        return;
    // This refresh must come first: run after ProcessTable, it could overwrite the state the
    // notice has just set.
    table->UpdateDealState();
    ProcessTable(*table);
}

// The session pointer is stored as it is, not owned. A kind without a case gives null, which the
// caller has to test.
std::shared_ptr<IDealingAnswer> IDealingAnswer::Create(const CommonDealingRequest& notice)
{
    void* session = notice.account;
    const void* data = notice.data;
    switch (DealingRequestTypes(notice.type)) {
    case DealingRequestTypes::Process:
        return std::make_shared<ProcessDealingAnswer>(session, data);
    case DealingRequestTypes::Reject:
        return std::make_shared<RejectDealingAnswer>(session, data);
    case DealingRequestTypes::Confirm:
        return std::make_shared<ConfirmDealingAnswer>(session, data);
    case DealingRequestTypes::Requote:
        return std::make_shared<RequoteDealingAnswer>(session, data);
    case DealingRequestTypes::PriceReceived:
        return std::make_shared<PriceReceivedDealingAnswer>(session, data);
    case DealingRequestTypes::DealTimeout:
        return std::make_shared<DealTimeoutDealingAnswer>(session, data);
    case DealingRequestTypes::DealEnabled:
        return std::make_shared<DealEnabledDealingAnswer>(session, data);
    case DealingRequestTypes::DealDisabled:
        return std::make_shared<DealDisabledDealingAnswer>(session, data);
    case DealingRequestTypes::DealingIsBusy:
        return std::make_shared<DealingIsBusyDealingAnswer>(session);
    default:
        return nullptr;
    }
}

// The source must hold at least `size` bytes, as no length comes with it.
void IDealingAnswer::CopyBlock(void* target, size_t size, const void* data)
{
    if (data)
        std::memcpy(target, data, size);
    else
        std::memset(target, 0, size);
}

// The length search stops at the field's end, so no terminator is needed: "EURUSD" followed by a
// zero gives 6 characters, a full field gives all 20.
QString IDealingAnswer::Identifier(const char (&field)[kDealingIdentifierSize])
{
    return QString::fromLatin1(field, qsizetype(strnlen(field, sizeof field)));
}

// Any value other than DealBuy reads as "Sell".
QString IDealingAnswer::DirectionText(int32_t direction)
{
    return direction == DealBuy ? QStringLiteral("Buy") : QStringLiteral("Sell");
}

} // namespace TradeTable
