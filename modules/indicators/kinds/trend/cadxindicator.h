#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// ADX: the directional indicators DI+ and DI- from simple averages of the directional movements
// and true ranges, and the exponential average of their directional index.
class CAdxIndicator : public CBaseIndicator
{
public:
    CAdxIndicator(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }

protected:
    const char* DefaultsNodeName() const override { return "ADX"; }
    const char* DesktopNodeName() const override { return "ADXSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    void ReadDesktopParams(CXMLWorkData& node) override;
    void WriteDesktopParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_plusDi;
    Line* m_minusDi;
    Line* m_adx;
    Line* m_plusDm;
    Line* m_minusDm;
    Line* m_dx;
    Line* m_range;
    int m_period;
    Common::DataArray::AveragingTypes m_method;
};
