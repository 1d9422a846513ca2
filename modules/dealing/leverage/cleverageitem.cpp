/*
 * Keeps an interval's bounds and margin terms just as given; nothing is checked here, so users
 * must handle a zero leverage themselves.
 */
#include "modules/dealing/leverage/cleverageitem.h"

#include <utility>

namespace Leverage {

CLeverageItem::CLeverageItem(double start, double stop, int leverage, int marginRequirement)
    : m_start(start)
    , m_stop(stop)
    , m_leverage(leverage)
    , m_marginRequirement(marginRequirement)
{
}

// All four fields change places together, so bounds stay with their terms.
void CLeverageItem::Swap(CLeverageItem& other)
{
    std::swap(m_start, other.m_start);
    std::swap(m_stop, other.m_stop);
    std::swap(m_leverage, other.m_leverage);
    std::swap(m_marginRequirement, other.m_marginRequirement);
}

} // namespace Leverage
