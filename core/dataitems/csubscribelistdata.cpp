/*
 * Adds, finds and removes the subscribers of one item, refusing duplicates. A removal either
 * deletes the record at once or only marks it, and purgePending deletes the marked ones later.
 * Marked records count as gone in searches and counts, so the same system can subscribe again
 * before the purge.
 */
#include "core/dataitems/csubscribelistdata.h"

bool CSubscribeListData::addInListWindow(const CORE_OBJECT_SYSTEM* system)
{
    if (!system)
        return false;
    const CORE_OBJECT_SYSTEM copy = *system;
    if (contains(copy))
        return false;
    m_list.addOne(new CSubscribeData(copy, nullptr));
    return true;
}

bool CSubscribeListData::removeSystem(const CORE_OBJECT_SYSTEM& system, bool defer)
{
    bool found = false;
    for (BaseList* node = m_list.head(); node;) {
        // Read before the node can be deleted below.
        BaseList* next = node->next;
        CSubscribeData* subscriber = record(node);
        if (subscriber->matches(system) && !subscriber->pendingDelete()) {
            found = true;
            if (defer) {
                subscriber->markPendingDelete();
                // A mark leaves the list itself unchanged, so the change is counted here; the
                // other branch leaves counting to the list.
                if (m_changes)
                    ++*m_changes;
            } else
                m_list.delFromList(node);
        }
        node = next;
    }
    return found;
}

bool CSubscribeListData::purgePending()
{
    bool dropped = false;
    for (BaseList* node = m_list.head(); node;) {
        BaseList* next = node->next;
        if (record(node)->pendingDelete()) {
            m_list.delFromList(node);
            dropped = true;
        }
        node = next;
    }
    return dropped;
}

bool CSubscribeListData::contains(const CORE_OBJECT_SYSTEM& system) const
{
    for (BaseList* node = m_list.head(); node; node = node->next) {
        if (record(node)->matches(system) && !record(node)->pendingDelete())
            return true;
    }
    return false;
}

int CSubscribeListData::activeCount() const
{
    int count = 0;
    for (BaseList* node = m_list.head(); node; node = node->next) {
        if (!record(node)->pendingDelete())
            ++count;
    }
    return count;
}
