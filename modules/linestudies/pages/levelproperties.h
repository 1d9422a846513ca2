#pragma once

#include "framework/levels/basepropertyprovider.h"

namespace LineStudies {

// The module's provider of one user level: the module keeps no setting that depends on the level,
// so its container stays empty.
template <int Level> class LevelProperties : public levels::BasePropertyProvider
{
};

using LevelOneProperties = LevelProperties<1>;
using LevelTwoProperties = LevelProperties<2>;
using LevelThreeProperties = LevelProperties<3>;
using LevelFourProperties = LevelProperties<4>;
using LevelFiveProperties = LevelProperties<5>;

namespace Detail {
// The general provider: no module setting of its own either.
using DummyPropertyProvider = LevelProperties<0>;
} // namespace Detail

} // namespace LineStudies
