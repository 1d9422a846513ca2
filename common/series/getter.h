#pragma once

#include "common/series/cdatapointarray.h"

#include <cstdint>
#include <cstring>

namespace Common {
namespace DataArray {

// Reads one double of point i of a series at a fixed byte offset.
class Getter
{
public:
    Getter(const CDataPointArray* array, int64_t offset);
    virtual ~Getter();

    // Requires a valid index; an invalid one reads 0.
    virtual double GetValue(int i) const;

    // GetValue without the virtual call for the plain field getters.
    double value(int i) const { return m_plain ? readAt(i, m_offset) : GetValue(i); }

    double operator()(int i) const { return GetValue(i); }
    double operator[](int i) const { return GetValue(i); }
    double Get(int i) const { return GetValue(i); }

    const CDataPointArray* GetDataPointArray() const { return m_array; }
    // The field in point 0 of a plain field getter, for reading indices already known to lie
    // inside the series one point size apart; null when GetValue has to be called.
    const unsigned char* fieldBase() const
    {
        const unsigned char* points = m_array ? m_array->getDataPointArray()->points : nullptr;
        return m_plain && m_offset != 0 && points ? points + m_offset : nullptr;
    }
    int GetSize() const { return m_array ? m_array->getCount() : 0; }
    bool IsValidBorder(int i) const { return i >= 0 && i < GetSize(); }
    bool IsValidRange(int a, int b) const;

protected:
    // For getters whose GetValue computes something else than the field at the offset.
    Getter(const CDataPointArray* array, int64_t offset, bool plain);

    double readAt(int i, int64_t offset) const
    {
        if (!m_array)
            return 0.0;
        const unsigned char* point = m_array->getDataForIndex(i);
        if (!point)
            return 0.0;
        if (offset == 0) {
            int64_t time;
            std::memcpy(&time, point, sizeof(time));
            return static_cast<double>(time);
        }
        double value;
        std::memcpy(&value, point + offset, sizeof(value));
        return value;
    }

    const CDataPointArray* m_array;
    int64_t m_offset;
    bool m_plain = true;
};

} // namespace DataArray
} // namespace Common
