/*
 * Runs the dealing module in-process behind a fake core and checks it against a separate dealing
 * server process. The tests send the module core messages and events; what it publishes comes back
 * through a subscribed peer and is kept in m_events, which the tests clear, poll and compare. The
 * desk's data connection passes through a relay, so a test can read what was sent and cut the
 * link. The tests share one window, one session and the positions they open, so they depend on
 * their order: a deal sent in one is confirmed in the next and closed in the one after.
 */
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "modules/dealing/api/changeexposrecord.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/init/packetinit.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/rejects/cmarketranges.h"
#include "modules/dealing/session/rejects/creject.h"
#include "modules/dealing/tests/sounds/recordingsoundplayer.h"
#include "testsupport/fakecore.h"
#include "testsupport/freeport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlContext>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

// The module's entry points, declared at global scope; the tests call ReceiveMessage with a
// leading :: to reach this one.
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Messages carry pointers as integers, with no type and no ownership: the receiver must cast back
// to the same type, and the object has to live at least as long as the call.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The cast is unchecked, so this is for use once initTestCase has started the module as a
// CIdsModule.
CIdsModule* Module()
{
    return static_cast<CIdsModule*>(GetModule());
}

using ZqTest::FreePort;

// A relay on 127.0.0.1 in front of one of the server's ports: it keeps what the desk sends and
// can drop the desk's connection, as a lost network would.
class Relay : public QObject
{
public:
    // Listening on port 0 lets the system choose a free port, which port() then reports. The
    // target is not contacted until the desk connects.
    explicit Relay(int target)
        : m_target(target)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal may stand for several waiting sockets, so the queue is
            // drained.
            while (QTcpSocket* desk = m_server.nextPendingConnection()) {
                ++accepted;
                // The server side is a child of the desk side: deleting the desk socket also
                // deletes its partner and ends the lambdas bound to either.
                auto* server = new QTcpSocket(desk);
                server->connectToHost(QHostAddress::LocalHost, quint16(m_target));
                // The desk may send before the server side is connected; QTcpSocket buffers what
                // is written while it is connecting, so these first bytes are not lost.
                connect(desk, &QTcpSocket::readyRead, server, [desk, server, this] {
                    const QByteArray bytes = desk->readAll();
                    // Kept as a plain stream: one read may hold part of a frame or several, so
                    // tests search it for a byte sequence and don't count reads.
                    sent.append(bytes);
                    server->write(bytes);
                });
                connect(
                    server, &QTcpSocket::readyRead, desk, [desk, server] { desk->write(server->readAll()); });
                // disconnectFromHost first writes out what is still pending, so the server's last
                // bytes reach the desk before the link closes.
                connect(server, &QTcpSocket::disconnected, desk, &QTcpSocket::disconnectFromHost);
                connect(desk, &QTcpSocket::disconnected, desk, &QObject::deleteLater);
                // With several connections accepted, the newest is the one drop() cuts.
                m_desk = desk;
            }
        });
    }
    int port() const { return m_server.serverPort(); }
    // abort() closes at once and throws away unsent data, unlike an orderly disconnect. The
    // listener stays open, so the desk can come back on the same port, and accepted then grows by
    // one.
    void drop()
    {
        if (m_desk)
            m_desk->abort();
    }

    // Grows across connections until a test clears it.
    QByteArray sent;
    int accepted = 0;

private:
    QTcpServer m_server;
    int m_target;
    // Becomes null by itself once the socket has been deleted, so a drop() after a disconnect does
    // nothing.
    QPointer<QTcpSocket> m_desk;
};

// A flat copy of one published event. The recorder fills it while the event is being delivered, so
// tests can look at it later without following the sender's pointers, apart from session, which
// they compare by address.
struct Event
{
    int code;
    // The instrument for a position event, the account name for an account event, otherwise empty.
    QByteArray name;
    void* session;
    // The skill level of an account event; 0 for the others.
    int value;
    // A deal notice (16052): its kind, its session and its record.
    int notice;
    // Empty when the notice has no data or its kind has no size in NoticeRecordSize.
    QByteArray record;
    // A position event (16011, 16012): its signed amount and open price.
    double amount = 0;
    double openPrice = 0;
};

// The record sizes of the notices that carry one.
int NoticeRecordSize(int kind)
{
    switch (DealingRequestTypes(kind)) {
    case DealingRequestTypes::Process:
        return int(sizeof(DealingProcessData));
    case DealingRequestTypes::Confirm:
        return int(sizeof(DealingConfirmData));
    case DealingRequestTypes::Requote:
        return int(sizeof(DealingRequoteData));
    case DealingRequestTypes::PriceReceived:
        return int(sizeof(DealingPriceReceivedData));
    default:
        return 0;
    }
}

} // namespace

// The desk's sessions against the local dealing server: the game-mode login, the reconnect, the
// dealing API for a logged-in session and the stop at the end of game mode.
class tst_DealingSession : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order they are declared here. gameModeLogsInAsGameMode
    // creates the window the later tests use, dealOpensAPosition waits for the deal
    // dealingRequestReachesTheInstantClient sent, and gameModeOffStopsTheSession removes the
    // window. Moving or skipping one changes what the following tests find.
    void initTestCase();
    void cleanupTestCase();
    void gameModeLogsInAsGameMode();
    void dealingApiAnswersForTheSession();
    void gameAccountHasNoExternalLinks();
    void dealingApiTable_data();
    void dealingApiTable();
    void droppedDataLinkLogsInAgain();
    void dealBeforeTheFirstQuoteIsRefused();
    void lotOffTheStepIsRefusedInTheMessageForm();
    void dealingRequestReachesTheInstantClient();
    void dealOpensAPosition();
    void closingDealGivesTheProfit();
    void dealTypeSwitchIsAnswered();
    void limitChangeIsConfirmedOnce();
    void quoteRequestsDealOnTheServer();
    void gameModeOffStopsTheSession();

private:
    void SendEvent(int code, void* data, int length);
    // The same quote on the server's and on the desk's instrument, as a replay tick gives both.
    void Quote(const instruments::Item* item, double price);
    // True means that the module took the request, not that the deal succeeded:
    // dealBeforeTheFirstQuoteIsRefused gets true here and a Reject notice afterwards.
    bool Deal(const instruments::Item* item, DealDirections direction, int64_t lot);
    // The notices' records as the Python struct reader decodes them, one line each.
    QStringList DecodedNotices();
    // The open positions 16006 lists: signed amount and open price of each.
    QList<QPair<double, double>> Positions(void* session);
    // Sends one API message to the module's event interface and returns its answer. The call is
    // synchronous; what the server has to answer arrives later as events.
    int Api(unsigned message, void* p1, void* p2)
    {
        return ::ReceiveMessage(
            Module()->GetEventInterface(), message, P(p1), reinterpret_cast<ZQ_LPARAM>(p2));
    }
    // The kinds of the deal notices in order of arrival, since m_events was last cleared.
    // Comparing the whole list also catches a notice that came twice or too much.
    QList<int> Notices() const
    {
        QList<int> out;
        for (const Event& e : m_events)
            if (e.code == ZQDEALING_EVENT_NOTIFY)
                out << e.notice;
        return out;
    }
    // The codes of all recorded events in order of arrival, used to check which of two events came
    // first.
    QList<int> Codes() const
    {
        QList<int> out;
        for (const Event& e : m_events)
            out << e.code;
        return out;
    }

    ZqTest::FakeCore m_core;
    QProcess m_server;
    // Stands in front of the data port; the dealer port is reached directly.
    std::unique_ptr<Relay> m_data;
    int m_dealerPort = 0;
    // Sent with the game-mode-on event and again with the game-mode-off event.
    TransportConfig m_config;
    // Null until the login test has created it and again after the last test has deleted it, so
    // the tests in between check it before use.
    CWidgetIdsStandart* m_window = nullptr;
    // The address of a session whose window has been deleted. It serves as a value the module must
    // fail to recognise and must not be dereferenced here.
    void* m_closedSession = nullptr;
    // Set by dealOpensAPosition and used by closingDealGivesTheProfit to work out the expected
    // gain.
    double m_openAmount = 0;
    // The two spies outlive the login test, so the reconnect test can check that their counts are
    // still 1.
    std::unique_ptr<QSignalSpy> m_firstLogin;
    std::unique_ptr<QSignalSpy> m_initSystem;
    QList<Event> m_events;
    // For each request the level asked for, paired with the event codes recorded up to that
    // moment.
    QList<QPair<int, QList<int>>> m_levelsAsked;
    // The texts of the message forms the module ran, answered as the user closing them.
    QStringList m_messages;
};

void tst_DealingSession::initTestCase()
{
    // Installed before the module starts. Without the hook a dialog would wait for a user and
    // stall the run.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        // A form whose context has no "message" property adds an empty string, so the size of
        // m_messages counts the forms found as well as their texts.
        for (auto* form : dialog.findChildren<QQuickWidget*>())
            m_messages << form->rootContext()->contextProperty(QStringLiteral("message")).toString();
        return int(QDialog::Rejected);
    });
    const int dataPort = FreePort();
    m_dealerPort = FreePort();
    // Error output goes straight to the test's own, while standard output stays readable: the
    // server reports "ready" and "quoted ..." there.
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral(ZQ_LOCAL_DEALING_SERVER),
        { QString::number(dataPort), QString::number(m_dealerPort) });
    QVERIFY(m_server.waitForStarted(10000));
    QByteArray output;
    // The macro evaluates its expression again on each poll, so the assignment inside it gathers
    // the output piece by piece and finds "ready" even when it arrives split over two reads.
    QTRY_VERIFY_WITH_TIMEOUT((output += m_server.readAllStandardOutput()).contains("ready"), 15000);
    m_data = std::make_unique<Relay>(dataPort);

    void* mainWindow = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    // The level the desk is asked for, with the account events delivered by then.
    m_core.answer(mainWindow, MWI_SWITCH_TO_LEVEL, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        // The codes are taken inside the answer, because the login test must know what had been
        // published before the level was asked for, not what has been published by the time it
        // looks.
        m_levelsAsked << QPair<int, QList<int>>(int(p1), Codes());
        return 0;
    });
    // Messages the fake core delivers enter through the module's exported function, the same one
    // the tests call directly.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.start<CIdsModule>());
    // This peer stands for another module listening to dealing events; its answer to
    // CORE_RECIVE_EVENT below is what fills m_events.
    void* recorder = m_core.addPeer("Windowcomponent", "QUORVEL", "DealingEventRecorder");
    coreSubscribeEvents subscription;
    std::memset(&subscription, 0, sizeof subscription);
    Common::CopyFixed(subscription.name, ZQ_DEALING_EVENT_NAME);
    subscription.subscriberInterface = recorder;
    subscription.subscriberObject = recorder;
    // -1 sets all bits of the mask.
    subscription.mask = -1;
    m_core.events().addSubscribe(subscription);
    m_core.answer(recorder, CORE_RECIVE_EVENT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* e = reinterpret_cast<const ZQEvent*>(p1);
        // The notice kind starts at -1, so an event that is no deal notice can't be mistaken for
        // one of kind 0.
        Event event { e->code, QByteArray(), nullptr, 0, -1, QByteArray() };
        // Both the code and the length must fit before the data is read as a request; a notice of
        // another length is still recorded, with kind -1.
        if (e->code == ZQDEALING_EVENT_NOTIFY && e->data && e->length == int(sizeof(CommonDealingRequest))) {
            CommonDealingRequest notice;
            std::memcpy(&notice, e->data, sizeof notice);
            event.notice = notice.type;
            event.session = notice.account;
            // The record lies behind a second pointer with no length of its own, so its size has
            // to come from the kind. A new notice kind with a record needs an entry in
            // NoticeRecordSize to be seen here.
            if (notice.data && NoticeRecordSize(notice.type) > 0)
                event.record
                    = QByteArray(static_cast<const char*>(notice.data), NoticeRecordSize(notice.type));
        }
        // Position and account events are told apart by the length of their data alone, not by
        // their code. This relies on the records having different sizes; if a record changes to
        // the size of another, events would be read as the wrong type.
        if (e->data && e->length == int(sizeof(zqdPosition))) {
            zqdPosition position;
            std::memcpy(&position, e->data, sizeof position);
            event.session = position.session;
            // Takes at most 7 characters and stops earlier at a zero, so an identifier that fills
            // the field without a terminator is not read past its end.
            event.name
                = QByteArray(position.instrument.identifier, int(strnlen(position.instrument.identifier, 7)));
            event.amount = position.amount;
            event.openPrice = position.openPrice;
        }
        if (e->data && e->length == int(sizeof(zqdDealAccount))) {
            const auto* account = static_cast<const zqdDealAccount*>(e->data);
            event.name = QByteArray(account->name);
            event.session = account->account;
            event.value = account->skillLevel;
        }
        m_events << event;
        return 0;
    });

    std::memset(&m_config, 0, sizeof m_config);
    // All four addresses are local, so whether the desk takes the first or the second it ends at
    // the same server.
    for (char* host : { m_config.dataHostFirst, m_config.dataHostSecond, m_config.dealerHostFirst,
             m_config.dealerHostSecond })
        std::strcpy(host, "127.0.0.1");
    // The data ports lead to the relay, not to the server's own port, so drop() cuts this link
    // without touching the dealer link.
    m_config.dataPortFirst = m_config.dataPortSecond = m_data->port();
    m_config.dealerPortFirst = m_config.dealerPortSecond = m_dealerPort;
}

void tst_DealingSession::cleanupTestCase()
{
    // The hook holds this object's address, so it is removed while the object still exists.
    Gui::DialogPresenter::SetHook(nullptr);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    // The module was stopped first, so the end of the server doesn't look to it like a lost
    // connection to restore.
    m_server.terminate();
    m_server.waitForFinished(5000);
}

// Delivers an event as the core would and expects the answer 0. The checks inside return from this
// helper only: the test is marked as failed, but its caller goes on.
void tst_DealingSession::SendEvent(int code, void* data, int length)
{
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = code;
    event.data = data;
    event.length = length;
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0), 0);
}

// Creates the window, switches game mode on and follows the login to its end. The session is
// checked before and after, and the order of the events around the level request is checked last.
void tst_DealingSession::gameModeLogsInAsGameMode()
{
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    // The module returns the new window through the same record it was given, so the pointer is
    // checked before use.
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    // Creating the window publishes exactly one event, and no account is announced before the
    // login.
    QCOMPARE(Codes(), QList<int>({ ZQDEALING_EVENT_SESSION_STATE }));
    QVERIFY(!session->IsLogIn());
    QVERIFY(session->IsNotInitialized());
    // The spies are attached before game mode is switched on, so that the first signal is counted.
    m_firstLogin = std::make_unique<QSignalSpy>(session, &CIdsObject::authorizationOk);
    m_initSystem = std::make_unique<QSignalSpy>(session, &CIdsObject::InitSystem);
    auto player = std::make_shared<ZqDealingTest::RecordingSoundPlayer>();
    // Set before the login, otherwise the start sound would go to another player and the list
    // compared below would stay empty.
    session->SetSoundPlayer(player);

    SendEvent(ZQ_GAME_MODE_ON, &m_config, int(sizeof m_config));
    // The login is a network exchange that needs the event loop, so it is polled; the checks after
    // it rely on it being complete.
    QTRY_VERIFY_WITH_TIMEOUT(session->IsAuthorizationCompleted(), 20000);
    QVERIFY(session->IsLogIn());
    QVERIFY(!session->IsNotInitialized());
    QVERIFY(session->IsInGameMode());
    QCOMPARE(session->GetNameAccount(), QStringLiteral("GameMode"));
    QCOMPARE(m_firstLogin->count(), 1);
    QCOMPARE(m_initSystem->count(), 1);
    QCOMPARE(session->GetCountListInstrument(), 13);
    QCOMPARE(session->GetUserDepo(), 5000.0);
    // Nothing open yet: the whole deposit is available.
    QCOMPARE(session->GetUsedMarginLeverage(), 0.0);
    QCOMPARE(session->GetAvailableMargin(), 5000.0);
    QVERIFY(session->IsInstant());
    // Polled on its own, as the account event need not be there at the moment the session reports
    // itself authorised.
    QTRY_VERIFY(Codes().contains(ZqDealingAddAccount));
    // The game account is not remembered; trading starts with its sound.
    QVERIFY(!QFile::exists(QDir(m_core.folder(ZqFoldHome)).filePath(QStringLiteral("etc/logins.qvd"))));
    QCOMPARE(player->played, QStringList { QStringLiteral("startVantor.wav") });
    for (const Event& e : m_events)
        if (e.code == ZqDealingAddAccount) {
            QCOMPARE(e.name, QByteArray("GameMode"));
            QCOMPARE(e.session, static_cast<void*>(session));
            QCOMPARE(e.value, session->GetServerSkillLevel());
        }
    // The practice account's level 2 came during the initialisation: the desk is asked for it
    // once, after the login and the account change that keeps the level.
    QCOMPARE(session->GetServerSkillLevel(), 2);
    QTRY_COMPARE(m_levelsAsked.size(), 1);
    QCOMPARE(m_levelsAsked[0].first, 2);
    const QList<int> before = m_levelsAsked[0].second;
    QVERIFY(before.contains(ZqDealingAddAccount));
    // The account change may be published more than once, so its last occurrence is compared with
    // the first account event. Codes such as changed, added, changed pass; changed, added alone do
    // not.
    QVERIFY(before.lastIndexOf(ZQDEALING_EVENT_ACCOUNT_CHANGED) > before.indexOf(ZqDealingAddAccount));
}

// The local server's account grants no external links (option 64 is off): 16047 asks nothing.
void tst_DealingSession::gameAccountHasNoExternalLinks()
{
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    QVERIFY(session->IsLogIn());
    QVERIFY(!session->HasServerOption(64));
    // Earlier notices stay in the list; mid(before) below looks at those added after this point.
    const int before = int(Notices().size());
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_SHOW_EXTERNAL_LINK, 3, 0), 0);
    // That something does not happen can't be polled for, so a fixed time is given in which a
    // wrongly started request would show itself.
    QTest::qWait(300);
    QVERIFY(!session->IsExternalLinkManagerBusy());
    QVERIFY(!session->IsIdsBusy());
    QVERIFY(!Notices().mid(before).contains(int(DealingRequestTypes::DealingIsBusy)));
}

void tst_DealingSession::dealingApiAnswersForTheSession()
{
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    // Started at -1, so a field the module left alone can't pass for a real count.
    zqdCountAccount count { -1, -1 };
    QCOMPARE(Api(ZQDEALING_GET_COUNT_ACCOUNT, &count, nullptr), 0);
    QCOMPARE(count.accounts, 1);
    QCOMPARE(count.windows, 1);

    zqdDealAccount accounts[2];
    std::memset(accounts, 0, sizeof accounts);
    // The count goes in as the capacity of the array and comes out as the number of accounts: 2
    // in, 1 out.
    zqdListDealAccount list { 2, accounts };
    QCOMPARE(Api(ZQDEALING_GET_LIST_ACCOUNT, &list, nullptr), 0);
    QCOMPARE(list.count, 1);
    QCOMPARE(QByteArray(accounts[0].name), QByteArray("GameMode"));
    QCOMPARE(accounts[0].account, static_cast<void*>(session));
    QCOMPARE(accounts[0].dealingInterface, Module()->GetEventInterface());
    QCOMPARE(accounts[0].value, 1);

    int32_t instruments = 0;
    QCOMPARE(Api(ZQDEALING_GET_COUNT_INSTR, session, &instruments), 0);
    QCOMPARE(instruments, 13);
    instruments = 0;
    // A null session is answered as well, with the same 13 instruments, while one window is open.
    QCOMPARE(Api(ZQDEALING_GET_COUNT_INSTR, nullptr, &instruments), 0);
    QCOMPARE(instruments, 13);
    std::vector<zqdInstrum> entries(20);
    // Room for 20 goes in and 13 comes out, so the list is known to have ended by itself and not
    // at the capacity.
    zqdListInstrument instrumentList { entries.data(), int32_t(entries.size()) };
    QCOMPARE(Api(ZQDEALING_GET_LIST_INSTR, session, &instrumentList), 0);
    QCOMPARE(instrumentList.count, 13);

    const instruments::Item* first = session->GetInstruments().at(0);
    QVERIFY(first);
    auto information = std::make_unique<zqdInstrumentInformation>();
    // The name is copied in without its terminator; the zeroed record supplies it.
    std::memset(information.get(), 0, sizeof(zqdInstrumentInformation));
    const QByteArray name = first->GetIdentifier().toLocal8Bit();
    std::memcpy(information->name, name.constData(), size_t(name.size()));
    QCOMPARE(Api(ZQDEALING_GET_INSTRUMENT_INFO, session, information.get()), 0);
    const int64_t step = information->stepLot;
    const int64_t minimum = information->minLot;
    QCOMPARE(step, first->GetStepLot());
    QCOMPARE(minimum, first->GetMinLot());
    // strcpy writes its own terminator, so the rest of the former name doesn't matter. An unknown
    // instrument is answered with 1.
    std::strcpy(information->name, "NOSUCH");
    QCOMPARE(Api(ZQDEALING_GET_INSTRUMENT_INFO, session, information.get()), 1);

    bool completed = false;
    QCOMPARE(Api(ZQDEALING_IS_AUTHORIZATION_COMPLETED, session, &completed), 0);
    QVERIFY(completed);
}

namespace {
// What the message is given: no record at all, a session that no longer exists, or the logged-in
// one. For messages that name no session, LiveSession just means that the record is present.
enum Kind { NullRecord, ClosedSession, LiveSession };
// How a message names its session: p1 itself, word 1 of the record in p1, or the account word
// of a dealing request; none for the messages without one.
enum Naming { ByP1, ByWord1, ByRequest, ByPositionQuery, Unnamed };
} // namespace

void tst_DealingSession::dealingApiTable_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("naming");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("answer");
    // The first int of p2 afterwards (it starts at 77), or -1 when not looked at.
    QTest::addColumn<int>("out");
    // live is the expected answer, with -1 marking a message that must not be sent for the live
    // session. liveOut is the expected first int of p2: 77 means that the module left it alone, -1
    // that it isn't compared.
    struct Row
    {
        unsigned message;
        Naming naming;
        int live;
        int liveOut;
    };
    // Answers for a live session; every message that names a session answers 1 for a null
    // record and for the session of a closed window.
    const Row rows[] = {
        { ZQDEALING_GET_COUNT_POSITION, ByP1, 0, 0 },
        { ZQDEALING_GET_COUNT_ORDER, ByP1, 0, 0 },
        { ZQDEALING_GET_LIST_POSITION, ByP1, 0, 0 },
        { ZQDEALING_GET_LIST_ORDER, ByP1, 0, 77 },
        { ZQDEALING_SET_ORDER, ByWord1, 0, -1 },
        { ZQDEALING_SET_POSITION, ByWord1, 0, -1 },
        { ZQDEALING_SET_EX_POSITION, ByWord1, 1, -1 },
        { ZQDEALING_GET_LIST_INSTR, ByP1, 1, 77 },
        { ZQDEALING_SET_POSITION_WIZARD, ByWord1, 0, -1 },
        { ZQDEALING_OPEN_GRAPH, ByWord1, 0, -1 },
        { ZQDEALING_IS_BUSY, ByP1, 0, 0 },
        { ZQDEALING_IS_POSITION_EXISTS, ByPositionQuery, 0, 77 },
        { ZQDEALING_SHOW_CHANGE_POSITION_WINDOW, ByWord1, 0, -1 },
        { ZQDEALING_IS_TEMPORARY_ACCOUNT, ByP1, 0, 0 },
        { ZQDEALING_SHOW_WINDOW, ByP1, 0, 77 },
        { ZQDEALING_REQUEST, ByRequest, 1, -1 },
        { ZQDEALING_GET_DEFAULT_LOT_INFO, ByP1, 0, 0 },
        { ZQDEALING_DELAY_SWITCH_LEVEL, ByP1, 0, 77 },
        { ZQDEALING_GET_INSTRUMENT_INFO, ByP1, 1, -1 },
        { ZQDEALING_IS_AUTHORIZATION_COMPLETED, ByP1, 0, 1 },
        { ZQDEALING_CLOSE_ACCOUNT, ByP1, -1, -1 },
    };
    // Each message gets a null, a closed and a live row, except that ZQDEALING_CLOSE_ACCOUNT gets
    // no live one. ZQDEALING_GET_COUNT_POSITION, for example, expects answer 1 for null, answer 1
    // with p2 still 77 for closed, and answer 0 with a count of 0 for live.
    for (const Row& row : rows)
        for (int kind : { int(NullRecord), int(ClosedSession), int(LiveSession) }) {
            // Logging the live session out belongs to the game-mode stop below.
            if (row.live < 0 && kind == LiveSession)
                continue;
            const bool live = kind == LiveSession;
            // The number and the case form the row's name, so one case can be run alone from the
            // command line.
            QTest::addRow("%u %s", row.message,
                kind == NullRecord ? "null"
                    : live         ? "live"
                                   : "closed")
                << row.message << int(row.naming) << kind << (live ? row.live : 1)
                << (live                           ? row.liveOut
                           : kind == ClosedSession ? 77
                                                   : -1);
        }
    // The messages that name no session, with and without their record.
    QTest::newRow("16000 null") << ZQDEALING_GET_COUNT_ACCOUNT << int(Unnamed) << int(NullRecord) << 1 << -1;
    // The count record is p1 itself here, so the test passes the result buffer as p1 and reads the
    // count from it.
    QTest::newRow("16000") << ZQDEALING_GET_COUNT_ACCOUNT << int(Unnamed) << int(LiveSession) << 0 << 1;
    QTest::newRow("16001 null") << ZQDEALING_GET_LIST_ACCOUNT << int(Unnamed) << int(NullRecord) << 1 << -1;
    // The test puts a zero over the starting 77 for this message, so the list is offered no room
    // and has to report 0 entries.
    QTest::newRow("16001 capacity 0")
        << ZQDEALING_GET_LIST_ACCOUNT << int(Unnamed) << int(LiveSession) << 0 << 0;
    QTest::newRow("16026 no out") << ZQDEALING_GET_COUNT_INSTR << int(Unnamed) << int(NullRecord) << 1 << -1;
    QTest::newRow("16042") << ZQDEALING_GET_INFO_LOT << int(Unnamed) << int(LiveSession) << 1 << 77;
    QTest::newRow("16047") << ZQDEALING_SHOW_EXTERNAL_LINK << int(Unnamed) << int(LiveSession) << 0 << 77;
    QTest::newRow("16056") << ZQDEALING_CLEAR_SAVED_LOGINS << int(Unnamed) << int(LiveSession) << 0 << 77;
    QTest::newRow("16062 null") << ZQDEALING_CONNECT_TO_AUTHORIZATION << int(Unnamed) << int(NullRecord) << 1
                                << -1;
    // An event code sent as a message is answered with 0 and leaves p2 as it was.
    QTest::newRow("16063 an event code") << 16063u << int(Unnamed) << int(LiveSession) << 0 << 77;
}

// Builds the record in the shape the message expects, sends it, then checks the answer and, where
// the row asks for it, the first int written back.
void tst_DealingSession::dealingApiTable()
{
    QFETCH(unsigned, message);
    QFETCH(int, naming);
    QFETCH(int, kind);
    QFETCH(int, answer);
    QFETCH(int, out);
    QVERIFY(m_window);
    // Done once, by the first row that runs, and kept for the rest, so a single row can also be
    // run without the others before it. The session's address is taken before its window is
    // deleted.
    if (!m_closedSession) {
        zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
        QCOMPARE(
            ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
        auto* closed = static_cast<CWidgetIdsStandart*>(create.component);
        m_closedSession = closed->GetIdsObject();
        QCOMPARE(
            ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(closed), 0), 0);
    }
    void* session = kind == LiveSession ? static_cast<void*>(m_window->GetIdsObject()) : m_closedSession;
    // Zeroed and far larger than the fields filled in below, since one buffer has to serve records
    // of many types.
    std::vector<char> record(4096, 0);
    std::vector<char> result(4096, 0);
    // A request's data block outlives the switch: the dispatcher reads it.
    std::vector<char> requestData(64, 0);
    // A starting value other than 0 or 1 makes an untouched result distinguishable from a written
    // one.
    const int32_t start = 77;
    std::memcpy(result.data(), &start, sizeof start);
    void* p1 = nullptr;
    switch (naming) {
    case ByP1:
        p1 = kind == NullRecord ? nullptr : session;
        break;
    case ByWord1:
        // Word 1 is the second pointer-sized word, which is byte 8 where a pointer has 8 bytes.
        std::memcpy(record.data() + sizeof(void*), &session, sizeof session);
        // Operations the dispatcher reads: none of them is one it acts on.
        record[36] = record[40] = 9;
        p1 = kind == NullRecord ? nullptr : record.data();
        break;
    case ByPositionQuery:
        // The quotes table's record: the session after a 4-byte word.
        std::memcpy(record.data() + offsetof(zqdIsPositionExists, session), &session, sizeof session);
        p1 = kind == NullRecord ? nullptr : record.data();
        break;
    case ByRequest: {
        // The data block is all zeros, so the request names a session but no instrument; for the
        // live session the expected answer is 1.
        CommonDealingRequest request { 1, session, requestData.data() };
        std::memcpy(record.data(), &request, sizeof request);
        p1 = kind == NullRecord ? nullptr : record.data();
        break;
    }
    default:
        p1 = kind == NullRecord ? nullptr : record.data();
        // These two messages write into the record in p1, so p1 is set to the buffer the final
        // check reads.
        if (message == ZQDEALING_GET_LIST_ACCOUNT || message == ZQDEALING_GET_COUNT_ACCOUNT)
            p1 = kind == NullRecord ? nullptr : result.data();
        break;
    }
    // For a message without a session, the null case takes p2 away too. The null rows of the other
    // messages still pass a valid p2, so their answer 1 comes from p1 alone.
    void* p2 = kind == NullRecord && naming == Unnamed ? nullptr : result.data();
    if (message == ZQDEALING_GET_LIST_ACCOUNT)
        std::memset(result.data(), 0, sizeof(int32_t));
    QCOMPARE(Api(message, p1, p2), answer);
    if (out < 0)
        return;
    int32_t first = 0;
    std::memcpy(&first, result.data(), sizeof first);
    // For the three yes-or-no messages just the low byte is compared; & -1 leaves the others
    // whole. 77 fits into a byte, so the closed-session rows still see 77 when nothing was
    // written.
    QCOMPARE(first
            & (message == ZQDEALING_IS_BUSY || message == ZQDEALING_IS_TEMPORARY_ACCOUNT
                        || message == ZQDEALING_IS_AUTHORIZATION_COMPLETED
                    ? 0xFF
                    : -1),
        out);
}

// Cuts the data link and checks that the desk connects again, sends its reconnect packet and gets
// its session back without announcing a new login.
void tst_DealingSession::droppedDataLinkLogsInAgain()
{
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    // Cleared before the drop, so the check at the end covers the reconnect alone; the first login
    // did publish an account event.
    m_events.clear();
    const int accepted = m_data->accepted;
    // Drops the bytes of the first login, so a frame found later must belong to the new
    // connection.
    m_data->sent.clear();
    m_data->drop();
    QTRY_VERIFY_WITH_TIMEOUT(m_data->accepted > accepted, 20000);
    // Built with the module's own packet class, so the expected bytes follow changes to the
    // packet's layout.
    const packet::Init again(true);
    const QByteArray body(again.Body(), again.Size());
    // The frame is a byte 4, the body's length with its low byte first, then the body. A body of
    // 300 bytes (0x012C) would give 04 2C 01 in front.
    const QByteArray frame
        = QByteArray(1, char(4)) + char(body.size() & 0xFF) + char(body.size() >> 8) + body;
    QTRY_VERIFY_WITH_TIMEOUT(m_data->sent.contains(frame), 20000);
    // Both conditions are polled together, because right after the drop the session can still show
    // the state of the old connection.
    QTRY_VERIFY_WITH_TIMEOUT(!session->IsNotInitialized() && session->IsAuthorizationCompleted(), 20000);
    QVERIFY(!session->IsRestoringConnection());
    QVERIFY(session->IsLogIn());
    // Still 1 from the first login: the reconnect raises neither signal again, and no account is
    // added.
    QCOMPARE(m_firstLogin->count(), 1);
    QCOMPARE(m_initSystem->count(), 1);
    QVERIFY(!Codes().contains(ZqDealingAddAccount));
}

// The server gets its quote first and has to confirm it before the desk gets its own, so a deal
// made after this call finds the price on both sides.
void tst_DealingSession::Quote(const instruments::Item* item, double price)
{
    const QByteArray name = item->GetIdentifier().toLatin1();
    // One line on the server's standard input: identifier, space, price with the instrument's
    // number of decimals. With 5 decimals 1.1 is written as 1.10000.
    m_server.write(name + ' ' + QByteArray::number(price, 'f', item->GetPrecision()) + '\n');
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += m_server.readAllStandardOutput()).contains("quoted " + name), 10000);
    zqtrUpdateQuote update;
    std::memset(&update, 0, sizeof update);
    // Open, high, low and close are all the same price, as for a candle with one tick.
    update.candle = { std::time(nullptr), price, price, price, price, 1 };
    QCOMPARE(::ReceiveMessage(&Module()->GetComponentManager(), ZQTR_CHANGE_QUOTE,
                 P(const_cast<instruments::Item*>(item)), reinterpret_cast<ZQ_LPARAM>(&update)),
        0);
}

// A market deal without take-profit or stop-loss, sent as another module would send it. The
// request points to a record on this function's stack, which is there for the length of the call.
bool tst_DealingSession::Deal(const instruments::Item* item, DealDirections direction, int64_t lot)
{
    DealingMakeDealData deal;
    std::memset(&deal, 0, sizeof deal);
    deal.lot = lot;
    const QByteArray name = item->GetIdentifier().toLocal8Bit();
    // Copied without a terminator; the zeroed record ends the name.
    std::memcpy(deal.identifier, name.constData(), size_t(name.size()));
    deal.direction = direction;
    deal.withoutProfitLimit = deal.withoutLossLimit = 1;
    CommonDealingRequest request { int32_t(DealingRequestTypes::MakeDeal), m_window->GetIdsObject(), &deal };
    return Api(ZQDEALING_REQUEST, &request, nullptr) == 0;
}

// Offers room for 4 positions and reads as many as the module reports back. An answer other than 0
// gives an empty list too, just as having no positions does.
QList<QPair<double, double>> tst_DealingSession::Positions(void* session)
{
    std::vector<zqdPosition> entries(4);
    zqdListPositions list { int32_t(entries.size()), entries.data() };
    QList<QPair<double, double>> out;
    if (Api(ZQDEALING_GET_LIST_POSITION, session, &list) != 0)
        return out;
    for (int i = 0; i < list.count; ++i) {
        const double amount = entries[size_t(i)].amount;
        const double price = entries[size_t(i)].openPrice;
        out.append({ amount, price });
    }
    return out;
}

// Writes each recorded notice to its own file and hands the files to the Python reader in order,
// so the layout of the records is checked by a second reader that doesn't share the C++ structs. A
// failure comes back as a line of text and shows up in the caller's comparison.
QStringList tst_DealingSession::DecodedNotices()
{
    // The directory and its files are removed when this function returns, so the reader has to
    // finish first.
    QTemporaryDir dir;
    QStringList files;
    for (const Event& e : m_events) {
        if (e.code != ZQDEALING_EVENT_NOTIFY || e.record.isEmpty())
            continue;
        // The name carries the position and the notice kind: the first record, of a notice of kind
        // 3, goes to 0_3.bin. The position keeps two notices of the same kind apart.
        files << dir.filePath(QStringLiteral("%1_%2.bin").arg(files.size()).arg(e.notice));
        QFile file(files.last());
        if (!file.open(QIODevice::WriteOnly))
            return { QStringLiteral("cannot write ") + files.last() };
        file.write(e.record);
    }
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList { QStringLiteral(ZQ_NOTICE_READER) } + files);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return { QStringLiteral("reader failed") };
    return QString::fromLatin1(python.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
}

void tst_DealingSession::dealBeforeTheFirstQuoteIsRefused()
{
    // An instrument the server has had no quote for: the deal is refused, and the refusal ends
    // it, so the client is ready again.
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    // Index 2 is never passed to Quote() in this class, so the server still has no price for it.
    // Quoting it in an earlier test would break this one.
    const instruments::Item* item = session->GetInstruments().at(2);
    QVERIFY(item);
    QList<CReject> rejects;
    // The lambda fills a local list, so it is disconnected below before that list goes away.
    const QMetaObject::Connection listening
        = connect(session, &CIdsObject::ServerRejectInstant, this, [&rejects](CReject r) { rejects << r; });
    m_events.clear();
    m_messages.clear();
    // The request itself is accepted; the refusal comes later from the server.
    QVERIFY(Deal(item, DealBuy, item->GetMinLot()));
    QTRY_VERIFY_WITH_TIMEOUT(Notices().contains(int(DealingRequestTypes::Reject)), 20000);
    disconnect(listening);
    // The refusal was shown to the user: the server's text, and its code 0 under it.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages[0].startsWith(QStringLiteral("DDM014<br>")), qPrintable(m_messages[0]));
    QCOMPARE(Notices(), QList<int>({ int(DealingRequestTypes::Process), int(DealingRequestTypes::Reject) }));
    QCOMPARE(rejects.size(), 1);
    QCOMPARE(rejects[0].GetErrorStr(), QStringLiteral("DDM014"));
    QCOMPARE(rejects[0].GetErrorCode(), 0);
    QVERIFY(m_window->GetDealSession());
    // A client left busy would refuse the deals of the following tests.
    QVERIFY(!m_window->GetDealSession()->GetInstantClient()->IsBusy());
    CPositionNlf open;
    QVERIFY(!session->GetPosition(item->GetId(), open));
    QVERIFY(Positions(session).isEmpty());
}

// Here the module itself refuses, in contrast to the test before: the answer is 1 at once, no
// Process notice goes out, and the user gets a message form and a sound.
void tst_DealingSession::lotOffTheStepIsRefusedInTheMessageForm()
{
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    const instruments::Item* item = session->GetInstruments().at(0);
    QVERIFY(item && item->GetStepLot() > 1);
    const QByteArray name = item->GetIdentifier().toLocal8Bit();
    DealingMakeDealData buy;
    std::memset(&buy, 0, sizeof buy);
    // One above the minimum is off the step when the step is greater than 1 and the minimum is a
    // multiple of it: with both at 1000 the lot would be 1001.
    buy.lot = item->GetMinLot() + 1;
    std::memcpy(buy.identifier, name.constData(), size_t(name.size()));
    buy.direction = DealBuy;
    buy.withoutProfitLimit = buy.withoutLossLimit = 1;
    CommonDealingRequest request { int32_t(DealingRequestTypes::MakeDeal), session, &buy };
    auto player = std::make_shared<ZqDealingTest::RecordingSoundPlayer>();
    // A fresh player, so the start sound of the login is not in the list compared below.
    session->SetSoundPlayer(player);
    m_events.clear();
    m_messages.clear();
    QCOMPARE(Api(ZQDEALING_REQUEST, &request, nullptr), 1);
    QVERIFY(Notices().isEmpty());
    QCOMPARE(m_messages.size(), 1);
    // The expected text is built from the module's own translations, so the check holds whatever
    // language is loaded; the step is filled into the first part.
    QCOMPARE(m_messages[0],
        Module()->tr("id0010").arg(item->GetStepLot()) + "<br>" + Module()->tr("id1332") + ": M104");
    QCOMPARE(player->played, QStringList { QStringLiteral("ConfMinus.wav") });
}

void tst_DealingSession::dealingRequestReachesTheInstantClient()
{
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    const instruments::Item* item = session->GetInstruments().at(0);
    QVERIFY(item);
    // Gives the server a price, without which the deal would be refused as in the earlier test.
    Quote(item, 1.10000);
    const QByteArray name = item->GetIdentifier().toLocal8Bit();

    // Another module's deal (16051, kind 0): buy at the actual price, no limits.
    DealingMakeDealData buy;
    std::memset(&buy, 0, sizeof buy);
    buy.lot = item->GetMinLot();
    std::memcpy(buy.identifier, name.constData(), size_t(name.size()));
    buy.direction = DealBuy;
    buy.withoutProfitLimit = buy.withoutLossLimit = 1;
    CommonDealingRequest request { int32_t(DealingRequestTypes::MakeDeal), session, &buy };
    m_events.clear();
    QCOMPARE(Api(ZQDEALING_REQUEST, &request, nullptr), 0);
    // Checked without waiting: the Process notice is published within the call. The server's
    // answer needs the event loop, which hasn't run since, so Confirm can't be in the list yet.
    QCOMPARE(Notices(), QList<int> { int(DealingRequestTypes::Process) });

    for (const Event& e : m_events)
        if (e.code == ZQDEALING_EVENT_NOTIFY)
            QCOMPARE(e.session, static_cast<void*>(session));
    // Waiting for the reader process doesn't run the event loop either, so the deal is still
    // unanswered when the next request is made below.
    QCOMPARE(DecodedNotices(),
        QStringList { QStringLiteral(
            "3 lot=%1 identifier=%2 direction=1 noTakeProfit=1 takeProfit=0 noStopLoss=1 stopLoss=0")
                          .arg(buy.lot)
                          .arg(QString::fromLatin1(name)) });

    // While that deal is out, a 16025 on the same client sends nothing and says so.
    zqdChangeExPos sell;
    std::memset(&sell, 0, sizeof sell);
    sell.dealingInterface = Module()->GetEventInterface();
    sell.session = session;
    std::memcpy(sell.instrument, name.constData(), size_t(name.size()));
    sell.direction = DealSell;
    sell.lot = buy.lot;
    // This has to be the last clearing of m_events in this test: the confirmation of the first
    // deal arrives after it, and dealOpensAPosition looks for it there.
    m_events.clear();
    QCOMPARE(Api(ZQDEALING_SET_EX_POSITION, &sell, nullptr), 1);
    QVERIFY(Notices().isEmpty());
}

namespace {
// Returns the first match or null. The pointer leads into the list and is good only until the list
// is cleared or gets another event.
const Event* Find(const QList<Event>& events, int code)
{
    for (const Event& e : events)
        if (e.code == code)
            return &e;
    return nullptr;
}
} // namespace

void tst_DealingSession::dealOpensAPosition()
{
    // The deal sent above, now that the server has the instrument's quote: confirmed, and the
    // position reaches the other modules and the list.
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    const instruments::Item* item = session->GetInstruments().at(0);
    // m_events is deliberately not cleared at the start of this test, as the confirmation may
    // already have been recorded.
    QTRY_VERIFY_WITH_TIMEOUT(Notices().contains(int(DealingRequestTypes::Confirm)), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(Find(m_events, ZQDEALING_EVENT_POSITION_ADDED), 20000);
    const Event* added = Find(m_events, ZQDEALING_EVENT_POSITION_ADDED);
    QCOMPARE(added->session, static_cast<void*>(session));
    QCOMPARE(added->name, item->GetIdentifier().toLatin1());
    QVERIFY(added->amount > 0);
    // Kept for the closing test, where the position itself is gone and its amount can no longer be
    // asked for.
    m_openAmount = added->amount;
    QCOMPARE(added->openPrice, 1.10000);
    // The event and the list must agree on amount and price, as they are two ways for another
    // module to learn of the same position.
    const QList<QPair<double, double>> positions = Positions(session);
    QCOMPARE(positions.size(), 1);
    QCOMPARE(positions[0].first, added->amount);
    QCOMPARE(positions[0].second, 1.10000);
    CPositionNlf open;
    QVERIFY(session->GetPosition(item->GetId(), open));
    // The position holds margin, and the available margin is smaller by it.
    QVERIFY(session->GetUsedMarginLeverage() > 0);
    QVERIFY(session->GetAvailableMargin() < session->GetUserDepo());
}

void tst_DealingSession::closingDealGivesTheProfit()
{
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    const instruments::Item* item = session->GetInstruments().at(0);
    // Taken before the quote and the deal, so that the difference at the end is the booked gain
    // alone.
    const double before = session->GetUserDepo();
    // 50 points up: selling the bought lot closes the position with that gain.
    Quote(item, 1.10050);
    m_events.clear();
    // With a position open a 16051 opens the deal form; the one-click deal (16025) closes it.
    zqdChangeExPos sell;
    std::memset(&sell, 0, sizeof sell);
    sell.dealingInterface = Module()->GetEventInterface();
    sell.session = session;
    const QByteArray name = item->GetIdentifier().toLocal8Bit();
    std::memcpy(sell.instrument, name.constData(), size_t(name.size()));
    sell.direction = DealSell;
    // The same lot as was bought, so that nothing remains open.
    sell.lot = item->GetMinLot();
    QCOMPARE(Api(ZQDEALING_SET_EX_POSITION, &sell, nullptr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Notices().contains(int(DealingRequestTypes::Confirm)), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(Find(m_events, ZQDEALING_EVENT_POSITION_DELETED), 20000);
    // A sale that opened an opposite position instead of closing this one would show here.
    QVERIFY(!Find(m_events, ZQDEALING_EVENT_POSITION_ADDED));
    QVERIFY(Positions(session).isEmpty());
    // The gain of 0.0005 on the position's amount (in millions) is booked to the deposit.
    const double gain = 0.0005 * std::fabs(m_openAmount) * 1e6;
    // If dealOpensAPosition has not set the amount, the gain would be 0 and the next check would
    // pass on an unchanged deposit.
    QVERIFY(gain > 0);
    // The deposit may be updated after the position event, hence the polling. The sum is made of
    // doubles, hence the fuzzy comparison.
    QTRY_VERIFY_WITH_TIMEOUT(qFuzzyCompare(session->GetUserDepo(), before + gain), 20000);
    // The closed position frees its margin.
    QCOMPARE(session->GetUsedMarginLeverage(), 0.0);
    QCOMPARE(session->GetAvailableMargin(), session->GetUserDepo());
}

void tst_DealingSession::dealTypeSwitchIsAnswered()
{
    // The account asks for request for quote and back (186); the server's 185 sets each.
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    // Kept whole, to switch back with the same settings at the end.
    const market_ranges::CMarketRanges instant = session->GetMarketRanges();
    QCOMPARE(instant.GetDealType(), uint16_t(1));
    market_ranges::CMarketRanges quote = instant;
    // Type 0 is request for quote and type 1 is instant.
    quote.SetDealType(0);
    int changed = 0;
    const QMetaObject::Connection counting
        = connect(session, &CIdsObject::ChangeTypeDeal, this, [&changed] { ++changed; });
    // An answer of 0 means that the request went out; IsInstant() changes once the server has
    // replied, so it is polled.
    QCOMPARE(session->SwitchDealType(quote), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!session->IsInstant(), 10000);
    QCOMPARE(changed, 1);
    QCOMPARE(session->SwitchDealType(instant), 0);
    QTRY_VERIFY_WITH_TIMEOUT(session->IsInstant(), 10000);
    QCOMPARE(changed, 2);
    disconnect(counting);
    // Switching there and back must leave the market range as it was.
    QCOMPARE(session->GetMarketRange(), instant.GetMarketRange());
}

void tst_DealingSession::limitChangeIsConfirmedOnce()
{
    // A new position gets its take-profit and stop-loss through the quote client: the server's
    // XML order confirmation answers it, the client deals again and the orders are listed.
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    const instruments::Item* item = session->GetInstruments().at(0);
    Quote(item, 1.10100);
    m_events.clear();
    // The previous position was closed, so this is a new one and publishes an added event. It is
    // not closed again and is still open in the tests that follow.
    QVERIFY(Deal(item, DealBuy, item->GetMinLot()));
    QTRY_VERIFY_WITH_TIMEOUT(Find(m_events, ZQDEALING_EVENT_POSITION_ADDED), 20000);
    // -1 keeps an unwritten result from passing for zero orders.
    int32_t orders = -1;
    QCOMPARE(Api(ZQDEALING_GET_COUNT_ORDER, session, &orders), 0);
    QCOMPARE(orders, 0);

    QVERIFY(m_window->GetDealSession());
    ExQuoteRequestClient* client = m_window->GetDealSession()->GetQuoteRequestClient();
    QVERIFY(client);
    int changes = 0;
    const QMetaObject::Connection counting
        = connect(session, &CIdsObject::OrderChange, this, [&changes] { ++changes; });
    m_events.clear();
    // The price is given in points: 1.10100 with 5 decimals is 110100, the quote set above.
    QVERIFY(client->ChangeLimits(item->GetId(), 110100, item->GetMinLot(), 50000, 30000, 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(Notices().contains(int(DealingRequestTypes::DealEnabled)), 20000);
    // The exact list shows that the client was blocked once and released once; a second
    // confirmation would add to it or raise the change count below.
    QCOMPARE(Notices(),
        QList<int>({ int(DealingRequestTypes::DealDisabled), int(DealingRequestTypes::DealEnabled) }));
    QCOMPARE(changes, 1);
    QVERIFY(!client->IsBusy());
    // The orders are asked for again on each poll, because they may reach the list after the
    // client has been released.
    QTRY_VERIFY_WITH_TIMEOUT(Api(ZQDEALING_GET_COUNT_ORDER, session, &orders) == 0 && orders == 2, 20000);
    disconnect(counting);
}

void tst_DealingSession::quoteRequestsDealOnTheServer()
{
    // A request-for-quote account deals for another module: 16051 of kind 1 asks the price, kind 2
    // deals at it. The server announces option 256, so both go out as XML.
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    // An instrument without a position, so that the price request is not sent to the deal form.
    const instruments::Item* item = session->GetInstruments().at(1);
    QVERIFY(item);
    CPositionNlf open;
    QVERIFY(!session->GetPosition(item->GetId(), open));
    Quote(item, 1.30000);
    const QByteArray name = item->GetIdentifier().toLocal8Bit();
    const QString identifier = QString::fromLatin1(name);

    DealingPriceRequestData ask;
    std::memset(&ask, 0, sizeof ask);
    ask.lot = item->GetMinLot();
    std::memcpy(ask.identifier, name.constData(), size_t(name.size()));
    ask.direction = DealBuy;
    ask.withoutProfitLimit = ask.withoutLossLimit = 1;
    CommonDealingRequest priceRequest { int32_t(DealingRequestTypes::PriceRequest), session, &ask };
    // An instant account asks no price.
    m_events.clear();
    // The answer is 0 although nothing is sent, so the absence of notices is what shows that no
    // price was asked for.
    QCOMPARE(Api(ZQDEALING_REQUEST, &priceRequest, nullptr), 0);
    QVERIFY(Notices().isEmpty());

    const market_ranges::CMarketRanges instant = session->GetMarketRanges();
    market_ranges::CMarketRanges quote = instant;
    quote.SetDealType(0);
    QCOMPARE(session->SwitchDealType(quote), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!session->IsInstant(), 10000);
    // A lot off the instrument's step is refused before any request.
    QVERIFY(item->GetStepLot() > 1);
    ask.lot = item->GetMinLot() + 1;
    // ask is changed in place: priceRequest points to it, so the same request now carries the new
    // lot.
    QCOMPARE(Api(ZQDEALING_REQUEST, &priceRequest, nullptr), 1);
    QVERIFY(Notices().isEmpty());

    ask.lot = item->GetMinLot();
    QCOMPARE(Api(ZQDEALING_REQUEST, &priceRequest, nullptr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Notices().contains(int(DealingRequestTypes::PriceReceived)), 20000);
    QCOMPARE(Notices(),
        QList<int>({ int(DealingRequestTypes::Process), int(DealingRequestTypes::PriceReceived) }));
    DealingPriceReceivedData price;
    // The size is checked before the copy: an event without a price record in the last place would
    // otherwise be read past its end.
    QCOMPARE(m_events.last().record.size(), int(sizeof price));
    std::memcpy(&price, m_events.last().record.constData(), sizeof price);
    const double quoted = price.price;
    // The server chooses the lifetime, so it is read from the record and put into the expected
    // text instead of being fixed here.
    const int32_t lifeTime = price.lifeTime;
    QCOMPARE(quoted, 1.3);
    QCOMPARE(DecodedNotices(),
        QStringList({ QStringLiteral("3 lot=%1 identifier=%2 direction=1 noTakeProfit=1 takeProfit=0 "
                                     "noStopLoss=1 stopLoss=0")
                          .arg(ask.lot)
                          .arg(identifier),
            QStringLiteral("7 identifier=%1 price=1.3 lifeTime=%2").arg(identifier).arg(lifeTime) }));

    DealingMakeDealByPriceData deal;
    std::memset(&deal, 0, sizeof deal);
    deal.lot = ask.lot;
    std::memcpy(deal.identifier, name.constData(), size_t(name.size()));
    deal.direction = DealBuy;
    // 1.3 has no exact binary form and the product may fall just under a whole number, so it is
    // rounded, not cut off. With 5 decimals the result is 130000.
    deal.pricePoints = int32_t(std::lround(quoted * std::pow(10.0, item->GetPrecision())));
    deal.withoutProfitLimit = deal.withoutLossLimit = 1;
    CommonDealingRequest dealRequest { int32_t(DealingRequestTypes::MakeDealByPrice), session, &deal };

    // At another price than the quoted one the server refuses, and the sender hears of it; the
    // price is used up, so it is asked again.
    deal.pricePoints -= 50;
    m_events.clear();
    QCOMPARE(Api(ZQDEALING_REQUEST, &dealRequest, nullptr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Notices().contains(int(DealingRequestTypes::Reject)), 20000);
    QCOMPARE(Notices(), QList<int>({ int(DealingRequestTypes::Process), int(DealingRequestTypes::Reject) }));
    QVERIFY(!session->GetPosition(item->GetId(), open));
    deal.pricePoints += 50;
    m_events.clear();
    QCOMPARE(Api(ZQDEALING_REQUEST, &priceRequest, nullptr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Notices().contains(int(DealingRequestTypes::PriceReceived)), 20000);

    // Cleared after the second price has arrived, so the lists compared below hold the deal's
    // notices alone.
    m_events.clear();
    QCOMPARE(Api(ZQDEALING_REQUEST, &dealRequest, nullptr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Notices().contains(int(DealingRequestTypes::Confirm)), 20000);
    QCOMPARE(Notices(), QList<int>({ int(DealingRequestTypes::Process), int(DealingRequestTypes::Confirm) }));
    QCOMPARE(DecodedNotices(),
        QStringList({ QStringLiteral("3 lot=%1 identifier=%2 direction=1 noTakeProfit=1 takeProfit=0 "
                                     "noStopLoss=1 stopLoss=0")
                          .arg(deal.lot)
                          .arg(identifier),
            QStringLiteral("5 lot=%1 identifier=%2 direction=1").arg(deal.lot).arg(identifier) }));
    QTRY_VERIFY_WITH_TIMEOUT(Find(m_events, ZQDEALING_EVENT_POSITION_ADDED), 20000);
    const Event* added = Find(m_events, ZQDEALING_EVENT_POSITION_ADDED);
    QCOMPARE(added->name, name);
    QVERIFY(added->amount > 0);
    QCOMPARE(added->openPrice, 1.3);
    QVERIFY(session->GetPosition(item->GetId(), open));

    // Leaves the account on instant dealing, as the test found it.
    QCOMPARE(session->SwitchDealType(instant), 0);
    QTRY_VERIFY_WITH_TIMEOUT(session->IsInstant(), 10000);
}

// Game mode ends while the positions opened by the last two tests are still open, and the session
// must log out all the same.
void tst_DealingSession::gameModeOffStopsTheSession()
{
    QVERIFY(m_window);
    CIdsObject* session = m_window->GetIdsObject();
    m_events.clear();
    SendEvent(ZQ_GAME_MODE_OFF, &m_config, int(sizeof m_config));
    QTRY_VERIFY_WITH_TIMEOUT(Codes().contains(ZqDealingDelAccount), 10000);
    QVERIFY(!session->IsLogIn());
    QVERIFY(!session->IsInGameMode());
    QCOMPARE(Module()->GetMode(), int(CIdsModule::NormalMode));
    zqdCountAccount count { -1, -1 };
    QCOMPARE(Api(ZQDEALING_GET_COUNT_ACCOUNT, &count, nullptr), 0);
    // The account is gone but its window is not: logging out and deleting the window are separate
    // steps.
    QCOMPARE(count.accounts, 0);
    QCOMPARE(count.windows, 1);
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0), 0);
    // The window no longer exists, so the pointer must not be used again.
    m_window = nullptr;
    QVERIFY(Codes().contains(ZQDEALING_EVENT_SESSION_STATE));
}

// The module shows widgets, so the generated main has to create a full QApplication. The include
// after it is needed because the test class with its Q_OBJECT is defined in a source file, not in
// a header.
QTEST_MAIN(tst_DealingSession)
#include "tst_dealingsession.moc"
