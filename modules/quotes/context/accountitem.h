#pragma once

#include "api/dealingrecords.h"

namespace accounts {

// One working dealing account: its record as the dealing desk gave it and the dealing
// interface it came from.
class Item
{
public:
    Item(const zqdDealAccount& record, void* dealing);

    void* GetHandle() const { return m_record.account; }
    void* GetDealing() const { return m_dealing; }
    const zqdDealAccount& GetRecord() const { return m_record; }

private:
    zqdDealAccount m_record;
    void* m_dealing;
};

} // namespace accounts
