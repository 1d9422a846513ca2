#pragma once

#include "framework/tips/basewindowclient.h"
#include "framework/tips/msgstoretipwindow.h"

#include <QObject>

struct ZQEvent;

namespace Msg {

// The module's side of the message store's pop-ups, and the "Message window event" and
// "Message state changed" notices that reach the module.
class MessageWindowClient : public QObject
{
    Q_OBJECT
public:
    explicit MessageWindowClient(CModule* module);

    bool SubscribeEvents();
    void ProcessEvent(const ZQEvent* event);

    int ShowWindowEvent();
    int HideWindowEvent();
    int MoveWindowEvent();

    // The pop-up on screen (its widget), null when the store could show none.
    void* ShowWindow(int width, int height, const QObject* pointed, WindowClassType classType, int reserved1,
        int reserved2, int messageId, const QObject* view);
    int HideWindow();
    int MoveWindow();

signals:
    void ShowMsgWindowSignal(const ZQEvent* event);
    void HideMsgWindowSignal(const ZQEvent* event);
    void MoveMsgWindowSignal(const ZQEvent* event);
    void MessageReceivedSignal(const ZQEvent* event);

private:
    BaseWindowClient m_base;
};

} // namespace Msg
