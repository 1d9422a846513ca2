#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Alpha-Beta trend: a rolling linear regression of the close and a channel of deviations around
// an exponential average of the close.
class CAlphaBetaTrend : public CBaseIndicator
{
public:
    CAlphaBetaTrend(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }
    int updateLastValue() override;

protected:
    const char* DefaultsNodeName() const override { return "ABTrend"; }
    const char* DesktopNodeName() const override { return "ABTrend"; }
    std::vector<Line*> PersistedLines() const override { return { m_regression, m_lower, m_upper }; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    Line* m_regression;
    Line* m_upper;
    Line* m_lower;
    Line* m_xy;
    Line* m_x;
    Line* m_xx;
    Line* m_y;
    int m_channelPeriod;
    int m_regressionPeriod;
    double m_width;
    int m_field;
    Common::DataArray::AveragingTypes m_method;
    // The abscissa of the last bar, and as it was before that bar for an update.
    double m_abscissa;
    double m_resumeAbscissa;
};
