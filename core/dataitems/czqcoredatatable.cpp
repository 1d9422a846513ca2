/*
 * Keeps the core's data items in a list and answers the messages that owners and windows send
 * about them. A request makes either an independent item or a view on a symbol item; createItem()
 * lets the owner build its object, and appendItem() then puts the item in the list and the live
 * set. A message names its item by handle, which is looked up in the live set before use. Removal
 * of unused items waits while a walk runs, because owners may call back into the table in the
 * middle of one; finishWalk() then does the queued work.
 */
#include "core/dataitems/czqcoredatatable.h"

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/transportmessages.h"
#include "core/dataitems/czqcoredataitem.h"
#include "core/dataitems/czqdatahost.h"
#include "core/dataitems/czqwalkguard.h"
#include "core/instruments/instrumentnames.h"
#include "core/lists/clistforhist.h"
#include "core/lists/czqindata.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {
// Message parameters are integers, so a record travels as its address. The type is lost on the
// way: the message number alone tells the receiver which T to give record().
template <class T> ZQ_WPARAM param(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The reverse of param(). Zero becomes a null pointer, which the rows test before they use the
// record.
template <class T> T* record(intptr_t p)
{
    return reinterpret_cast<T*>(p);
}

// Out-parameters of modules may sit at any address (inside packed records).
void writeInt(intptr_t p, int32_t value)
{
    // A caller that passes no address gets no answer, and that is not an error.
    if (p)
        std::memcpy(reinterpret_cast<void*>(p), &value, sizeof(value));
}

void writePointer(intptr_t p, void* value)
{
    if (p)
        std::memcpy(reinterpret_cast<void*>(p), &value, sizeof(value));
}

// Stands in as the core callback of each item createItem() makes, so the owner gets a callable
// address instead of null.
int coreCalculateNothing(void*, unsigned)
{
    return 0;
}

// The marker of the items requested during one desktop load.
char loadMarker;

// Compares up to the first terminator or up to size, so a field filled to its last character needs
// no terminator. "Ab" and "aB" are equal, "Ab" and "Abc" are not: the third step compares a
// terminator with 'c'.
bool sameTypeIgnoringCase(const char* a, const char* b, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        // tolower() is defined only for unsigned char values and EOF, so a negative char has to be
        // converted first.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
        if (!a[i])
            return true;
    }
    return true;
}

// Exact comparison, case included. It stops at the common terminator, so leftovers behind the end
// of a short symbol make no difference, as they would with memcmp().
bool sameSymbol(const char16_t* a, const char16_t* b, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        if (a[i] != b[i])
            return false;
        if (!a[i])
            return true;
    }
    return true;
}

// Same symbol, price type and period (the length only for intraday periods).
bool sameRenameTarget(const coreNameInstrument& a, const coreNameInstrument& b)
{
    if (!sameSymbol(a.name, b.name, sizeof(a.name) / sizeof(a.name[0])))
        return false;
    // Case counts here, unlike in sameTypeIgnoringCase(): a type that differs in case alone still
    // goes through a full rename.
    if (std::strncmp(a.type, b.type, sizeof(a.type)) != 0)
        return false;
    return isIdenticalPeriod(a.period, b.period);
}
} // namespace

CZqCoreDataTable::CZqCoreDataTable(CZqDataHost* host)
    : m_host(host)
    , m_stoppingFlag(host->StoppingFlag())
{
    // The rows capture this table's address, so the table must not be copied or moved after this
    // point. They read its state when a message comes, not while they are built.
    m_messages = BuildMessages();
}

CZqCoreDataTable::~CZqCoreDataTable()
{
    // The table goes with the core: its owners are told nothing any more.
    m_destroying = true;
    // The items hold a pointer back to the table, so they are freed in the body, while the table's
    // members still exist.
    m_items.freeData();
}

// A null handle gives false without a question to the host, and out is then left as the caller
// prepared it.
bool CZqCoreDataTable::interfaceTriple(void* handle, coreInterfaceTriple* out) const
{
    return handle && m_host->GetInterfaceTriple(handle, out);
}

void* CZqCoreDataTable::coreHandle() const
{
    return m_host->CoreHandle();
}

ZQ_SEND_MESSAGE CZqCoreDataTable::coreSend() const
{
    return m_host->CoreSend();
}

void CZqCoreDataTable::logError(const QString& text) const
{
    m_host->LogError(text);
}

CZqCoreDataItem* CZqCoreDataTable::itemAt(int index) const
{
    return static_cast<CZqCoreDataItem*>(m_items.getItemOne(index));
}

// The list gives the order of walks and the live set tells whether a handle may be used. Both must
// change together; runPass() takes an item out of both.
void CZqCoreDataTable::appendItem(CZqCoreDataItem* item)
{
    m_items.addOne(item);
    m_live.insert(item);
}

// Queues an item for finishWalk(). The same item may be reported many times during one walk, so it
// is entered once.
void CZqCoreDataTable::notePendingRemoval(CZqCoreDataItem* item)
{
    if (std::find(m_pendingItems.begin(), m_pendingItems.end(), item) == m_pendingItems.end())
        m_pendingItems.push_back(item);
    // Set wherever work is queued, here and in checkEmptyDataItem(), and cleared at the end of
    // finishWalk().
    m_walkWork = true;
}

// Does the removals put off during a walk. Purging an item or running a pass can queue further
// work, so the loop goes on until no item and no pass is waiting.
void CZqCoreDataTable::finishWalk()
{
    while (!m_pendingItems.empty() || m_passPending) {
        std::vector<CZqCoreDataItem*> pending;
        // The queue is swapped out because the calls below may add to m_pendingItems, which would
        // invalidate an iteration over it. New entries are taken in the next round.
        pending.swap(m_pendingItems);
        for (CZqCoreDataItem* item : pending) {
            // Work done for an earlier entry may have removed this item, so its pointer is checked
            // against the table before it is used.
            if (!isMyIndicator(item))
                continue;
            item->subscribers().purgePending();
            item->checkEmptyDataItem();
        }
        if (m_passPending) {
            // Cleared before the pass, so that a pass asked for while this one runs is kept for
            // another round.
            m_passPending = false;
            // Called directly: checkEmptyDataItem() would only set the flag again if a walk still
            // counted as running, and this loop would not end.
            runPass();
        }
    }
    m_walkWork = false;
}

// Asks for a pass over the whole table. During a walk it only leaves a note, since a pass deletes
// list nodes the walk may stand on; several requests in one walk become one pass.
void CZqCoreDataTable::checkEmptyDataItem()
{
    if (walking()) {
        m_passPending = true;
        m_walkWork = true;
        return;
    }
    runPass();
}

// Removes the items that are not in use. The guard makes the pass a walk itself, so a
// checkEmptyDataItem() from an owner told of a removal is put off instead of starting a second
// pass inside this one.
void CZqCoreDataTable::runPass()
{
    CZqWalkGuard walk(this);
    for (BaseList* node = m_items.head(); node;) {
        // Taken first, because the node may be gone by the end of the step.
        BaseList* next = node->next;
        auto* item = static_cast<CZqCoreDataItem*>(node->element);
        if (!item->isUsed()) {
            item->checkEmptyDataItem();
            // The item leaves the live set before the list, so messages that owners send during
            // the deletion no longer find it by its handle.
            m_live.erase(item);
            // The change count has to move with each removal: receiveUpdate() trusts its
            // remembered item, and ReShow() its recorded plan, only while the count stands still.
            noteGraphChange();
            // Owners told of the deletion may re-enter; the nodes around stay valid because
            // every removal they cause waits for this walk.
            m_items.delFromList(node);
        }
        node = next;
    }
}

// Picks the system number of a new item, or finds the item already made for the same saved number.
// When existing is set, the returned 0 is not a number to use.
int32_t CZqCoreDataTable::chooseNumber(int32_t saved, CZqCoreDataItem** existing)
{
    void* mark = isLoading() ? &loadMarker : nullptr;
    const bool restoring = isLoading() || m_host->IsUndoRestoring();
    // Without a saved number, or outside a restore, the item gets the next free number. During a
    // desktop load it gets -13 instead, which ChangeStateSystemLoad() replaces by a real number at
    // the next state change.
    if (saved <= 0 || !restoring)
        return isLoading() ? -13 : ++m_counter;
    // Several requests of one desktop may carry the same saved number and must share one item. The
    // mark limits the search to items of this load, and an undo restore, which has no mark, makes
    // a new item.
    if (mark) {
        for (BaseList* node = m_items.head(); node; node = node->next) {
            auto* item = static_cast<CZqCoreDataItem*>(node->element);
            if (item->loadMark() == mark && item->savedNumber() == saved) {
                *existing = item;
                return 0;
            }
        }
    }
    // The new number lies above both the counter and the saved number: counter 5 and saved 9 give
    // 10, counter 12 and saved 9 give 13. The saved number itself is not reused.
    m_counter = std::max(m_counter, saved) + 1;
    return m_counter;
}

// Makes the item a module asks for, or returns the one already made in this load. Null means there
// was no owner or the owner refused to create its object.
CZqCoreDataItem* CZqCoreDataTable::addItem(coreDemandsIndicator* request)
{
    void* owner = request->owner;
    if (!owner)
        return nullptr;
    const int32_t saved = request->savedNumber;
    CZqCoreDataItem* existing = nullptr;
    const int32_t number = chooseNumber(saved, &existing);
    if (existing)
        return existing;

    int32_t answer = 0;
    send(owner, CORE_GET_ITEM_KIND, param(&answer), 0);
    // The owner's answer selects the kind: 0 is an independent item, 1 and 2 a view on a symbol
    // item. An answer outside 0 to 2 counts as 0, as does no answer, since the variable starts at
    // 0.
    if (answer >= 3 || answer < 0)
        answer = 0;

    // Copies, because createItem() writes the owner's alias into the name it is given. Only that
    // alias is handed back to the request below.
    coreSzNode node = request->node;
    coreNameInstrument name = request->name;
    CZqCoreDataItem* item = nullptr;
    if (answer == 0) {
        item = createItem(owner, name, nullptr, nullptr, nullptr, ZQ_ITEM_INDEPENDENT, 0, number, &node,
            request->parameter2);
    } else {
        // The node and parameter2 go to the symbol item, if one has to be made, and the view gets
        // neither. The request's parameter goes to the view.
        CZqCoreDataItem* symbol = symbolFor(owner, name, request->limits, &node, request->parameter2);
        if (!symbol)
            return nullptr;
        // A view takes the outputs of its symbol as inputs, in the order of the output list. The
        // vector has to outlive createItem(), because the record only points into it.
        std::vector<zqDataPointArray*> arrays;
        for (BaseList* out = symbol->outputs().head(); out; out = out->next)
            arrays.push_back(static_cast<CZqInData*>(out->element)->array());
        coreListCreateData inputs { static_cast<int32_t>(arrays.size()), arrays.data() };
        item = createItem(owner, name, symbol, &inputs, request->limits, ZQ_ITEM_VIEW, request->parameter,
            number, nullptr, 0);
        if (!item)
            return nullptr;
        // The link down from the symbol; createItem() has already made the link up from the view.
        // Updates of the symbol need this one to reach the view.
        symbol->dependents().addItem(item);
        // Put off during a desktop load, where ChangeStateSystemLoad() does it once at the end for
        // each item without inputs, rather than once per view.
        if (!isLoading())
            symbol->rebuildLimitTime(CORE_CHANGE_LIMIT_DATA);
    }
    if (!item)
        return nullptr;
    std::memcpy(request->name.alias, name.alias, sizeof(name.alias));
    // From here on the item can be found by its handle, so the owner's initialization message
    // below may lead to calls that name it.
    appendItem(item);
    void* mark = isLoading() ? &loadMarker : nullptr;
    // The mark and the saved number let chooseNumber() find this item for later requests of the
    // same load. Outside a load both are cleared.
    item->setLoadMark(mark, mark ? saved : 0);
    item->SendMessageToOwner(CORE_INIC_INDICATOR_OBJECT, 0);
    return item;
}

// Returns the owner's symbol item of that name, made on demand, so that views of the same name
// share one. It is put in the list and initialized before the view that needs it exists.
CZqCoreDataItem* CZqCoreDataTable::symbolFor(void* owner, coreNameInstrument& name,
    coreLimitTimeForData* limits, const coreSzNode* node, int32_t parameter2)
{
    if (CZqCoreDataItem* symbol = findItem(owner, name, ZQ_ITEM_SYMBOL))
        return symbol;
    // A copy, so that the alias the owner gives the symbol does not land in the name the view is
    // created with.
    coreNameInstrument symbolName = name;
    // Symbol items get system number 0 and do not use up the counter; createItem() also reads this
    // 0 as the sign to leave the coordinate request alone.
    CZqCoreDataItem* symbol
        = createItem(owner, symbolName, nullptr, nullptr, limits, ZQ_ITEM_SYMBOL, 0, 0, node, parameter2);
    if (!symbol)
        return nullptr;
    appendItem(symbol);
    symbol->SendMessageToOwner(CORE_INIC_INDICATOR_OBJECT, 0);
    return symbol;
}

// Makes an item and has the owner build the object behind it. The item is returned without being
// in the list or the live set: the caller must add it with appendItem(), and until then messages
// that name its handle do not find it.
CZqCoreDataItem* CZqCoreDataTable::createItem(void* owner, coreNameInstrument& name, CZqCoreDataItem* input,
    coreListCreateData* inputArrays, coreLimitTimeForData* limits, int kind, int32_t parameter,
    int32_t number, const coreSzNode* node, int32_t parameter2)
{
    coreCreateIndicator create;
    // The zeroes matter: an owner that does nothing leaves ownerObject null, and that is how a
    // refusal is seen below.
    std::memset(&create, 0, sizeof(create));
    create.name = name;
    create.kind = kind;
    create.inputs = inputArrays;
    create.coreCallback = coreCalculateNothing;
    create.parameter = parameter;
    create.parameter2 = parameter2;
    if (node)
        create.node = *node;

    auto* item = new CZqCoreDataItem(this, number);
    // The owner gets the item's handle before its object exists, so that it can store the handle
    // in the object it makes.
    create.item = item;
    create.limits = limits;
    send(owner, CORE_CREATE_INDICATOR_OBJECT, param(&create), 0);
    void* ownerObject = create.ownerObject;
    // No owner object means no item. It was not added to the table yet, so deleting it is enough.
    if (!ownerObject) {
        delete item;
        return nullptr;
    }

    // Narrowed to 32 bits and widened again with its sign, so a request of 0xFFFFFFFF becomes -1.
    int64_t coordinate = static_cast<int32_t>(create.coordinateRequest);
    // A request of 1 is kept only for items numbered 0, the symbol items. For others it turns into
    // -1, the value a new item starts with.
    if (number != 0 && coordinate == 1)
        coordinate = -1;
    item->setCoordinates(coordinate, coordinate);
    item->setOwner(
        std::make_unique<CSubscribeData>(CORE_OBJECT_SYSTEM { owner, ownerObject }, create.callback));
    // Must come before InicNewData(), so that the item's own name carries the alias as well.
    std::memcpy(name.alias, create.name.alias, sizeof(name.alias));

    if (input && inputArrays) {
        const int32_t count = inputArrays->count;
        // One input entry per array, all from the same item. If the list has a count but no
        // arrays, the entries are made with null.
        for (int32_t i = 0; i < count; ++i)
            item->addInListIn(input, inputArrays->arrays ? inputArrays->arrays[i] : nullptr);
    }
    item->InicNewData(name, kind);
    // The period is read from the owner's record, not from name, so a period the owner changed
    // while creating its object takes effect.
    item->changeTimeFrame(create.name.period);
    return item;
}

// Registers an object its owner has already made: the record brings the object and its callback,
// so neither a creation nor an initialization message is sent. The item is independent, has no
// inputs and takes no number from the counter, but -1. Null comes back if the owner or the object
// is missing.
CZqCoreDataItem* CZqCoreDataTable::addShortDependetItem(coreDemandsFromOwner* request)
{
    void* owner = request->owner;
    void* ownerObject = request->create.ownerObject;
    if (!owner || !ownerObject)
        return nullptr;
    auto* item = new CZqCoreDataItem(this, -1);
    const int64_t coordinate = static_cast<int32_t>(request->create.coordinateRequest);
    item->setCoordinates(coordinate, coordinate);
    item->setOwner(std::make_unique<CSubscribeData>(
        CORE_OBJECT_SYSTEM { owner, ownerObject }, request->create.callback));
    item->InicNewData(request->create.name, ZQ_ITEM_INDEPENDENT);
    item->changeTimeFrame(request->create.name.period);
    appendItem(item);
    return item;
}

// The first match in list order. Names are compared within one owner only, so two owners may each
// have an item of the same name.
CZqCoreDataItem* CZqCoreDataTable::findItem(void* owner, const coreNameInstrument& name, int kind) const
{
    for (BaseList* node = m_items.head(); node; node = node->next) {
        auto* item = static_cast<CZqCoreDataItem*>(node->element);
        if ((kind == ZQ_ITEM_ANY || item->kind() == kind) && item->ownerInterface() == owner
            && isSameName(&item->name(), &name))
            return item;
    }
    return nullptr;
}

// Meant for numbers given out by the counter. Symbol items share 0 and short dependent items share
// -1, so for these the result is merely the first one in the list.
CZqCoreDataItem* CZqCoreDataTable::findItemForNumber(int32_t number) const
{
    for (BaseList* node = m_items.head(); node; node = node->next) {
        auto* item = static_cast<CZqCoreDataItem*>(node->element);
        if (item->systemNumber() == number)
            return item;
    }
    return nullptr;
}

// Moves a view to another symbol, type or period while the item, its handle and its subscribers
// stay. The old symbol may be left without dependents, so the callers ask for a pass afterwards.
void CZqCoreDataTable::changeTimeFrame(CZqCoreDataItem* item, const coreNameInstrument& requested)
{
    // Other kinds have no symbol to change, and an equal target would only cost a full
    // recalculation.
    if (item->kind() != ZQ_ITEM_VIEW || sameRenameTarget(item->name(), requested))
        return;
    coreNameInstrument name = requested;
    // When the price type changes, the view keeps its present period and the requested one is not
    // used for the item's name. A difference in case is not a change of type.
    if (!sameTypeIgnoringCase(requested.type, item->name().type, sizeof(requested.type)))
        name.period = item->name().period;
    item->setName(name);
    // The old links must go before the new symbol is attached below, or the view would be fed by
    // both.
    item->detachFromInputs();

    void* owner = item->ownerInterface();
    CZqCoreDataItem* symbol = findItem(owner, name, ZQ_ITEM_SYMBOL);
    if (!symbol) {
        coreNameInstrument symbolName = name;
        symbol = createItem(owner, symbolName, nullptr, nullptr, nullptr, ZQ_ITEM_SYMBOL, 0, 0, nullptr, 0);
        if (!symbol)
            return;
        appendItem(symbol);
        symbol->SendMessageToOwner(CORE_INIC_INDICATOR_OBJECT, 0);
    }

    std::vector<zqDataPointArray*> arrays;
    for (BaseList* out = symbol->outputs().head(); out; out = out->next)
        arrays.push_back(static_cast<CZqInData*>(out->element)->array());
    coreListCreateData list { static_cast<int32_t>(arrays.size()), arrays.data() };
    coreCreateIndicator rename;
    std::memset(&rename, 0, sizeof(rename));
    rename.name = requested;
    rename.inputs = &list;
    // The owner rebuilds its object for the new inputs during this call. The record and the array
    // list are locals, valid no longer than this method.
    item->SendMessageToOwner(CORE_RENAME_DPA, param(&rename));

    // Both directions are linked before limits and data are worked out, since the calls that
    // follow go through the graph.
    symbol->dependents().addItem(item);
    item->addInListIn(symbol, symbol->outputArray(0));
    symbol->rebuildLimitTime(CORE_CHANGE_LIMIT_DATA);

    if (zqDataPointArray* first = item->outputArray(0)) {
        // The name is read from the first output after the owner has handled the rename, and
        // copied, so the calls below work with one and the same value.
        const coreNameInstrument key = first->name;
        item->changeTimeFrame(key.period);
        item->tellRenamed(key);
        item->deliver(CORE_RENAME_DPA, param(item));
    }
    // The order matters: the owner calculates first, then the line studies and the items below use
    // its results, and ReShow() comes last so that the subscribers see finished data.
    item->callOwner(1);
    if (!isLoading())
        item->lineStudiesCalculate(1);
    item->calcData(1, true);
    item->ReShow(coreTypeUpdateDpa { ZQ_UPDATE_ALL, 0, 0 });
}

// Follows the start and end of a desktop load. The step from 1 to 0 is the end and does the work
// put off meanwhile; any other change is just stored.
void CZqCoreDataTable::ChangeStateSystemLoad(const coreStateLoading* state)
{
    const int32_t newState = state->state;
    if (m_loading == 1 && newState == 0) {
        for (BaseList* node = m_items.head(); node; node = node->next) {
            auto* item = static_cast<CZqCoreDataItem*>(node->element);
            // The marks go first, so that a later load cannot take these items for its own when it
            // meets the same saved numbers.
            if (item->loadMark() == &loadMarker)
                item->setLoadMark(nullptr, 0);
        }
        // Has to be 0 before the limits are rebuilt, because code called from there may ask
        // isLoading().
        m_loading = 0;
        if (!state->noRebuild) {
            for (int i = 0; i < count(); ++i) {
                // Starts at the items without inputs, the roots of the graph. The index is used
                // because count() is read anew each time, should the list change during a call.
                if (!itemAt(i)->hasInputs())
                    itemAt(i)->rebuildLimitTime(CORE_CHANGE_LIMIT_DATA);
            }
        }
    } else {
        m_loading = newState;
    }
    for (BaseList* node = m_items.head(); node; node = node->next) {
        auto* item = static_cast<CZqCoreDataItem*>(node->element);
        // Items made during the load without a saved number still have -13 and get their numbers
        // here, in list order. This runs at each state change, not just at the end of a load.
        if (item->systemNumber() == -13)
            item->setSystemNumber(++m_counter);
    }
}

// Gives the series a new length, symbol by symbol. The guard puts off removals until the loop is
// over, so the indexes do not shift under it.
void CZqCoreDataTable::ChangeLenAllDpa(int32_t length)
{
    CZqWalkGuard walk(this);
    for (int i = 0; i < count(); ++i) {
        CZqCoreDataItem* symbol = itemAt(i);
        if (symbol->kind() != ZQ_ITEM_SYMBOL)
            continue;
        // dependentItems() returns a separate vector, so an owner that changes the dependents
        // while it handles the message does not disturb this loop.
        for (CZqCoreDataItem* dependent : symbol->dependentItems())
            dependent->SendMessageToOwner(CORE_CHANGE_COUNT_DPA, length);
        // Limits first, then data, then line studies, and the display last: each step uses what
        // the one before it has produced.
        symbol->rebuildLimitTime(CORE_CHANGE_LIMIT_DATA);
        symbol->callOwner(1);
        symbol->calcData(1, false);
        if (!isLoading()) {
            // A new list for each symbol, so an item that hangs below two symbols is calculated
            // again after the second one has changed.
            std::vector<CZqCoreDataItem*> done;
            recalculateLineStudiesBelow(symbol, done);
        }
        symbol->ReShow(coreTypeUpdateDpa { ZQ_UPDATE_ALL, 0, 0 });
    }
}

// Goes down the graph depth first and leaves out the item it starts from. The list done is shared
// by the whole recursion: an item reached by two paths is calculated once, and a loop in the graph
// cannot make it run forever.
void CZqCoreDataTable::recalculateLineStudiesBelow(CZqCoreDataItem* item, std::vector<CZqCoreDataItem*>& done)
{
    for (CZqCoreDataItem* dependent : item->dependentItems()) {
        if (std::find(done.begin(), done.end(), dependent) != done.end())
            continue;
        done.push_back(dependent);
        dependent->lineStudiesCalculate(3);
        recalculateLineStudiesBelow(dependent, done);
    }
}

// Each owner clears its data and the item is shown anew at once. Removals these calls cause wait
// for the guard, so no item is skipped by the index.
void CZqCoreDataTable::ClearData()
{
    CZqWalkGuard walk(this);
    for (int i = 0; i < count(); ++i) {
        CZqCoreDataItem* item = itemAt(i);
        item->SendMessageToOwner(CORE_CLEAR_DATA, 0);
        item->ReShow(coreTypeUpdateDpa { ZQ_UPDATE_ALL, 0, 0 });
    }
}

// Finds the symbols behind the windows: for each component, the items it subscribes to, followed
// up to their root items. A missing or empty component list returns 0 as well but leaves total
// untouched, by which the caller can tell it from an empty result.
int CZqCoreDataTable::getDataForComponents(
    const coreListObjectSystem* components, int32_t* total, coreListNames* names)
{
    const int32_t componentCount = components ? components->count : 0;
    if (!components || !components->list || componentCount <= 0)
        return 0;
    CListForHist symbols;
    for (int32_t c = 0; c < componentCount; ++c) {
        const CORE_OBJECT_SYSTEM system = components->list[c];
        for (int i = 0; i < count(); ++i) {
            CZqCoreDataItem* item = itemAt(i);
            if (item->subscribers().contains(system))
                symbols.addSymbol(item->rootItem());
        }
    }
    if (total)
        *total = symbols.getCountList();
    if (names)
        symbols.fillListData(*names);
    return 0;
}

// Collects the root items as getDataForComponents() does, then asks for their history in a single
// step at the end, once the whole list is known.
void CZqCoreDataTable::getHistForListData(
    const coreListObjectSystem* components, const coreDataRequest* request)
{
    const int32_t componentCount = components ? components->count : 0;
    if (!components || !components->list || componentCount <= 0 || !request)
        return;
    CListForHist symbols(request);
    for (int32_t c = 0; c < componentCount; ++c) {
        const CORE_OBJECT_SYSTEM system = components->list[c];
        for (int i = 0; i < count(); ++i) {
            CZqCoreDataItem* item = itemAt(i);
            if (!item->subscribers().contains(system))
                continue;
            coreLimitTimeForData limits;
            // An owner that does not answer the question leaves the zeroes, so the state tested
            // below is defined either way.
            std::memset(&limits, 0, sizeof(limits));
            item->mainViewItem()->SendMessageToOwner(CORE_GET_LIMIT_DATE, param(&limits));
            // Only items whose main view has a time limit set take part; the others are left out
            // of the request.
            if (limits.state != ZQ_LIMIT_NOT_SET)
                symbols.addSymbol(item->rootItem());
        }
    }
    symbols.sendHistCommand();
}

int CZqCoreDataTable::ReceiveOther(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled)
{
    return m_messages.Answer(message, p1, p2, handled);
}

int CZqCoreDataTable::receiveUpdate(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // Updates come in runs for one item: the item found last is taken without a look at the
    // live set while no item has gone since.
    if (reinterpret_cast<const void*>(p1) == m_lastLive && m_lastLiveAt == m_graphChanges && p2) {
        // No null test is needed for the item itself: the match with the last live item has
        // already established it.
        static_cast<CZqCoreDataItem*>(const_cast<void*>(m_lastLive))->ReShow(*record<coreTypeUpdateDpa>(p2));
        return 0;
    }
    // The slower way, for a change of item, after a removal, or for a message without a record.
    return receiveUpdateFound(p1, p2);
}

int CZqCoreDataTable::receiveUpdateFound(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    // The handle comes from outside and may belong to an item already removed. Such an update is
    // dropped, and the answer is still 0.
    CZqCoreDataItem* item = liveItem(reinterpret_cast<void*>(p1));
    if (item && p2)
        item->ReShow(*record<coreTypeUpdateDpa>(p2));
    return 0;
}

// The messages about the table as a whole.
std::vector<MessageTable::Row> CZqCoreDataTable::TableRows()
{
    using P1 = ZQ_WPARAM;
    using P2 = ZQ_LPARAM;
    return {
        // The owners' updates come most often.
        { CORE_UPDATE_DPA, [this](P1 p1, P2 p2) { return receiveUpdate(p1, p2); } },
        { CORE_CREATE_DPA_ITEM,
            [this](P1 p1, P2) {
                auto* request = record<coreDemandsIndicator>(p1);
                if (!request)
                    return 1;
                // The item goes back in the record. The answer 0 only says that there was a
                // record: a refused creation shows as a null item.
                request->item = addItem(request);
                return 0;
            } },
        { CORE_ADD_SHORT_DEPENDENT_ITEM,
            [this](P1 p1, P2) {
                auto* request = record<coreDemandsFromOwner>(p1);
                if (!request)
                    return 1;
                request->item = addShortDependetItem(request);
                return 0;
            } },
        { CORE_CHECK_EMPTY_DATA_ITEM,
            [this](P1, P2) {
                checkEmptyDataItem();
                return 0;
            } },
        { CORE_FIND_ITEM_FOR_NUMBER,
            [this](P1 p1, P2 p2) {
                if (p2)
                    writePointer(p2, findItemForNumber(static_cast<int32_t>(p1)));
                return 0;
            } },
        { CORE_GET_NUMBER_POINT_ARRAY,
            [this](P1 p1, P2 p2) {
                if (!p2)
                    return 0;
                auto* array = record<zqDataPointArray>(p1);
                // The array names its item, but that item may be gone, so it is looked up before
                // it is used. The answer is -1 for an unknown item.
                CZqCoreDataItem* item = array ? liveItem(array->item) : nullptr;
                writeInt(p2, item ? item->getNumberPointArray(array) : -1);
                return 0;
            } },
        { CORE_DEL_INDICATOR,
            [this](P1 p1, P2) {
                // The object of this pair is the item's handle. The pair goes on whole, because it
                // also identifies the subscription to clear.
                auto* system = record<CORE_OBJECT_SYSTEM>(p1);
                if (CZqCoreDataItem* item = system ? liveItem(system->m_object) : nullptr)
                    item->ClearSubscribe(*system);
                // Runs even if the item was not found, like the other rows that may leave items
                // without users.
                checkEmptyDataItem();
                return 0;
            } },
        { CORE_COPY_SYMBOL,
            [this](P1 p1, P2) {
                auto* copy = record<coreCopySymbol>(p1);
                CZqCoreDataItem* source = copy ? liveItem(copy->source) : nullptr;
                CZqCoreDataItem* target = copy ? liveItem(copy->target) : nullptr;
                // One message goes to one owner, so both items must belong to it. Otherwise
                // nothing is copied and the answer is 0.
                if (!source || !target || source->ownerInterface() != target->ownerInterface())
                    return 0;
                coreCopySymbol objects { target->ownerObject(), source->ownerObject() };
                return send(target->ownerInterface(), CORE_COPY_SYMBOL, param(&objects), 0);
            } },
        { CORE_CP_COPY_OBJECT, [this](P1 p1, P2) { return copyObject(CORE_CP_COPY_OBJECT, p1); } },
        { CORE_CP_PASTE_OBJECT, [this](P1 p1, P2) { return copyObject(CORE_CP_PASTE_OBJECT, p1); } },
        { CORE_CLEAR_DATA,
            [this](P1, P2) {
                ClearData();
                return 0;
            } },
        { CORE_CHANGE_COUNT_DPA,
            [this](P1, P2 p2) {
                ChangeLenAllDpa(static_cast<int32_t>(p2));
                return 0;
            } },
        { CORE_GET_HIST_FOR_COMPONENTS,
            [this](P1 p1, P2 p2) {
                getHistForListData(record<coreListObjectSystem>(p1), record<coreDataRequest>(p2));
                return 0;
            } },
        { CORE_GET_COUNT_NAMES_FOR_COMPONENTS,
            [this](P1 p1, P2 p2) {
                // Stays -1 if the component list is missing or empty, and then p2 is not written.
                // A valid list without symbols writes 0.
                int32_t total = -1;
                getDataForComponents(record<coreListObjectSystem>(p1), &total, nullptr);
                if (total >= 0)
                    writeInt(p2, total);
                return 0;
            } },
        { CORE_GET_NAMES_FOR_COMPONENTS,
            [this](P1 p1, P2 p2) {
                return getDataForComponents(
                    record<coreListObjectSystem>(p1), nullptr, record<coreListNames>(p2));
            } },
        { CORE_DEL_LS_FROM_MODULE,
            [this](P1 p1, P2) {
                auto* request = record<coreDelLsFromModule>(p1);
                if (!request)
                    return 1;
                if (CZqCoreDataItem* item = liveItem(request->item))
                    item->SendCommandSafe(CORE_STRONG_DEL_LS, p1);
                return 0;
            } },
    };
}

// The sender knows the item, the owner knows its own object, so the handle is exchanged on the
// way. This is done in a copy, and the sender's record keeps its item.
int CZqCoreDataTable::copyObject(unsigned message, ZQ_WPARAM p1)
{
    auto* request = record<coreCopyObject>(p1);
    CZqCoreDataItem* item = request ? liveItem(request->item) : nullptr;
    if (!item)
        return 1;
    coreCopyObject copy = *request;
    copy.item = item->ownerObject();
    return send(item->ownerInterface(), message, param(&copy), 0);
}

// A row about the item p1 names; `item` is null when the handle is not live.
MessageTable::Row CZqCoreDataTable::ItemRow(unsigned message, ItemHandler handler)
{
    // The message is captured and handed to the handler, so that one handler can serve several
    // rows and still tell them apart.
    return { message, [this, message, handler](ZQ_WPARAM p1, ZQ_LPARAM p2) {
                return handler(liveItem(reinterpret_cast<void*>(p1)), message, p2);
            } };
}

// The messages whose p1 is an item handle: the item's own state.
std::vector<MessageTable::Row> CZqCoreDataTable::ItemStateRows()
{
    using P2 = ZQ_LPARAM;
    using Item = CZqCoreDataItem*;
    const auto startStop = [](Item item, unsigned message, P2) {
        if (item)
            item->startStopDataIndikator(message);
        return 0;
    };
    return {
        ItemRow(CORE_STOP_COMMAND, startStop),
        ItemRow(CORE_START_COMMAND, startStop),
        ItemRow(CORE_ADD_WINDOW_COMPONENT,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->subscribers().addInListWindow(record<CORE_OBJECT_SYSTEM>(p2));
                return 0;
            }),
        ItemRow(CORE_DEL_WINDOW_COMPONENT,
            [this](Item item, unsigned, P2 p2) {
                if (item && p2)
                    item->delFromListWindow(*record<CORE_OBJECT_SYSTEM>(p2), true);
                // Outside the test on purpose: the pass is asked for even when the handle is no
                // longer live.
                checkEmptyDataItem();
                return 0;
            }),
        ItemRow(CORE_CALCULATE_DPA,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->Calculat(static_cast<unsigned>(p2));
                return 0;
            }),
        ItemRow(CORE_CALCULATE_CHILD,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->CalculatChild(static_cast<unsigned>(p2));
                return 0;
            }),
        ItemRow(CORE_DPA_CHANGE_CONNECT,
            [](Item item, unsigned, P2 p2) {
                if (!item)
                    return -1;
                item->SendCommandChangeState(record<coreStateConnect>(p2));
                return 0;
            }),
        ItemRow(CORE_UPDATE_LS,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->ReShowLs(p2);
                return 0;
            }),
        ItemRow(CORE_REBUILD_DPA,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->rebildOwnerDpa(record<coreRebuildDpa>(p2));
                return 0;
            }),
        ItemRow(CORE_ADD_OWNER_DPA,
            [](Item item, unsigned, P2 p2) {
                if (item && p2)
                    item->addOwnerDpa(record<coreAddOwnerDpa>(p2));
                return 0;
            }),
        ItemRow(CORE_CHANGE_TIMEFRAME,
            [](Item item, unsigned, P2 p2) {
                if (item && p2)
                    item->changeTimeFrame(*record<namePeriod>(p2));
                return 0;
            }),
        ItemRow(CORE_RENAME_DPA,
            [this](Item item, unsigned, P2 p2) {
                if (item && p2)
                    changeTimeFrame(item, *record<coreNameInstrument>(p2));
                checkEmptyDataItem();
                return 0;
            }),
        ItemRow(CORE_OWNER_CHANGE_TIMEFRAME,
            [this](Item item, unsigned message, P2 p2) {
                auto* change = record<coreOwnerChangeTimeFrame>(p2);
                if (!item || !change)
                    return 0;
                // The owner of the main view hears of the change first, whether or not a rename
                // follows.
                item->mainViewItem()->SendMessageToOwner(message, p2);
                // The owner may have caused the item's removal while it handled the message, so
                // the handle is checked again before the rename.
                if (change->rename && isMyIndicator(item)) {
                    changeTimeFrame(item, change->name);
                    checkEmptyDataItem();
                }
                return 0;
            }),
        ItemRow(CORE_CHANGE_LIMIT_DATA,
            [](Item item, unsigned, P2) {
                if (item)
                    item->changeLimitData();
                return 0;
            }),
        ItemRow(CORE_CHANGE_VIEW_TYPE,
            [](Item item, unsigned message, P2 p2) {
                // Only a view has a type of display to change; other kinds answer 1 and their
                // owners are not asked.
                if (!item || item->kind() != ZQ_ITEM_VIEW)
                    return 1;
                item->SendMessageToOwner(message, p2);
                item->ReShow(coreTypeUpdateDpa { ZQ_UPDATE_DISPLAY, 0, 0 });
                return 0;
            }),
    };
}

// The messages whose p1 is an item handle: what the item is, its outputs and its owner.
std::vector<MessageTable::Row> CZqCoreDataTable::ItemQueryRows()
{
    using P2 = ZQ_LPARAM;
    using Item = CZqCoreDataItem*;
    // Handed on to the item's owner.
    const auto toOwner = [](Item item, unsigned message, P2 p2) {
        if (item)
            item->SendMessageToOwner(message, p2);
        return 0;
    };
    // Differs from toOwner in its answer alone: 1 for an item that is not live, so the sender
    // knows that the record was not filled.
    const auto typeShow = [](Item item, unsigned message, P2 p2) {
        if (!item)
            return 1;
        item->SendMessageToOwner(message, p2);
        return 0;
    };
    const auto fullName = [](Item item, unsigned message, P2 p2) {
        if (!item || !p2)
            return -1;
        // Both path messages share this handler, and the flag tells which of them came: true for
        // the full path name.
        item->getFullPathName(record<coreFullNamePathDpa>(p2), message == CORE_GET_FULL_PATH_NAME);
        return 0;
    };
    return {
        ItemRow(CORE_GET_DPA_SYSTEM_NUMBER,
            [](Item item, unsigned, P2 p2) {
                writeInt(p2, item ? item->systemNumber() : -1);
                return 0;
            }),
        ItemRow(CORE_GET_OUT_DATA_ARRAY,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->getOutData(record<coreListCreateData>(p2));
                return 0;
            }),
        ItemRow(CORE_GET_COUNT_DATA_ARRAY,
            [](Item item, unsigned, P2 p2) {
                writeInt(p2, item ? item->outputs().getCountList() : 0);
                return 0;
            }),
        ItemRow(CORE_GET_NEED_COUNT_IN_DATA_POINT,
            [](Item item, unsigned, P2 p2) {
                writeInt(p2, item ? item->needCount() : 0);
                return 0;
            }),
        ItemRow(CORE_GET_OWNER_INTERFACE,
            [](Item item, unsigned, P2 p2) {
                if (!item)
                    return 1;
                writePointer(p2, item->ownerInterface());
                return 0;
            }),
        ItemRow(CORE_GET_COUNT_TYPE_SHOW, typeShow),
        ItemRow(CORE_GET_LIST_TYPE_SHOW, typeShow),
        ItemRow(CORE_GET_DPA_DESC,
            [](Item item, unsigned, P2 p2) {
                if (item && p2)
                    item->getDescDpa(record<coreFullNameDpa>(p2));
                return 0;
            }),
        ItemRow(CORE_UPDATE_DPA_HISTORY, toOwner),
        ItemRow(CORE_DPA_GET_HORIZONTAL_LINE, toOwner),
        ItemRow(CORE_NOTIFY_OWNER, toOwner),
        ItemRow(CORE_SHOW_DLG_PROPERTY_DATA, toOwner),
        ItemRow(CORE_SET_SHOW_CANDLE, toOwner),
        ItemRow(CORE_GET_IND_PARAMS_STRING, toOwner),
        ItemRow(CORE_GET_OUT_DATARRAY_BY_NUMBER,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->getOutDpaByNumber(record<coreListCreateData>(p2));
                return 0;
            }),
        ItemRow(CORE_GET_FULLNAME_DPA, fullName),
        ItemRow(CORE_GET_FULL_PATH_NAME, fullName),
        ItemRow(CORE_GET_FULL_PATH_HANDLE,
            [](Item item, unsigned, P2 p2) {
                if (item && p2)
                    item->getFullPathHandle(record<coreFullPathHandleDpa>(p2));
                return -1;
            }),
        ItemRow(CORE_GET_OWNER_INTERFACE_NAME,
            [this](Item item, unsigned, P2 p2) {
                auto* out = record<coreNameInterface>(p2);
                if (!item || !out)
                    return 1;
                coreInterfaceTriple triple;
                std::memset(&triple, 0, sizeof(triple));
                interfaceTriple(item->ownerInterface(), &triple);
                // Copies the whole triple, not just its type, so the fields of the record from
                // type on must have the same layout.
                std::memcpy(out->type, triple.type, sizeof(triple));
                // On the way in count is the room in handles, on the way out the number written.
                // It has to be read before it is overwritten with 1. Without room the answer is 1,
                // though the triple is already filled in.
                const int32_t capacity = out->count;
                if (capacity <= 0 || !out->handles)
                    return 1;
                out->handles[0] = item->ownerInterface();
                out->count = 1;
                return 0;
            }),
        // The owner (the link module) fills the record behind the name it starts with.
        ItemRow(CORE_GET_EXNAME_DPA,
            [this](Item item, unsigned, P2 p2) {
                if (!item || !p2 || !item->ownerInterface())
                    return 1;
                return send(item->ownerInterface(), ZQTR_GET_EX_NAME, p2, 0);
            }),
        ItemRow(CORE_GET_NAME_INSTRUMENT,
            [](Item item, unsigned, P2 p2) {
                if (!item || !p2)
                    return 1;
                *record<coreNameInstrument>(p2) = item->name();
                return 0;
            }),
        ItemRow(CORE_GET_MAIN_VIEW_OWNER,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    writePointer(p2, item->mainViewItem());
                return 0;
            }),
        ItemRow(CORE_GET_NUMBER_LINE_FOR_OWNER,
            [](Item item, unsigned, P2 p2) {
                writeInt(p2, item ? item->getNumberLineForOwner() : -1);
                return 0;
            }),
        ItemRow(CORE_GET_REAL_NAME_PERIOD,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->realPeriod(record<namePeriod>(p2));
                return 0;
            }),
        ItemRow(CORE_CHANGE_CHILD_DATE,
            [](Item item, unsigned message, P2 p2) {
                // The view may be missing even for a live item; the message is then dropped.
                if (CZqCoreDataItem* view = item ? item->viewItem() : nullptr)
                    view->SendMessageToOwner(message, p2);
                return 0;
            }),
    };
}

// The messages whose p1 is an item handle: its drawing tools and its saved state.
std::vector<MessageTable::Row> CZqCoreDataTable::ItemContentRows()
{
    using P2 = ZQ_LPARAM;
    using Item = CZqCoreDataItem*;
    // Serves both directions for one node. -1 means that the item or the node was missing and
    // nothing was saved or loaded.
    const auto saveLoad = [this](Item item, unsigned message, P2 p2) {
        if (!item || !p2)
            return -1;
        return message == CORE_SAVE_REQUEST ? m_persistence.SaveRequest(item, *record<coreSzNode>(p2))
                                            : m_persistence.LoadRequest(item, *record<coreSzNode>(p2));
    };
    return {
        ItemRow(CORE_ADD_LS,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->addLs(record<coreLsAdd>(p2));
                return 0;
            }),
        ItemRow(CORE_GET_COUNT_LS,
            [](Item item, unsigned, P2 p2) {
                if (item && p2)
                    item->getCountLs(record<coreLsCountForDpa>(p2));
                return 0;
            }),
        ItemRow(CORE_GET_DATA_LS,
            [](Item item, unsigned, P2 p2) {
                if (item && p2)
                    item->getDataLs(record<coreLsListForDpa>(p2));
                return 0;
            }),
        ItemRow(CORE_DEL_LS,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->lineStudies().remove(reinterpret_cast<void*>(p2));
                return 0;
            }),
        ItemRow(CORE_DEL_SAFE_LS,
            [](Item item, unsigned, P2 p2) {
                if (item)
                    item->lineStudies().detach(reinterpret_cast<void*>(p2));
                return 0;
            }),
        ItemRow(CORE_SAVE_REQUEST, saveLoad),
        ItemRow(CORE_LOAD_REQUEST, saveLoad),
        ItemRow(CORE_SAVE_REQUEST_DPA,
            [this](Item item, unsigned, P2 p2) {
                if (!item || !p2)
                    return -1;
                return m_persistence.SaveRequestDpa(item, *record<coreSzNode>(p2));
            }),
        ItemRow(CORE_LOAD_REQUEST_DPA,
            [this](Item item, unsigned, P2 p2) {
                if (!item || !p2)
                    return -1;
                return m_persistence.LoadRequestDpa(item, *record<coreszNodeDpa>(p2));
            }),
    };
}

// Joins the four groups of rows into the table ReceiveOther() answers from. It runs once, in the
// constructor; a new message needs just a row in the group that fits its p1.
MessageTable CZqCoreDataTable::BuildMessages()
{
    MessageTable table;
    for (const auto& rows : { TableRows(), ItemStateRows(), ItemQueryRows(), ItemContentRows() })
        table.Add(rows);
    return table;
}
