/*
 * Declares the one-line market facilitation indicator. No running state passes from bar to bar, as
 * each value depends on its own bar alone, so the class needs no more than its line and the stored
 * period.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Market facilitation index: the bar's range per unit of volume, times 1000.
class CMfiIndicator : public CBaseIndicator
{
public:
    CMfiIndicator(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return -1; }

protected:
    const char* DefaultsNodeName() const override { return "MFI"; }
    const char* DesktopNodeName() const override { return "MfiSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void ReadDesktopParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    // Takes the fallback as a parameter, because the two readers differ in nothing else, and keeps
    // the current period when the value read is below 1.
    void ReadPeriod(CXMLWorkData& node, int period);

    Line* m_line;
    // Kept and persisted; the index does not use it.
    int m_period;
};
