#pragma once

#include "modules/indicators/base/cbaseindicator.h"

#include <memory>

// The ratio of two instruments' daily bid closes ("EUR" over "CHF"), on series the object asks
// the core for itself rather than on the one the core attaches.
class CTwoSymbols : public CBaseIndicator
{
public:
    CTwoSymbols(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void setBaseData(coreAddOwnerDpa*) override { }
    int Serialize(CXMLWorkData*, int) override { return 0; }
    void setPrecis() override;
    bool ValidateTest() override;
    int recalcAllData() override;
    int updateLastValue() override { return recalcAllData(); }
    int getCountNeedData() override { return 0; }
    void inicIndicator() override;
    int getTypeCoor() override { return -1; }

    // Asks the core for the instrument's series item and attaches its output as an input of this
    // indicator's item; 0 on success, 1 when the core gives no item or no series.
    int createIndicator(const coreNameInstrument& instrument, coreListCreateData& list);
    // The two inputs as the core gave them, null while not attached.
    zqDataPointArray* GetBase() const;
    zqDataPointArray* GetQuote() const;

protected:
    const char* DefaultsNodeName() const override { return "TWOSYMBOL"; }
    const char* DesktopNodeName() const override { return "TWOSYMBOL"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData&) override { }
    void WriteParams(CXMLWorkData&) const override { }
    int recalcData(int start, std::vector<int>& positions) override;

private:
    void Attach(std::unique_ptr<Common::DataArray::CCandleDataPointArray>& input, const char16_t* name);

    Line* m_line;
    std::unique_ptr<Common::DataArray::CCandleDataPointArray> m_base;  // "CHF"
    std::unique_ptr<Common::DataArray::CCandleDataPointArray> m_quote; // "EUR"
};
