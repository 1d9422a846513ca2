#include "core/instruments/instrumentnames.h"

#include "common/series/time_period.h"

#include <cstring>

namespace {
// Unknown kinds (an unset, zero-filled period) rank after every real one.
int kindRank(char kind)
{
    const int rank = Common::DataArray::time_period::kindRank(kind);
    return rank < 0 ? 5 : rank;
}

bool sameUtf16(const char16_t* a, const char16_t* b, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        if (a[i] != b[i])
            return false;
        if (a[i] == 0)
            return true;
    }
    return true;
}

bool sameText(const char* a, const char* b, size_t size)
{
    return std::strncmp(a, b, size) == 0;
}
} // namespace

bool isSameName(const coreNameInstrument* a, const coreNameInstrument* b)
{
    if (!a || !b)
        return false;
    if (a->period.kind != b->period.kind)
        return false;
    if (a->period.kind == 'I'
        && (a->period.lenPeriod != b->period.lenPeriod
            || a->period.startTimePeriod != b->period.startTimePeriod))
        return false;
    if (!sameUtf16(a->name, b->name, sizeof(a->name) / sizeof(a->name[0])))
        return false;
    return sameText(a->type, b->type, sizeof(a->type));
}

bool isIdenticalPeriodParam(const namePeriod& period, char kind, int32_t lenPeriod)
{
    if (period.kind != kind)
        return false;
    return kind != 'I' || period.lenPeriod == lenPeriod;
}

bool isIdenticalPeriod(const namePeriod& a, const namePeriod& b)
{
    return isIdenticalPeriodParam(a, b.kind, b.lenPeriod);
}

bool isSmallerNamePeriod(const namePeriod& a, const namePeriod& b)
{
    if (isIdenticalPeriod(a, b))
        return false;
    if (a.kind == 'I' && b.kind == 'I')
        return a.lenPeriod < b.lenPeriod;
    return kindRank(a.kind) < kindRank(b.kind);
}
