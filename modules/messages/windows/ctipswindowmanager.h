#pragma once

#include "framework/tips/msgstoretipwindow.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace MsgGui {
class TooltipWidget;
class Wrapper;
} // namespace MsgGui

// The onboarding tip windows on screen, any number at once, in the order they were shown.
class CTipsWindowManager : public QObject
{
    Q_OBJECT
public:
    // `mainWindow` gives the window the tips belong to; `tipClosed` raises the store's notice
    // with the number of tips still open.
    CTipsWindowManager(std::function<QWidget*()> mainWindow, std::function<void(int)> tipClosed);
    ~CTipsWindowManager() override;

    // 0 done, 1 refused; the handle is the tip's widget.
    int ShowTipWindow(const MsgStoreTipWindow* record, void** handle);
    int ShowTipWindowList(const MsgStoreTipWindowList* list, MsgStoreHandleList* handles);
    int HideTipWindows();
    int MoveTipWindows() { return 0; }
    int GetOpenedHintWindowsCount(int32_t* count) const;
    int OpenCount() const { return int(m_tips.size()); }
    std::vector<MsgGui::TooltipWidget*> OpenTips() const;

    static MsgGui::Wrapper* GetPointedWidget(const MsgStoreTipWindow* record);

private slots:
    void OnClose(QWidget* widget);

private:
    std::function<QWidget*()> m_mainWindow;
    std::function<void(int)> m_tipClosed;
    std::vector<QPointer<MsgGui::TooltipWidget>> m_tips;
};
