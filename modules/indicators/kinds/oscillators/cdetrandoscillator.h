/*
 * Declares an indicator with one line and four settings: period, offset, averaging method and
 * price field. It replaces the base's update of the last value with one that can fall back on a
 * full recalculation.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Detrended oscillator: the close less an average of a price field, each value drawn at the time
// of the bar "Offset" bars away.
class CDetrandOscillator : public CBaseIndicator
{
public:
    CDetrandOscillator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }
    int updateLastValue() override;

protected:
    const char* DefaultsNodeName() const override { return "DETREND"; }
    const char* DesktopNodeName() const override { return "MiddleSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void ReadDesktopParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    // The period passed in is only the value used when the node has none of its own.
    void ReadKeys(CXMLWorkData& node, int period);

    Line* m_line;
    int m_period;
    // Shifts the time at which a value is drawn, not the bars that are averaged.
    int m_offset;
    Common::DataArray::AveragingTypes m_method;
    Common::DataArray::eCandleField m_field;
};
