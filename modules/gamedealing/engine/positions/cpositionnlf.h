#pragma once

#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/engine/positions/xmlmakedealquoterequest.h"

#include <cstdint>

namespace Common {
class CSettings;
}
namespace subs {
class CSubscriberItem;
}

// Apart from the dealing desk's classes of the same names, which a test may load beside them.
namespace game_positions {

// One open or closed position of a game account, with the subscriptions that price it. A value:
// copies keep the subscription references, which the subscription list owns.
class CPositionNlf
{
public:
    CPositionNlf();
    CPositionNlf(const idsInstantExec& request, int digits);
    explicit CPositionNlf(const PositionMDAddEx& request);
    explicit CPositionNlf(const XmlMakeDealQuoteRequest& request);
    CPositionNlf(const CPositionNlf& other) = default;
    // Copies every field, then recomputes SumVal and binds the subscriptions again.
    CPositionNlf& operator=(const CPositionNlf& other);
    CPositionNlf& operator=(const PositionMDAddEx& request);

    // Throws IdsException when the worker has no subscription for InstrId.
    void ConnectPosInstrumrnt();
    void RecalcSumVal();

    operator ntPositionConfirmComm() const;
    void FillPositionConfirmComm(ntPositionConfirmComm& out) const;
    // Everything but the first four bytes (the caller's process id).
    void FillPositionInst(idsInstantConfirm& out) const;
    void FillPositionListXml(Common::CSettings& node) const;
    void FillOrderConfirmation(Common::CSettings& node) const;

    uint8_t getInstrId() const { return InstrId; }
    int64_t getLot() const { return Lot; }
    double getRate() const { return Rate; }
    bool IsOpen() const { return ClosedId == 0; }
    // Whether a quote of `item` changes this position's value.
    bool IsAffectedBy(const subs::CSubscriberItem* item) const;

    void CalculatProfitValue(double price, double& profit, int) const;
    void CalculatProfit(bool& changed);
    int GetLastCalcValueToInt() const;
    void SetDeadPositionForLimitProfit();
    void SetDeadPositionForLimitLoss();
    void SetDeadPositionFormMrginCall(double amount);

    subs::CSubscriberItem* Instrument = nullptr;
    // For a cross: the US dollar pair of the quote currency and of the base currency.
    subs::CSubscriberItem* BaseInstrument = nullptr;
    subs::CSubscriberItem* StasInstrument = nullptr;
    uint8_t InstrId = 0;
    int64_t Lot = 0;
    double Rate = 0; // points
    uint8_t NumDigits = 0;
    uint8_t IsSetTP = 0;
    int64_t LimitTP = 0; // hundredths
    uint8_t IsSetSL = 0;
    int64_t LimitSL = 0; // hundredths
    uint8_t HitTP = 0;
    uint8_t HitSL = 0;
    double Comission = 0;
    int32_t ClosedId = 0;
    double ClosedRate = 0;
    double ClosedPL = 0;
    double ClosedDate = 0;
    double FixedPL = 0;
    int64_t SumVal = 0;
    double DateLastChange = 0;
    double RateBaseVal = 1.0;
    double Profit = 0;
    double SumComiss = 0;
    double SumSwapComis = 0;
    double LastPrice = 0;
    uint8_t SubCode = 0;

private:
    void Close(double closedPL);
};

} // namespace game_positions

using game_positions::CPositionNlf;
