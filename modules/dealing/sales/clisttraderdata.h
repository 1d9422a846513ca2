#pragma once

#include "modules/dealing/sales/ctraderdata.h"

#include <deque>

namespace auto_sales {

// The records waiting for the worker, oldest first.
class CListTraderData
{
public:
    void AddTraderData(const CTraderData& record) { m_records.push_back(record); }
    // Moves the oldest record out; false when there is none.
    bool GetFirstData(CTraderData& record);
    int Count() const { return int(m_records.size()); }

private:
    std::deque<CTraderData> m_records;
};

} // namespace auto_sales
