#pragma once

#include <cstdint>

namespace Common {
class CSettings;
}
namespace IdsModule {
class IdsInstrumentsInfoDeliverer;
}

// One quoted price of a request for quote: mid price, validity in milliseconds, commission.
class CPrice
{
public:
    CPrice() = default;
    // A 17-byte price record.
    CPrice(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const unsigned char* record);
    // The XML form: "InstrId", "Mid", "ValidTime", "Comission".
    CPrice(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, const Common::CSettings& element);

    int GetInstrumentId() const { return m_instrumentId; }
    double GetMid() const { return m_mid; }
    int GetValidTime() const { return m_validTime; }
    double GetComission() const { return m_commission; }
    int GetDivider() const { return m_divider; }
    // The mid in points.
    int64_t GetIntegrallyMid() const;

    // Points as a price of the instrument; 0 when the instrument is unknown.
    static double GetMid(
        const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, int instrumentId, int points);
    // 10^precision of the instrument, or 0.
    static int GetDivider(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer, int instrumentId);

private:
    int32_t m_instrumentId = 0;
    double m_mid = 0;
    int32_t m_validTime = 0;
    double m_commission = 0;
    int32_t m_divider = 0;
};
