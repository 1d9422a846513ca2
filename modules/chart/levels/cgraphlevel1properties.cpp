/*
 * Strips a chart down for level 1: news, drawings and indicators go first, then areas left empty,
 * before the shared base step refreshes layers and timeframe buttons.
 */
#include "modules/chart/levels/cgraphlevel1properties.h"

#include "modules/chart/widget/crgraphwidget.h"

void CGraphLevel1Properties::StartLevel(int level)
{
    Widget()->SetLevelSwitch(true);
    SwitchNewsOff();
    DeleteLineStudies(false);
    RemoveIndicators(false);
    Widget()->OnSwitchToHour();
    Widget()->ResetCursor();
    ShowTimeframeBar(false);
    CheckTimeframeButton();
    Widget()->DeleteEmptyAreas();
    ApplyTickRule();
    CGraphLevelProperties::StartLevel(level);
    Widget()->SetLevelSwitch(false);
}
