/*
 * Declares an indicator with one line, set by two periods, an averaging type and a price field.
 * ReadParams and WriteParams exchange settings with an XML node, DefaultsNodeName and
 * DesktopNodeName give the two node names, and recalcData takes the first bar to compute and the
 * line positions. ReadDesktopParams is not overridden, so desktop reading stays the base's.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// The short less the long moving average of one price field.
class CPriceoscillator : public CBaseIndicator
{
public:
    CPriceoscillator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 10; }

protected:
    const char* DefaultsNodeName() const override { return "PRICEOSCILLATOR"; }
    const char* DesktopNodeName() const override { return "PRICEOSCILLATORSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_line;
    int m_short;
    int m_long;
    Common::DataArray::AveragingTypes m_method;
    Common::DataArray::eCandleField m_field;
};
