/*
 * Declares the one-line RAVI indicator and its settings. It has two readers, ReadParams and
 * ReadDesktopParams, because each starts from its own fallback periods; both pass them to
 * ReadKeys, which does the checks.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// RAVI: the distance between a short and a long moving average of the close, in points or in
// percent of the long one.
class CRaviIndicator : public CBaseIndicator
{
public:
    CRaviIndicator(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return -1; }

protected:
    const char* DefaultsNodeName() const override { return "RAVI"; }
    const char* DesktopNodeName() const override { return "RaviSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void ReadDesktopParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    void ReadKeys(CXMLWorkData& node, int shortPeriod, int longPeriod);

    Line* m_line;
    int m_short;
    int m_long;
    // 1 shows the gap in points; any other value shows it in percent of the long average.
    int m_pointPercent;
    Common::DataArray::AveragingTypes m_method;
    // Set by the constructor and by copying only: the XML settings neither read nor write it.
    Common::DataArray::eCandleField m_field;
};
