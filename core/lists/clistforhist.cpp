#include "core/lists/clistforhist.h"

#include "api/coremessages.h"
#include "core/dataitems/czqcoredataitem.h"

#include <cstring>

CListForHist::CListForHist(const coreDataRequest* request)
{
    if (request)
        m_request = *request;
    else
        std::memset(&m_request, 0, sizeof(m_request));
}

void CListForHist::addSymbol(CZqCoreDataItem* item)
{
    if (item && !m_items.getWin(item))
        m_items.addOne(item, false);
}

void CListForHist::fillListData(coreListNames& names) const
{
    if (!names.names || !names.handles)
        return;
    int32_t slot = 0;
    for (BaseList* node = m_items.head(); node && slot < names.capacity; node = node->next, ++slot) {
        auto* symbol = static_cast<CZqCoreDataItem*>(node->element);
        names.names[slot] = symbol->name();
        names.handles[slot] = symbol;
    }
}

void CListForHist::sendHistCommand()
{
    for (BaseList* node = m_items.head(); node; node = node->next) {
        auto* symbol = static_cast<CZqCoreDataItem*>(node->element);
        m_request.name = symbol->name();
        symbol->SendMessageToOwner(CORE_UPDATE_DPA_HISTORY, reinterpret_cast<ZQ_LPARAM>(&m_request));
    }
}
