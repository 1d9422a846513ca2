/*
 * Declares an indicator that draws one line from two helper lines and has two settings of its own,
 * the periods, kept in an XML node.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Chaikin oscillator: a fast less a slow exponential average of the accumulation/distribution line.
class CChaikinIndicator : public CBaseIndicator
{
public:
    CChaikinIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }

protected:
    const char* DefaultsNodeName() const override { return "MA"; }
    const char* DesktopNodeName() const override { return "ChaikinSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_line;
    // Helper lines for recalcData: m_flow holds each bar's money flow and m_sum the running total
    // that is averaged. Neither is given to AddOutLine.
    Line* m_flow;
    Line* m_sum;
    int m_fast;
    int m_slow;
};
