#pragma once

// Period names of the history protocol, the time fields of server lines and the comparison of
// instrument keys. Candle stamps and the market hours are in common/series/bartime.h.

#include "api/instrumentrecords.h"
#include "common/series/time_period.h"

#include <cstdint>

using Common::DataArray::time_period;

// The server's name of a period ("M1", "H", "D" ...); null when the server keeps no such period.
const char* convertInterval(const time_period& period);
// 0 and the period set (start 0) when name is a server period name; 1 otherwise.
int convertServerInterval(const char* name, time_period& period);

// Seconds since 1970 of "hh:mm:ss" and "dd/mm/yyyy", read by position as UTC; -1 when a text is
// missing, too short, not a number where a digit belongs, or out of range.
int64_t getTimeFromStr(const char* time, const char* date);

// Name, price side letter, period letter and, for minute periods, the minute count.
bool isIdenticalName(const coreNameInstrument& a, const coreNameInstrument& b);
