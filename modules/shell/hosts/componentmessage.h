#pragma once

#include "api/zqtypes.h"

namespace Gui {

// Sends a message with the module's sender; 1 (not done) when the module has none.
int SendComponentMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

} // namespace Gui
