#pragma once

// The news module has no setting that depends on the user level: every level's container is empty.

#include "framework/levels/basepropertyprovider.h"

namespace news {

class LevelOneProperties : public levels::BasePropertyProvider
{
};
class LevelTwoProperties : public levels::BasePropertyProvider
{
};
class LevelThreeProperties : public levels::BasePropertyProvider
{
};
class LevelFourProperties : public levels::BasePropertyProvider
{
};
class LevelFiveProperties : public levels::BasePropertyProvider
{
};

} // namespace news
