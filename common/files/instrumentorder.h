#pragma once

#include <QString>

struct alertItem;

namespace Common {

// Positions of well-known instruments in sorted lists; -1 for a name not listed.
int GetWeightForInstrumentId(const QString& symbol);
int getWidthForName(const QString& name);
// Whether at least one alert of the record is enabled.
bool existEnableAlert(const alertItem* alerts);

} // namespace Common
