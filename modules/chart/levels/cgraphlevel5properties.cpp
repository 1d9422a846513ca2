/*
 * Runs the level 5 start, the same sequence as level 4, with the level switch raised from first to
 * last.
 */
#include "modules/chart/levels/cgraphlevel5properties.h"

#include "modules/chart/widget/crgraphwidget.h"

void CGraphLevel5Properties::StartLevel(int level)
{
    Widget()->SetLevelSwitch(true);
    ApplyTickRule();
    ShowTimeframeBar(true);
    Widget()->OnShowTypeChanged();
    Widget()->DeleteEmptyAreas();
    CGraphLevelProperties::StartLevel(level);
    Widget()->SetLevelSwitch(false);
}
