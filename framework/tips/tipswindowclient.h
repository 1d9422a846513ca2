#pragma once

#include "api/zqtypes.h"
#include "framework/tips/msgstoretipwindow.h"

#include <QObject>
#include <QPoint>

#include <vector>

class CModule;
struct ZQEvent;

namespace Msg {

class TipsWindowList;

// The module's side of the message store's tip windows: the requests, and the "Tips window
// event" that shows, hides and moves them in every module at once.
class TipsWindowClient : public QObject
{
    Q_OBJECT
public:
    explicit TipsWindowClient(CModule* module);

    bool SubscribeEvents();
    void ProcessEvent(const ZQEvent* event);

    // 0 when the event went out, 1 otherwise.
    int ShowWindowsEvent();
    int HideWindowsEvent();
    int MoveWindowsEvent();

    // The tip window the store answers (its widget); null when none.
    void* ShowWindow(const QString& text, int number, int width, int height, const QObject* pointed,
        WindowClassType classType, const QObject* view, WindowPointerType pointer, const QPoint& shift);
    std::vector<void*> ShowWindowList(const TipsWindowList& list);
    int HideWindows();
    int MoveWindows();
    int GetOpenTipsWindowCount();

signals:
    void ShowTipsWindowsSignal(const ZQEvent* event);
    void HideTipWindowsSignal(const ZQEvent* event);
    void MoveTipWindowsSignal(const ZQEvent* event);
    void OnHideTipsWindowSignal(const ZQEvent* event);

private:
    int Raise(int code);
    int SendToStore(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

    CModule* m_module;
    void* m_store = nullptr;
};

} // namespace Msg
