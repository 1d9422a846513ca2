#pragma once

#include "framework/levels/basepropertyprovider.h"

namespace terminal {

// The dealing desk's properties at user level 2.
class LevelTwoProperties : public levels::BasePropertyProvider
{
public:
    LevelTwoProperties();
};

} // namespace terminal
