/*
 * Declares the MACD indicator with its two drawn lines and the settings behind them. The getters
 * expose those settings read-only; changes come through ReadParams, copyDataIndicator or
 * ApplyPropertyIndicator.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// MACD: the difference of two exponential averages of a price field, and its signal line.
class CMacdIndicator : public CBaseIndicator
{
public:
    CMacdIndicator(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    void ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update) override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 10; }

    int GetShort() const { return m_short; }
    int GetLong() const { return m_long; }
    int GetSignal() const { return m_signal; }
    Common::DataArray::AveragingTypes GetMethod() const { return m_method; }
    Common::DataArray::eCandleField GetField() const { return m_field; }

protected:
    const char* DefaultsNodeName() const override { return "MACD"; }
    const char* DesktopNodeName() const override { return "MACDSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    // Resuming needs a signal point at the last processed bar, so it is refused while the signal
    // is still in its warm-up.
    bool CanResume() const override;

private:
    // Both an output and an input: the pass writes the MACD values here and averages them again to
    // get the signal.
    Line* m_macd;
    Line* m_signalLine;
    int m_short;
    int m_long;
    int m_signal;
    // The averaging type of the signal line. The short and long averages are exponential whatever
    // is set here.
    Common::DataArray::AveragingTypes m_method;
    Common::DataArray::eCandleField m_field;
};
