/*
 * Declares a CBaseIndicator subclass that supplies its own settings, their reading and writing on
 * an XML node, and a recalculation that works from a start bar and a vector of positions.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Commodity channel index: the typical price against its simple average, in units of 0.015
// mean absolute deviations.
class CCciIndicator : public CBaseIndicator
{
public:
    CCciIndicator(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }

protected:
    const char* DefaultsNodeName() const override { return "CCI"; }
    const char* DesktopNodeName() const override { return "CciSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    // Plain pointers: the class declares no destructor, so it does not itself free its lines.
    Line* m_cci;
    Line* m_typical;
    int m_period;
    int m_offset;
    double m_shiftY;
    Common::DataArray::AveragingTypes m_method;
    Common::DataArray::eCandleField m_field;
};
