/*
 * Keeps the undo records and drives them by message: ReceiveMessage turns an id and two integer
 * parameters into a call on the list. A record joins the front once its memos are open, becomes
 * Ready when their bytes are stored, goes to its owner on an undo and is deleted when the owner
 * reports the end. Undo, top and the in-process test look at the front alone. Modules hold a
 * record's address as a handle, which find looks up in the list. Changes are announced through
 * notify, once CreateEventUndo has obtained the event.
 */
#include "core/undo/clistundoaction.h"

#include "api/coremessages.h"
#include "api/mainwindowmessages.h"
#include "api/undorecords.h"
#include "common/text/fixedcopy.h"
#include "core/host/ccore.h"
#include "core/registry/cinterfacemodule.h"
#include "core/undo/cundoitem.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <new>

namespace {
// The cast is unchecked: the message id alone decides the type, and a zero parameter becomes a
// null pointer that the caller tests.
template <class T> T* record(ZQ_WPARAM p)
{
    return reinterpret_cast<T*>(p);
}

bool samePair(const CORE_OBJECT_SYSTEM& a, const CORE_OBJECT_SYSTEM& b)
{
    return a.m_if == b.m_if && a.m_object == b.m_object;
}
} // namespace

CListUndoAction::CListUndoAction(CCore* core)
    : m_core(core)
    , m_memoLimit(size_t(std::numeric_limits<int32_t>::max()))
{
    std::memset(&m_event, 0, sizeof(m_event));
}

// The deque holds plain pointers but owns the records, so whatever removes one must also delete
// it.
CListUndoAction::~CListUndoAction()
{
    for (CUndoItem* item : m_items)
        delete item;
}

void CListUndoAction::CreateEventUndo(const char* name)
{
    coreGetEvents request;
    std::memset(&request, 0, sizeof(request));
    Common::CopyFixed(request.name, name);
    m_core->events().getEvent(request);
    m_eventHandle = request.event;
    std::memset(&m_event, 0, sizeof(m_event));
    Common::CopyFixed(m_event.text, name);
    m_event.code = ZQ_UNDO_EVENT_CODE;
}

// An older record still open beneath a newer one does not count here.
bool CListUndoAction::UnodIsInProcess() const
{
    if (m_items.empty() || !m_items.front())
        return false;
    const int state = m_items.front()->state();
    return state == CUndoXmlData::Recording || state == CUndoXmlData::Restoring;
}

void CListUndoAction::notify()
{
    if (m_eventHandle)
        m_core->EventEmit(m_eventHandle, &m_event);
}

// Compares addresses without following the handle, so one whose record was already deleted is
// never dereferenced.
std::deque<CUndoItem*>::iterator CListUndoAction::find(void* handle)
{
    return std::find(m_items.begin(), m_items.end(), static_cast<CUndoItem*>(handle));
}

// Asks the main window which component shows the owner's object. The answer fields start zeroed,
// so without a window, or while the core stops, the root is a null pair.
CORE_OBJECT_SYSTEM CListUndoAction::rootOf(const CORE_OBJECT_SYSTEM& owner) const
{
    zqwcGetOwnerForObj ask;
    std::memset(&ask, 0, sizeof(ask));
    ask.m_if = owner.m_if;
    ask.m_object = owner.m_object;
    CInterfaceModule* window = m_core->mainWindowInterface();
    if (window && !m_core->isStopping())
        m_core->SendToHandle(
            window, ZQ_WINDOW_COMPONENT_GET_OWNER_FOR_OBJ, reinterpret_cast<ZQ_WPARAM>(&ask), 0);
    return CORE_OBJECT_SYSTEM { ask.ownerInterface, ask.ownerObject };
}

void CListUndoAction::add(coreCreateUndo* request, int extra)
{
    // Cleared first, so that a failure while the memos are opened leaves the module with a null
    // record.
    request->record = nullptr;
    request->serializer = nullptr;
    request->count = 0;
    request->entries = nullptr;
    const CORE_OBJECT_SYSTEM owner { request->ownerInterface, request->ownerObject };
    auto item = std::make_unique<CUndoItem>(*request, rootOf(owner));
    // A negative number counts as none; with extra = 2 the request gets count 2 and an array of
    // two entries.
    item->startCreateUndo(extra > 0 ? extra : 0, m_core->log());
    request->serializer = item->mainMemo().serializer();
    request->count = item->extraCount();
    // The array stays the item's property. The module puts its object pairs there, and the item
    // reads them back when the record is closed.
    request->entries = item->entries();
    request->record = item.get();
    m_items.push_front(item.release());
}

// Returns 1 when the bytes could not be stored and the record was dropped. An unknown handle gives
// 0, the same as a successful close.
int CListUndoAction::stopCreateUndo(void* handle)
{
    auto it = find(handle);
    if (it == m_items.end())
        return 0;
    CUndoItem* item = *it;
    try {
        item->stopCreateUndo(m_core->log(), m_memoLimit);
    } catch (...) {
        // A record that cannot be closed would stay recording and block every later undo.
        m_items.erase(find(handle));
        delete item;
        return 1;
    }
    notify();
    return 0;
}

void CListUndoAction::startUndo()
{
    // A front record still being recorded or restored makes the request do nothing, so the same
    // record can't be started twice.
    if (m_items.empty() || !m_items.front() || m_items.front()->state() != CUndoXmlData::Ready)
        return;
    CUndoItem* item = m_items.front();
    // Lives on the stack, so the owner may use the pointer only during the send.
    coreUndoStart start;
    item->startUndo(start, m_core->log());
    void* owner = item->owner().m_if;
    // The owner may finish, and the record go, inside this send.
    if (owner && !m_core->isStopping())
        m_core->SendToHandle(owner, CORE_UNDO_START, reinterpret_cast<ZQ_WPARAM>(&start), 0);
}

void CListUndoAction::stopUndo(void* handle)
{
    auto it = find(handle);
    if (it == m_items.end())
        return;
    CUndoItem* item = *it;
    // Taken out of the list before it is closed and deleted, so the list never holds a dead
    // pointer and listeners find it already shortened.
    m_items.erase(it);
    item->stopUndo();
    delete item;
    notify();
}

void CListUndoAction::Update(const coreUndoRefresh* refresh)
{
    const CORE_OBJECT_SYSTEM from = refresh->oldObject;
    const CORE_OBJECT_SYSTEM to = refresh->newObject;
    for (CUndoItem* item : m_items) {
        // Records in the middle of recording or restoring keep their pairs.
        if (item && (item->state() == CUndoXmlData::New || item->state() == CUndoXmlData::Ready))
            item->Update(from, to);
    }
}

void CListUndoAction::EraseForRoot(const CORE_OBJECT_SYSTEM& root)
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (*it && samePair((*it)->root(), root)) {
            delete *it;
            // erase returns the following position; stepping on from the old iterator would be
            // invalid.
            it = m_items.erase(it);
        } else {
            ++it;
        }
    }
    notify();
}

void CListUndoAction::ReleaseList()
{
    std::deque<CUndoItem*> items;
    // The list is emptied before the first delete, so code reached from a destructor would see no
    // half-deleted records.
    items.swap(m_items);
    for (CUndoItem* item : items)
        delete item;
    notify();
}

void CListUndoAction::getTop(coreUndoData* out) const
{
    if (m_items.empty() || !m_items.front())
        return;
    m_items.front()->describe(*out);
}

// count is the array's capacity on entry and the number written on return. With five records and a
// capacity of 3, the newest three are described and count stays 3; with two records it becomes 2.
// A null array or a capacity below 1 leaves the request untouched.
void CListUndoAction::getList(coreUndoList* list) const
{
    const int32_t capacity = list->count;
    coreUndoData* array = list->list;
    if (capacity <= 0 || !array)
        return;
    int32_t written = 0;
    for (CUndoItem* item : m_items) {
        if (written >= capacity)
            break;
        if (item)
            item->describe(array[written++]);
    }
    list->count = written;
}

// The ids the core routes to ReceiveMessage, in numeric order.
const std::vector<unsigned>& CListUndoAction::Messages()
{
    // Each id here needs a case in ReceiveMessage, or it would come back as not handled.
    static const std::vector<unsigned> ids {
        CORE_CREATE_UNDO_START,
        CORE_CREATE_UNDO_STOP,
        CORE_UNDO_STOP,
        CORE_UNDO_REFRESH,
        CORE_GET_UNDO_TOP,
        CORE_GET_UNDO_COUNT,
        CORE_GET_UNDO_LIST,
        CORE_DO_UNDO,
        CORE_RELEASE_UNDO_LIST,
        CORE_ERASE_UNDO_FOR_ROOT,
    };
    return ids;
}

// Results go back through the structures p1 points to; the return value can be nonzero only for
// CORE_CREATE_UNDO_STOP.
int CListUndoAction::ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled)
{
    *handled = true;
    switch (message) {
    case CORE_CREATE_UNDO_START: {
        auto* request = record<coreCreateUndo>(p1);
        if (!request)
            return 0;
        try {
            // p2 carries the number of extra memos wanted besides the main one.
            add(request, int(p2));
        } catch (...) {
            request->record = nullptr;
        }
        return 0;
    }
    case CORE_CREATE_UNDO_STOP:
        return stopCreateUndo(reinterpret_cast<void*>(p1));
    case CORE_UNDO_STOP:
        try {
            stopUndo(reinterpret_cast<void*>(p1));
        } catch (...) {
            if (m_core)
                m_core->AddMessageFile(QStringLiteral("Undo: the end of an undo failed"), 1, 5);
        }
        return 0;
    case CORE_UNDO_REFRESH:
        if (auto* refresh = record<coreUndoRefresh>(p1))
            Update(refresh);
        return 0;
    case CORE_GET_UNDO_TOP:
        if (auto* out = record<coreUndoData>(p1))
            getTop(out);
        return 0;
    case CORE_GET_UNDO_COUNT:
        if (p1) {
            const int32_t n = count();
            // Copied as bytes, so the target needs room for four bytes but no alignment.
            std::memcpy(reinterpret_cast<void*>(p1), &n, sizeof(n));
        }
        return 0;
    case CORE_GET_UNDO_LIST:
        if (auto* list = record<coreUndoList>(p1))
            getList(list);
        return 0;
    case CORE_DO_UNDO:
        try {
            startUndo();
        } catch (...) {
            if (m_core)
                m_core->AddMessageFile(QStringLiteral("Undo: the undo failed and was dropped"), 1, 5);
        }
        return 0;
    case CORE_RELEASE_UNDO_LIST:
        ReleaseList();
        return 0;
    case CORE_ERASE_UNDO_FOR_ROOT:
        if (auto* root = record<CORE_OBJECT_SYSTEM>(p1))
            EraseForRoot(*root);
        return 0;
    default:
        *handled = false;
        return 0;
    }
}
