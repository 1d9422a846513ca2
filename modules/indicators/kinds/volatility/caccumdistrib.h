#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Accumulation/distribution: the running sum of each bar's volume weighted by where the close
// lies in the bar's range, every step rounded to the input's decimals.
class CAccumDistrib : public CBaseIndicator
{
public:
    CAccumDistrib(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }

protected:
    const char* DefaultsNodeName() const override { return "AccumDistrib"; }
    const char* DesktopNodeName() const override { return "AccumDistrib"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData&) override { }
    void WriteParams(CXMLWorkData&) const override { }
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_line;
};
