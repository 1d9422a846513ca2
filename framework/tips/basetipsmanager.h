#pragma once

#include "framework/tips/messagedesc.h"

#include <QObject>

#include <memory>
#include <vector>

class CModule;
class QWidget;

namespace Msg {
class TipsWindowClient;
}

namespace MsgGui {

// Turns the tips a module has for the current level into the message store's tip windows.
class BaseTipsManager : public QObject
{
    Q_OBJECT
public:
    BaseTipsManager(CModule* module, std::shared_ptr<Msg::TipsWindowClient> client);

    virtual std::vector<MessageDesc> GetWindowDescList(int level) const = 0;

    void ShowTips(QWidget* widget);
    // 0 when the hide event went out, 1 otherwise.
    int HideTips();
    int GetOpenTipsCount() const;
    void SetSize(int width, int height);
    void* GetMsgStoreInterface();

protected:
    CModule* GetCModule() const { return m_module; }

private:
    CModule* m_module;
    std::shared_ptr<Msg::TipsWindowClient> m_client;
    void* m_store = nullptr;
    int m_width = 260;
    int m_height = 200;
};

} // namespace MsgGui
