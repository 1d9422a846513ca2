#pragma once

#include "framework/levels/basepropertyprovider.h"

namespace mainshell {

// The main-window features a user level offers: group 0, ids 0 to 6, each a bool.
class LevelProperties : public levels::BasePropertyProvider
{
public:
    enum Feature {
        NewsTab = 0,
        ChartTab = 1,
        ServerStatus = 2,
        Reserved = 3,
        TradeTable = 4,
        AnalyticsPage = 5,
        AddComponents = 6,
        FeatureCount = 7,
    };

    // The level's switches; a level outside 1 to 5 offers none.
    static bool Offers(int level, int feature);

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

} // namespace mainshell
