#pragma once

#include "framework/levels/basepropertyprovider.h"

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

class LevelOneProperties : public LevelProperties
{
public:
    LevelOneProperties()
        : LevelProperties(1)
    {
    }
};

class LevelTwoProperties : public LevelProperties
{
public:
    LevelTwoProperties()
        : LevelProperties(2)
    {
    }
};

class LevelThreeProperties : public LevelProperties
{
public:
    LevelThreeProperties()
        : LevelProperties(3)
    {
    }
};

class LevelFourProperties : public LevelProperties
{
public:
    LevelFourProperties()
        : LevelProperties(4)
    {
    }
};

class LevelFiveProperties : public LevelProperties
{
public:
    LevelFiveProperties()
        : LevelProperties(5)
    {
    }
};

} // namespace Graph
