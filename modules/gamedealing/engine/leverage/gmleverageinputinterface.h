/*
 * Adapts one game account to CLeverageInputInterface. Position getters take an index into the
 * copied positions, so an index holds only until the next Update; instrument getters take an
 * instrument id instead.
 */
#pragma once

#include "modules/dealing/leverage/cleverageinputinterface.h"
#include "modules/gamedealing/engine/positions/clistpositionnlf.h"

namespace main_client {
class CMainClient;
}

namespace Leverage {

// One game account as the margin calculator sees it: a snapshot of its open positions in time
// order, renewed by every Update.
class GMLeverageInputInterface : public CLeverageInputInterface
{
public:
    explicit GMLeverageInputInterface(const main_client::CMainClient& account);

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

private:
    void TakeSnapshot();

    // Held by reference, so the account must outlive this object.
    const main_client::CMainClient& m_account;
    // Copies, not references into the account's list. Each copy still carries raw subscription
    // pointers, so the subscription list must outlive the snapshot too.
    std::vector<CPositionNlf> m_snapshot;
};

} // namespace Leverage
