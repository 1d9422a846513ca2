#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class ChartContext;

// One chart's trade display settings: what of the accounts' positions and orders it shows, in
// which colours and line styles. The keyed fields are saved; the texts follow the language.
struct TradeProp
{
    explicit TradeProp(const ChartContext* context);

    // Rebuilds the 57 texts and the five line style names from the module's translations.
    void InitStrings();

    bool ShowPositionsOnChart = true;
    bool ShowOrdersOnChart = true;
    bool ShowCorridorOnChart = true;
    bool ShowOrderActive = true;
    bool ShowOrderStandby = true;
    bool ShowOrderCancelled = false;
    bool ShowOrderDone = false;
    int ActiveOrderLineType = 2;
    int StandbyLineType = 4;
    int CancelledLineType = 3;
    int DoneLineType = 3;
    QColor BuyColor { 132, 185, 231 };
    QColor SellColor { 157, 225, 145 };
    QColor ActiveColor { 170, 255, 0 };
    QColor PendingColor { 255, 170, 127 };
    QColor RemovedColor { 211, 211, 157 };
    QColor DoneColor { 170, 170, 127 };
    bool ShowAccount = false;
    bool ShowInstr = false;
    bool ShowLot = false;
    bool ShowPrice = false;
    QStringList lineStyleNames;
    // Texts 1 to 57 of the settings, index 0 unused.
    QString texts[58];
    bool ShowCor = true;
    bool FillCor = true;
    QColor CorridorLineColor { 255, 185, 185 };
    QColor CorridorLineUpColor { 0, 185, 0 };
    QColor CorridorLineDownColor { 255, 0, 0 };
    QColor CorridorFillColor { 240, 240, 215 };
    const ChartContext* module;
};
