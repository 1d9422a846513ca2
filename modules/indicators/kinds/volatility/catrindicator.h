#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Average true range: a moving average of each bar's true range; not computed on ticks.
class CAtrIndicator : public CBaseIndicator
{
public:
    CAtrIndicator(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    void ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update) override;
    int GetPeriod() const { return m_period; }
    int getCountNeedData() override { return 1; }

    int SetShould(int period, coreTypeUpdateDpa& update);
    // The palette offset of the line's colour, 0 when it is not a palette colour.
    int getIndexColor() const;

protected:
    const char* DefaultsNodeName() const override { return "ATR"; }
    const char* DesktopNodeName() const override { return "AtrSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;

private:
    Line* m_atr;
    Line* m_range;
    int m_period;
    int m_offset;
    double m_shiftY;
    Common::DataArray::AveragingTypes m_method;
    int m_field;
};
