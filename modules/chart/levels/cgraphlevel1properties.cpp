#include "modules/chart/levels/cgraphlevel1properties.h"

#include "modules/chart/widget/crgraphwidget.h"

void CGraphLevel1Properties::StartLevel(int level)
{
    SwitchNewsOff();
    RemoveIndicators(false);
    ShowTimeframeBar(false);
    CheckTimeframeButton();
    Widget()->DeleteEmptyAreas();
    ApplyTickRule();
    CGraphLevelProperties::StartLevel(level);
}
