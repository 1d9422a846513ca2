#pragma once

// Day numbers (days since 1899-12-30, time of day as the fraction), Unix seconds and calendar
// arithmetic. Times are 64-bit throughout.

#include <QDateTime>
#include <cstdint>
#include <ctime>
#include <sys/time.h>

namespace Common {

int64_t DateTimeToUnix(double day);
double UnixToDateTime(int64_t seconds);
int DayPerMonth(int year, int month);
int geyAllDay(int year, int months);

void NormalizeTimespec(timespec& t);
void NormalizeTimeval(timeval& t);
time_t conv_To_time_t(const QDateTime& t);
bool CheckTimeZone();
void yield();

} // namespace Common
