#include "framework/tips/messagewindowclient.h"

#include "api/corerecords.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/module/cmodule.h"
#include "framework/tips/msgstoremessagewindow.h"

namespace Msg {

namespace {
constexpr int kShowMessage = 3006;
constexpr int kHideMessage = 3007;
constexpr int kMoveMessage = 3008;
} // namespace

MessageWindowClient::MessageWindowClient(CModule* module)
    : m_base(module)
{
}

bool MessageWindowClient::SubscribeEvents()
{
    return m_base.SubscribeEvents(MSG_WINDOW_EVENT);
}

void MessageWindowClient::ProcessEvent(const ZQEvent* event)
{
    CModule* module = m_base.GetModule();
    if (!event || !module || event->receiverInterface != module->GetEventInterface()
        || event->receiverObject != module)
        return;
    switch (event->code) {
    case kShowMessage:
        emit ShowMsgWindowSignal(event);
        break;
    case kHideMessage:
        emit HideMsgWindowSignal(event);
        break;
    case kMoveMessage:
        emit MoveMsgWindowSignal(event);
        break;
    case MSG_EVENT_STATE_CHANGED:
    case MSG_EVENT_MESSAGE_ADDED:
        emit MessageReceivedSignal(event);
        break;
    default:
        break;
    }
}

int MessageWindowClient::ShowWindowEvent()
{
    return m_base.RaiseEvent(kShowMessage, MSG_WINDOW_EVENT);
}

int MessageWindowClient::HideWindowEvent()
{
    return m_base.RaiseEvent(kHideMessage, MSG_WINDOW_EVENT);
}

int MessageWindowClient::MoveWindowEvent()
{
    return m_base.RaiseEvent(kMoveMessage, MSG_WINDOW_EVENT);
}

void* MessageWindowClient::ShowWindow(int width, int height, const QObject* pointed,
    WindowClassType classType, int reserved1, int reserved2, int messageId, const QObject* view)
{
    MsgStoreMessageWindow record;
    record.pointed = pointed;
    record.classType = classType;
    record.width = width;
    record.height = height;
    record.reserved1 = reserved1;
    record.reserved2 = reserved2;
    record.messageId = messageId;
    record.view = view;
    return m_base.ShowWindow(&record, MSG_STORE_SHOW_MESSAGE_WINDOW);
}

int MessageWindowClient::HideWindow()
{
    return m_base.HideWindow(MSG_STORE_HIDE_MESSAGE_WINDOWS);
}

int MessageWindowClient::MoveWindow()
{
    return m_base.MoveWindow(MSG_STORE_UPDATE_MESSAGE_WINDOW_POSITIONS);
}

} // namespace Msg
