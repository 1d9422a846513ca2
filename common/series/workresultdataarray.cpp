/*
 * Holds the calculation states of an indicator in a vector sized once at construction. At least
 * one record exists even for zero or negative n, which the fallback in operator[] depends on.
 */
#include "common/series/workresultdataarray.h"

#include <cstddef>

namespace Common {
namespace DataArray {

workResultDataArray::workResultDataArray(int n)
    : m_records(static_cast<size_t>(n < 2 ? 1 : n))
{
}

int workResultDataArray::Size() const
{
    return static_cast<int>(m_records.size());
}

workResultData& workResultDataArray::operator[](int i)
{
    if (i < 0 || i >= Size())
        return m_records.front();
    return m_records[static_cast<size_t>(i)];
}

void workResultDataArray::inicData()
{
    for (workResultData& r : m_records)
        r.inicDataParam();
}

} // namespace DataArray
} // namespace Common
