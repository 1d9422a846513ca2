#pragma once

#include "framework/levels/basepropertyprovider.h"

namespace terminal {

// The dealing desk's properties at user level 4.
class LevelFourProperties : public levels::BasePropertyProvider
{
public:
    LevelFourProperties();
};

} // namespace terminal
