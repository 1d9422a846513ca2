/*
 * Holds the period and two output lines of a price channel. With a period of 3, highs of 10, 12,
 * 11 and lows of 8, 9, 7 put the upper line at 12 and the lower at 7.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// The highest high and the lowest low of the last N bars, the current one included.
class CPriceChIndicator : public CBaseIndicator
{
public:
    CPriceChIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    void ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update) override;
    int GetPeriod() const { return m_period; }
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }

protected:
    const char* DefaultsNodeName() const override { return "PriceChanel"; }
    const char* DesktopNodeName() const override { return "PriceChSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    // The first entry of positions is the next index of m_up, the second that of m_down.
    int recalcData(int start, std::vector<int>& positions) override;

private:
    // Both come from CreateLine in the constructor, and this class does not delete them.
    Line* m_up;
    Line* m_down;
    int m_period;
};
