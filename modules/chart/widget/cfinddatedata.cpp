/*
 * Holds the out-of-line parts of a small value class. Assignment copies first and then swaps, so
 * assigning an object to itself leaves it unchanged and both fields move together.
 */
#include "modules/chart/widget/cfinddatedata.h"

#include <utility>

namespace GraphModule {

CFindDateData::CFindDateData(const QDateTime& saved)
    : m_savedDateTime(saved)
{
}

CFindDateData::CFindDateData(const CFindDateData& other) = default;

CFindDateData& CFindDateData::operator=(const CFindDateData& other)
{
    CFindDateData copy(other);
    Swap(copy);
    return *this;
}

CFindDateData::~CFindDateData() = default;

void CFindDateData::Swap(CFindDateData& other)
{
    m_savedDateTime.swap(other.m_savedDateTime);
    std::swap(m_saveDateTime, other.m_saveDateTime);
}

} // namespace GraphModule
