#include "modules/chart/levels/cgraphlevel5properties.h"

#include "modules/chart/widget/crgraphwidget.h"

void CGraphLevel5Properties::StartLevel(int level)
{
    ApplyTickRule();
    ShowTimeframeBar(true);
    Widget()->OnShowTypeChanged();
    Widget()->DeleteEmptyAreas();
    CGraphLevelProperties::StartLevel(level);
}
