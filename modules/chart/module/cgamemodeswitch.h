#pragma once

class CRGraphWidget;

// Resets one chart window for the replayed data of game or competition mode, or back for live data.
class CGameModeSwitch
{
public:
    static void SwitchToGameMode(CRGraphWidget* widget, bool on);
    // Every instrument of the chart asks the core for its ticks (3130).
    static void ResetPeriods(CRGraphWidget* widget);
};
