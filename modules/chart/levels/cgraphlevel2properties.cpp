#include "modules/chart/levels/cgraphlevel2properties.h"

#include "modules/chart/widget/crgraphwidget.h"

void CGraphLevel2Properties::StartLevel(int level)
{
    RemoveIndicators(true);
    ShowTimeframeBar(true);
    CheckTimeframeButton();
    Widget()->DeleteEmptyAreas();
    ApplyTickRule();
    CGraphLevelProperties::StartLevel(level);
}
