/*
 * Declares the one-line rate of change indicator, whose only setting of its own is the period. It
 * works on the close alone, so there is no price field to choose.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// The change of the close over "Period" bars, in percent of the earlier close.
class CRateOfChange : public CBaseIndicator
{
public:
    CRateOfChange(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }

protected:
    const char* DefaultsNodeName() const override { return "RateOfChange"; }
    const char* DesktopNodeName() const override { return "RateOfChange"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_line;
    // Also the number of leading bars without a point. It must stay at 1 or more, which ReadParams
    // ensures by ignoring smaller values.
    int m_period;
};
