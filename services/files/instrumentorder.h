#pragma once

#include <QString>

struct alertItem;

namespace Common {

// The position of a well-known instrument pair in sorted lists; -1 for a name not listed. The
// identifiers' order is GetWeightForInstrumentId (common/instruments/instrumentweight.h).
int getWidthForName(const QString& name);
// Whether at least one alert of the record is enabled.
bool existEnableAlert(const alertItem* alerts);

} // namespace Common
