#pragma once

#include "framework/levels/basepropertyprovider.h"

namespace terminal {

// The dealing desk's properties at user level 3.
class LevelThreeProperties : public levels::BasePropertyProvider
{
public:
    LevelThreeProperties();
};

} // namespace terminal
