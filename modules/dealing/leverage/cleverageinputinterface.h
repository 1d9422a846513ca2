#pragma once

#include <cstdint>

namespace Leverage {

// The account as the margin calculator sees it: a position copy refreshed by Update, prices
// and instrument settings.
class CLeverageInputInterface
{
public:
    virtual ~CLeverageInputInterface() = default;

    virtual bool IsLeverageEnable() const = 0;
    virtual void Update() = 0;
    // The same, with the first position of the instrument placed last.
    virtual void Update(unsigned char instrumentId) = 0;
    virtual double GetBaseInstrumentPrice(int instrumentId) const = 0;
    virtual double GetBaseInstrumentPriceFromPosition(unsigned long instrumentId) const = 0;
    virtual int GetPositionCount() const = 0;
    virtual unsigned char GetPositionInstrumentIndicator(unsigned long index) const = 0;
    virtual double GetPositionLot(unsigned long index) const = 0;
    virtual double GetInstrumentLot(int instrumentId) const = 0;
    virtual double GetSummOfAllLot() const = 0;
    virtual bool IsInstrumentUseLeverage(int instrumentId) const = 0;
    virtual int64_t GetStepLot(int instrumentId) const = 0;
    virtual int64_t GetMaxLot(int instrumentId) const = 0;
    virtual int64_t GetMaxLotDeal(int instrumentId) const = 0;
};

} // namespace Leverage
