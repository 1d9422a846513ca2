#pragma once

#include "modules/chart/levels/cgraphlevelproperties.h"

// Level 2: the news series stay, other indicators go; the timeframe bar is back.
class CGraphLevel2Properties : public CGraphLevelProperties
{
public:
    using CGraphLevelProperties::CGraphLevelProperties;

    void StartLevel(int level) override;
};
