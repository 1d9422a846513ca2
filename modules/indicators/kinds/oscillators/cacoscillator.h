/*
 * Holds the periods and the four lines of an accelerator oscillator. Two lines are the output,
 * drawn as a pair in which at most one has a value other than 0 at a point; the other two are
 * working series that recalcData reads back, one to average the difference and one to tell rising
 * from falling.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Accelerator oscillator: the awesome oscillator of the median price less its own average,
// as bars on two lines, rising and falling.
class CACOscillator : public CBaseIndicator
{
public:
    CACOscillator(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }

protected:
    const char* DefaultsNodeName() const override { return "AC"; }
    const char* DesktopNodeName() const override { return "AC"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_red;
    Line* m_green;
    // Difference less signal. The value before the current one decides the colour.
    Line* m_accelerator;
    // Fast less slow average, the input of the signal's average.
    Line* m_difference;
    int m_fast;
    int m_slow;
    // Period of the average taken over m_difference.
    int m_signal;
    int m_field;
    Common::DataArray::AveragingTypes m_method;
};
