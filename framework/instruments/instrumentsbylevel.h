#pragma once

#include <QList>
#include <QString>

namespace Instruments {

// The currencies, metals and crosses a user level offers; empty outside levels 1 to 5.
QList<QString> GetInstrumentsByLevel(int level);
// The list of the current level of the module's levels manager; empty without one.
QList<QString> GetInstrumentsByLevel();

} // namespace Instruments
