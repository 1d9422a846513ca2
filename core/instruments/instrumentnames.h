#pragma once

#include "api/instrumentrecords.h"

// Identity and ordering of series keys.
bool isSameName(const coreNameInstrument* a, const coreNameInstrument* b);
bool isIdenticalPeriod(const namePeriod& a, const namePeriod& b);
bool isIdenticalPeriodParam(const namePeriod& period, char kind, int32_t lenPeriod);
bool isSmallerNamePeriod(const namePeriod& a, const namePeriod& b);
