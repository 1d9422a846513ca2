#pragma once

#include "modules/indicators/base/cbaseindicator.h"

// Alligator: three averages of one price field, each drawn its own number of bars ahead.
class CAlligatorIndicator : public CBaseIndicator
{
public:
    CAlligatorIndicator(
        void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    void ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update) override;
    int GetPeriod(int k) const { return m_jaws[k].period; }
    int GetShift(int k) const { return m_jaws[k].shift; }
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 0; }
    int updateLastValue() override;

    // Each stores a changed value and asks for a recalculation; the value is answered.
    int SetShould1(int value, coreTypeUpdateDpa& update) { return Set(m_jaws[0].period, value, update); }
    int SetShould2(int value, coreTypeUpdateDpa& update) { return Set(m_jaws[1].period, value, update); }
    int SetShould3(int value, coreTypeUpdateDpa& update) { return Set(m_jaws[2].period, value, update); }
    int SetPeriod1(int value, coreTypeUpdateDpa& update) { return Set(m_jaws[0].shift, value, update); }
    int SetPeriod2(int value, coreTypeUpdateDpa& update) { return Set(m_jaws[1].shift, value, update); }
    int SetPeriod3(int value, coreTypeUpdateDpa& update) { return Set(m_jaws[2].shift, value, update); }
    // The palette offset of the jaw's, teeth's or lips' colour; 0 when it is not a palette colour.
    int getIndexColor1() const { return IndexColor(0); }
    int getIndexColor2() const { return IndexColor(1); }
    int getIndexColor3() const { return IndexColor(2); }

protected:
    const char* DefaultsNodeName() const override { return "ALLIGATOR"; }
    const char* DesktopNodeName() const override { return "AlligatorSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    void ReadDesktopParams(CXMLWorkData& node) override;
    void WriteDesktopParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;

private:
    struct Jaw
    {
        Line* line;
        int period;
        Common::DataArray::AveragingTypes method;
        int shift;
        int field;
    };
    static int Set(int& member, int value, coreTypeUpdateDpa& update);
    int IndexColor(int k) const;

    Jaw m_jaws[3]; // jaw, teeth, lips
};
