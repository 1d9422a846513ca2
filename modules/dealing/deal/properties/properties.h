#pragma once

#include "modules/dealing/deal/properties/idslimit.h"

#include <cstdint>

struct idsInstantExec;
namespace instruments {
class Item;
}

namespace Deal {

enum OperationType : int { OpenPosition = 0, ChangePosition = 1, ClosePosition = 2 };

// One deal: what the forms and other modules fill and the clients keep while it is in flight.
class Properties
{
public:
    Properties() = default;
    void Init() { *this = Properties(); }

    bool CanStartDeal() const { return m_instrument != nullptr; }

    const instruments::Item* GetInstrument() const { return m_instrument; }
    // Takes the instrument's rate too.
    void SetInstrument(const instruments::Item* instrument);
    // 255 without an instrument.
    int GetInstrumentId() const;

    long long GetLot() const { return m_lot; }
    void SetLot(long long lot) { m_lot = lot; }
    double GetLotClassic() const;
    bool IsBuyOperation() const { return m_lot > 0; }

    int GetRate() const { return m_rate; }
    void SetRate(int rate) { m_rate = rate; }
    // False, leaving `rate` alone, without an instrument.
    bool GetRealRate(double& rate) const;
    // The instrument's last close in integer price units; unchanged without a quote.
    void UpdateRate();
    void UpdateInstrumentValues() { UpdateRate(); }

    bool IsProfitLimitSet() const { return m_takeProfit.isSet != 0; }
    idsLimit GetProfitLimit() const { return m_takeProfit; }
    void SetProfitLimit(idsLimit limit) { m_takeProfit = limit; }
    double GetClassicProfitLimit() const;
    bool IsLossLimitSet() const { return m_stopLoss.isSet != 0; }
    idsLimit GetLossLimit() const { return m_stopLoss; }
    void SetLossLimit(idsLimit limit) { m_stopLoss = limit; }
    double GetClassicLossLimit() const;

    double GetCommission() const { return m_commission; }
    void SetCommission(double commission) { m_commission = commission; }
    bool IsSpecialCommission() const { return m_specialCommission != 0; }
    void SetSpecialCommission(unsigned char special) { m_specialCommission = special; }

    OperationType GetOperationType() const { return m_operationType; }
    void SetOperationType(OperationType type) { m_operationType = type; }
    // From a WORK_DEAL_OPEARTION.
    void SetFromExternOperationType(int operation);

    int GetProcessId() const { return m_processId; }
    void SetProcessId(int processId) { m_processId = processId; }
    short GetRange() const { return m_range; }
    void SetRange(short range) { m_range = range; }

    double GetDealDateTime() const { return m_dealDateTime; }
    void SetDealDateTime(double day) { m_dealDateTime = day; }
    void SetDealDateTime(long unixSeconds);

    void IncrementRequoteCount() { ++m_requoteCount; }
    void ResetRequoteCount(unsigned short count) { m_requoteCount = count; }
    unsigned short GetRequoteCount() const { return m_requoteCount; }

    // Leaves `out` alone without an instrument.
    void GetInstantProtocolFormat(idsInstantExec& out) const;

private:
    const instruments::Item* m_instrument = nullptr;
    int64_t m_lot = 0;
    int32_t m_rate = 0;
    idsLimit m_takeProfit {};
    idsLimit m_stopLoss {};
    double m_commission = 0;
    uint8_t m_specialCommission = 0;
    OperationType m_operationType = OpenPosition;
    int m_processId = 0;
    uint16_t m_requoteCount = 0;
    int16_t m_range = 0;
    double m_dealDateTime = 0;
};

} // namespace Deal
