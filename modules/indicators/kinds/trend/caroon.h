#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Aroon: how recent the highest high and the lowest low of a window are, between 0 and 100.
class CAroon : public CBaseIndicator
{
public:
    CAroon(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }

protected:
    const char* DefaultsNodeName() const override { return "Aroon"; }
    const char* DesktopNodeName() const override { return "Aroon"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_up;
    Line* m_down;
    int m_periodUp;   // the window of the down line
    int m_periodDown; // the window of the up line
};
