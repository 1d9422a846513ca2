/*
 * Computes bar averages on the fly from the price fields of a point. Each class passes plain as
 * false, so value() calls its override and fieldBase() gives null; the offset 0 handed to the base
 * is not used by these overrides.
 */
#pragma once

// Getters of derived bar values.

#include "common/series/getter.h"

namespace Common {
namespace DataArray {
namespace Private {

// Byte offsets in a bar point: the 8-byte time comes first, then the doubles follow 8 bytes apart.
enum { OffsetOpen = 8, OffsetHigh = 16, OffsetLow = 24, OffsetClose = 32, OffsetVolume = 40 };

class Average2 : public Getter
{
public:
    explicit Average2(const CDataPointArray* array)
        : Getter(array, 0, false)
    {
    }
    double GetValue(int i) const override { return (readAt(i, OffsetHigh) + readAt(i, OffsetLow)) * 0.5; }
};

class Average3 : public Getter
{
public:
    explicit Average3(const CDataPointArray* array)
        : Getter(array, 0, false)
    {
    }
    double GetValue(int i) const override
    {
        return (readAt(i, OffsetHigh) + readAt(i, OffsetLow) + readAt(i, OffsetClose)) / 3;
    }
};

class Average4 : public Getter
{
public:
    explicit Average4(const CDataPointArray* array)
        : Getter(array, 0, false)
    {
    }
    double GetValue(int i) const override
    {
        return (readAt(i, OffsetHigh) + readAt(i, OffsetLow) + readAt(i, OffsetOpen) + readAt(i, OffsetClose))
            * 0.25;
    }
};

} // namespace Private
} // namespace DataArray
} // namespace Common
