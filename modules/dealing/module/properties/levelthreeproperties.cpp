#include "modules/dealing/module/properties/levelthreeproperties.h"

namespace terminal {

// Simple deal mode, the quote-mode choice, and a flag no dealing reader uses.
LevelThreeProperties::LevelThreeProperties()
{
    GetProperties().AddProperty<bool>(0, 0, false);
    GetProperties().AddProperty<bool>(0, 1, false);
    GetProperties().AddProperty<bool>(0, 2, true);
}

} // namespace terminal
