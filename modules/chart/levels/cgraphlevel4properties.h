/*
 * Declares the level 4 policy, which replaces the start step and inherits the finish.
 */
#pragma once

#include "modules/chart/levels/cgraphlevelproperties.h"

// Level 4: every indicator stays.
class CGraphLevel4Properties : public CGraphLevelProperties
{
public:
    using CGraphLevelProperties::CGraphLevelProperties;

    void StartLevel(int level) override;
};
