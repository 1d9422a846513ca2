#pragma once

#include "modules/chart/levels/cgraphlevelproperties.h"

// Level 3: as level 2, and the chart type of the tool bar is applied again.
class CGraphLevel3Properties : public CGraphLevelProperties
{
public:
    using CGraphLevelProperties::CGraphLevelProperties;

    void StartLevel(int level) override;
};
