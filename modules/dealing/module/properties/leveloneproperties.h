#pragma once

#include "framework/levels/basepropertyprovider.h"

namespace terminal {

// The dealing desk's properties at user level 1.
class LevelOneProperties : public levels::BasePropertyProvider
{
public:
    LevelOneProperties();
};

} // namespace terminal
