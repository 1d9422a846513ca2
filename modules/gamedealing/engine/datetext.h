#pragma once

// Day numbers (days since 1899-12-30) as the dealing server stamps and writes them.

#include <QString>

namespace ArenaDealing {

// The current time as a day number.
double Now();
// "1900-01-01" for 0, else "yyyy-MM-dd hh:mm:ss.zzz" in the process time zone, whole seconds.
QString DateText(double date);

} // namespace ArenaDealing
