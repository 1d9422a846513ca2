#include "modules/dealing/module/properties/levelfiveproperties.h"

namespace terminal {

// Simple deal mode, the quote-mode choice, and a flag no dealing reader uses.
LevelFiveProperties::LevelFiveProperties()
{
    GetProperties().AddProperty<bool>(0, 0, false);
    GetProperties().AddProperty<bool>(0, 1, true);
    GetProperties().AddProperty<bool>(0, 2, false);
}

} // namespace terminal
