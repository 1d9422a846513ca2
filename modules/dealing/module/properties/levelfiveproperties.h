#pragma once

#include "framework/levels/basepropertyprovider.h"

namespace terminal {

// The dealing desk's properties at user level 5.
class LevelFiveProperties : public levels::BasePropertyProvider
{
public:
    LevelFiveProperties();
};

} // namespace terminal
