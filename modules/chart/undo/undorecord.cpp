/*
 * Writes one undo record through the core's message function. The start message hands the core a
 * zeroed request, and the record, serializer and item array are then read back from it. CopyObject
 * fills the items in turn while callers write nodes below the root, and Close writes the root's
 * parameters before it sends the stop message. An object built on another's request shares that
 * root and item array but sends neither start nor stop.
 */
#include "modules/chart/undo/undorecord.h"

#include "api/undorecords.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kNameUnits = 255;
} // namespace

void UndoRecord::CoreCreateUndoWrap(coreCreateUndo& request, CRGraphWidget* widget, const QString& name)
{
    std::memset(&request, 0, sizeof request);
    // One unit is held back for the zero: a 300-unit name keeps units 0 to 253 and the zero goes
    // to index 254.
    const int units = std::min(int(name.size()), kNameUnits - 1);
    for (int i = 0; i < units; ++i)
        request.name[i] = char16_t(name.at(i).unicode());
    request.name[units] = 0;
    request.ownerInterface = widget->Context()->GetModuleInterface();
    request.ownerObject = widget;
}

UndoRecord::UndoRecord(CRGraphWidget* widget, const char* nameKey, int items)
    : m_widget(widget)
{
    ChartContext* module = widget->Context();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    if (!send)
        return;
    m_own = std::make_unique<coreCreateUndo>();
    CoreCreateUndoWrap(*m_own, widget, module->tr(nameKey));
    send(module->GetCoreHandle(), CORE_CREATE_UNDO_START, reinterpret_cast<ZQ_WPARAM>(m_own.get()),
        ZQ_LPARAM(items));
    // The record is packed: its fields are read by value.
    void* record = m_own->record;
    void* serializer = m_own->serializer;
    // m_request and m_root are set only past this test, so after a failed opening IsOpen is false,
    // CopyObject answers -1 and Close sends nothing.
    if (!record || !serializer)
        return;
    m_request = m_own.get();
    m_ownRoot = std::make_unique<CXMLWorkData>(module->GetCoreHandle(), serializer, "Node", send);
    m_root = m_ownRoot.get();
}

UndoRecord::UndoRecord(CRGraphWidget* widget, CXMLWorkData* root, coreCreateUndo* request)
    : m_widget(widget)
    , m_request(request)
    , m_root(request ? root : nullptr)
{
}

UndoRecord::~UndoRecord()
{
    Close();
}

int UndoRecord::CopyObject(void* owner, void* object)
{
    // A nested record also counts from 0, so a writer that follows others into the same request
    // must call SetItemsUsed first or it overwrites their items.
    if (!m_request || !m_request->entries || m_next >= m_request->count)
        return -1;
    coreUndoAtom& item = m_request->entries[m_next];
    item.m_if = owner;
    item.m_object = object;
    ChartContext* module = m_widget->Context();
    if (ZQ_SEND_MESSAGE send = module->GetSendFunction(); send && owner)
        send(owner, CORE_UNDO_COPY, reinterpret_cast<ZQ_WPARAM>(&item), 0);
    return m_next++;
}

void UndoRecord::Close()
{
    // Only an opener that has not closed yet holds m_ownRoot, which makes a second Close, such as
    // the destructor's, do nothing.
    if (!m_ownRoot)
        return;
    m_ownRoot->writeParameters();
    ChartContext* module = m_widget->Context();
    if (ZQ_SEND_MESSAGE send = module->GetSendFunction())
        send(module->GetCoreHandle(), CORE_CREATE_UNDO_STOP, reinterpret_cast<ZQ_WPARAM>(m_own->record), 0);
    m_ownRoot.reset();
    m_root = nullptr;
    m_request = nullptr;
}
