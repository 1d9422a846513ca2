#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// One five-bar test result: whether a fractal was confirmed and its window.
struct PosFractal
{
    bool found = false;
    int first = 0;
    int last = 0;
    int middle = 0;
};

// Fractals: five-bar windows whose middle high (or low) is strictly beyond the two bars on
// either side. Every bar of the range has a point: its high where it lies in a fractal's window,
// the middle bar's mark (1 up, 2 down, 3 both), its low and its colour.
class CFractalIndicator : public CBaseIndicator
{
public:
    CFractalIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }
    int updateLastValue() override;

    // False when a fractal's window starts at `first`, true when none does or bars are missing.
    bool testFractal(int first, PosFractal& up, PosFractal& down) const;

protected:
    const char* DefaultsNodeName() const override { return "Fractal"; }
    const char* DesktopNodeName() const override { return "FractalSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;
    bool SkipsTickSeries() const override { return false; }

private:
    // Writes the points of the bars from `from` on and the marks of every window touching them.
    int pass(int from);
    void markWindow(const PosFractal& result, bool up);

    Line* m_line;
    int m_colorEmpty;
    int m_colorCommon;
    int m_first; // the bar of the first point
};
