// The link module object in this process over a fake core and main window: server lists and
// login from "transport.cfg" fixtures, the mode switches, the Orsel switch and its way back,
// competition tick requests, the proxy test against a real tinyproxy, status reports and the
// message table's answers.

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/transportmessages.h"
#include "common/text/fixedcopy.h"
#include "modules/transport/client/updatestatusbarevent.h"
#include "modules/transport/context/linkmodulestate.h"
#include "modules/transport/linkmodule/clinkmodule.h"
#include "modules/transport/linkmodule/ctransportobject.h"
#include "net/tests/tinyproxy.h"
#include "testsupport/fakecore.h"

#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <vector>

ZQ_MODULE_EXPORT int GetModuleInfo(MODULE_INFO* info);

namespace {
CLinkModule* Module()
{
    return static_cast<CLinkModule*>(GetModule());
}

int Receive(unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
{
    return Module()->ReceiveMessageWrap(nullptr, message, p1, p2);
}

int Emit(int code, void* data)
{
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.code = code;
    event.data = data;
    return Receive(CORE_RECIVE_EVENT, reinterpret_cast<ZQ_WPARAM>(&event));
}

TransportConfig Config(const char* quoteHost, int port)
{
    TransportConfig config;
    std::memset(static_cast<void*>(&config), 0, sizeof config);
    Common::CopyFixed(config.quotes.rtHostFirst, quoteHost);
    Common::CopyFixed(config.quotes.rtHostSecond, quoteHost);
    Common::CopyFixed(config.quotes.histHostFirst, quoteHost);
    Common::CopyFixed(config.quotes.histHostSecond, quoteHost);
    config.quotes.rtPortFirst = config.quotes.rtPortSecond = port;
    config.quotes.histPortFirst = config.quotes.histPortSecond = port + 1;
    return config;
}
} // namespace

class tst_LinkModule : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void descriptorAndInterface();
    void serversAndLoginFromTheConfiguration_data();
    void serversAndLoginFromTheConfiguration();
    void modeSwitchTakesTheHandedServers();
    void modeSwitchIgnoredOrRefused();
    void orselAccountSwitchesServersAndBack();
    void competitionTickRequestStartsAtTheWeekClose_data();
    void competitionTickRequestStartsAtTheWeekClose();
    void proxyTestThroughTinyproxy();
    void statusReportsReachTheMainWindow();
    void proxySettingsReconnectBothClients();
    void connectionSwitchesStartAndStopTheClients();
    void historyPeriods_data();
    void historyPeriods();
    void messageAnswers();
    void defaultCandleShowType();

private:
    void useConfiguration(const QString& fixture);
    void answerAsShellAndDealing();
    QTemporaryDir m_folder;
    // The core, a main window and a dealing module, as far as the link module talks to them.
    ZqTest::FakeCore m_core;
    void* m_mainWindow = nullptr;
    void* m_dealing = nullptr;
    QByteArray m_orselLogin; // an Orsel account is logged in while set
    int m_connectState = 1;
};

void tst_LinkModule::answerAsShellAndDealing()
{
    m_core.answer(m_core.handle(), CORE_GET_TYPE_FOLDER, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* record = reinterpret_cast<coreGetTypeFolder*>(p1);
        if (record->kind != ZqFoldCommConf)
            return 1;
        const QString folder = m_folder.path();
        std::memcpy(record->path, folder.utf16(), size_t(folder.size()) * 2);
        return 0;
    });
    m_mainWindow = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_core.answer(m_mainWindow, MWI_GET_STATE_CONNECT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<int32_t*>(p1) = m_connectState;
        return 0;
    });
    m_core.answer(m_mainWindow, MWI_GET_USER_DIR, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
    m_core.copyRecord(MWI_UPDATE_STATUS_BAR, sizeof(mwiUpdateStatusBar));
    m_core.copyRecord(MWI_SET_CONNECTION_STATUS, sizeof(mwiConnectionStatus));
    m_core.copyRecord(ZQ_WINDOW_COMPONENT_SET_DEFAULT_CANDLE_TYPE, sizeof(int32_t));

    m_dealing = m_core.addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
    m_core.answer(m_dealing, ZQDEALING_GET_COUNT_ACCOUNT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        reinterpret_cast<zqdCountAccount*>(p1)->windows = m_orselLogin.isEmpty() ? 0 : 1;
        return 0;
    });
    m_core.answer(m_dealing, ZQDEALING_GET_LIST_ACCOUNT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        if (m_orselLogin.isEmpty())
            return 0;
        auto* list = reinterpret_cast<zqdListDealAccount*>(p1);
        Common::CopyFixed(list->entries[0].name, m_orselLogin.constData());
        list->entries[0].reserved2[0] = 1;
        const int32_t length = 1;
        std::memcpy(list->entries[0].reserved2 + 20, &length, 4);
        list->count = 1;
        return 0;
    });
}

void tst_LinkModule::initTestCase()
{
    answerAsShellAndDealing();
    QCOMPARE(Module()->InitializeWrap(m_core.send(), m_core.handle(), nullptr), 0);
    // An instrument cache of this test's own: the one beside the programs is every test's.
    QVERIFY(LinkModuleState::Instance());
    LinkModuleState::Instance()->SetCacheFolder(m_folder.path());
}

void tst_LinkModule::init()
{
    m_core.clear();
    m_orselLogin.clear();
    m_connectState = 1;
    QFile::remove(m_folder.filePath("transport.cfg"));
}

void tst_LinkModule::cleanup()
{
    QCOMPARE(Receive(CORE_STOP_MODULE), 0);
    QVERIFY(!Module()->getTransportObject());
}

void tst_LinkModule::useConfiguration(const QString& fixture)
{
    if (!fixture.isEmpty())
        QVERIFY(QFile::copy(
            QStringLiteral(ZQ_TEST_DATA_DIR "/fixtures/transportcfg/") + fixture + "/transport.cfg",
            m_folder.filePath("transport.cfg")));
    QCOMPARE(Receive(CORE_CREATE_INTERFACE), 0);
    QVERIFY(Module()->getTransportObject());
    QVERIFY(Module()->getTransportObject()->hasClients());
}

void tst_LinkModule::descriptorAndInterface()
{
    useConfiguration(QString());
    if (QTest::currentTestFailed())
        return;
    MODULE_INFO info;
    QCOMPARE(::GetModuleInfo(&info), 0);
    QCOMPARE(QByteArray(info.name), QByteArray("Ovmar.Link module"));
    QCOMPARE(info.majorVersion * 100 + info.middleVersion * 10 + info.minorVersion, 242);
    QCOMPARE(info.buildNumber, 86);
    QCOMPARE(QByteArray(info.translationZone, 20), QByteArray("CTranslateZqTranspor"));
    QCOMPARE(Module()->GetEventInterface(), m_core.interfaceOf("CANDLE"));
    QCOMPARE(m_core.count(CORE_INSERT_TRANSLATE), 77);
    const auto& periods = Module()->periodTable().periods();
    QCOMPARE(periods[11].count(), 60);
    QCOMPARE(periods[21].kind(), 'Y');
}

void tst_LinkModule::serversAndLoginFromTheConfiguration_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("quotes");
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<QByteArray>("login");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("education");
    QTest::newRow("no file") << QString() << QStringList { "rt.quorvel.com:443", "rt2.quorvel.com:110" }
                             << QStringList { "history.quorvel.com:443", "history2.quorvel.com:110" }
                             << QByteArray("solvane") << QByteArray("586") << 0;
    QTest::newRow("full") << QStringLiteral("full")
                          << QStringList { "rt-one.example:7001", "rt-two.example:7002" }
                          << QStringList { "hist-one.example:7101", "hist-two.example:7102" }
                          << QByteArray("trader") << QByteArray("t0ps3cret") << 0;
    QTest::newRow("partial") << QStringLiteral("partial")
                             << QStringList { "only-rt.example:7401", "rt2.quorvel.com:110" }
                             << QStringList { "history.quorvel.com:443", "history2.quorvel.com:110" }
                             << QByteArray("solvane") << QByteArray("586") << 0;
    QTest::newRow("education") << QStringLiteral("education")
                               << QStringList { "rt.quorvel.com:443", "rt2.quorvel.com:110" }
                               << QStringList { "history.quorvel.com:443", "history2.quorvel.com:110" }
                               << QByteArray("student") << QByteArray("586") << 1;
}

void tst_LinkModule::serversAndLoginFromTheConfiguration()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, quotes);
    QFETCH(QStringList, history);
    QFETCH(QByteArray, login);
    QFETCH(QByteArray, password);
    QFETCH(int, education);
    useConfiguration(fixture);
    if (QTest::currentTestFailed())
        return;
    const CTransportObject* link = Module()->getTransportObject();
    QCOMPARE(link->quoteServers(), quotes);
    QCOMPARE(link->historyServers(), history);
    QCOMPARE(Module()->GetLogin(), login);
    QCOMPARE(Module()->GetPassword(), password);
    QCOMPARE(Module()->educationMode(), education);
}

void tst_LinkModule::modeSwitchTakesTheHandedServers()
{
    useConfiguration(QStringLiteral("full"));
    if (QTest::currentTestFailed())
        return;
    TransportConfig game = Config("127.0.0.1", 9100);
    QCOMPARE(Emit(ZQ_GAME_MODE_ON, &game), 0);
    QCOMPARE(Module()->serverMode(), 1);
    QCOMPARE(m_core.count(CORE_CLEAR_DATA), 1);
    QCOMPARE(
        Module()->getTransportObject()->quoteServers(), QStringList({ "127.0.0.1:9100", "127.0.0.1:9100" }));
    // Game mode refuses history answers.
    QCOMPARE(Receive(ZQTR_ADD_HIST_DATA), 1);

    coreStateCompetitionMode competition;
    std::memset(static_cast<void*>(&competition), 0, sizeof competition);
    competition.config = Config("127.0.0.2", 9200);
    QCOMPARE(Emit(ZQ_COMP_MODE_ON, &competition), 0);
    QCOMPARE(Module()->serverMode(), 2);
    QCOMPARE(Module()->getTransportObject()->historyServers(),
        QStringList({ "127.0.0.2:9201", "127.0.0.2:9201" }));
    // Whatever the file says, the competition login is "wk".
    QCOMPARE(Module()->GetLogin(), QByteArray("wk"));
    QCOMPARE(Receive(ZQTR_ADD_HIST_DATA), 0);

    TransportConfig broker = Config("127.0.0.3", 9300);
    QCOMPARE(Emit(ZQ_COMP_MODE_OFF, &broker), 0);
    QCOMPARE(Module()->serverMode(), 0);
    QCOMPARE(Module()->GetLogin(), QByteArray("trader"));
    QCOMPARE(m_core.count(CORE_CLEAR_DATA), 3);
}

void tst_LinkModule::modeSwitchIgnoredOrRefused()
{
    useConfiguration(QString());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Emit(ZQ_GAME_MODE_ON, nullptr), 1);
    QCOMPARE(Module()->serverMode(), 0);
    QCOMPARE(Receive(CORE_MAIN_WINDOW_IS_CLOSING), 0);
    TransportConfig game = Config("127.0.0.1", 9100);
    QCOMPARE(Emit(ZQ_GAME_MODE_ON, &game), 0);
    QCOMPARE(Module()->serverMode(), 0);
    QCOMPARE(m_core.count(CORE_CLEAR_DATA), 0);
    QCOMPARE(Receive(ZQTR_CHANGE_QUOTE), 1);
    QCOMPARE(Receive(CORE_MAIN_WINDOW_IS_LOADING), 0);
    QVERIFY(!Module()->mainWindowClosing());
}

void tst_LinkModule::orselAccountSwitchesServersAndBack()
{
    useConfiguration(QStringLiteral("full"));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Receive(CORE_MAIN_WINDOW_IS_LOADING), 0);
    m_orselLogin = "ivanov";
    QCOMPARE(Receive(CORE_SWITCH_CONNECTION, 1), 0);
    CTransportObject* link = Module()->getTransportObject();
    QCOMPARE(link->loginMode(), int(CTransportObject::LoginGenerated));
    QCOMPARE(Module()->GetLogin(), QByteArray("IVANOV"));
    QCOMPARE(Module()->GetPassword(), QByteArray("52afbd9f"));
    QCOMPARE(link->quoteServers(), QStringList({ "orsel-rt-one.example:7201", "orsel-rt-two.example:7202" }));
    QCOMPARE(link->historyServers(),
        QStringList({ "orsel-hist-one.example:7301", "orsel-hist-two.example:7302" }));
    // The re-initialisation stops the clients; they wait for the next start.
    QVERIFY(!link->clientsWorking());
    QCOMPARE(Receive(CORE_SWITCH_CONNECTION, 1), 0);
    QVERIFY(link->clientsWorking());

    m_orselLogin.clear();
    QCOMPARE(Receive(CORE_SWITCH_CONNECTION, 0), 0);
    QCOMPARE(link->loginMode(), int(CTransportObject::LoginFromFile));
    QCOMPARE(Module()->GetLogin(), QByteArray("trader"));
    QCOMPARE(link->quoteServers(), QStringList({ "rt-one.example:7001", "rt-two.example:7002" }));
}

void tst_LinkModule::competitionTickRequestStartsAtTheWeekClose_data()
{
    QTest::addColumn<qint64>("request");
    QTest::addColumn<qint64>("from");
    // python3: (d - timedelta(days=(d.weekday() - 4) % 7)).replace(hour=21, minute=5, second=0)
    QTest::newRow("wednesday 10:00") << qint64(1797415200) << qint64(1797023100);
    QTest::newRow("friday 10:00") << qint64(1797588000) << qint64(1797627900);
    QTest::newRow("saturday 23:30") << qint64(1797723000) << qint64(1797627900);
    QTest::newRow("sunday 01:00") << qint64(1797728400) << qint64(1797627900);
    QTest::newRow("monday 00:00") << qint64(1797811200) << qint64(1797627900);
}

void tst_LinkModule::competitionTickRequestStartsAtTheWeekClose()
{
    QFETCH(qint64, request);
    QFETCH(qint64, from);
    QCOMPARE(qint64(CTransportObject::weekCloseBefore(request)), from);
}

void tst_LinkModule::proxyTestThroughTinyproxy()
{
    QTcpServer quotes;
    QVERIFY(quotes.listen(QHostAddress::LocalHost, 0));
    const quint16 closed = UnusedPort();
    QFile config(m_folder.filePath("transport.cfg"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("<File><Address_ZqV1><RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                       "<History><First Address=\"127.0.0.1\" Port=\"%2\"/></History></Address_ZqV1></File>")
            .arg(quotes.serverPort())
            .arg(closed)
            .toUtf8());
    config.close();
    useConfiguration(QString());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Receive(MWI_TEST_PROXY), 1);

    TinyProxy proxy;
    const QString why = proxy.Start(quotes.serverPort(), QString());
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    auto record = std::make_unique<mwiTesProxy>();
    std::memset(record.get(), 0, sizeof(mwiTesProxy));
    Common::CopyFixed(record->host, "127.0.0.1");
    record->port = proxy.port;
    record->timeout = 2;
    record->count = 3;
    QCOMPARE(Receive(MWI_TEST_PROXY, reinterpret_cast<ZQ_WPARAM>(record.get())), 0);
    QCOMPARE(record->count, 2);
    QCOMPARE(QByteArray(record->entries[0].label), QByteArray("Real data server"));
    QCOMPARE(record->entries[0].port, int(quotes.serverPort()));
    QCOMPARE(record->entries[0].result, 0);
    // The proxy opens no tunnel to the history port: no "200", no pass.
    QCOMPARE(QByteArray(record->entries[1].label), QByteArray("Hist data server"));
    QCOMPARE(record->entries[1].result, 1);
}

void tst_LinkModule::statusReportsReachTheMainWindow()
{
    useConfiguration(QString());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Receive(CORE_START_MODULE), 0);
    QCOMPARE(Receive(CORE_MAIN_WINDOW_IS_LOADING), 0);
    QCoreApplication::sendPostedEvents(Module()->GetUpdateReceiver());
    m_core.clear();
    mwiUpdateStatusBar report;
    std::memset(&report, 0, sizeof report);
    const QString loading = QStringLiteral("Loading EURUSD");
    std::memcpy(report.text, loading.utf16(), size_t(loading.size()) * 2);
    report.percent = 40;
    QCoreApplication::postEvent(Module()->GetUpdateReceiver(), new Transport::UpdateStatusBarEvent(report));
    QCoreApplication::sendPostedEvents(Module()->GetUpdateReceiver());
    QCOMPARE(m_core.count(MWI_UPDATE_STATUS_BAR), 1);
    const auto shown = m_core.take(MWI_UPDATE_STATUS_BAR).back().as<mwiUpdateStatusBar>();
    char16_t text[1024];
    std::memcpy(text, shown.text, sizeof text);
    QCOMPARE(QString::fromUtf16(text), loading);
    int32_t percent = 0;
    std::memcpy(&percent, &shown.percent, 4);
    QCOMPARE(percent, 40);

    mwiConnectionStatus status;
    std::memset(&status, 0, sizeof status);
    status.status = 2;
    Module()->SendChangeConnectStatus(status);
    QCOMPARE(m_core.count(MWI_SET_CONNECTION_STATUS), 1);
    QCOMPARE(Receive(CORE_MAIN_WINDOW_IS_CLOSING), 0);
    Module()->SendChangeConnectStatus(status);
    QCOMPARE(m_core.count(MWI_SET_CONNECTION_STATUS), 1);
    QCOMPARE(Receive(CORE_MAIN_WINDOW_IS_LOADING), 0);

    const reportData* a = reinterpret_cast<const reportData*>(&report);
    const reportData* b = reinterpret_cast<const reportData*>(&status);
    QCOMPARE(Module()->CheckStatus(a), 0);
    QCOMPARE(Module()->CheckStatus(b), 2);
    Module()->Free(b);
    QCOMPARE(Module()->CheckStatus(a), 1);
    Module()->Free(a);
    QCOMPARE(Module()->CheckStatus(b), 0);
    Module()->Free(b);
}

void tst_LinkModule::proxySettingsReconnectBothClients()
{
    QTcpServer quotes, history, proxy;
    QVERIFY(quotes.listen(QHostAddress::LocalHost, 0));
    QVERIFY(history.listen(QHostAddress::LocalHost, 0));
    QVERIFY(proxy.listen(QHostAddress::LocalHost, 0));
    QFile config(m_folder.filePath("transport.cfg"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<File><Address_ZqV1><RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/>"
                                "<Second Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                                "<History><First Address=\"127.0.0.1\" Port=\"%2\"/>"
                                "<Second Address=\"127.0.0.1\" Port=\"%2\"/></History></Address_ZqV1></File>")
                     .arg(quotes.serverPort())
                     .arg(history.serverPort())
                     .toUtf8());
    config.close();
    useConfiguration(QString());
    if (QTest::currentTestFailed())
        return;
    int32_t on = 1;
    QCOMPARE(Receive(MWI_SET_STATE_CONNECT, reinterpret_cast<ZQ_WPARAM>(&on)), 0);
    QVERIFY(quotes.waitForNewConnection(10000));
    QVERIFY(history.waitForNewConnection(10000));

    // The shell hands user and password in base64.
    mwiProxyState state;
    std::memset(&state, 0, sizeof state);
    state.use = 1;
    Common::CopyFixed(state.host, "127.0.0.1");
    state.port = proxy.serverPort();
    Common::CopyFixed(state.user, QByteArray("ZqUser").toBase64().constData());
    Common::CopyFixed(state.password, QByteArray("secret").toBase64().constData());
    QCOMPARE(Emit(3580, nullptr), 1);
    QCOMPARE(Emit(3580, &state), 0);

    const QString authorization = QStringLiteral("Proxy-Authorization: Basic %1\r\n\r\n")
                                      .arg(QString::fromLatin1(QByteArray("ZqUser:secret").toBase64()));
    const QString toQuotes
        = QStringLiteral("CONNECT 127.0.0.1:%1 HTTP/1.0\r\n").arg(quotes.serverPort()) + authorization;
    const QString toHistory
        = QStringLiteral("CONNECT 127.0.0.1:%1 HTTP/1.0\r\n").arg(history.serverPort()) + authorization;
    QStringList requests;
    QList<QTcpSocket*> tunnels;
    QElapsedTimer timer;
    timer.start();
    while (requests.size() < 2 && timer.elapsed() < 10000) {
        // One wake-up may accept both links' connections: take every pending one.
        proxy.waitForNewConnection(100);
        while (proxy.hasPendingConnections())
            tunnels.append(proxy.nextPendingConnection());
        requests.clear();
        for (QTcpSocket* tunnel : tunnels) {
            tunnel->waitForReadyRead(10);
            const QByteArray head = tunnel->peek(4096);
            if (head.contains("\r\n\r\n"))
                requests.append(QString::fromLatin1(head));
        }
    }
    QVERIFY2(requests.contains(toHistory), qPrintable(requests.join('|')));
    QVERIFY2(requests.contains(toQuotes), qPrintable(requests.join('|')));
    qDeleteAll(tunnels);
}

void tst_LinkModule::connectionSwitchesStartAndStopTheClients()
{
    useConfiguration(QString());
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Receive(CORE_MWINDOW_SESSION_CLOSE), 0);
    m_connectState = 0;
    QCOMPARE(Receive(CORE_MAIN_WINDOW_IS_LOADING), 0);
    CTransportObject* link = Module()->getTransportObject();
    QVERIFY(!link->clientsWorking());
    QVERIFY(!Module()->EnableOutSideMessage());
    int32_t on = 1;
    QCOMPARE(Receive(MWI_SET_STATE_CONNECT, reinterpret_cast<ZQ_WPARAM>(&on)), 0);
    QVERIFY(link->clientsWorking());
    int32_t off = 0;
    QCOMPARE(Receive(MWI_SET_STATE_CONNECT, reinterpret_cast<ZQ_WPARAM>(&off)), 0);
    QVERIFY(!link->clientsWorking());
    QCOMPARE(Receive(MWI_SET_STATE_CONNECT), 1);

    zqdDealAccount account;
    std::memset(static_cast<void*>(&account), 0, sizeof account);
    account.dealingInterface = m_dealing;
    QCOMPARE(Emit(ZqDealingAddAccount, &account), 0);
    QVERIFY(link->clientsWorking());
    QVERIFY(Module()->EnableOutSideMessage());
    QCOMPARE(Emit(ZqDealingDelAccount, &account), 0);
    QVERIFY(!link->clientsWorking());
    QCOMPARE(Receive(CORE_MWINDOW_SESSION_CLOSE), 0);
    QVERIFY(!Module()->EnableOutSideMessage());
}

void tst_LinkModule::historyPeriods_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("served");
    QTest::newRow("I 15") << 'I' << 15 << 0;
    QTest::newRow("I 60") << 'I' << 60 << 1;
    QTest::newRow("I 180") << 'I' << 180 << 1;
    QTest::newRow("D any minutes") << 'D' << 77 << 1;
    QTest::newRow("Y") << 'Y' << 0 << 1;
    QTest::newRow("unknown letter") << 'X' << 5 << 0;
}

void tst_LinkModule::historyPeriods()
{
    QFETCH(char, kind);
    QFETCH(int, minutes);
    QFETCH(int, served);
    useConfiguration(QString());
    if (QTest::currentTestFailed())
        return;
    namePeriod period { kind, minutes, 0 };
    int32_t flag = -1;
    QCOMPARE(Receive(CORE_CHECK_PERIOD_FOR_LOAD_SERVER, reinterpret_cast<ZQ_WPARAM>(&period),
                 reinterpret_cast<ZQ_LPARAM>(&flag)),
        0);
    QCOMPARE(flag, served);
    QCOMPARE(Receive(CORE_CHECK_PERIOD_FOR_LOAD_SERVER, reinterpret_cast<ZQ_WPARAM>(&period)), 1);
}

void tst_LinkModule::messageAnswers()
{
    QCOMPARE(Receive(ZQTR_GET_LIST_INSTRUMENTS_COUNT), 1);
    QCOMPARE(Receive(ZQTR_GET_EX_LIST_INSTRUMENT), 1);
    useConfiguration(QString());
    if (QTest::currentTestFailed())
        return;
    int32_t count = -1;
    QCOMPARE(Receive(ZQTR_GET_LIST_INSTRUMENTS_COUNT, reinterpret_cast<ZQ_WPARAM>(&count)), 0);
    QCOMPARE(count, 0);
    coreNameInstrument key;
    std::memset(&key, 0, sizeof key);
    CORE_OBJECT_SYSTEM subscriber { m_core.handle(), &count };
    QCOMPARE(Receive(ZQTR_ADD_SUBSCRIBE_INSTRUMENT, reinterpret_cast<ZQ_WPARAM>(&subscriber),
                 reinterpret_cast<ZQ_LPARAM>(&key)),
        1);
    QCOMPARE(Receive(ZQTR_DEL_SUBSCRIBE_INSTRUMENT, reinterpret_cast<ZQ_WPARAM>(&key),
                 reinterpret_cast<ZQ_LPARAM>(&subscriber)),
        1);
    int32_t type = 0;
    QCOMPARE(Receive(ZQTR_GET_DEFAULT_CANDLE_SHOW_TYPE, reinterpret_cast<ZQ_WPARAM>(&type)), 0);
    QCOMPARE(type, 1);
    QCOMPARE(Receive(ZQTR_GET_DEFAULT_CANDLE_SHOW_TYPE), 1);
    QCOMPARE(Receive(ZQTR_GET_EX_NAME), 1);
    QCOMPARE(Receive(ZQTR_GET_DESC_INSTRUMENT), 1);
    QCOMPARE(Receive(ZQTR_GET_ELST_DATA), 1);
    // An empty registry lists nothing; an unknown instrument has the default precision.
    zqtrExNameInstr entries[2];
    zqtrExListInstrument exList { 2, entries };
    QCOMPARE(Receive(ZQTR_GET_EX_LIST_INSTRUMENT, reinterpret_cast<ZQ_WPARAM>(&exList)), 0);
    QCOMPARE(exList.count, 0);
    QCOMPARE(Receive(ZQTR_GET_EX_LIST_INSTRUMENT), 0);
    int digits = 0;
    QCOMPARE(Module()->getTransportObject()->GetPrecis(&key, &digits), 0);
    QCOMPARE(digits, 4);
    QCOMPARE(Module()->getTransportObject()->GetPrecis(nullptr, &digits), 1);
    QCOMPARE(Module()->getTransportObject()->GetPrecis(&key, nullptr), 1);
    int32_t kind = 0;
    QCOMPARE(Receive(CORE_GET_ITEM_KIND, reinterpret_cast<ZQ_WPARAM>(&kind)), 0);
    QCOMPARE(kind, 1);
    QCOMPARE(Receive(4999), 0);
    // A second stop finds no link owner and still answers 0.
    QCOMPARE(Receive(CORE_STOP_MODULE), 0);
    QCOMPARE(Receive(CORE_SWITCH_CONNECTION, 1), 0);
    int32_t on = 1;
    QCOMPARE(Receive(MWI_SET_STATE_CONNECT, reinterpret_cast<ZQ_WPARAM>(&on)), 0);
    QCOMPARE(Receive(ZQTR_GET_HIST_DATA), 1);
}

void tst_LinkModule::defaultCandleShowType()
{
    QCOMPARE(Receive(CORE_START_MODULE), 0);
    Module()->SetDefaultCandleShowType(0);
    Module()->SetDefaultCandleShowType(8);
    QCOMPARE(Module()->defaultCandleShowType(), 1);
    QCOMPARE(m_core.count(ZQ_WINDOW_COMPONENT_SET_DEFAULT_CANDLE_TYPE), 0);
    Module()->SetDefaultCandleShowType(11);
    QCOMPARE(Module()->defaultCandleShowType(), 11);
    QCOMPARE(m_core.count(ZQ_WINDOW_COMPONENT_SET_DEFAULT_CANDLE_TYPE), 1);
    QCOMPARE(m_core.take(ZQ_WINDOW_COMPONENT_SET_DEFAULT_CANDLE_TYPE).back().as<int32_t>(), 11);
    Module()->SetDefaultCandleShowType(1);
}

QTEST_GUILESS_MAIN(tst_LinkModule)
#include "tst_linkmodule.moc"
