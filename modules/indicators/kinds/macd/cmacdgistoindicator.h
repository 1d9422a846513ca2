/*
 * Declares the MACD histogram indicator: two lines, of which one is drawn, and the three periods,
 * averaging type and price field that feed the shared MACD pass.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// MACD histogram: the MACD line less its signal line, as bars.
class CMacdGistoIndicator : public CBaseIndicator
{
public:
    CMacdGistoIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 10; }

    int GetShort() const { return m_short; }
    int GetLong() const { return m_long; }
    int GetSignal() const { return m_signal; }
    Common::DataArray::AveragingTypes GetMethod() const { return m_method; }

protected:
    const char* DefaultsNodeName() const override { return "MACDGISTO"; }
    const char* DesktopNodeName() const override { return "MACDGistoSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool CanResume() const override;
    // CMacdIndicator does not override this and keeps the base's answer.
    bool SkipsTickSeries() const override { return false; }

private:
    // Working line with the MACD values; the signal average is taken over it, so it must be filled
    // along with the histogram.
    Line* m_macd;
    Line* m_histogram;
    int m_short;
    int m_long;
    int m_signal;
    // Applies to the signal average only; the pass always uses exponential averages for the short
    // and long periods.
    Common::DataArray::AveragingTypes m_method;
    Common::DataArray::eCandleField m_field;
};
