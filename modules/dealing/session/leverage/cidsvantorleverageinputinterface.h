/*
 * Declares the adapter through which the margin calculator queries a dealing session without
 * knowing its class. It refers to two deliverer interfaces and owns a sorted copy of the
 * positions. Update must run before positions are read by index; the other accessors ask the
 * session at the time of the call.
 */
#pragma once

#include "modules/dealing/leverage/cleverageinputinterface.h"

#include <memory>

class CListPositionNlf;
class CPositionNlf;
namespace IdsModule {
class IdsLeverageInfoDeliverer;
class IdsPositionsInfoDeliverer;
} // namespace IdsModule

namespace Leverage {

// The session as the margin calculator sees it. The position accessors read the copy of the
// last Update; the session outlives the adapter.
class CIdsVantorLeverageInputInterface : public CLeverageInputInterface
{
public:
    CIdsVantorLeverageInputInterface(const IdsModule::IdsLeverageInfoDeliverer& leverage,
        const IdsModule::IdsPositionsInfoDeliverer& positions);
    // Defined in the source file, because CListPositionNlf is incomplete here and the unique_ptr
    // needs the full type to delete it.
    ~CIdsVantorLeverageInputInterface() override;

    bool IsLeverageEnable() const override;
    void Update() override;
    void Update(unsigned char instrumentId) override;
    double GetBaseInstrumentPrice(int instrumentId) const override;
    double GetBaseInstrumentPriceFromPosition(unsigned long instrumentId) const override;
    int GetPositionCount() const override;
    unsigned char GetPositionInstrumentIndicator(unsigned long index) const override;
    double GetPositionLot(unsigned long index) const override;
    double GetInstrumentLot(int instrumentId) const override;
    double GetSummOfAllLot() const override;
    bool IsInstrumentUseLeverage(int instrumentId) const override;
    int64_t GetStepLot(int instrumentId) const override;
    int64_t GetMaxLot(int instrumentId) const override;
    int64_t GetMaxLotDeal(int instrumentId) const override;

    CPositionNlf GetPosition(unsigned long index) const;

private:
    // Both are references without ownership; CIdsObject passes itself for the two of them.
    const IdsModule::IdsLeverageInfoDeliverer& m_leverage;
    const IdsModule::IdsPositionsInfoDeliverer& m_positions;
    // Null until the first Update.
    std::unique_ptr<CListPositionNlf> m_copy;
};

} // namespace Leverage
