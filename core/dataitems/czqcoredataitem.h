#pragma once

#include "api/dataitemrecords.h"
#include "core/dataitems/csubscribedata.h"
#include "core/dataitems/csubscribelistdata.h"
#include "core/dataitems/czqcoresahpelist.h"
#include "core/dataitems/czqupdateplan.h"
#include "core/dataitems/czqwalkguard.h"
#include "core/lists/clistindata.h"
#include "core/lists/csubscribedpadata.h"

#include <memory>
#include <vector>

class CZqCoreDataTable;

// One data item: a price series of an instrument and period, or a calculation made from items.
class CZqCoreDataItem : public baseItemElementForList
{
public:
    CZqCoreDataItem(CZqCoreDataTable* table, int32_t number);
    ~CZqCoreDataItem() override;

    // Identity.
    int kind() const { return m_kind; }
    const coreNameInstrument& name() const { return m_name; }
    void setName(const coreNameInstrument& name);
    uint32_t nameVersion() const { return m_nameVersion; }
    int32_t systemNumber() const { return m_number; }
    void setSystemNumber(int32_t number) { m_number = number; }
    void* ownerInterface() const { return m_owner ? m_owner->interfaceHandle() : nullptr; }
    void* ownerObject() const { return m_owner ? m_owner->object() : nullptr; }
    int32_t& needCount() { return m_needCount; }
    int64_t coordinate() const { return m_coordinate; }
    void setCoordinates(int64_t request, int64_t coordinate);

    // Desktop loading marks.
    void* loadMark() const { return m_loadMark; }
    int32_t savedNumber() const { return m_savedNumber; }
    void setLoadMark(void* mark, int32_t saved);

    // Loaded from a saved desktop (never twice).
    bool isLoaded() const { return m_loaded; }
    void setLoaded() { m_loaded = true; }

    // The graph.
    CListInData& inputs() { return m_inputs; }
    CEList& outputs() { return m_outputs; }
    CSubscribeDpaData& dependents() { return m_dependents; }
    CSubscribeListData& subscribers() { return m_subscribers; }
    CZqCoreSahpeList& lineStudies() { return m_lineStudies; }
    bool hasInputs() const { return m_inputs.getCountList() > 0; }
    CZqCoreDataItem* firstInputItem() const;
    zqDataPointArray* outputArray(int index) const;
    std::vector<CZqCoreDataItem*> dependentItems() const;
    CZqCoreDataItem* rootItem();
    CZqCoreDataItem* mainViewItem();
    CZqCoreDataItem* viewItem();
    bool isUsed() const;

    // Creation and inputs.
    void setOwner(std::unique_ptr<CSubscribeData> owner);
    void InicNewData(const coreNameInstrument& name, int kind);
    void addInListIn(CZqCoreDataItem* item, zqDataPointArray* array);
    void addOwnerDpa(coreAddOwnerDpa* record);
    void detachFromInputs();
    void checkEmptyDataItem(CZqCoreDataItem* item = nullptr);
    void inputUpdate();

    // Owner traffic.
    int SendMessageToOwner(unsigned message, ZQ_LPARAM p2);
    bool hasOwnerCallback() const { return m_owner && m_owner->callback(); }
    void callOwner(unsigned start)
    {
        if (hasOwnerCallback())
            callOwnerBack(start);
    }

    // Calculation and notification.
    void calcData(unsigned start, bool lineStudies);
    void Calculat(unsigned start);
    void CalculatChild(unsigned start);
    void ReShow(const coreTypeUpdateDpa& update);
    // The update walk taken live, list by list: the subscribers from `from` on, the dependents.
    void reShowLive(const coreTypeUpdateDpa& update);
    void deliverUpdate(BaseList* from, const coreTypeUpdateDpa& update);
    void reShowDependents(const coreTypeUpdateDpa& update);
    void startStopDataIndikator(unsigned message);
    void SendCommandChangeState(coreStateConnect* record);
    void ReShowLs(ZQ_LPARAM record);
    void rebildOwnerDpa(coreRebuildDpa* record);
    void SendCommandSafe(unsigned message, ZQ_LPARAM p2);
    void deliver(unsigned message, ZQ_LPARAM p2);
    void ClearSubscribe(const CORE_OBJECT_SYSTEM& system);
    void delFromListWindow(const CORE_OBJECT_SYSTEM& system, bool rebuild);

    // Periods, coordinates and limits.
    void changeTimeFrame(const namePeriod& period);
    void realPeriod(namePeriod* out);
    void rebuildLimitTime(unsigned message);
    void changeLimitData();
    void tellRenamed(const coreNameInstrument& name);

    // Queries.
    int getNumberPointArray(const zqDataPointArray* array) const;
    int getNumberLineForOwner() const;
    void getOutData(coreListCreateData* list) const;
    void getOutDpaByNumber(coreListCreateData* list) const;
    void getDescDpa(coreFullNameDpa* record) const;
    void getFullPathName(coreFullNamePathDpa* record, bool realPath);
    void getFullPathHandle(coreFullPathHandleDpa* record);

    // Line studies.
    void addLs(const coreLsAdd* record);
    void getCountLs(coreLsCountForDpa* record) const;
    void getDataLs(coreLsListForDpa* record) const;
    void lineStudiesCalculate(unsigned start);

    static void combineTimeLimit(coreLimitTimeForData& into, const coreLimitTimeForData& answer);

private:
    // ReShow() of any other update: the walk recorded anew where it changed, then replayed.
    __attribute__((noinline)) void reShowRecorded(const coreTypeUpdateDpa& update);
    void callOwnerBack(unsigned start);
    // The walk below an update for each dependent, as the list stood when it began.
    template <typename Visit> void forEachDependent(Visit visit);
    void appendPathPart(coreFullNamePathDpa* record, int capacity, bool realPath);
    void collectPathHandles(void** handles, int capacity, int& count);

    CZqCoreDataTable* m_table;
    int m_kind = 0;
    coreNameInstrument m_name;
    // Changes with every change of m_name: the subscribers' records are refilled then.
    uint32_t m_nameVersion = 1;
    std::unique_ptr<CSubscribeData> m_owner;
    int32_t m_needCount = 0;
    CListInData m_inputs;
    CEList m_outputs;
    CSubscribeDpaData m_dependents;
    CSubscribeListData m_subscribers;
    int64_t m_coordinateRequest = -1;
    int64_t m_coordinate = -1;
    int32_t m_number;
    void* m_loadMark = nullptr;
    int32_t m_savedNumber = 0;
    bool m_loaded = false;
    CZqCoreSahpeList m_lineStudies;
    std::unique_ptr<CZqUpdatePlan> m_plan;
};

// Inline: an owner's update of an item whose walk is one view told, recorded as it stands, costs no
// call of its own where no walk runs (the usual case); any other update goes to reShowRecorded().
inline void CZqCoreDataItem::ReShow(const coreTypeUpdateDpa& update)
{
    CZqUpdatePlan* plan = m_plan.get();
    CZqCoreDataTable* table = m_table;
    if (plan && plan->current(table->graphChanges()) && plan->single() && !table->walking()) {
        // Outside any walk no plan runs either.
        table->beginOutermostWalk();
        plan->runSingleOutermost(table, update);
        table->endOutermostWalk();
        return;
    }
    reShowRecorded(update);
}
