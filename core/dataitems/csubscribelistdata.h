#pragma once

#include "core/dataitems/csubscribedata.h"
#include "core/lists/celist.h"

// The subscribers of one item in subscription order. While a delivery walks the list, removals
// only mark the records; they are dropped once the outermost walk of the table has returned.
class CSubscribeListData
{
public:
    // False when the same (interface, object) is present already or the system is null.
    bool addInListWindow(const CORE_OBJECT_SYSTEM* system);
    // Removes or, while deferring, marks every record of the system; true when one was found.
    bool removeSystem(const CORE_OBJECT_SYSTEM& system, bool defer);
    // Drops the marked records; true when any was dropped.
    bool purgePending();

    bool contains(const CORE_OBJECT_SYSTEM& system) const;
    int activeCount() const;
    BaseList* head() const { return m_list.head(); }
    static CSubscribeData* record(BaseList* node) { return static_cast<CSubscribeData*>(node->element); }

    // Additions, removals and marks from now on increment *counter.
    void countChangesIn(uint64_t* counter)
    {
        m_list.countChangesIn(counter);
        m_changes = counter;
    }

    void setSending(bool sending) { m_sending += sending ? 1 : -1; }
    bool sending() const { return m_sending > 0; }

private:
    CEList m_list;
    uint64_t* m_changes = nullptr;
    int32_t m_sending = 0;
};
