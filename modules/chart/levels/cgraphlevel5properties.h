/*
 * Declares the level 5 policy, with its own start step and inherited finish.
 */
#pragma once

#include "modules/chart/levels/cgraphlevelproperties.h"

// Level 5: as level 4.
class CGraphLevel5Properties : public CGraphLevelProperties
{
public:
    using CGraphLevelProperties::CGraphLevelProperties;

    void StartLevel(int level) override;
};
