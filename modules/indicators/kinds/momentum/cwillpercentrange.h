#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Williams %R over "Period" bars, from 0 at the highest high to -100 at the lowest low, and "R1"
// its simple average over "PeriodSmooth" values.
class CWillPercentRange : public CBaseIndicator
{
public:
    CWillPercentRange(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }

protected:
    const char* DefaultsNodeName() const override { return "WillRange"; }
    const char* DesktopNodeName() const override { return "WillRange"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_r;
    Line* m_smoothed;
    int m_period;
    int m_smoothPeriod;
};
