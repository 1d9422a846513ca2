/*
 * Starts level 4 without removing indicators or drawings; the shared base step also brings back
 * indicator lines kept hidden.
 */
#include "modules/chart/levels/cgraphlevel4properties.h"

#include "modules/chart/widget/crgraphwidget.h"

void CGraphLevel4Properties::StartLevel(int level)
{
    Widget()->SetLevelSwitch(true);
    ApplyTickRule();
    ShowTimeframeBar(true);
    Widget()->OnShowTypeChanged();
    Widget()->DeleteEmptyAreas();
    CGraphLevelProperties::StartLevel(level);
    Widget()->SetLevelSwitch(false);
}
