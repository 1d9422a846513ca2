#pragma once

#include "framework/levels/basepropertyprovider.h"
#include "framework/levels/levelprovider.h"

namespace news {

// The news module has no setting that depends on the user level: every level's container is empty.
class LevelProperties : public levels::BasePropertyProvider
{
public:
    explicit LevelProperties(int) { }
};

using LevelOneProperties = levels::LevelProvider<LevelProperties, 1>;
using LevelTwoProperties = levels::LevelProvider<LevelProperties, 2>;
using LevelThreeProperties = levels::LevelProvider<LevelProperties, 3>;
using LevelFourProperties = levels::LevelProvider<LevelProperties, 4>;
using LevelFiveProperties = levels::LevelProvider<LevelProperties, 5>;

} // namespace news
