#pragma once

#include <cstdint>

namespace Common {
namespace DataArray {

class CDataPointArray;

// Reads one double of point i of a series at a fixed byte offset.
class Getter
{
public:
    Getter(const CDataPointArray* array, int64_t offset);
    virtual ~Getter();

    // Requires a valid index; an invalid one reads 0.
    virtual double GetValue(int i) const;

    double operator()(int i) const { return GetValue(i); }
    double operator[](int i) const { return GetValue(i); }
    double Get(int i) const { return GetValue(i); }

    const CDataPointArray* GetDataPointArray() const { return m_array; }
    int GetSize() const;
    bool IsValidBorder(int i) const;
    bool IsValidRange(int a, int b) const;

protected:
    double readAt(int i, int64_t offset) const;

    const CDataPointArray* m_array;
    int64_t m_offset;
};

} // namespace DataArray
} // namespace Common
