#pragma once

#include <QString>

// A date of the XML records ("yyyy-MM-dd hh:mm:ss.zzz", UTC) as a day number; a missing or
// unreadable text gives the day number of Unix time -1.
double DateValueFromText(const QString& text);
