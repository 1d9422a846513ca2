#include "modules/shell/properties/levelproperties.h"

namespace mainshell {

namespace {
// Rows: features; columns: levels 1 to 5.
constexpr bool kOffered[LevelProperties::FeatureCount][5] = {
    { false, true, true, true, true },
    { true, true, true, true, true },
    { true, true, true, true, true },
    { true, true, true, true, true },
    { false, false, true, true, true },
    { false, false, true, true, true },
    { false, false, false, false, true },
};
} // namespace

bool LevelProperties::Offers(int level, int feature)
{
    if (level < 1 || level > 5 || feature < 0 || feature >= FeatureCount)
        return false;
    return kOffered[feature][level - 1];
}

LevelProperties::LevelProperties(int level)
{
    for (int feature = 0; feature < FeatureCount; ++feature)
        GetProperties().AddProperty<bool>(0, feature, Offers(level, feature));
}

} // namespace mainshell
