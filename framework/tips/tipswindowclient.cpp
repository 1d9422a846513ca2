/*
 * Links a module to tip windows in two ways. Raise emits a named core event, and ProcessEvent
 * turns such events into Qt signals once SubscribeEvents has registered the module. The window
 * methods instead pass records through SendToStore to the message store, whose handle is looked up
 * on first use and then kept in m_store. Both ways need a module; without one the calls come back
 * with a failure code or an empty result.
 */
#include "framework/tips/tipswindowclient.h"

#include "api/corerecords.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/module/cmodule.h"
#include "framework/tips/tipswindowlist.h"
#include "framework/wrappers/ccoremodulewrapper.h"

namespace Msg {

namespace {
constexpr const char* kTipsEvent = "Tips window event";
constexpr int kShowTips = 3003;
constexpr int kHideTips = 3004;
constexpr int kMoveTips = 3005;
constexpr int kTipClosed = 3015;
} // namespace

TipsWindowClient::TipsWindowClient(CModule* module)
    : m_module(module)
{
}

bool TipsWindowClient::SubscribeEvents()
{
    if (!m_module)
        return false;
    // This interface and object are the pair that ProcessEvent compares against, so the two places
    // must change together.
    return CCoreModuleWrapper().CoreEventSubscribe(
        QString::fromLatin1(kTipsEvent), m_module->GetEventInterface(), m_module);
}

void TipsWindowClient::ProcessEvent(const ZQEvent* event)
{
    // Events addressed to another receiver are dropped. The signals carry the bare event pointer,
    // so a slot reached through a queued connection needs the event to be still alive when it
    // runs.
    if (!event || !m_module || event->receiverInterface != m_module->GetEventInterface()
        || event->receiverObject != m_module)
        return;
    switch (event->code) {
    case kShowTips:
        emit ShowTipsWindowsSignal(event);
        break;
    case kHideTips:
        emit HideTipWindowsSignal(event);
        break;
    case kMoveTips:
        emit MoveTipWindowsSignal(event);
        break;
    case kTipClosed:
        emit OnHideTipsWindowSignal(event);
        break;
    default:
        break;
    }
}

int TipsWindowClient::Raise(int code)
{
    CCoreModuleWrapper core;
    void* event = core.CoreEventGet(QString::fromLatin1(kTipsEvent));
    if (!event || !m_module)
        return 1;
    // The core's true becomes 0 here. The module's own pair goes out as the receiver, which is
    // what ProcessEvent checks for.
    return core.CoreEmitEvent(event, code, kTipsEvent, nullptr, 0, m_module->GetEventInterface(), m_module)
        ? 0
        : 1;
}

int TipsWindowClient::ShowWindowsEvent()
{
    return Raise(kShowTips);
}

int TipsWindowClient::HideWindowsEvent()
{
    return Raise(kHideTips);
}

int TipsWindowClient::MoveWindowsEvent()
{
    return Raise(kMoveTips);
}

// Without a store or a send function nothing goes out and the answer is -1.
int TipsWindowClient::SendToStore(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!m_module || !m_module->GetSendFunction())
        return -1;
    // A failed lookup leaves m_store null, so the next request looks again; a handle once found is
    // reused for the life of this object.
    if (!m_store)
        m_store = CCoreModuleWrapper().CoreGetInterface(
            MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME);
    if (!m_store)
        return -1;
    return m_module->GetSendFunction()(m_store, message, p1, p2);
}

void* TipsWindowClient::ShowWindow(const QString& text, int number, int width, int height,
    const QObject* pointed, WindowClassType classType, const QObject* view, WindowPointerType pointer,
    const QPoint& shift)
{
    MsgStoreTipWindow window;
    window.pointed = pointed;
    window.classType = classType;
    window.width = width;
    window.height = height;
    window.number = number;
    window.pointer = pointer;
    window.view = view;
    window.shiftX = shift.x();
    window.shiftY = shift.y();
    // The record refers to the text held in this buffer, so the buffer has to live until
    // SendToStore returns.
    std::vector<char16_t> buffer;
    window.SetHintMsg(&text, buffer);
    void* handle = nullptr;
    SendToStore(MSG_STORE_SHOW_HINT_WINDOW, ZQ_WPARAM(&window), ZQ_LPARAM(&handle));
    return handle;
}

std::vector<void*> TipsWindowClient::ShowWindowList(const TipsWindowList& list)
{
    if (list.GetSize() == 0)
        return {};
    std::vector<MsgStoreTipWindow> windows;
    windows.reserve(list.GetSize());
    // Copying a record does not copy its text: the copies still point into the list's buffers, so
    // the list must keep them until the send is over.
    for (unsigned long i = 0; i < list.GetSize(); ++i)
        windows.push_back(*list.GetAt(i));
    // Starts as one null per window, so a request for three windows that cannot be sent gives
    // three nulls, not an empty vector.
    std::vector<void*> handles(windows.size(), nullptr);
    MsgStoreTipWindowList request { windows.data(), int32_t(windows.size()) };
    MsgStoreHandleList result { handles.data() };
    SendToStore(MSG_STORE_SHOW_HINT_WINDOW_LIST, ZQ_WPARAM(&request), ZQ_LPARAM(&result));
    return handles;
}

int TipsWindowClient::HideWindows()
{
    return SendToStore(MSG_STORE_HIDE_HINT_WINDOWS, 0, 0);
}

int TipsWindowClient::MoveWindows()
{
    return SendToStore(MSG_STORE_UPDATE_HINT_WINDOW_POSITIONS, 0, 0);
}

int TipsWindowClient::GetOpenTipsWindowCount()
{
    // Remains 0 when the request cannot be sent, because the answer of SendToStore is not looked
    // at.
    int32_t count = 0;
    SendToStore(MSG_STORE_GET_OPENED_HINT_WINDOWS_COUNT, 0, ZQ_LPARAM(&count));
    return count;
}

} // namespace Msg
