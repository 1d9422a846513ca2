#pragma once

#include <QString>

namespace Common {

// The place of an instrument identifier in the fixed display order (0 to 14); -1 for an
// identifier outside it, so such instruments come first.
int GetWeightForInstrumentId(const QString& identifier);

} // namespace Common
