#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Parabolic stop-and-reverse points. The trend state before the last computed bar is kept so that
// the bar can be computed again after its prices change.
class CParabolicSar : public CBaseIndicator
{
public:
    CParabolicSar(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }
    int updateLastValue() override;

protected:
    const char* DefaultsNodeName() const override { return "ParabolicSAR"; }
    const char* DesktopNodeName() const override { return "ParabolicSAR"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    struct Trend
    {
        double af = 0;
        double extremeHigh = 0;
        double extremeLow = 0;
        int direction = 1;
    };

    Line* m_line;
    double m_step;
    double m_max;
    Trend m_trend;
    Trend m_saved;
    int m_lastBar;
};
