/*
 * Shares one calculation between two indicator kinds, which differ only in the type, names and
 * high-or-low choice they hand to the protected constructor.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

#include <QString>

// Bears and bulls power: the low (or the high) of each bar less the exponential average of the
// close over "Should" bars.
class CPowerIndicator : public CBaseIndicator
{
public:
    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }

protected:
    CPowerIndicator(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn,
        Indicators::Type type, const QString& lineName, const char* nodeName, bool highs);

    const char* DefaultsNodeName() const override { return m_nodeName; }
    const char* DesktopNodeName() const override { return m_nodeName; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    // Moves `p` on by one for each point written; returns 0, or 1 when a bar or point could not be
    // obtained.
    int Pass(int from, int to, int& p);

    // Only the pointer is kept, so the text must outlive the object; both kinds pass string
    // literals.
    const char* m_nodeName;
    bool m_highs;
    Line* m_line;
    int m_period;
};
