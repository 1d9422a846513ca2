#pragma once

#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/deal/properties/workdealoperation.h"

#include <QByteArray>

#include <memory>

struct CommonDealingRequest;
namespace Deal {
class DealSession;
class Properties;
} // namespace Deal
namespace instruments {
class Item;
}

namespace Ids {

// A dealing request of another module (16051): its data block turned into a deal on the
// window's instant or request-for-quote client.
class IDealingRequest
{
public:
    virtual ~IDealingRequest() = default;
    virtual void ExecuteRequest(Deal::DealSession* session) = 0;
    virtual bool IsIncorrectDealParameters(const Deal::DealSession* session) const = 0;
    virtual bool IsIncorrectAccountSize(const Deal::DealSession* session) const;
    virtual const instruments::Item* GetInstrument(const Deal::DealSession* session) const = 0;

    // Empty for a kind other than 0 to 2 or a null data block.
    static std::shared_ptr<IDealingRequest> Create(const CommonDealingRequest& request);
    // The module's answer to 16051 for a known session: 0 when the request was executed, 1 when
    // it was refused (the window says why for a bad lot or too small an account).
    static int Handle(Deal::DealSession* session, const CommonDealingRequest& request);

    // A lot within the minimum and the largest lot per deal, and a multiple of the step (a
    // step of 0 or less is no step).
    static bool IsLotCorrected(long long lot, long long max, long long min, long long step);
    bool IsLotCorrected(const Deal::DealSession* session, long long lot) const;

protected:
    // The block's identifier within its 20 bytes.
    static QByteArray Identifier(const char* identifier);
    const instruments::Item* InstrumentFor(const Deal::DealSession* session, const char* identifier) const;
    // The deal's lot, limits and operation from the block; false when the record cannot start.
    static bool FillDeal(Deal::DealSession* session, const instruments::Item* item, int processId,
        long long lot, int32_t direction, uint8_t withoutProfitLimit, int64_t profitLimit,
        uint8_t withoutLossLimit, int64_t lossLimit, Deal::Properties& deal, WORK_DEAL_OPEARTION& operation);
};

} // namespace Ids
