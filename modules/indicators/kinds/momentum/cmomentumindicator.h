/*
 * Declares the one-line momentum indicator, set by a period and a price field. Both settings are
 * read and written through XML and shown in the parameter text.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// A price against the same price N bars earlier, in percent.
class CMomentumIndicator : public CBaseIndicator
{
public:
    CMomentumIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return -1; }

protected:
    const char* DefaultsNodeName() const override { return "MOMENTUM"; }
    const char* DesktopNodeName() const override { return "MomemntumSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_line;
    // How many bars back the compared price lies. ReadParams keeps it at 1 or more, since a
    // distance of 0 would compare a bar with itself.
    int m_period;
    Common::DataArray::eCandleField m_field;
};
