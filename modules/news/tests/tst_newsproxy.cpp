// The news link through a real HTTP proxy (tinyproxy on 127.0.0.1): the client's tunnel to a
// scripted news server, and the module's answer to the shell's proxy test.

#include "api/coremessages.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "modules/news/module/cnewsfeedmodule.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/tests/newsexports.h"
#include "modules/news/tests/newspeer.h"
#include "net/tests/tinyproxy.h"
#include "testsupport/fakecore.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstring>

using NewsfeedModule::CNewsfeedModule;

// Runs one module on the fake core, with a scripted news server behind the proxy, and checks both
// uses of the proxy settings: the answer to the proxy test and the stores' own link. The server
// addresses come from a transport.cfg that each test writes before the module needs it. QtTest
// runs the slots in the order they are declared, and the link test must stay last because it
// destroys the shared proxy.
class tst_NewsProxy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void proxyTestFillsBothEntries();
    void linkPassesTheTunnel();

private:
    CNewsfeedModule* module() const { return dynamic_cast<CNewsfeedModule*>(GetModule()); }
    void writeServers(quint16 first, quint16 second);

    ZqTest::FakeCore m_core;
    NewsPeer m_peer;
    // Held by pointer so that the link test can end the proxy in the middle of its run.
    std::unique_ptr<TinyProxy> m_proxy = std::make_unique<TinyProxy>();
};

void tst_NewsProxy::initTestCase()
{
    // An empty text means the proxy started; otherwise the text is the reason and the fixture
    // fails with it. The peer's port is the tunnel's target.
    const QString failure = m_proxy->Start(m_peer.port(), QString());
    if (!failure.isEmpty())
        QFAIL(qPrintable(failure));
    void* window = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    const quint16 proxyPort = m_proxy->port;
    // The port is captured by value because the answer is used long after this function has
    // returned.
    m_core.answer(window, MWI_GET_PROXY_SET, [proxyPort](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* state = reinterpret_cast<mwiProxyState*>(p1);
        state->use = 1;
        std::strcpy(state->host, "127.0.0.1");
        state->port = proxyPort;
        return 0;
    });
    // Started last, so the module finds the main window and its proxy settings from its first
    // request on.
    QVERIFY(m_core.start<CModule>());
}

// Replaces the whole file, so nothing of the previous test's ports remains.
void tst_NewsProxy::writeServers(quint16 first, quint16 second)
{
    QDir().mkpath(m_core.folder(2));
    QFile file(m_core.folder(2) + QStringLiteral("/transport.cfg"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("<File><News_Server><First Address=\"127.0.0.1\" Port=\"%1\"/>"
                              "<Second Address=\"127.0.0.1\" Port=\"%2\"/></News_Server></File>")
                   .arg(first)
                   .arg(second)
                   .toLatin1());
}

void tst_NewsProxy::linkPassesTheTunnel()
{
    writeServers(m_peer.port(), m_peer.port());
    module()->GetNewsManager()->GetNewsContainer(QStringLiteral("eng"));
    // Asking for the container above was enough to open the link; no further call is made.
    QTRY_VERIFY_WITH_TIMEOUT(m_peer.connected(), 10000);
    m_peer.send("OK news server\r\n");
    // The server speaks first: the login follows its greeting, and the language option follows the
    // OK to the login. The list keeps earlier lines, hence the size 2 below.
    QTRY_COMPARE(m_peer.lines(), QStringList({ "USER anonymous 586" }));
    m_peer.send("OK\r\n");
    QTRY_COMPARE(m_peer.lines().size(), 2);
    QCOMPARE(m_peer.lines().last(), QStringLiteral("OPT language=eng"));
    // The link ends with the proxy: it ran through the tunnel, not straight to the server.
    m_proxy.reset();
    QTRY_VERIFY_WITH_TIMEOUT(!m_peer.connected(), 10000);
    // Closes the stores while the peer still exists, so no link is left trying to reconnect.
    module()->GetNewsManager()->DestroyStores();
}

void tst_NewsProxy::proxyTestFillsBothEntries()
{
    // The second server is a port the proxy does not tunnel to.
    writeServers(m_peer.port(), quint16(m_peer.port() == 65535 ? 1 : m_peer.port() + 1));
    auto record = std::make_unique<mwiTesProxy>();
    std::memset(record.get(), 0, sizeof(mwiTesProxy));
    std::strcpy(record->host, "127.0.0.1");
    record->port = m_proxy->port;
    record->timeout = 5;
    // A wrong count on purpose: finding 2 afterwards proves that the module wrote it.
    record->count = 7;
    QCOMPARE(::ReceiveMessage(nullptr, MWI_TEST_PROXY, reinterpret_cast<ZQ_WPARAM>(record.get()), 0), 0);
    QCOMPARE(record->count, 2);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(QByteArray(record->entries[i].label), QByteArray("Data real server"));
        QCOMPARE(QByteArray(record->entries[i].host), QByteArray("127.0.0.1"));
    }
    QCOMPARE(record->entries[0].port, int(m_peer.port()));
    // Result 0 is the server reached through the proxy, 1 the port it refuses.
    QCOMPARE(record->entries[0].result, 0);
    QCOMPARE(record->entries[1].result, 1);
    // With no record to fill, the module answers 1.
    QCOMPARE(::ReceiveMessage(nullptr, MWI_TEST_PROXY, 0, 0), 1);
}

QTEST_MAIN(tst_NewsProxy)
#include "tst_newsproxy.moc"
