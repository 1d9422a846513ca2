/*
 * Implements one node of the data graph: an item takes arrays from its input items, publishes
 * output arrays, and is calculated by an owner module reached through messages and a callback.
 * Calculation and updates run from an item down through its dependents, while names, periods and
 * limits are found by climbing the inputs. Modules may change the graph while they are being
 * called, so walks hold a CZqWalkGuard, and removals during a walk are deferred. Every change of
 * name, owner or links raises the table's graph counter, which tells a recorded update plan that
 * it is out of date.
 */
#include "core/dataitems/czqcoredataitem.h"

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "core/dataitems/czqcoredatatable.h"
#include "core/dataitems/czqupdateplan.h"
#include "core/dataitems/czqwalkguard.h"
#include "core/instruments/instrumentnames.h"
#include "core/lists/czqindata.h"

#include <cstring>
#include <string>

namespace {
// Messages carry pointers as integers. Many of the records passed this way are locals of the
// sender, so a receiver may use them only during the call.
template <class T> ZQ_WPARAM param(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// Valid for nodes of the input and output lists only. Nodes of the dependents list hold the item
// itself, without a CZqInData around it.
CZqInData* entry(BaseList* node)
{
    return static_cast<CZqInData*>(node->element);
}

CZqCoreDataItem* entryItem(BaseList* node)
{
    return static_cast<CZqCoreDataItem*>(entry(node)->item());
}

// Appends UTF-16 text after what the buffer holds, stopping one unit short of the capacity.
void appendText(char16_t* text, int capacity, const std::u16string& part)
{
    // With a capacity of 8 and 5 units present, a part of 4 units gives only its first 2; the
    // terminator then goes to index 7.
    int length = 0;
    while (length < capacity - 1 && text[length])
        ++length;
    for (char16_t unit : part) {
        if (length >= capacity - 1)
            break;
        text[length++] = unit;
    }
    text[length] = 0;
}

std::u16string utf16(const char16_t* text, size_t size)
{
    // The size bounds the search, so a field filled to its end without a terminator is read
    // correctly too.
    size_t n = 0;
    while (n < size && text[n])
        ++n;
    return std::u16string(text, n);
}

std::u16string latin(const char* text, size_t size)
{
    std::u16string out;
    // The cast to unsigned char prevents sign extension: byte 0xE9 becomes 0x00E9 and not 0xFFE9
    // where char is signed.
    for (size_t i = 0; i < size && text[i]; ++i)
        out += char16_t(static_cast<unsigned char>(text[i]));
    return out;
}
} // namespace

// The table must outlive the item: its address and that of its graph counter are kept here and in
// the three lists.
CZqCoreDataItem::CZqCoreDataItem(CZqCoreDataTable* table, int32_t number)
    : m_table(table)
    , m_number(number)
    , m_lineStudies(table)
{
    std::memset(&m_name, 0, sizeof(m_name));
    uint64_t* changes = table->graphCounter();
    m_dependents.countChangesIn(changes);
    m_subscribers.countChangesIn(changes);
    m_lineStudies.countChangesIn(changes);
    table->noteGraphChange();
}

CZqCoreDataItem::~CZqCoreDataItem()
{
    // The owner's object is deleted along with the item, except during shutdown, when modules are
    // no longer called.
    if (m_owner && m_owner->interfaceHandle() && !m_table->isStopping())
        m_table->send(m_owner->interfaceHandle(), CORE_DELETE_INDICATOR_OBJECT, param(m_owner->object()), 0);
    m_owner.reset();
    // The drawing modules hear of their objects after the owner of the item.
    m_lineStudies.freeData();
    m_table->noteGraphChange();
}

void CZqCoreDataItem::setName(const coreNameInstrument& name)
{
    m_name = name;
    // Subscribers compare this version with the one their reused update record was filled for, so
    // raising it makes them copy the new name at the next delivery.
    ++m_nameVersion;
    m_table->noteGraphChange();
}

void CZqCoreDataItem::setOwner(std::unique_ptr<CSubscribeData> owner)
{
    m_owner = std::move(owner);
    m_table->noteGraphChange();
}

// Takes effect on the output arrays at the next inputUpdate, which also interprets the request
// values 0 and -1.
void CZqCoreDataItem::setCoordinates(int64_t request, int64_t coordinate)
{
    m_coordinateRequest = request;
    m_coordinate = coordinate;
}

void CZqCoreDataItem::setLoadMark(void* mark, int32_t saved)
{
    m_loadMark = mark;
    m_savedNumber = saved;
}

CZqCoreDataItem* CZqCoreDataItem::firstInputItem() const
{
    CZqInData* first = m_inputs.getInData(0);
    return first ? static_cast<CZqCoreDataItem*>(first->item()) : nullptr;
}

zqDataPointArray* CZqCoreDataItem::outputArray(int index) const
{
    // The index counts from 0, while the line numbers used in messages count from 1.
    auto* output = static_cast<CZqInData*>(m_outputs.getItemOne(index));
    return output ? output->array() : nullptr;
}

// Returns a snapshot, so callers can send messages that alter the dependents list without
// disturbing their own loop.
std::vector<CZqCoreDataItem*> CZqCoreDataItem::dependentItems() const
{
    std::vector<CZqCoreDataItem*> items;
    items.reserve(m_dependents.getCountList());
    for (BaseList* node = m_dependents.head(); node; node = node->next)
        items.push_back(static_cast<CZqCoreDataItem*>(node->element));
    return items;
}

// Follows first inputs only, as do the other climbing methods. The loop ends only because the
// graph has no cycles along that path; an item without inputs is its own root.
CZqCoreDataItem* CZqCoreDataItem::rootItem()
{
    CZqCoreDataItem* item = this;
    while (CZqCoreDataItem* up = item->firstInputItem())
        item = up;
    return item;
}

// Finds the last item before the root. In a chain symbol, view, study A, study B, a call on B
// passes A, stops at the view because the symbol has no inputs, and returns the view. An item
// directly on the root returns itself.
CZqCoreDataItem* CZqCoreDataItem::mainViewItem()
{
    CZqCoreDataItem* view = this;
    for (CZqCoreDataItem* up = firstInputItem(); up && up->hasInputs(); up = up->firstInputItem())
        view = up;
    return view;
}

// Gives the nearest view item at or above this one, or null when the root is reached without
// meeting one.
CZqCoreDataItem* CZqCoreDataItem::viewItem()
{
    for (CZqCoreDataItem* item = this; item; item = item->firstInputItem()) {
        if (item->kind() == ZQ_ITEM_VIEW)
            return item;
        if (!item->hasInputs())
            break;
    }
    return nullptr;
}

bool CZqCoreDataItem::isUsed() const
{
    return m_dependents.getCountList() > 0 || m_subscribers.activeCount() > 0;
}

// Sets up name and kind, then asks the owner for its output arrays and for the number of inputs it
// needs. New outputs are appended, so a caller that repeats this must empty the output list first,
// as rebildOwnerDpa does.
void CZqCoreDataItem::InicNewData(const coreNameInstrument& name, int kind)
{
    setName(name);
    m_kind = kind;
    if (ownerInterface()) {
        int32_t count = 0;
        SendMessageToOwner(CORE_GET_COUNT_DATA_ARRAY, param(&count));
        if (count > 0) {
            // The first answer sets the size of the buffer. The owner may report fewer arrays in
            // the second, and a larger number is cut to that size by the loop below.
            std::vector<zqDataPointArray*> arrays(count, nullptr);
            coreListCreateData list { count, arrays.data() };
            SendMessageToOwner(CORE_GET_OUT_DATA_ARRAY, param(&list));
            const int32_t filled = list.count;
            for (int32_t i = 0; i < filled && i < count; ++i)
                m_outputs.addOne(new CZqInData(this, arrays[i]));
        }
        SendMessageToOwner(CORE_GET_NEED_COUNT_IN_DATA_POINT, param(&m_needCount));
    }
    // Comes last because it writes level, period and coordinate into the outputs just collected.
    inputUpdate();
}

// Makes the upward link only. The caller adds this item to the input's dependents, as addOwnerDpa
// does.
void CZqCoreDataItem::addInListIn(CZqCoreDataItem* item, zqDataPointArray* array)
{
    m_inputs.addOne(new CZqInData(item, array));
    inputUpdate();
}

void CZqCoreDataItem::addOwnerDpa(coreAddOwnerDpa* record)
{
    const int32_t count = record->count;
    for (int32_t i = 0; record->arrays && i < count; ++i) {
        zqDataPointArray* array = record->arrays[i];
        // The array's item field comes from a module: only a live item is followed.
        CZqCoreDataItem* input = array ? m_table->liveItem(array->item) : nullptr;
        if (!input)
            continue;
        input->dependents().addItem(this);
        addInListIn(input, array);
    }
    // The owner hears of the new inputs after they are linked, so questions it asks in return
    // already see them.
    SendMessageToOwner(CORE_ADD_OWNER_DPA, param(record));
}

// Removes this item from its inputs without checking whether they are still used;
// checkEmptyDataItem is the variant that passes the check upward.
void CZqCoreDataItem::detachFromInputs()
{
    for (BaseList* node = m_inputs.head(); node; node = node->next)
        entryItem(node)->dependents().delItem(this);
    m_inputs.freeData();
}

// Drops the links to the given dependent, then, if nothing uses this item any more, releases its
// inputs in the same way. An unused chain thus comes apart from the bottom up to the first item
// that still has a dependent or an unmarked subscriber. The items are only unlinked here, not
// deleted.
void CZqCoreDataItem::checkEmptyDataItem(CZqCoreDataItem* item)
{
    if (item) {
        // Repeated because the same dependent can be linked more than once, for instance through
        // two arrays of this item.
        while (BaseList* node = m_dependents.getWin(item))
            m_dependents.delFromList(node);
    }
    if (isUsed())
        return;
    for (BaseList* node = m_inputs.head(); node; node = node->next)
        entryItem(node)->checkEmptyDataItem(this);
    m_inputs.freeData();
}

// Recomputes what the outputs inherit from the inputs, so it has to run after each change of
// inputs or outputs. The level is the number of first-input steps to the root: 0 for a symbol
// without inputs, 1 for a view on it, 2 for a study on that view.
void CZqCoreDataItem::inputUpdate()
{
    CZqCoreDataItem* view = mainViewItem();
    int32_t level = 0;
    for (CZqCoreDataItem* up = firstInputItem(); up; up = up->firstInputItem())
        ++level;

    namePeriod period = m_name.period;
    bool first = true;
    for (BaseList* node = m_inputs.head(); node; node = node->next) {
        CZqInData* in = entry(node);
        if (!in->array() || entryItem(node)->kind() == ZQ_ITEM_SYMBOL)
            continue;
        const namePeriod candidate = in->array()->name.period;
        // The first candidate replaces the item's own period even when it is longer. With an own
        // period of 1 minute and inputs of 60 and 15 minutes, the result is 15; the own period
        // stays only when no input counts.
        if (first || isSmallerNamePeriod(candidate, period))
            period = candidate;
        first = false;
    }

    // Request -1 makes the item's address its coordinate, which no other live item shares. Request
    // 0 takes over the first input's coordinate, and any other request leaves the stored value
    // alone.
    if (m_coordinateRequest == -1)
        m_coordinate = static_cast<int64_t>(reinterpret_cast<intptr_t>(this));
    else if (m_coordinateRequest == 0 && firstInputItem())
        m_coordinate = firstInputItem()->coordinate();

    for (BaseList* node = m_outputs.head(); node; node = node->next) {
        zqDataPointArray* array = entry(node)->array();
        if (!array)
            continue;
        array->mainViewItem = view;
        array->level = level;
        array->name.period = period;
        array->coordinate = m_coordinate;
    }
}

// The first parameter is always the owner's object, so the message's own data travels in the
// second. Returns -1 when there is no owner interface.
int CZqCoreDataItem::SendMessageToOwner(unsigned message, ZQ_LPARAM p2)
{
    if (!ownerInterface())
        return -1;
    return m_table->send(ownerInterface(), message, param(ownerObject()), p2);
}

// The caller must make sure that an owner with a callback exists; only shutdown is tested here.
void CZqCoreDataItem::callOwnerBack(unsigned start)
{
    if (!m_table->isStopping())
        m_owner->callback()(m_owner->object(), start);
}

// Visits the dependents present at the start, so links added or removed by a visit do not change
// the round. Callers hold a walk guard, without which a removed item could be freed before its
// turn.
template <typename Visit> void CZqCoreDataItem::forEachDependent(Visit visit)
{
    // Items removed meanwhile stay allocated until the outermost walk ends.
    const int count = m_dependents.getCountList();
    if (count <= 0)
        return;
    // Up to 8 dependents are copied to the stack, which spares an allocation on every update;
    // longer lists use the vector.
    CZqCoreDataItem* few[8];
    std::vector<CZqCoreDataItem*> many;
    CZqCoreDataItem** items = few;
    if (count > 8) {
        many.resize(size_t(count));
        items = many.data();
    }
    int taken = 0;
    for (BaseList* node = m_dependents.head(); node && taken < count; node = node->next)
        items[taken++] = static_cast<CZqCoreDataItem*>(node->element);
    for (int i = 0; i < taken; ++i)
        visit(items[i]);
}

void CZqCoreDataItem::lineStudiesCalculate(unsigned start)
{
    if (m_lineStudies.count() > 0)
        m_lineStudies.calculat(start);
}

void CZqCoreDataItem::addLs(const coreLsAdd* record)
{
    // The array must be one of this item's outputs; numbers start at 1, so -1 for an unknown array
    // is rejected.
    if (!record || !record->array || getNumberPointArray(record->array) < 1)
        return;
    m_lineStudies.add(record->array, CORE_OBJECT_SYSTEM { record->drawingInterface, record->object });
}

void CZqCoreDataItem::getCountLs(coreLsCountForDpa* record) const
{
    // Set first, so an item without outputs reports zero.
    record->count = 0;
    const zqDataPointArray* array = record->array ? record->array : outputArray(0);
    if (array)
        record->count = m_lineStudies.countFor(array);
}

void CZqCoreDataItem::getDataLs(coreLsListForDpa* record) const
{
    // Without an array the first output is meant, as for the count.
    const zqDataPointArray* array = record->array ? record->array : outputArray(0);
    if (!array || !record->objects)
        return;
    // On input the count is the room in the objects array, on success the number written. It stays
    // unchanged when the listing fails.
    int32_t written = 0;
    if (m_lineStudies.listFor(array, record->objects, record->count, &written))
        record->count = written;
}

// Works depth first: a dependent's owner runs before its line studies and before anything below
// it, because those read what the owner has just calculated. An item reached by two paths is
// calculated once for each.
void CZqCoreDataItem::calcData(unsigned start, bool lineStudies)
{
    if (m_dependents.getCountList() == 0)
        return;
    CZqWalkGuard walk(m_table);
    forEachDependent([&](CZqCoreDataItem* dependent) {
        dependent->callOwner(start);
        if (lineStudies && !m_table->isLoading())
            dependent->lineStudiesCalculate(start);
        dependent->calcData(start, lineStudies);
    });
}

// Calculates this item and everything below it. CalculatChild leaves out this item's own owner,
// for data the owner has already brought up to date.
void CZqCoreDataItem::Calculat(unsigned start)
{
    callOwner(start);
    if (!m_table->isLoading())
        lineStudiesCalculate(start);
    calcData(start, true);
}

void CZqCoreDataItem::CalculatChild(unsigned start)
{
    if (!m_table->isLoading())
        lineStudiesCalculate(start);
    calcData(start, true);
}

// Runs the update from a plan recorded for the current graph, which avoids walking the lists again
// while nothing has changed. The counter is read under the guard and stored with the plan; a later
// mismatch causes a new recording.
void CZqCoreDataItem::reShowRecorded(const coreTypeUpdateDpa& update)
{
    CZqWalkGuard walk(m_table);
    const uint64_t changes = m_table->graphChanges();
    if (!m_plan)
        m_plan = std::make_unique<CZqUpdatePlan>();
    if (!m_plan->current(changes)) {
        // A plan that runs further up this call stack is not recorded over.
        if (m_plan->running()) {
            reShowLive(update);
            return;
        }
        m_plan->record(this, changes);
    }
    m_plan->run(m_table, update);
}

void CZqCoreDataItem::reShowLive(const coreTypeUpdateDpa& update)
{
    CZqWalkGuard walk(m_table);
    // This item's own subscribers are told before its dependents are calculated and shown.
    deliverUpdate(m_subscribers.head(), update);
    reShowDependents(update);
}

// Starts at the given node and goes to the end of the list. It needs an enclosing walk guard: a
// subscriber that unsubscribes in the call is then only marked, and node->next stays valid.
void CZqCoreDataItem::deliverUpdate(BaseList* from, const coreTypeUpdateDpa& update)
{
    for (BaseList* node = from; node; node = node->next) {
        CSubscribeData* subscriber = CSubscribeListData::record(node);
        if (subscriber->pendingDelete() || !subscriber->interfaceHandle())
            continue;
        coreCoreUpdateDpaData& record = subscriber->updateRecord(this, m_name, m_nameVersion);
        // The update part is copied for every delivery; the fields that identify item and
        // subscriber are refilled only after a rename.
        record.update = update;
        m_table->send(subscriber->interfaceHandle(), CORE_UPDATE_DPA, param(&record), 0);
    }
}

void CZqCoreDataItem::reShowDependents(const coreTypeUpdateDpa& update)
{
    const unsigned start = static_cast<unsigned>(update.kind);
    forEachDependent([&](CZqCoreDataItem* dependent) {
        dependent->callOwner(start);
        if (!m_table->isLoading())
            dependent->lineStudiesCalculate(start);
        // Everything below the dependent is calculated before its subscribers are told, so a
        // subscriber that reads further down finds recalculated data.
        dependent->calcData(start, true);
        dependent->reShowLive(update);
    });
}

void CZqCoreDataItem::deliver(unsigned message, ZQ_LPARAM p2)
{
    CZqWalkGuard walk(m_table);
    for (BaseList* node = m_subscribers.head(); node; node = node->next) {
        CSubscribeData* subscriber = CSubscribeListData::record(node);
        if (!subscriber->pendingDelete() && subscriber->interfaceHandle())
            m_table->send(subscriber->interfaceHandle(), message, param(subscriber->object()), p2);
    }
}

// Tells the subscribers of this item, then those of its dependents, level by level along each
// branch. Each receives the address of the item it subscribed to.
void CZqCoreDataItem::startStopDataIndikator(unsigned message)
{
    CZqWalkGuard walk(m_table);
    deliver(message, param(this));
    for (CZqCoreDataItem* dependent : dependentItems())
        dependent->startStopDataIndikator(message);
}

void CZqCoreDataItem::SendCommandChangeState(coreStateConnect* record)
{
    CZqWalkGuard walk(m_table);
    if (record)
        record->item = this;
    deliver(CORE_DPA_CHANGE_CONNECT, param(record));
    for (CZqCoreDataItem* dependent : dependentItems())
        dependent->SendCommandChangeState(record);
}

void CZqCoreDataItem::ReShowLs(ZQ_LPARAM record)
{
    if (record)
        deliver(CORE_UPDATE_LS, record);
}

// Asks the owner for its outputs anew, then has the subscribers rebuild. The outputs must be
// renewed first, since subscribers may fetch the arrays while handling the message.
void CZqCoreDataItem::rebildOwnerDpa(coreRebuildDpa* record)
{
    m_outputs.freeData();
    InicNewData(m_name, m_kind);
    CZqWalkGuard walk(m_table);
    m_subscribers.setSending(true);
    // Stays 1 until a subscriber has really been called; skipped records do not use it up.
    if (record)
        record->firstSubscriber = 1;
    for (BaseList* node = m_subscribers.head(); node; node = node->next) {
        CSubscribeData* subscriber = CSubscribeListData::record(node);
        if (subscriber->pendingDelete() || !subscriber->interfaceHandle())
            continue;
        m_table->send(
            subscriber->interfaceHandle(), CORE_REBUILD_DPA, param(subscriber->object()), param(record));
        if (record)
            record->firstSubscriber = 0;
    }
    m_subscribers.setSending(false);
    // Subscribers may have been marked during the loop, so the table is told to look at this item
    // when it drops pending removals.
    m_table->notePendingRemoval(this);
}

// Delivers a message whose receivers are expected to unsubscribe: while the sending count is above
// zero, removals from this list are only marked.
void CZqCoreDataItem::SendCommandSafe(unsigned message, ZQ_LPARAM p2)
{
    CZqWalkGuard walk(m_table);
    m_subscribers.setSending(true);
    deliver(message, p2);
    m_subscribers.setSending(false);
    m_table->notePendingRemoval(this);
}

// The placeholder has no interface, so no message goes to it, but it counts as an active
// subscriber and keeps the item in use while the real ones leave. Removing it at the end runs the
// check for an unused item once. In a nested call it is present already, and the outer call
// removes it.
void CZqCoreDataItem::ClearSubscribe(const CORE_OBJECT_SYSTEM& system)
{
    const CORE_OBJECT_SYSTEM placeholder { nullptr, nullptr };
    const bool added = m_subscribers.addInListWindow(&placeholder);
    SendCommandSafe(CORE_STRONG_DEL_OBJECT, param(&system));
    if (added)
        delFromListWindow(placeholder, true);
}

void CZqCoreDataItem::delFromListWindow(const CORE_OBJECT_SYSTEM& system, bool rebuild)
{
    // Found before checkEmptyDataItem, which may release the inputs and so cut the path to the
    // root.
    CZqCoreDataItem* root = rootItem();
    const bool defer = m_table->walking() || m_subscribers.sending();
    if (m_subscribers.removeSystem(system, defer) && defer)
        m_table->notePendingRemoval(this);
    if (!rebuild)
        return;
    // Marked subscribers no longer count as active, so the check works even when the removal was
    // deferred.
    checkEmptyDataItem();
    root->rebuildLimitTime(CORE_CHANGE_LIMIT_DATE_FOR_RT);
}

// Passes a new period down the graph. View items take it as given, independent items take the
// smallest period of their inputs again. An item's own outputs change before its dependents are
// visited, because these read them as inputs.
void CZqCoreDataItem::changeTimeFrame(const namePeriod& period)
{
    if (m_kind == ZQ_ITEM_VIEW) {
        for (BaseList* node = m_outputs.head(); node; node = node->next) {
            if (zqDataPointArray* array = entry(node)->array())
                array->name.period = period;
        }
    } else if (m_kind == ZQ_ITEM_INDEPENDENT) {
        namePeriod smallest = m_name.period;
        bool first = true;
        for (BaseList* node = m_inputs.head(); node; node = node->next) {
            CZqInData* in = entry(node);
            if (!in->array() || entryItem(node)->kind() == ZQ_ITEM_SYMBOL)
                continue;
            const namePeriod candidate = in->array()->name.period;
            if (first || isSmallerNamePeriod(candidate, smallest))
                smallest = candidate;
            first = false;
        }
        for (BaseList* node = m_outputs.head(); node; node = node->next) {
            if (zqDataPointArray* array = entry(node)->array())
                array->name.period = smallest;
        }
    }
    for (CZqCoreDataItem* dependent : dependentItems())
        dependent->changeTimeFrame(period);
}

// Climbs the first inputs to a symbol or view; a view reports the period of its symbol. When
// neither is met, the caller's value is left as it was.
void CZqCoreDataItem::realPeriod(namePeriod* out)
{
    if (!out)
        return;
    if (m_kind == ZQ_ITEM_SYMBOL) {
        *out = m_name.period;
    } else if (m_kind == ZQ_ITEM_VIEW) {
        if (CZqCoreDataItem* symbol = firstInputItem())
            *out = symbol->name().period;
        else
            *out = m_name.period;
    } else if (CZqCoreDataItem* up = firstInputItem()) {
        up->realPeriod(out);
    }
}

// Merges limit a into c, normally widening it: ranges 100 to 200 and 50 to 150 give 50 to 200.
// State ZQ_LIMIT_NONE, once set, is not left again, and flag 1 survives each merge.
void CZqCoreDataItem::combineTimeLimit(coreLimitTimeForData& c, const coreLimitTimeForData& a)
{
    const bool notSet = c.state == ZQ_LIMIT_NOT_SET;
    const int64_t aStart = a.start;
    const int64_t aStop = a.stop;
    const int64_t cStart = c.start;
    const int64_t cStop = c.stop;
    switch (a.state) {
    case ZQ_LIMIT_RANGE:
        if (notSet) {
            c.state = ZQ_LIMIT_RANGE;
        } else {
            c.stop = cStop > aStop ? cStop : aStop;
            c.start = cStart < aStart ? cStart : aStart;
        }
        break;
    case ZQ_LIMIT_FIRST_DATE:
        if (notSet) {
            // The assignment replaces the whole record, so a flag already set is carried over by
            // hand.
            const bool sticky = c.flag == 1;
            c = a;
            if (sticky)
                c.flag = 1;
        } else if (c.state == ZQ_LIMIT_RANGE || c.state == ZQ_LIMIT_FIRST_DATE) {
            // A range loses its upper bound in meaning but keeps the smaller start: starts 100 and
            // 80 give 80.
            c.state = ZQ_LIMIT_FIRST_DATE;
            c.start = cStart < aStart ? cStart : aStart;
        }
        break;
    case ZQ_LIMIT_NONE:
        c.state = ZQ_LIMIT_NONE;
        break;
    case ZQ_LIMIT_HISTORY_ONLY:
        if (notSet) {
            c.state = ZQ_LIMIT_HISTORY_ONLY;
            c.flag = 1;
            c.stop = cStop > aStop ? cStop : aStop;
            if (aStart < cStart || cStart == 0)
                c.start = aStart;
        } else {
            c.stop = cStop > aStop ? cStop : aStop;
            c.start = cStart < aStart ? cStart : aStart;
        }
        break;
    default:
        break;
    }
    if (a.flag == 1)
        c.flag = 1;
}

void CZqCoreDataItem::rebuildLimitTime(unsigned message)
{
    coreLimitTimeForData combined;
    std::memset(&combined, 0, sizeof(combined));
    bool asked = false;
    for (CZqCoreDataItem* dependent : dependentItems()) {
        coreLimitTimeForData answer;
        std::memset(&answer, 0, sizeof(answer));
        dependent->SendMessageToOwner(CORE_GET_LIMIT_DATE, param(&answer));
        // The first answer is taken whole, so the zeroed start and stop do not enter the
        // comparison. Without dependents no message is sent.
        if (!asked)
            combined = answer;
        else
            combineTimeLimit(combined, answer);
        asked = true;
    }
    if (asked)
        SendMessageToOwner(message, param(&combined));
}

// Climbs all inputs until it meets items without any, and only those have their limit rebuilt.
// Each call handles two levels, so an input that has inputs itself is passed over in favour of
// those.
void CZqCoreDataItem::changeLimitData()
{
    if (!hasInputs()) {
        rebuildLimitTime(CORE_CHANGE_LIMIT_DATA);
        return;
    }
    for (BaseList* node = m_inputs.head(); node; node = node->next) {
        CZqCoreDataItem* input = entryItem(node);
        if (!input->hasInputs()) {
            input->rebuildLimitTime(CORE_CHANGE_LIMIT_DATA);
            continue;
        }
        for (BaseList* up = input->inputs().head(); up; up = up->next)
            entryItem(up)->changeLimitData();
    }
}

void CZqCoreDataItem::tellRenamed(const coreNameInstrument& name)
{
    for (CZqCoreDataItem* dependent : dependentItems()) {
        // A fresh copy for each owner, so a module that writes into its record does not change
        // what the next one receives.
        coreNameInstrument copy = name;
        dependent->SendMessageToOwner(CORE_RENAME_DPA, param(&copy));
        dependent->tellRenamed(name);
    }
}

int CZqCoreDataItem::getNumberPointArray(const zqDataPointArray* array) const
{
    int number = 1;
    for (BaseList* node = m_outputs.head(); node; node = node->next, ++number) {
        if (entry(node)->array() == array)
            return number;
    }
    return -1;
}

// Gives the number, within the first input's outputs, of the line this item is built on; -1
// without inputs or when the array is no longer there.
int CZqCoreDataItem::getNumberLineForOwner() const
{
    CZqInData* first = m_inputs.getInData(0);
    if (!first)
        return -1;
    return static_cast<CZqCoreDataItem*>(first->item())->getNumberPointArray(first->array());
}

void CZqCoreDataItem::getOutData(coreListCreateData* list) const
{
    if (!list || !list->arrays)
        return;
    // The count comes in as the room in the array and goes out as the number of entries filled.
    const int32_t capacity = list->count;
    int32_t filled = 0;
    for (BaseList* node = m_outputs.head(); node && filled < capacity; node = node->next)
        list->arrays[filled++] = entry(node)->array();
    list->count = filled;
}

// The count comes in as a line number. With 3 outputs, number 3 returns the array at index 2 and
// count 3; number 4 returns a null array and count 0.
void CZqCoreDataItem::getOutDpaByNumber(coreListCreateData* list) const
{
    if (!list || !list->arrays)
        return;
    const int32_t number = list->count;
    zqDataPointArray* array = number > 0 ? outputArray(number - 1) : nullptr;
    const bool found = number > 0 && number <= m_outputs.getCountList();
    list->arrays[0] = array;
    list->count = found ? number : 0;
}

void CZqCoreDataItem::getDescDpa(coreFullNameDpa* record) const
{
    record->ownerInterface = ownerInterface();
    record->ownerObject = ownerObject();
    // Cleared first, because the result of the lookup is not tested.
    std::memset(&record->triple, 0, sizeof(record->triple));
    m_table->interfaceTriple(ownerInterface(), &record->triple);
    record->name = m_name;
    record->systemNumber = m_number;
    record->notView = m_kind != ZQ_ITEM_VIEW ? 1 : 0;
}

// Writes the item first and then its inputs, depth first. An item without inputs adds nothing, so
// a symbol shows only through the view on it.
void CZqCoreDataItem::appendPathPart(coreFullNamePathDpa* record, int capacity, bool realPath)
{
    if (!hasInputs())
        return;
    std::u16string part;
    if (m_kind == ZQ_ITEM_INDEPENDENT) {
        part = utf16(m_name.name, 255) + u",";
    } else {
        // The real path takes name and period from the first output, whose period can differ from
        // the item's after changeTimeFrame.
        const zqDataPointArray* first = realPath ? outputArray(0) : nullptr;
        const coreNameInstrument& key = first ? first->name : m_name;
        part = utf16(key.name, 255) + u" " + latin(m_name.type, sizeof(m_name.type)) + u" ";
        part += char16_t(static_cast<unsigned char>(key.period.kind));
        part += u" ";
        // Only kind 'I' is followed by its length: a length of 15 ends the part with "I 15", other
        // kinds end with the letter and a space.
        if (key.period.kind == 'I') {
            for (char c : std::to_string(key.period.lenPeriod))
                part += char16_t(c);
        }
    }
    appendText(record->text, capacity, part);
    for (BaseList* node = m_inputs.head(); node; node = node->next)
        entryItem(node)->appendPathPart(record, capacity, realPath);
}

// The text is added after what the record already holds, so the caller must pass a terminated
// string. A capacity of zero, below zero or above ZQ_FULL_NAME_CAPACITY is replaced by that
// constant.
void CZqCoreDataItem::getFullPathName(coreFullNamePathDpa* record, bool realPath)
{
    const int32_t asked = record->capacity;
    const int capacity = asked > 0 && asked <= ZQ_FULL_NAME_CAPACITY ? asked : ZQ_FULL_NAME_CAPACITY;
    appendPathPart(record, capacity, realPath);
}

void CZqCoreDataItem::collectPathHandles(void** handles, int capacity, int& count)
{
    // A view or symbol is listed by the item above it, but its own inputs are not followed.
    if (m_kind != ZQ_ITEM_INDEPENDENT)
        return;
    for (BaseList* node = m_inputs.head(); node && count < capacity; node = node->next) {
        CZqCoreDataItem* input = entryItem(node);
        handles[count++] = input;
        input->collectPathHandles(handles, capacity, count);
    }
}

void CZqCoreDataItem::getFullPathHandle(coreFullPathHandleDpa* record)
{
    const int32_t capacity = record->count;
    if (!record->handles || capacity <= 0)
        return;
    int count = 0;
    // The count is shared by the whole recursion, so capacity limits the total over all branches.
    collectPathHandles(record->handles, capacity, count);
    record->count = count;
}
