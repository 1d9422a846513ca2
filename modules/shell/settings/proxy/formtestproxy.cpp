/*
 * Runs a proxy test in two stages and shows its progress in a QML form. The constructor prepares
 * the form and posts an event to itself; once that is delivered, Test tries the proxy, then sends
 * each interface a request and appends the answers to m_results. m_busy holds CloseForm back until
 * the test ends. CreateListInterface fills m_handles through m_interfaces, whose pointer leads
 * into that vector.
 */
#include "modules/shell/settings/proxy/formtestproxy.h"

#include "api/registrymessages.h"
#include "framework/module/cmodule.h"
#include "gui/quick/qmltypes.h"
#include "modules/shell/settings/proxy/listproxyanswer.h"
#include "modules/shell/settings/proxy/receivestarttestevent.h"
#include "net/qtsocket/socketproxytester.h"

#include <QCoreApplication>
#include <QQmlContext>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

static void InitShellQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

namespace {

// A text that fills its field has no terminator, so the field's size caps the length.
QString Field(const char* text, size_t size)
{
    return QString::fromLocal8Bit(text, int(strnlen(text, size)));
}

// Terminated copies of the record's texts.
QByteArray Text(const char* field, size_t size)
{
    return QByteArray(field, int(strnlen(field, size)));
}

} // namespace

FormTestProxy::FormTestProxy(const mwiProxyState& proxy, int testTime)
    : m_timeout(testTime)
{
    InitShellQml();
    QmlTypes::RegisterDesktopComponents();
    // A copy of its own lets the test run after the caller's record is gone, and the destructor
    // can wipe the password in it.
    std::memcpy(static_cast<void*>(&m_proxy), &proxy, sizeof m_proxy);
    std::memset(static_cast<void*>(&m_interfaces), 0, sizeof m_interfaces);
    m_results = new ProxyConnectModel::ListProxyAnswer(this);
    // The form's bindings name these properties, so they are set before Init gets the form.
    Context()->setContextProperty(QStringLiteral("listModelProxy"), m_results);
    Context()->setContextProperty(QStringLiteral("nameProxyVar"),
        Field(m_proxy.host, sizeof m_proxy.host) + QLatin1Char(':') + QString::number(m_proxy.port));
    Context()->setContextProperty(QStringLiteral("nameProxyconnectedState"), QStringLiteral("..."));
    Init(QStringLiteral("qrc:/FormTestProxy.qml"), QStringLiteral("formTestProxyModel"));
    m_results->setPercentFromModule(0);
    // Posted rather than called, so that the constructor returns before the test begins.
    QCoreApplication::postEvent(this, new ReceiveStartTestEvent());
}

FormTestProxy::~FormTestProxy()
{
    // The form goes before the model its bindings read.
    setSource(QUrl());
    freeMemo();
    // The rows belong to this widget; the model goes first so none of them reaches it.
    delete m_results;
    m_results = nullptr;
    std::memset(m_proxy.password, 0, sizeof m_proxy.password);
}

void FormTestProxy::customEvent(QEvent* event)
{
    if (event->type() == ReceiveStartTestEvent::Kind)
        Test();
}

void FormTestProxy::CloseForm()
{
    // A close request during the test is ignored, not kept for later.
    if (!m_busy)
        emit Reject();
}

void FormTestProxy::SetState(const QString& state)
{
    Context()->setContextProperty(QStringLiteral("nameProxyconnectedState"), state);
}

void FormTestProxy::freeMemo()
{
    // The record points into the vector, so both are reset together.
    m_handles.clear();
    m_interfaces.handles = nullptr;
    m_interfaces.count = 0;
}

void FormTestProxy::CreateListInterface()
{
    freeMemo();
    std::memset(static_cast<void*>(&m_interfaces), 0, sizeof m_interfaces);
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return;
    int32_t count = 0;
    // This call asks for the count, which sizes the vector that the second call fills.
    module->GetSendFunction()(module->GetCoreHandle(), CORE_GET_INTERFACE_COUNT,
        reinterpret_cast<ZQ_WPARAM>(&m_interfaces), reinterpret_cast<ZQ_LPARAM>(&count));
    if (count <= 0)
        return;
    try {
        m_handles.assign(size_t(count), nullptr);
    } catch (const std::bad_alloc&) {
        return;
    }
    m_interfaces.count = count;
    m_interfaces.handles = m_handles.data();
    module->GetSendFunction()(
        module->GetCoreHandle(), CORE_GET_INTERFACE, reinterpret_cast<ZQ_WPARAM>(&m_interfaces), 0);
    // The record is packed: its fields are read by value.
    const int32_t filled = m_interfaces.count;
    // Test indexes m_handles up to this count: with room for 3 handles, a reported 5 becomes 3 and
    // -1 becomes 0.
    m_interfaces.count = std::clamp<int32_t>(filled, 0, count);
}

void FormTestProxy::CreateStrResult(
    const mwiOneTestConnections& entry, QString& name, QString& address, QString& result)
{
    name = Field(entry.label, sizeof entry.label);
    address = Field(entry.host, sizeof entry.host);
    result = entry.result == 0 ? QStringLiteral("Ok") : QStringLiteral("Wrong");
}

void FormTestProxy::Test()
{
    CreateListInterface();
    const QByteArray host = Text(m_proxy.host, sizeof m_proxy.host);
    const QByteArray user = Text(m_proxy.user, sizeof m_proxy.user);
    QByteArray password = Text(m_proxy.password, sizeof m_proxy.password);
    // A stock proxy refuses a tunnel to itself: any answer but a refusal of the credentials
    // shows that the proxy is there and took them.
    int status = 0;
    {
        // The proxy's own address serves as the target too, so the check needs no other server.
        // The block ends the tester before the password it was given a pointer to is wiped.
        Communication::SocketProxyTester tester(m_timeout, host.constData(), m_proxy.port, host.constData(),
            m_proxy.port, user.constData(), password.constData());
        status = tester.DoProxyReply();
    }
    password.fill('\0');
    // A status of 403, say, still passes; 0, 401 and 407 end the test before an interface is
    // asked.
    if (!IsReachable(status)) {
        SetState(QStringLiteral("Wrong"));
        m_busy = false;
        m_results->setPercentFromModule(100);
        return;
    }
    SetState(QStringLiteral("Ok"));
    CModule* module = GetModule();
    const int32_t count = m_interfaces.count;
    for (int i = 0; i < count; ++i) {
        // A new zeroed record for each interface keeps earlier answers out and leaves the count at
        // 0 if nothing is sent.
        auto request = std::make_unique<mwiTesProxy>();
        std::memset(static_cast<void*>(request.get()), 0, sizeof(mwiTesProxy));
        // This relies on mwiTesProxy beginning with the same layout as mwiProxyState.
        std::memcpy(static_cast<void*>(request.get()), &m_proxy, sizeof m_proxy);
        request->timeout = m_timeout;
        if (module && module->GetSendFunction() && m_handles[size_t(i)])
            module->GetSendFunction()(
                m_handles[size_t(i)], MWI_TEST_PROXY, reinterpret_cast<ZQ_WPARAM>(request.get()), 0);
        const int32_t answered = request->count;
        // At most ten entries are read, whatever count the interface reports.
        const int entries = std::clamp<int32_t>(answered, 0, 10);
        for (int e = 0; e < entries; ++e) {
            QString name, address, result;
            CreateStrResult(request->entries[e], name, address, result);
            m_results->AppendItem(name, address, result);
        }
        std::memset(request->password, 0, sizeof request->password);
        // Adding 0.5 rounds to the nearest whole number: three interfaces give 33, 67 and 100.
        m_results->setPercentFromModule(int((i + 1) * 100.0 / count + 0.5));
    }
    m_busy = false;
}

} // namespace Gui
