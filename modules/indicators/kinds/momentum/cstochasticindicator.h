/*
 * Holds the parameters and the four lines of a stochastic indicator on top of CBaseIndicator. The
 * parameter readers, the property record and the copy from another instance change the periods,
 * and recalcData applies them when it extends the lines. The numerator and denominator of %K are
 * kept as separate series so that they can be summed before the division.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Slow stochastic: %K from the close within the high-low window, slowed as a ratio of sums, and %D
// its moving average.
class CStochasticIndicator : public CBaseIndicator
{
public:
    CStochasticIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    void ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update) override;
    int GetPeriodK() const { return m_periodK; }
    int GetSlowing() const { return m_slowing; }
    int GetPeriodD() const { return m_periodD; }
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 12; }

protected:
    const char* DefaultsNodeName() const override { return "STOCHASTIC"; }
    const char* DesktopNodeName() const override { return "StochasticSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void ReadDesktopParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;

private:
    // Shared by both parameter readers, which differ only in how they read the method.
    void ReadPeriods(CXMLWorkData& node);

    // Close less the window's low; its points pair one to one with those of m_range, as both
    // positions move together.
    Line* m_closeLow;
    Line* m_range;
    Line* m_k;
    Line* m_d;
    int m_periodK;
    // Number of points of m_closeLow and m_range summed for one %K value.
    int m_slowing;
    int m_periodD;
    Common::DataArray::AveragingTypes m_method;
};
