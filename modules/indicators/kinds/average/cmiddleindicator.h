/*
 * Computes an average over one price field and draws it as a single line.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// A moving average of one price field, shifted by whole bars and by a percentage of its value.
class CMiddleIndicator : public CBaseIndicator
{
public:
    CMiddleIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    // The data must be a Gui::MiddleData: it is cast without a check, and null is ignored.
    void ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update) override;
    int GetPeriod() const { return m_period; }
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }
    // An IndicatorsException in the update is logged and answered with a full recalculation.
    int updateLastValue() override;

protected:
    const char* DefaultsNodeName() const override { return "SMA"; }
    const char* DesktopNodeName() const override { return "MiddleSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    // Returns 1 as soon as a point cannot be put, and 0 after a full pass.
    int recalcData(int start, std::vector<int>& positions) override;

private:
    Line* m_line;
    int m_period;
    int m_offset;
    // In percent: an average of 50 with a shift of 2 is drawn at 50 + 50 * 2 / 100 = 51.
    double m_shiftY;
    Common::DataArray::AveragingTypes m_method;
    Common::DataArray::eCandleField m_field;
};
