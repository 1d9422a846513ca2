/*
 * Signs a dealing session in through a relay process, kills the relay, changes limits while it is
 * down, starts it again and checks at both moves that account, position and orders are the same
 * ones. The slots form one scenario, not independent tests: Qt Test runs them in declaration
 * order, and later ones need the window, session and item that earlier ones left in the members.
 * Requests go to the module through ReceiveMessage or straight to the session's objects; events
 * come back through the fake core to a recorder that fills m_codes, which a slot clears before the
 * step it judges.
 */
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "framework/levels/propertymanager.h"
#include "gui/qml/baseqmlform.h"
#include "gui/qml/baseqmlformdialog.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "services/login/loginsfile.h"
#include "testsupport/fakecore.h"
#include "testsupport/freeport.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include <ctime>
#include <memory>

ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
// Called directly here, in the core's place. The object argument picks the addressee: the
// component manager for window and quote messages, the event interface for dealing requests, null
// for stopping the module.
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {

// Packs a record's address into the first message argument. The records are locals of the caller,
// so they stay alive until ReceiveMessage returns.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

CIdsModule* Module()
{
    return static_cast<CIdsModule*>(GetModule());
}

using ZqTest::FreePort;

// Long enough for the checks on the second servers: every return to the first while the relay is
// down finds it closed and signs in on the second again.
constexpr int kReturnSeconds = 10;

} // namespace

// A session signed in through "transport.cfg": its first servers are a relay process in front of
// the local dealing server, its second ones the server itself. Losing the relay moves the
// session to the second servers without losing the account's positions and orders, and it comes
// back to the first once they answer again.
class tst_DealingFailover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void signInIsRememberedWithoutPassword();
    void positionWithLimitsIsOpened();
    void lostRelayMovesToTheSecondServers();
    void limitChangeOnTheSecondServersIsAppliedOnce();
    void sessionReturnsToTheFirstServers();

private:
    bool StartRelay();
    // Counts connections since the last StartRelay, which empties the output this is read from.
    int RelayConnections();
    void Quote(const instruments::Item* item, double price);
    int Count(unsigned message);
    // The session is signed in, initialised and holds the position and its two orders.
    bool Intact();
    QList<int> Codes() const { return m_codes; }

    ZqTest::FakeCore m_core;
    QProcess m_server;
    QProcess m_relay;
    // Collects the current relay's output, so that a word split over two reads is still found.
    QByteArray m_relayOutput;
    // Addresses the links connected to.
    QList<QByteArray> m_connected;
    // Class names of the forms shown in intercepted dialogs; "?" stands for a dialog that is no
    // QML form host or has no form.
    QStringList m_dialogs;
    int m_dataPort = 0;
    int m_dealerPort = 0;
    // The relay's ports are chosen once and kept over its restart, so the addresses in
    // transport.cfg stay right when it comes back.
    int m_relayDataPort = 0;
    int m_relayDealerPort = 0;
    // Made and deleted by the module's component manager, not by this class; m_session is obtained
    // from it and must not be used after the window is deleted.
    CWidgetIdsStandart* m_window = nullptr;
    CIdsObject* m_session = nullptr;
    const instruments::Item* m_item = nullptr;
    // Spies on authorizationOk from before the sign-in. Its count has to stay 1 to the end:
    // signing in again after a move is not a new login.
    std::unique_ptr<QSignalSpy> m_firstLogin;
    QList<int> m_codes;
};

void tst_DealingFailover::initTestCase()
{
    // Ports are picked before the processes start, because they are passed on the command line and
    // later written into the configuration.
    m_dataPort = FreePort();
    m_dealerPort = FreePort();
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.start(QStringLiteral(ZQ_LOCAL_DEALING_SERVER),
        { QString::number(m_dataPort), QString::number(m_dealerPort) });
    QVERIFY(m_server.waitForStarted(10000));
    QByteArray output;
    // The output is accumulated, since "ready" may arrive in pieces; without the wait a sign-in
    // could come before the server listens.
    QTRY_VERIFY_WITH_TIMEOUT((output += m_server.readAllStandardOutput()).contains("ready"), 15000);
    m_relayDataPort = FreePort();
    m_relayDealerPort = FreePort();
    QVERIFY(StartRelay());

    // The first servers are the relay's two ports, the second ones the dealing server's own, so
    // killing the relay closes the first pair and leaves the second working.
    QFile config(m_core.folder(ZqFoldCommConf) + QStringLiteral("/transport.cfg"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("<File><MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%2\"/>"
                       "<Second Address=\"127.0.0.1\" PortData=\"%3\" PortDealer=\"%4\"/></MFReal></File>")
            .arg(m_relayDataPort)
            .arg(m_relayDealerPort)
            .arg(m_dataPort)
            .arg(m_dealerPort)
            .toUtf8());
    // Closing flushes the buffered text; the module opens the file by its path and would otherwise
    // find it empty or cut.
    config.close();

    Communication::ClientDealing::Deadlines deadlines;
    deadlines.returnToFirst = kReturnSeconds;
    Ids::DealingSession::SetDeadlines(deadlines);
    // The window's modal forms (the deal and limit confirmations) are closed as a user would.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        auto* host = qobject_cast<Gui::BaseQmlFormDialog*>(&dialog);
        m_dialogs << (host && host->GetForm()
                ? QString::fromLatin1(host->GetForm()->metaObject()->className())
                : QStringLiteral("?"));
        return int(QDialog::Rejected);
    });

    // The module looks up the main window while it starts, so this peer has to exist before start.
    m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.start<CIdsModule>());
    void* recorder = m_core.addPeer("Windowcomponent", "QUORVEL", "DealingEventRecorder");
    coreSubscribeEvents subscription;
    std::memset(&subscription, 0, sizeof subscription);
    Common::CopyFixed(subscription.name, ZQ_DEALING_EVENT_NAME);
    subscription.subscriberInterface = recorder;
    subscription.subscriberObject = recorder;
    // All bits set. The rest of the record was zeroed, so the fields not assigned here hold no
    // stray bytes.
    subscription.mask = -1;
    m_core.events().addSubscribe(subscription);
    // The first argument points to the event. Its code is copied out during the call, so nothing
    // depends on how long the record lives.
    m_core.answer(recorder, CORE_RECIVE_EVENT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        m_codes << reinterpret_cast<const ZQEvent*>(p1)->code;
        return 0;
    });

    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    QCOMPARE(
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    m_window = static_cast<CWidgetIdsStandart*>(create.component);
    QVERIFY(m_window);
    m_session = m_window->GetIdsObject();
    m_firstLogin = std::make_unique<QSignalSpy>(m_session, &CIdsObject::authorizationOk);
    Ids::DealingSession* links = &m_session->GetDealingSession();
    // Both signals take one address and share a slot, so a complete move of the two links adds two
    // entries. The text is copied at once instead of keeping the pointer.
    for (auto signal : { &Ids::DealingSession::SetDataConnect, &Ids::DealingSession::SetDealerConnect })
        connect(links, signal, this, [this](const char* address) { m_connected << QByteArray(address); });
}

void tst_DealingFailover::cleanupTestCase()
{
    // The hook captures this object, so it is removed before the teardown goes on.
    Gui::DialogPresenter::SetHook(nullptr);
    // Null when initTestCase failed before the window was made. The window goes first, then the
    // module stops, and the servers end last, while no session is using them.
    if (m_window)
        ::ReceiveMessage(&Module()->GetComponentManager(), ZQ_WINDOW_COMPONENT_DELETE, P(m_window), 0);
    ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    m_relay.kill();
    m_relay.waitForFinished(5000);
    m_server.terminate();
    m_server.waitForFinished(5000);
}

bool tst_DealingFailover::StartRelay()
{
    // Drops what the previous relay printed. An old "ready" would end the wait below at once, and
    // old "accepted" lines would be counted as new connections.
    m_relayOutput.clear();
    m_relay.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_relay.start(QStringLiteral("python3"),
        { QStringLiteral(ZQ_RELAY), QStringLiteral("%1:%2").arg(m_relayDataPort).arg(m_dataPort),
            QStringLiteral("%1:%2").arg(m_relayDealerPort).arg(m_dealerPort) });
    if (!m_relay.waitForStarted(10000))
        return false;
    QDeadlineTimer deadline(15000);
    // Reads in slices of 100 ms for at most 15 s. waitForReadyRead runs no event loop, so the
    // session in this thread makes no progress until the relay is ready or the time is up.
    while (!m_relayOutput.contains("ready") && !deadline.hasExpired()) {
        m_relay.waitForReadyRead(100);
        m_relayOutput += m_relay.readAllStandardOutput();
    }
    return m_relayOutput.contains("ready");
}

int tst_DealingFailover::RelayConnections()
{
    m_relayOutput += m_relay.readAllStandardOutput();
    return int(m_relayOutput.count("accepted"));
}

// Gives the same price to both sides: first to the server as a text line, then to the module as a
// candle whose four prices are equal. With a precision of 5, a price of 1.1 is sent as "1.10000".
// The server's "quoted" reply is awaited, so a deal made afterwards meets a known price there.
void tst_DealingFailover::Quote(const instruments::Item* item, double price)
{
    const QByteArray name = item->GetIdentifier().toLatin1();
    m_server.write(name + ' ' + QByteArray::number(price, 'f', item->GetPrecision()) + '\n');
    QByteArray output;
    QTRY_VERIFY_WITH_TIMEOUT((output += m_server.readAllStandardOutput()).contains("quoted " + name), 10000);
    zqtrUpdateQuote update;
    std::memset(&update, 0, sizeof update);
    update.candle = { std::time(nullptr), price, price, price, price, 1 };
    QCOMPARE(::ReceiveMessage(&Module()->GetComponentManager(), ZQTR_CHANGE_QUOTE,
                 P(const_cast<instruments::Item*>(item)), reinterpret_cast<ZQ_LPARAM>(&update)),
        0);
}

// Answers -1 when the module refuses the request, which keeps a refusal apart from a true count of
// 0.
int tst_DealingFailover::Count(unsigned message)
{
    int32_t count = -1;
    return ::ReceiveMessage(Module()->GetEventInterface(), message, P(m_session), P(&count)) == 0 ? count
                                                                                                  : -1;
}

// The counts are those positionWithLimitsIsOpened leaves behind: one position, two orders. The
// callers poll this, because a session in the middle of a move fails one of the conditions for a
// while.
bool tst_DealingFailover::Intact()
{
    return m_session->IsLogIn() && m_session->IsAuthorizationCompleted() && !m_session->IsNotInitialized()
        && !m_session->IsRestoringConnection() && Count(ZQDEALING_GET_COUNT_POSITION) == 1
        && Count(ZQDEALING_GET_COUNT_ORDER) == 2;
}

void tst_DealingFailover::signInIsRememberedWithoutPassword()
{
    QVERIFY(m_session);
    // The false is no failure: the sign-in goes on after the call returns, and the next line waits
    // for its end.
    QCOMPARE(m_session->authorization("Trader7", "pw7secret", 0), false);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->IsAuthorizationCompleted() && !m_session->IsNotInitialized(), 20000);
    QVERIFY(!m_session->IsInGameMode());
    QCOMPARE(m_session->GetNameAccount(), QStringLiteral("Trader7"));
    QCOMPARE(m_firstLogin->count(), 1);
    QVERIFY(Codes().contains(ZqDealingAddAccount));
    // Both links came through the first servers.
    QCOMPARE(RelayConnections(), 2);
    // The sign-in is remembered: the login, never the password.
    QFile logins(QDir(m_core.folder(ZqFoldHome)).filePath(QStringLiteral("etc/logins.qvd")));
    QVERIFY(logins.open(QIODevice::ReadOnly));
    const QByteArray saved = logins.readAll();
    QVERIFY2(saved.contains("Login=\"Trader7\""), saved.constData());
    QVERIFY(!saved.contains("pw7secret"));
    // The leading space limits the match to an attribute named exactly Password; a longer name
    // that ends in the word does not count.
    QVERIFY(!saved.contains(" Password="));

    // The remember-password choice becomes the module's setting (group 0, id 3) and the file's
    // flag; a later change of the setting is followed by the file.
    const auto manager = Module()->GetProvider<levels::PropertyManager>();
    QVERIFY(manager && manager->GetProvider());
    const bool remember = m_session->NeedSavePassword();
    // The default passed is the opposite of the expected value, so a property that was never
    // stored fails the check.
    QCOMPARE(manager->GetProvider()->GetProperties().GetProperty<bool>(0, 3, !remember), remember);
    const auto flag = [this] {
        const Common::LoginsFile file = Common::LoginsFile::Read(
            QDir(m_core.folder(ZqFoldHome)).filePath(QStringLiteral("etc/logins.qvd")));
        // Gives -1 unless the file holds exactly one login, so a duplicate entry fails the
        // comparisons too.
        return file.entries.size() == 1 ? int(file.entries.front().rememberPassword) : -1;
    };
    QCOMPARE(flag(), int(remember));
    manager->SetProperty(levels::Property(0, 3, std::any(!remember)));
    manager->OnPropertyChanged(0, 3);
    QCOMPARE(flag(), int(!remember));
    // Puts the original choice back, which also shows the file following a change in the other
    // direction.
    manager->SetProperty(levels::Property(0, 3, std::any(remember)));
    manager->OnPropertyChanged(0, 3);
    QCOMPARE(flag(), int(remember));
}

void tst_DealingFailover::positionWithLimitsIsOpened()
{
    m_item = m_session->GetInstruments().at(0);
    QVERIFY(m_item);
    Quote(m_item, 1.10000);
    DealingMakeDealData deal;
    std::memset(&deal, 0, sizeof deal);
    deal.lot = m_item->GetMinLot();
    const QByteArray name = m_item->GetIdentifier().toLocal8Bit();
    // Copies no terminator; the zeroed record supplies it.
    std::memcpy(deal.identifier, name.constData(), size_t(name.size()));
    deal.direction = DealBuy;
    // The position opens bare, so the two orders counted below can come only from ChangeLimits.
    deal.withoutProfitLimit = deal.withoutLossLimit = 1;
    CommonDealingRequest request { int32_t(DealingRequestTypes::MakeDeal), m_session, &deal };
    m_codes.clear();
    QCOMPARE(::ReceiveMessage(Module()->GetEventInterface(), ZQDEALING_REQUEST, P(&request), 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Codes().contains(ZQDEALING_EVENT_POSITION_ADDED), 20000);
    QCOMPARE(Count(ZQDEALING_GET_COUNT_POSITION), 1);
    QTRY_VERIFY(m_dialogs.contains(QStringLiteral("Gui::FormDealConfirmation")));

    QVERIFY(m_window->GetDealSession());
    ExQuoteRequestClient* client = m_window->GetDealSession()->GetQuoteRequestClient();
    QVERIFY(client);
    // 110000 is the quoted 1.10000 written without its decimal point.
    QVERIFY(client->ChangeLimits(m_item->GetId(), 110000, m_item->GetMinLot(), 50000, 30000, 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(Count(ZQDEALING_GET_COUNT_ORDER) == 2 && !client->IsBusy(), 20000);
}

void tst_DealingFailover::lostRelayMovesToTheSecondServers()
{
    // Emptied before the kill, so the lists hold just what the move itself causes.
    m_codes.clear();
    m_connected.clear();
    m_relay.kill();
    QVERIFY(m_relay.waitForFinished(5000));
    // Both links find the second servers and sign in again there.
    QTRY_VERIFY_WITH_TIMEOUT(m_connected.size() >= 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(Intact(), 30000);
    QCOMPARE(m_firstLogin->count(), 1);
    // The same position and orders: nothing was taken away or added again.
    for (int code : { ZQDEALING_EVENT_POSITION_DELETED, ZQDEALING_EVENT_ORDER_DELETED,
             ZQDEALING_EVENT_POSITION_ADDED, ZqDealingAddAccount })
        QVERIFY2(!Codes().contains(code), qPrintable(QString::number(code)));
}

void tst_DealingFailover::limitChangeOnTheSecondServersIsAppliedOnce()
{
    ExQuoteRequestClient* client = m_window->GetDealSession()->GetQuoteRequestClient();
    QVERIFY(client);
    // The move may have left the client at work, and the next request needs it idle.
    QTRY_VERIFY_WITH_TIMEOUT(!client->IsBusy(), 10000);
    int changes = 0;
    const QMetaObject::Connection counting
        = connect(m_session, &CIdsObject::OrderChange, this, [&changes] { ++changes; });
    m_codes.clear();
    // The limits differ from the earlier 50000 and 30000, so there is a real change to apply. An
    // order change reported twice would show as 2 below.
    QVERIFY(client->ChangeLimits(m_item->GetId(), 110000, m_item->GetMinLot(), 60000, 20000, 0, 0));
    QTRY_VERIFY_WITH_TIMEOUT(changes >= 1 && !client->IsBusy(), 20000);
    // The slot writes to a local variable by reference, so it must be gone before this function
    // ends.
    disconnect(counting);
    QCOMPARE(changes, 1);
    QCOMPARE(Count(ZQDEALING_GET_COUNT_ORDER), 2);
    QCOMPARE(Count(ZQDEALING_GET_COUNT_POSITION), 1);
    QVERIFY(!Codes().contains(ZQDEALING_EVENT_POSITION_DELETED));
}

void tst_DealingFailover::sessionReturnsToTheFirstServers()
{
    m_codes.clear();
    // The new relay listens on the old ports. Its count starts at 0, so two connections mean that
    // both links have come back; the wait allows (10 + 30) * 1000 = 40000 ms.
    QVERIFY(StartRelay());
    // After the return time on the second servers both links go through the relay again.
    QTRY_VERIFY_WITH_TIMEOUT(RelayConnections() >= 2, (kReturnSeconds + 30) * 1000);
    QTRY_VERIFY_WITH_TIMEOUT(Intact(), 30000);
    QCOMPARE(m_firstLogin->count(), 1);
    for (int code : { ZQDEALING_EVENT_POSITION_DELETED, ZQDEALING_EVENT_ORDER_DELETED,
             ZQDEALING_EVENT_POSITION_ADDED, ZqDealingAddAccount })
        QVERIFY2(!Codes().contains(code), qPrintable(QString::number(code)));
}

QTEST_MAIN(tst_DealingFailover)
#include "tst_dealingfailover.moc"
