#include "modules/dealing/module/properties/leveloneproperties.h"

namespace terminal {

// Simple deal mode, the quote-mode choice, and a flag no dealing reader uses.
LevelOneProperties::LevelOneProperties()
{
    GetProperties().AddProperty<bool>(0, 0, true);
    GetProperties().AddProperty<bool>(0, 1, false);
    GetProperties().AddProperty<bool>(0, 2, true);
}

} // namespace terminal
