/*
 * Declares the volume kind of indicator, which has one line and no parameters of its own, so its
 * ReadParams and WriteParams are empty.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// The bars' volumes as a histogram.
class CVolumeIndicator : public CBaseIndicator
{
public:
    CVolumeIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    // CoreCreateIndicatorObject copies this answer into the request's coordinateRequest; Bollinger
    // bands answer 0 there.
    int getTypeCoor() override { return -1; }

protected:
    const char* DefaultsNodeName() const override { return "VOLUME"; }
    const char* DesktopNodeName() const override { return "VolumeSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData&) override { }
    void WriteParams(CXMLWorkData&) const override { }
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    // Set once in the constructor; positions[0] in recalcData is the write position in this line.
    Line* m_line;
};
