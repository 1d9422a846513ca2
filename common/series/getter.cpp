#include "common/series/getter.h"

#include "common/series/cdatapointarray.h"

#include <cstring>

namespace Common {
namespace DataArray {

Getter::Getter(const CDataPointArray* array, int64_t offset)
    : m_array(array)
    , m_offset(offset)
{
}

Getter::~Getter() = default;

double Getter::GetValue(int i) const
{
    return readAt(i, m_offset);
}

int Getter::GetSize() const
{
    return m_array ? m_array->getCount() : 0;
}

bool Getter::IsValidBorder(int i) const
{
    return i >= 0 && i < GetSize();
}

bool Getter::IsValidRange(int a, int b) const
{
    return IsValidBorder(a) && IsValidBorder(b);
}

double Getter::readAt(int i, int64_t offset) const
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

} // namespace DataArray
} // namespace Common
