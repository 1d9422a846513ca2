/*
 * Starts level 3 by removing the indicators other than news and leaving drawings alone, then runs
 * the shared base step.
 */
#include "modules/chart/levels/cgraphlevel3properties.h"

#include "modules/chart/widget/crgraphwidget.h"

void CGraphLevel3Properties::StartLevel(int level)
{
    Widget()->SetLevelSwitch(true);
    RemoveIndicators(true);
    ApplyTickRule();
    ShowTimeframeBar(true);
    Widget()->OnShowTypeChanged();
    Widget()->DeleteEmptyAreas();
    CGraphLevelProperties::StartLevel(level);
    Widget()->SetLevelSwitch(false);
}
