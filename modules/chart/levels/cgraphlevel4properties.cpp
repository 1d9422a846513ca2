#include "modules/chart/levels/cgraphlevel4properties.h"

#include "modules/chart/widget/crgraphwidget.h"

void CGraphLevel4Properties::StartLevel(int level)
{
    ApplyTickRule();
    ShowTimeframeBar(true);
    Widget()->OnShowTypeChanged();
    Widget()->DeleteEmptyAreas();
    CGraphLevelProperties::StartLevel(level);
}
