#pragma once

#include "modules/chart/trade/tradepropdlg.h"

#include <QColor>

class CMyFrame;
struct TradeProp;

// The "Chart trading" page: the form bound to one chart's trade display settings. Changes stay
// in the controls until the owner calls Get.
class CTradePropWidget : public TradePropDlg
{
public:
    CTradePropWidget(QWidget* parent, void* chart, TradeProp* settings, const QColor& background);
    ~CTradePropWidget() override;

    // Writes every bound control into the record; the corridor fields stay as they are.
    void Get(TradeProp* settings) const;
    void* GetChart() const { return m_chart; }

    // Null when the page was built without a record.
    CMyFrame* buySwatch = nullptr;
    CMyFrame* sellSwatch = nullptr;
    CMyFrame* activeSwatch = nullptr;
    CMyFrame* pendingSwatch = nullptr;
    CMyFrame* removedSwatch = nullptr;
    CMyFrame* doneSwatch = nullptr;

    void changeOrdersGroupState() override;
    void changeBuyColor() override;
    void changeSellColor() override;
    void changeActiveColor() override;
    void changePendingColor() override;
    void changeRemoveColor() override;
    void changeDoneColor() override;

protected:
    // The record's texts stand; only the bare form takes the form's own texts.
    void languageChange() override;

private:
    void PickColour(CMyFrame* swatch);

    void* m_chart;
    bool m_bound = false;
};
