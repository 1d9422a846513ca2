#pragma once

#include "modules/chart/levels/cgraphlevelproperties.h"

// Beginners: no news switches, indicators or timeframe bar; a tick chart turns into a line.
class CGraphLevel1Properties : public CGraphLevelProperties
{
public:
    using CGraphLevelProperties::CGraphLevelProperties;

    void StartLevel(int level) override;
};
