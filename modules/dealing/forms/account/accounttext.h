#pragma once

#include <QString>

namespace Gui {

// The module's text of a key; the key itself outside a module.
QString AccountText(const char* key);

} // namespace Gui
