#pragma once

#include "api/dataitemrecords.h"
#include "core/lists/celist.h"

class CZqCoreDataItem;

// The distinct symbols behind a set of components, with the history request they all get.
class CListForHist
{
public:
    // Without a request the copy is zeroed.
    explicit CListForHist(const coreDataRequest* request = nullptr);

    // Appends the item (not owned) unless it is listed already.
    void addSymbol(CZqCoreDataItem* item);
    // Names and handles of the items in order, as many as the record has room for.
    void fillListData(coreListNames& names) const;
    // Each item in order receives the request under its own name.
    void sendHistCommand();

    int getCountList() const { return m_items.getCountList(); }

private:
    coreDataRequest m_request;
    CEList m_items;
};
