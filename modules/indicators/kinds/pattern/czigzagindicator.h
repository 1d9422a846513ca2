#pragma once

#include "modules/indicators/base/cbaseindicator.h"

#include <vector>

// A turning point of the ZigZag line.
struct zigZagPoint
{
    int index; // the input bar
    long long time;
    double value;
};

// ZigZag: turning points where the price moved back by at least the threshold (in points or in
// percent of the extreme), joined by straight lines; the last leg runs to the newest extreme.
class CZigZagIndicator : public CBaseIndicator
{
public:
    CZigZagIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }
    int updateLastValue() override;

protected:
    const char* DefaultsNodeName() const override { return "ZigZag"; }
    const char* DesktopNodeName() const override { return "MiddleSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    // The search after some bar: the running leg and, before the first turn, the extremes so far.
    struct State
    {
        int direction = 0; // 1 a rising leg, -1 a falling one, 0 no turn yet
        int extremeAt = -1;
        double extreme = 0;
        int highAt = -1;
        double high = 0;
        int lowAt = -1;
        double low = 0;
        size_t turns = 0;
        int bar = -1;
    };

    double Threshold(double reference) const;
    void Step(int a);
    // Takes in the bars from `from` on and draws every bar from `drawFrom` on.
    int Run(int from, int drawFrom);

    Line* m_line;
    double m_change;
    int m_kind;
    int m_field;
    int m_fieldUp;
    int m_first; // the bar of the first point
    State m_state;
    std::vector<zigZagPoint> m_turns;
    // The state after the last turn confirmed before the newest bar: an update resumes there.
    State m_saved;
    bool m_hasSaved;
};
