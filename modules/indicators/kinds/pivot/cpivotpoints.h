#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Classic pivot points: pivot X, three resistances and three supports from the previous day's
// high, low and close. A day starts at hour "BeginDay"; daily and longer bars use the previous bar.
class CPivotPoints : public CBaseIndicator
{
public:
    CPivotPoints(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }
    // Daily or longer bars each count as their own day.
    void setTimeFrame();

protected:
    const char* DefaultsNodeName() const override { return "Pivot"; }
    const char* DesktopNodeName() const override { return "Pivot"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    long long DayOf(int index, long long time) const;

    Line* m_r1;
    Line* m_s1;
    Line* m_r2;
    Line* m_s2;
    Line* m_r3;
    Line* m_s3;
    Line* m_pivot;
    int m_beginDay;
    int m_daily;
};
