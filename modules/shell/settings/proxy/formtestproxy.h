#pragma once

#include "api/corerecords.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "gui/qml/baseform.h"

#include <vector>

struct mwiOneTestConnections;

namespace ProxyConnectModel {
class ListProxyAnswer;
}

namespace Gui {

// The proxy test: checks that the proxy answers, then asks every registered interface to try
// its servers through it and lists what each answered. It can be closed only once it finished.
class FormTestProxy : public BaseForm
{
    Q_OBJECT
public:
    FormTestProxy(const mwiProxyState& proxy, int testTime);
    ~FormTestProxy() override;

    bool IsCanBeClosed() const override { return !m_busy; }
    ProxyConnectModel::ListProxyAnswer* Results() const { return m_results; }
    static void CreateStrResult(
        const mwiOneTestConnections& entry, QString& name, QString& address, QString& result);
    // Whether the proxy answered and took the credentials: it refuses wrong ones with 407, or
    // (tinyproxy) 401.
    static bool IsReachable(int status) { return status != 0 && status != 401 && status != 407; }

public slots:
    void CloseForm();
    void Test();

protected:
    void customEvent(QEvent* event) override;

private:
    void CreateListInterface();
    void freeMemo();
    void SetState(const QString& state);

    mwiProxyState m_proxy;
    int m_timeout;
    bool m_busy = true;
    coreNameInterface m_interfaces;
    std::vector<void*> m_handles;
    ProxyConnectModel::ListProxyAnswer* m_results = nullptr;
};

} // namespace Gui
