/*
 * Implements the out-of-line part of the field getter, whose reads all end in readAt.
 */
#include "common/series/getter.h"

namespace Common {
namespace DataArray {

Getter::Getter(const CDataPointArray* array, int64_t offset)
    : m_array(array)
    , m_offset(offset)
{
}

// Passing false for plain makes value() call the virtual GetValue.
Getter::Getter(const CDataPointArray* array, int64_t offset, bool plain)
    : m_array(array)
    , m_offset(offset)
    , m_plain(plain)
{
}

Getter::~Getter() = default;

double Getter::GetValue(int i) const
{
    return readAt(i, m_offset);
}

bool Getter::IsValidRange(int a, int b) const
{
    return IsValidBorder(a) && IsValidBorder(b);
}

} // namespace DataArray
} // namespace Common
