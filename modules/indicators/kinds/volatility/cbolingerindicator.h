/*
 * Declares the Bollinger kind of indicator as a set of overrides on CBaseIndicator. CListIndicator
 * creates it for Indicators::Bollinger with a null data array, then applies start parameters and
 * precision before the first calculation. Three line pointers and four parameters are its own
 * state.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Bollinger bands: an average of a price field and bands a multiple of its deviation away.
class CBolingerIndicator : public CBaseIndicator
{
public:
    CBolingerIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }

protected:
    const char* DefaultsNodeName() const override { return "BOLLINGER"; }
    // Spelled with one l, unlike DefaultsNodeName; the two names are separate, so neither can be
    // derived from the other.
    const char* DesktopNodeName() const override { return "BolingerSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void ReadDesktopParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_up;
    Line* m_middle;
    Line* m_down;
    int m_period;
    double m_width;
    Common::DataArray::AveragingTypes m_method;
    Common::DataArray::eCandleField m_field;
};
