/*
 * Declares an indicator that computes on three helper lines and shows a fourth. Its pen, width and
 * colour accessors go straight to the shown line's data, so there is no second copy to keep in
 * step.
 */
#pragma once

#include "modules/indicators/base/cbaseindicator.h"

#include <QColor>

// Relative strength index of one price field, Wilder's or windowed, smoothed by a moving average.
class CRsiIndicator : public CBaseIndicator
{
public:
    CRsiIndicator(void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn);

    void GetParamsString(char16_t* text) override;
    void copyDataIndicator(CBaseIndicator* source) override;
    void setPrecis() override;
    void ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update) override;
    int GetPeriod() const { return m_period; }
    int getCountNeedData() override { return 1; }
    int getTypeCoor() override { return 12; }

    void SetLineType(int pen);
    int GetLineType() const;
    void SetWidth(int weight);
    int GetWidth() const;
    void SetColor(const QColor& color);
    QColor GetColor() const;

protected:
    const char* DefaultsNodeName() const override { return "RSI"; }
    const char* DesktopNodeName() const override { return "RsiSave"; }
    void SetLineDefaults() override;
    void ReadParams(CXMLWorkData& node) override;
    void WriteParams(CXMLWorkData& node) const override;
    int recalcData(int start, std::vector<int>& positions) override;

private:
    // Mean gain, mean loss and unsmoothed index of each bar. recalcData reads the first two back
    // to go on from the last bar, so they are state as well as scratch.
    Line* m_gain;
    Line* m_loss;
    Line* m_raw;
    Line* m_rsi;
    int m_period;
    int m_smoothPeriod;
    Common::DataArray::AveragingTypes m_smoothMethod;
    // 1 selects Wilder's recursive means, any other value the windowed ones.
    int m_calcType;
    Common::DataArray::eCandleField m_field;
};
