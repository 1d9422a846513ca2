#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Bulls power: the high of each bar less the exponential average of the close.
class CBullsPower : public CBaseIndicator
{
public:
    CBullsPower(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }

protected:
    const char* DefaultsNodeName() const override { return "BullsPower"; }
    const char* DesktopNodeName() const override { return "BullsPower"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_line;
    int m_period;
};
