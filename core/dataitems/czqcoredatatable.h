#pragma once

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "core/dataitems/czqcorepersistence.h"
#include "core/dataitems/czqdatahost.h"
#include "core/lists/celist.h"
#include "framework/module/messagetable.h"

#include <QString>

#include <functional>
#include <unordered_set>
#include <vector>

class CZqCoreDataItem;

// The core's table of data items: creation, lookup, the message switch of the item messages and
// the passes that delete items nobody uses.
class CZqCoreDataTable
{
public:
    explicit CZqCoreDataTable(CZqDataHost* host);
    ~CZqCoreDataTable();
    CZqCoreDataTable(const CZqCoreDataTable&) = delete;
    CZqCoreDataTable& operator=(const CZqCoreDataTable&) = delete;

    // The messages the table answers.
    const MessageTable& Messages() const { return m_messages; }
    // The item messages; `handled` is false for ids the table does not answer. An owner's update,
    // the message that comes most often, goes straight to its walk; the table answers the rest.
    int ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled)
    {
        if (__builtin_expect(message == CORE_UPDATE_DPA, 1)) {
            if (handled)
                *handled = true;
            return UpdateFromOwner(p1, p2);
        }
        return ReceiveOther(message, p1, p2, handled);
    }
    // CORE_UPDATE_DPA: the owner's item (p1) tells its subscribers of the update (p2).
    int UpdateFromOwner(ZQ_WPARAM p1, ZQ_LPARAM p2) { return receiveUpdate(p1, p2); }

    CZqCoreDataItem* addItem(coreDemandsIndicator* request);
    CZqCoreDataItem* createItem(void* owner, coreNameInstrument& name, CZqCoreDataItem* input,
        coreListCreateData* inputArrays, coreLimitTimeForData* limits, int kind, int32_t parameter,
        int32_t number, const coreSzNode* node, int32_t parameter2);
    CZqCoreDataItem* addShortDependetItem(coreDemandsFromOwner* request);
    CZqCoreDataItem* findItem(void* owner, const coreNameInstrument& name, int kind) const;
    CZqCoreDataItem* findItemForNumber(int32_t number) const;
    bool isMyIndicator(const void* handle) const
    {
        // Updates come in runs for one item: the last handle found is asked first while no item
        // has gone since (every removal counts as a graph change). Until one is found the count
        // it was found at matches none.
        if (handle == m_lastLive && m_lastLiveAt == m_graphChanges)
            return true;
        if (!handle)
            return false;
        if (m_live.count(handle) == 0)
            return false;
        m_lastLive = handle;
        m_lastLiveAt = m_graphChanges;
        return true;
    }
    CZqCoreDataItem* liveItem(const void* handle) const
    {
        return isMyIndicator(handle) ? static_cast<CZqCoreDataItem*>(const_cast<void*>(handle)) : nullptr;
    }
    void checkEmptyDataItem();
    void changeTimeFrame(CZqCoreDataItem* item, const coreNameInstrument& name);
    void ChangeStateSystemLoad(const coreStateLoading* record);
    void ChangeLenAllDpa(int32_t length);
    void ClearData();
    int getDataForComponents(const coreListObjectSystem* components, int32_t* count, coreListNames* names);
    void getHistForListData(const coreListObjectSystem* components, const coreDataRequest* request);

    int count() const { return m_items.getCountList(); }
    CZqCoreDataItem* itemAt(int index) const;
    int loadingState() const { return m_loading; }
    bool isLoading() const { return m_loading == 1; }

    // Sends nothing once the core is stopping or without a receiver.
    int send(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
    {
        if (!handle || m_destroying || isStopping())
            return -1;
        return m_host->SendToInterface(handle, message, p1, p2);
    }
    // send() to a receiver known to be set, while no table is being destroyed (during a walk).
    void sendDuringWalk(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
    {
        if (!isStopping())
            m_host->SendToInterface(handle, message, p1, p2);
    }
    bool isStopping() const { return m_stoppingFlag ? *m_stoppingFlag : m_host->IsStopping(); }
    bool interfaceTriple(void* handle, coreInterfaceTriple* out) const;
    void* coreHandle() const;
    ZQ_SEND_MESSAGE coreSend() const;
    void logError(const QString& text) const;

    // Notification walks: while one runs, subscriber removals and table passes wait for the
    // outermost one to return.
    // Walks nest: each ends at the depth its beginning returned. The depth is put back rather
    // than counted down, so that a run of updates waits on no reading of the one before.
    int beginWalk()
    {
        const int depth = m_walkDepth;
        m_walkDepth = depth + 1;
        return depth;
    }
    void endWalk(int depth)
    {
        m_walkDepth = depth;
        if (depth <= 0 && m_walkWork)
            finishWalk();
    }
    bool walking() const { return m_walkDepth > 0; }
    // The walk that begins where none runs (an owner's update, the usual case) and its end:
    // the depth goes to 1 and back to 0, so that nothing of the walk waits in a register across
    // the deliveries.
    void beginOutermostWalk() { m_walkDepth = 1; }
    void endOutermostWalk()
    {
        m_walkDepth = 0;
        if (m_walkWork)
            finishWalk();
    }
    void notePendingRemoval(CZqCoreDataItem* item);

    // Counts every change of the item graph: items, owners, names, subscribers, dependents and
    // line studies. A recorded update walk stays valid while the count stays the same.
    uint64_t graphChanges() const { return m_graphChanges; }
    uint64_t* graphCounter() { return &m_graphChanges; }
    void noteGraphChange() { ++m_graphChanges; }

private:
    using ItemHandler = std::function<int(CZqCoreDataItem* item, unsigned message, ZQ_LPARAM p2)>;
    MessageTable BuildMessages();
    std::vector<MessageTable::Row> TableRows();
    std::vector<MessageTable::Row> ItemStateRows();
    std::vector<MessageTable::Row> ItemQueryRows();
    std::vector<MessageTable::Row> ItemContentRows();
    MessageTable::Row ItemRow(unsigned message, ItemHandler handler);
    int copyObject(unsigned message, ZQ_WPARAM p1);
    __attribute__((noinline)) int ReceiveOther(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled);
    __attribute__((noinline)) int receiveUpdate(ZQ_WPARAM p1, ZQ_LPARAM p2);
    // An update for an item other than the one found last.
    __attribute__((noinline)) int receiveUpdateFound(ZQ_WPARAM p1, ZQ_LPARAM p2);
    // The outermost walk returned: drops the records that left meanwhile and runs the passes asked for.
    void finishWalk();
    void appendItem(CZqCoreDataItem* item);
    void runPass();
    void recalculateLineStudiesBelow(CZqCoreDataItem* item, std::vector<CZqCoreDataItem*>& done);
    CZqCoreDataItem* symbolFor(void* owner, coreNameInstrument& name, coreLimitTimeForData* limits,
        const coreSzNode* node, int32_t parameter2);
    int32_t chooseNumber(int32_t saved, CZqCoreDataItem** existing);

    CZqDataHost* m_host;
    const bool* m_stoppingFlag;
    // Before the item list: items count their changes in it while they are destroyed.
    uint64_t m_graphChanges = 0;
    CEList m_items;
    std::unordered_set<const void*> m_live;
    mutable const void* m_lastLive = nullptr;
    mutable uint64_t m_lastLiveAt = ~uint64_t(0);
    int32_t m_loading = 0;
    int32_t m_counter = 0;
    int m_walkDepth = 0;
    bool m_passPending = false;
    // Records to drop or a pass to run once the outermost walk returns.
    bool m_walkWork = false;
    bool m_destroying = false;
    std::vector<CZqCoreDataItem*> m_pendingItems;
    CZqCorePersistence m_persistence { this };
    MessageTable m_messages;
};
