/*
 * Keeps a byte copy of the account record beside the dealing pointer.
 */
#include "modules/quotes/context/accountitem.h"

#include <cstring>

namespace accounts {

Item::Item(const zqdDealAccount& record, void* dealing)
    : m_dealing(dealing)
{
    std::memcpy(static_cast<void*>(&m_record), &record, sizeof m_record);
}

} // namespace accounts
