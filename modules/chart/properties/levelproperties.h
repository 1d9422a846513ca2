#pragma once

#include "framework/levels/basepropertyprovider.h"
#include "framework/levels/levelprovider.h"

namespace Graph {

// The chart's switches of one user level: group 0 ids 0 to 9 and group 1 ids 11 to 16, bools.
class LevelProperties : public levels::BasePropertyProvider
{
public:
    // The flag (group, id) at a level; false outside the table.
    static bool Flag(int level, int group, int id);

protected:
    explicit LevelProperties(int level);
};

using LevelOneProperties = levels::LevelProvider<LevelProperties, 1>;
using LevelTwoProperties = levels::LevelProvider<LevelProperties, 2>;
using LevelThreeProperties = levels::LevelProvider<LevelProperties, 3>;
using LevelFourProperties = levels::LevelProvider<LevelProperties, 4>;
using LevelFiveProperties = levels::LevelProvider<LevelProperties, 5>;

} // namespace Graph
