/*
 * Holds the parameters and the three lines of an awesome oscillator. recalcData fills the two
 * output lines point for point, with the value on one and 0 on the other, and uses the third line
 * to remember the undivided series.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Awesome oscillator: a fast less a slow average of a price field, as bars on two lines,
// falling and rising.
class CAwesomeOscillator : public CBaseIndicator
{
public:
    CAwesomeOscillator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }

protected:
    const char* DefaultsNodeName() const override { return "AO"; }
    const char* DesktopNodeName() const override { return "AO"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_red;
    Line* m_green;
    // The difference under its own sign and without the split by colour; its previous point
    // decides whether a value is falling.
    Line* m_values;
    int m_fast;
    int m_slow;
    int m_third;
    // Used for both the fast and the slow average.
    Common::DataArray::AveragingTypes m_method;
    // The price of each bar that both averages read.
    Common::DataArray::eCandleField m_field;
};
