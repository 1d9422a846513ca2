#pragma once

#include "framework/levels/basepropertyprovider.h"
#include "framework/levels/levelprovider.h"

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

using LevelOneProperties = levels::LevelProvider<LevelProperties, 1>;
using LevelTwoProperties = levels::LevelProvider<LevelProperties, 2>;
using LevelThreeProperties = levels::LevelProvider<LevelProperties, 3>;
using LevelFourProperties = levels::LevelProvider<LevelProperties, 4>;
using LevelFiveProperties = levels::LevelProvider<LevelProperties, 5>;

} // namespace mainshell
