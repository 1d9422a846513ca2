#include "modules/tradetable/context/item.h"

namespace accounts {

Item::Item(const zqdDealAccount& account, void* dealing)
    : m_account(account)
    , m_dealing(dealing)
{
}

} // namespace accounts
