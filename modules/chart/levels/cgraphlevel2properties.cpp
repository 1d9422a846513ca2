/*
 * Starts level 2: horizontal lines and news survive, other drawings and indicators go, and the
 * shared base step runs before the level switch is cleared.
 */
#include "modules/chart/levels/cgraphlevel2properties.h"

#include "modules/chart/widget/crgraphwidget.h"

void CGraphLevel2Properties::StartLevel(int level)
{
    Widget()->SetLevelSwitch(true);
    DeleteLineStudies(true);
    RemoveIndicators(true);
    Widget()->SetLineDrawing(false);
    Widget()->ResetCursor();
    ShowTimeframeBar(true);
    CheckTimeframeButton();
    Widget()->DeleteEmptyAreas();
    ApplyTickRule();
    CGraphLevelProperties::StartLevel(level);
    Widget()->SetLevelSwitch(false);
}
