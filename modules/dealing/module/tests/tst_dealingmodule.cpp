/*
 * Drives the dealing module's exported functions against a fake core and a fake main window, and
 * checks the records it sends, the answers it gives and the mode it is left in. One module object
 * serves the whole run: the first slots read its descriptor, initialise it, create its interfaces
 * and start it, and the later ones build on that, so the declaration order matters. Slots replace
 * the fake core's answers message by message, and some replacements stay in force afterwards; a
 * new slot has to set the answers it depends on. Those that stop the module or close the main
 * window start it again before they end.
 */
#include "api/brandingmessages.h"
#include "api/callbackmessages.h"
#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/folderrecords.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "api/windowcomponentmessages.h"
#include "common/address/transportcfgreader.h"
#include "common/text/base64.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/api/frameworkmessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/orderrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/protocol/idsvantorexception.h"
#include "net/tests/tinyproxy.h"
#include "net/tests/unusedport.h"
#include "testsupport/fakecore.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QSslSocket>
#include <QTcpServer>
#include <QtTest>

#include <cstring>
#include <set>
#include <stdexcept>

ZQ_MODULE_EXPORT int GetModuleInfo(MODULE_INFO* info);
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);
// The addressee is the first argument: null or the dealing interface for the dealing API, the
// window component's own interface for window messages. The same number can mean different things
// to the two.
ZQ_MODULE_EXPORT int ReceiveMessage(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

namespace {
// Turns a record's address into a message argument. The module gets a bare number, so the record's
// type has to match the message by agreement alone.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// Unchecked cast: it holds as long as the module linked into this test is the CIdsModule.
CIdsModule* Module()
{
    return static_cast<CIdsModule*>(GetModule());
}

// The keys of the text table, written out from their runs of numbers.
QStringList ExpectedKeys()
{
    // Expands a list of ranges into keys padded to four digits: "0001-0010" with "id" gives id0001
    // to id0010.
    const auto runs = [](const char* prefix, const char* ranges) {
        QStringList keys;
        for (const QString& part : QString::fromLatin1(ranges).split(',')) {
            // Trimming removes the blank after the comma. A single number such as "0751" splits
            // into one piece, which is then both first and last and gives one key.
            const QStringList ends = part.trimmed().split('-');
            const int last = ends.last().toInt();
            for (int n = ends.first().toInt(); n <= last; ++n)
                keys << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n, 4, 10, QLatin1Char('0'));
        }
        return keys;
    };
    // Whoever adds or removes a text in the module has to change these ranges and the count of 901
    // checked below.
    return runs("id",
               "0001-0010, 0101-0105, 0151-0159, 0162-0163, 0201-0208, 0231-0239, 0261-0266, 0301-0306, "
               "0308-0310, 0312-0319, 0350-0363, 0401-0409, 0451-0466, 0501-0527, 0601-0619, 0651-0666, "
               "0701-0713, 0751, 0753-0755, 0758-0774, 0801-0824, 0851-0857, 0901-0911, 0951-0975, "
               "1001-1028, "
               "1051-1056, 1101-1108, 1121-1138, 1161-1165, 1181-1189, 1201-1205, 1207-1213, 1231-1232, "
               "1241-1244, 1251-1263, 1271-1274, 1281-1286, 1291, 1301-1304, 1311, 1331-1332, 1341-1342, "
               "1351-1354, 1361-1362, 1371-1379, 1401-1422, 1431-1437, 1451-1453, 1461-1465, 1471-1472")
        + runs("EX",
            "0001-0052, 0104-0146, 0148-0149, 0151-0205, 0207-0254, 0256-0280, 0282-0340, 0344-0410, "
            "0412-0414, 0416, 0418-0471, 0473-0480, 0482-0483, 0486-0487, 0489-0514")
        + runs("Tr", "0182-0185") + QStringList { "C0007Cancel", "C0071Warn", "C0049Ok" };
}

// Makes the folder when it is missing and truncates an older file, so a shorter text leaves no
// tail of a longer one. The file is closed on return, so the module can read it right after the
// call.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// What the subscriber keeps of an event. The values are copied during delivery, so the checks
// don't rely on the event record afterwards.
struct Emitted
{
    int code;
    int length;
};
} // namespace

// The dealing module object on the test kit's core: registration, start and stop, events,
// addresses and game mode, the brand's links and files, the proxy test.
class tst_DealingModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void descriptorIsCompleteBeforeInitialize();
    void registersBothInterfacesAndEveryText();
    void startLooksUpSubscribesAndReadsTheBrand();
    void eventsReachTheSubscriber_data();
    void eventsReachTheSubscriber();
    void mainWindowClosingStopsOnlyTheGatedEvents();
    void stopDropsTheSubscriptions();
    void transportCfgGivesTheAddresses_data();
    void transportCfgGivesTheAddresses();
    void gameModeSwitchesTheAddressSet();
    void competitionAndGameModeRequests();
    void proxyTestThroughTinyproxy_data();
    void proxyTestThroughTinyproxy();
    void proxyTestOverwritesEarlierEntries();
    void proxyCredentialsAreDecoded();
    void brandingGettersAnswerRecordsOrFallbacks_data();
    void brandingGettersAnswerRecordsOrFallbacks();
    void registrationPageMayBeNamedInTransportCfg_data();
    void registrationPageMayBeNamedInTransportCfg();
    void defaultsFileIsWrittenThroughTheSerializer();
    void foldersAndMainWindowRequests();
    void dealingApiFindsNoLiveSession_data();
    void dealingApiFindsNoLiveSession();
    void priceCallbacksNeedALiveSession();
    void windowComponentMakesAndForgetsWindows();
    void windowComponentAnswersLevelSwitchAndProperties_data();
    void windowComponentAnswersLevelSwitchAndProperties();
    void exceptionsStopAtTheDispatcher();
    void tlsDefaultStaysSecure();

private:
    void Start();
    void SendEvent(int code, void* data, int length = 0);
    void Subscribe();

    ZqTest::FakeCore m_core;
    // The fake main window. Slots attach answers to it for single messages; a message with no
    // answer set shows how the module copes with a silent shell.
    void* m_mainWindow = nullptr;
    // Null until the first Subscribe, which uses that to register just once.
    void* m_subscriber = nullptr;
    // Events as the subscriber received them, in order; the core's own log of sent messages is
    // checked apart from it.
    std::vector<Emitted> m_emitted;
};

void tst_DealingModule::initTestCase()
{
    // Someone lowered the process's TLS default before the module came: the module raises it.
    QSslConfiguration lowered = QSslConfiguration::defaultConfiguration();
    lowered.setProtocol(QSsl::AnyProtocol);
    lowered.setPeerVerifyMode(QSslSocket::VerifyNone);
    QSslConfiguration::setDefaultConfiguration(lowered);
    // Has to exist before the module starts, because the start looks up the MAINWINDOW interface.
    m_mainWindow = m_core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
}

void tst_DealingModule::descriptorIsCompleteBeforeInitialize()
{
    MODULE_INFO info;
    // Zeroed first, so a field the module leaves out reads as 0 or as an empty text and fails its
    // comparison.
    std::memset(&info, 0, sizeof info);
    QCOMPARE(::GetModuleInfo(&info), 0);
    QCOMPARE(QByteArray(info.name), QByteArray("Ovmar.Dealing module"));
    QCOMPARE(QByteArray(info.description), QByteArray("Traiding module"));
    QCOMPARE(info.majorVersion, 2);
    QCOMPARE(info.middleVersion, 4);
    QCOMPARE(info.minorVersion, 2);
    QCOMPARE(info.coreInterfaceVersion, ZQ_CORE_INTERFACE_VERSION);
    QCOMPARE(info.buildNumber, 97);
    QCOMPARE(QByteArray(info.translationZone), QByteArray("CTranslateDunmere"));
    QCOMPARE(Module()->GetModuleName(), QStringLiteral("IdsModule"));
    // Gives the module its send function and core handle. The checks above come before it on
    // purpose: the descriptor must be complete without a core.
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
}

void tst_DealingModule::registersBothInterfacesAndEveryText()
{
    // Tells the fake core how many bytes of each such record to copy while the message is handled;
    // take() returns those copies later. Without it the texts could not be read after the call.
    m_core.copyRecord(CORE_INSERT_TRANSLATE, sizeof(coreInsertTranslate));
    QCOMPARE(::ReceiveMessage(nullptr, CORE_CREATE_INTERFACE, 0, 0), 0);
    void* dealing = m_core.interfaceOf("DEALING");
    void* window = m_core.interfaceOf("Windowcomponent");
    QVERIFY(dealing && window);
    // Later slots address the module by these two interfaces, so both have to be the ones
    // registered with the core.
    QCOMPARE(Module()->GetEventInterface(), dealing);
    QCOMPARE(Module()->GetComponentManager().GetInterface(), window);

    const std::vector<ZqTest::FakeCore::Message> texts = m_core.take(CORE_INSERT_TRANSLATE);
    QCOMPARE(int(texts.size()), 901);
    QStringList keys;
    QMap<QString, QString> table;
    for (const auto& m : texts) {
        const auto r = m.as<coreInsertTranslate>();
        QCOMPARE(QByteArray(r.zone), QByteArray("CTranslateDunmere"));
        // The list keeps a key that is registered twice, which the map would hide; the comparison
        // with the expected keys then fails.
        keys << QString::fromLatin1(r.key);
        table.insert(QString::fromLatin1(r.key), QString::fromUtf8(r.text));
    }
    QStringList expected = ExpectedKeys();
    // Both lists are sorted, so the order of registration is left open.
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(keys, expected);
    QCOMPARE(table.value("EX0043"), QStringLiteral("$"));
    // The stored text holds a placeholder for the lot; filling it with 100 gives the sentence
    // below.
    QCOMPARE(table.value("id0010").arg(100),
        QStringLiteral("Invalid lot. Please change lot value. The lot must be a multiple of 100."));
    QCOMPARE(table.value("id0907"), QString::fromUtf8("Don\u2019t set"));
    for (const QString& text : table)
        QVERIFY2(!text.isEmpty(), "every key has a text");
}

// Clears the message log first, so counts taken after it belong to this start alone. Slots that
// stop the module or close the main window also use it to put things back.
void tst_DealingModule::Start()
{
    m_core.clear();
    QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MODULE, 0, 0), 0);
}

void tst_DealingModule::startLooksUpSubscribesAndReadsTheBrand()
{
    m_core.copyRecord(CORE_GET_INTERFACE, sizeof(coreNameInterface));
    m_core.copyRecord(CORE_EVENT_GET, sizeof(coreGetEvents));
    m_core.copyRecord(CORE_EVENT_SUBSCRIBE, sizeof(coreSubscribeEvents));
    Start();
    QStringList lookups;
    for (const auto& m : m_core.take(CORE_GET_INTERFACE)) {
        const auto r = m.as<coreNameInterface>();
        lookups << QStringLiteral("%1/%2/%3").arg(r.type, r.provider, r.name);
    }
    // The whole list is compared, so one more, one fewer or a reordered lookup fails. The main
    // window is looked up with an empty name.
    QCOMPARE(lookups,
        QStringList({ "CANDLE/QUORVEL/CANDLE_QUORVEL", "MAINWINDOW/QUORVEL/",
            "Windowcomponent/QUORVEL/GameModeServer", "GAME_DEALING/QUORVEL/GameDealing" }));
    QStringList events;
    for (const auto& m : m_core.take(CORE_EVENT_GET))
        events << QString::fromLatin1(m.as<coreGetEvents>().name);
    QVERIFY(events.contains("HighlightActiveInstrumentEvent"));
    QVERIFY(events.contains("DealingEvent"));
    QStringList subscribed;
    for (const auto& m : m_core.take(CORE_EVENT_SUBSCRIBE)) {
        const auto r = m.as<coreSubscribeEvents>();
        // An event comes back addressed to this pair, interface and object; SendEvent fills in the
        // same two words when it plays the core.
        QCOMPARE(r.subscriberInterface, Module()->GetEventInterface());
        QCOMPARE(r.subscriberObject, static_cast<void*>(Module()));
        subscribed << QString::fromLatin1(r.name);
    }
    QCOMPARE(subscribed, QStringList({ "Quorvel Game Mode", "HighlightActiveInstrumentEvent" }));
    // One start reads each of the three brand records once.
    QCOMPARE(m_core.count(CORE_GET_CUSTOMIZE_SITE), 1);
    QCOMPARE(m_core.count(CORE_GET_ACCOUNT_INFO), 1);
    QCOMPARE(m_core.count(CORE_GET_TYPE_COMPANY), 1);
    QVERIFY(Module()->IsEventsEnabled());
    QVERIFY(!Module()->canStartGM());
}

// Registers the recorder on the first call and afterwards just empties the list. A second
// subscription could deliver an event twice and upset the counts of 1.
void tst_DealingModule::Subscribe()
{
    m_emitted.clear();
    if (m_subscriber)
        return;
    m_subscriber = m_core.addPeer("Windowcomponent", "QUORVEL", "DealingEventRecorder");
    coreSubscribeEvents subscription;
    std::memset(&subscription, 0, sizeof subscription);
    Common::CopyFixed(subscription.name, ZQ_DEALING_EVENT_NAME);
    subscription.subscriberInterface = m_subscriber;
    subscription.subscriberObject = m_subscriber;
    // All mask bits set, so the mask filters nothing out.
    subscription.mask = -1;
    m_core.events().addSubscribe(subscription);
    m_core.answer(m_subscriber, CORE_RECIVE_EVENT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* e = reinterpret_cast<const ZQEvent*>(p1);
        m_emitted.push_back({ e->code, e->length });
        return 0;
    });
}

void tst_DealingModule::eventsReachTheSubscriber_data()
{
    // The operation selects the call in the switch of the test. A code of -1 marks a row in which
    // nothing may be sent.
    QTest::addColumn<int>("operation");
    QTest::addColumn<bool>("record");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("length");
    QTest::newRow("account login") << 0 << true << int(ZqDealingAddAccount) << int(sizeof(zqdDealAccount));
    QTest::newRow("account without record") << 0 << false << -1 << 0;
    QTest::newRow("order added") << 1 << true << ZQDEALING_EVENT_ORDER_ADDED << int(sizeof(zqdOrder));
    QTest::newRow("order without record") << 1 << false << -1 << 0;
    QTest::newRow("position changed")
        << 2 << true << ZQDEALING_EVENT_POSITION_CHANGED << int(sizeof(zqdPosition));
    QTest::newRow("position without record") << 2 << false << -1 << 0;
    QTest::newRow("session state") << 3 << true << ZQDEALING_EVENT_SESSION_STATE
                                   << int(sizeof(zqdChangeStateIdsObject));
    QTest::newRow("session state without session") << 4 << true << -1 << 0;
    QTest::newRow("dealing notice") << 5 << true << int(ZQDEALING_EVENT_NOTIFY)
                                    << int(sizeof(CommonDealingRequest));
    QTest::newRow("instruments changed")
        << 6 << true << int(ZqDealingInstrumentsChanged) << int(sizeof(void*));
}

void tst_DealingModule::eventsReachTheSubscriber()
{
    QFETCH(int, operation);
    QFETCH(bool, record);
    QFETCH(int, code);
    QFETCH(int, length);
    Subscribe();
    // The event travels in the second argument of this message, which the final true selects; the
    // handler for highlighting further down reads it from p2 as well.
    m_core.copyRecord(CORE_EMIT_EVENT, sizeof(ZQEvent), true);
    m_core.clear();
    // Plain integers stand in for sessions. What counts is their addresses, which have to come
    // through unchanged, so the emitting methods must not look inside them.
    int session = 0;
    int other = 0;
    void* module = Module()->GetEventInterface();
    zqdDealAccount account {};
    account.account = &other;
    auto order = std::make_unique<zqdOrder>();
    auto position = std::make_unique<zqdPosition>();
    zqdChangeStateIdsObject state { module, &session, 3 };
    zqdChangeStateIdsObject orphan { module, nullptr, 3 };
    CommonDealingRequest request { 5, &session, nullptr };
    // Words 0 and 1 as the event leaves the module; the core writes the receiver's before delivery.
    void* word0 = module;
    // The session is the usual second word. An account event carries the record's account instead,
    // and the notice and the change of instruments carry the module object.
    void* word1 = &session;
    switch (operation) {
    case 0:
        Module()->EmitEventDealer(record ? &account : nullptr, ZqDealingAddAccount);
        word1 = &other;
        break;
    case 1:
        Module()->EmitEventOrder(&session, record ? order.get() : nullptr, ZQDEALING_EVENT_ORDER_ADDED);
        break;
    case 2:
        Module()->EmitEventPosition(
            &session, record ? position.get() : nullptr, ZQDEALING_EVENT_POSITION_CHANGED);
        break;
    case 3:
        Module()->EmitEventObject(&state, ZQDEALING_EVENT_SESSION_STATE);
        break;
    case 4:
        Module()->EmitEventObject(&orphan, ZQDEALING_EVENT_SESSION_STATE);
        break;
    case 5:
        Module()->EmitDealingNotify(&request);
        word1 = Module();
        break;
    case 6:
        Module()->EmitInstrumentsChanged(&session);
        word1 = Module();
        break;
    }
    const auto sent = m_core.take(CORE_EMIT_EVENT);
    // Both ends are checked: nothing reached the subscriber and nothing was sent to the core, so
    // the module itself dropped the event.
    if (code < 0) {
        QVERIFY(m_emitted.empty());
        QVERIFY(sent.empty());
        return;
    }
    QCOMPARE(int(m_emitted.size()), 1);
    QCOMPARE(m_emitted[0].code, code);
    QCOMPARE(m_emitted[0].length, length);
    QCOMPARE(int(sent.size()), 1);
    const auto e = sent[0].as<ZQEvent>();
    QCOMPARE(e.receiverInterface, word0);
    QCOMPARE(e.receiverObject, word1);
    // The change of instruments is the one operation here that carries a text.
    QCOMPARE(QByteArray(e.text), QByteArray(operation == 6 ? "DealingEvent" : ""));
    // The records carry the module's interface and their session.
    if (operation == 1) {
        QCOMPARE(order->dealingInterface, module);
        QCOMPARE(order->session, static_cast<void*>(&session));
    } else if (operation == 2) {
        QCOMPARE(position->dealingInterface, module);
        QCOMPARE(position->session, static_cast<void*>(&session));
    } else if (operation == 0) {
        QCOMPARE(account.dealingInterface, module);
    }
}

// After the closing message the change of instruments is held back, while position events and the
// highlighting still go out. A new emit method needs a decision on which side of this gate it
// belongs.
void tst_DealingModule::mainWindowClosingStopsOnlyTheGatedEvents()
{
    Subscribe();
    m_core.copyRecord(CORE_EMIT_EVENT, sizeof(ZQEvent), true);
    m_core.clear();
    QCOMPARE(::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_CLOSING, 0, 0), 0);
    QVERIFY(!Module()->IsEventsEnabled());
    // Anything sent because of the closing itself is discarded before the counting starts.
    m_emitted.clear();
    int session = 0;
    Module()->EmitInstrumentsChanged(&session);
    QVERIFY(m_emitted.empty());
    auto position = std::make_unique<zqdPosition>();
    Module()->EmitEventPosition(&session, position.get(), ZQDEALING_EVENT_POSITION_ADDED);
    QCOMPARE(int(m_emitted.size()), 1);
    const auto sent = m_core.take(CORE_EMIT_EVENT);
    QCOMPARE(int(sent.size()), 1);
    const auto e = sent[0].as<ZQEvent>();
    QCOMPARE(e.code, ZQDEALING_EVENT_POSITION_ADDED);
    // The core rewrote words 0 and 1 for the subscriber; the emitted words were these.
    QCOMPARE(position->dealingInterface, Module()->GetEventInterface());
    QCOMPARE(position->session, static_cast<void*>(&session));

    Instrum instrument;
    std::memset(&instrument, 0, sizeof instrument);
    Common::CopyFixed(instrument.identifier, "EURUSD");
    // An item built from a bare record with null for its other arguments; the highlighting needs
    // nothing but its identifier.
    instruments::Item item(nullptr, instrument, nullptr);
    QString highlighted;
    // Copies the event as before and also reads the text behind its data pointer while the message
    // is being handled, because a copy of the record alone would keep just the pointer.
    m_core.copyRecord(CORE_EMIT_EVENT, [&highlighted](ZQ_WPARAM, ZQ_LPARAM p2) {
        const auto* e = reinterpret_cast<const ZQEvent*>(p2);
        if (e->code == ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT && e->data)
            highlighted = Common::FixedUtf16Text(e->data, 255);
        return QByteArray(reinterpret_cast<const char*>(e), sizeof(ZQEvent));
    });
    m_core.clear();
    // A null item sends no event at all, so subscribers never get one without an instrument from
    // this call.
    Module()->EmitHighlightActiveInstrument(nullptr);
    QCOMPARE(m_core.count(CORE_EMIT_EVENT), 0);
    Module()->EmitHighlightActiveInstrument(&item);
    QCOMPARE(m_core.count(CORE_EMIT_EVENT), 1);
    QCOMPARE(m_core.take(CORE_EMIT_EVENT)[0].as<ZQEvent>().code, ZQ_EVENT_HIGHLIGHT_ACTIVE_INSTRUMENT);
    QCOMPARE(highlighted, QStringLiteral("EURUSD"));
    // Replaces the handler above, which writes to a local variable by reference and must not
    // outlive this function.
    m_core.copyRecord(CORE_EMIT_EVENT, sizeof(ZQEvent), true);
    // Starting again turns the events back on for the slots that follow.
    Start();
}

void tst_DealingModule::stopDropsTheSubscriptions()
{
    m_core.clear();
    QCOMPARE(::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0), 0);
    // One for each of the two subscriptions made at the start.
    QCOMPARE(m_core.count(CORE_EVENT_UNSUBSCRIBE), 2);
    QVERIFY(!Module()->IsEventsEnabled());
    // A second stop finds nothing left to delete.
    QCOMPARE(::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0), 0);
    Start();
}

void tst_DealingModule::transportCfgGivesTheAddresses_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("hosts");
    // Ports are listed as first data, first dealer, second data, second dealer. An empty file
    // column means that no file is written.
    QTest::addColumn<QList<int>>("ports");
    // The first server's defaults are those the core's reader of the file gives (1048, 1049).
    QTest::newRow("no file") << QByteArray() << QByteArray("dealing.quorvel.com dealing2.quorvel.com")
                             << QList<int> { 1048, 1049, 110, 110 };
    QTest::newRow("xml without MFReal")
        << QByteArray("<File><Other/></File>") << QByteArray("dealing.quorvel.com dealing2.quorvel.com")
        << QList<int> { 1048, 1049, 110, 110 };
    // Missing attributes fall back one by one: the host is taken from the file, while its ports
    // stay at 1048 and 1049.
    QTest::newRow("xml first address only")
        << QByteArray("<File><MFReal><First Address=\"deal.example\"/></MFReal></File>")
        << QByteArray("deal.example dealing2.quorvel.com") << QList<int> { 1048, 1049, 110, 110 };
    QTest::newRow("xml complete") << QByteArray(
        "<File><MFReal><First Address=\"a.example\" PortData=\"5001\" PortDealer=\"5002\"/>"
        "<Second Address=\"b.example\" PortData=\"6001\" PortDealer=\"6002\"/></MFReal></File>")
                                  << QByteArray("a.example b.example")
                                  << QList<int> { 5001, 5002, 6001, 6002 };
    QTest::newRow("xml second without ports")
        << QByteArray("<File><MFReal><Second Address=\"b.example\"/></MFReal></File>")
        << QByteArray("dealing.quorvel.com b.example") << QList<int> { 1048, 1049, 110, 110 };
    // The older format. SecondPortData is left out, so the second data port stays at 110 although
    // the dealer port beside it is read as 7102.
    QTest::newRow("ini") << QByteArray("[MFReal]\nAddress=ini.example\nPortData=7001\nPortDealer=7002\n"
                                       "SecondAddress=ini2.example\nSecondPortDealer=7102\n")
                         << QByteArray("ini.example ini2.example") << QList<int> { 7001, 7002, 110, 7102 };
}

void tst_DealingModule::transportCfgGivesTheAddresses()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, hosts);
    QFETCH(QList<int>, ports);
    const QString path = m_core.folder(ZqFoldCommConf) + QStringLiteral("/transport.cfg");
    QFile::remove(path);
    if (!file.isEmpty())
        WriteFile(path, file);
    // The module is not restarted between rows, so the call has to give the addresses of the file
    // as it is now, not those of an earlier read.
    const AddressServer* set = Module()->GetAddressForName("login", 0);
    QVERIFY(set);
    const QList<QByteArray> names = hosts.split(' ');
    // The file names one host for a server, and it serves both the data and the dealer link; the
    // two differ in their ports.
    QCOMPARE(QByteArray(set->dataPrimary), names[0]);
    QCOMPARE(QByteArray(set->dealerPrimary), names[0]);
    QCOMPARE(QByteArray(set->dataSecondary), names[1]);
    QCOMPARE(QByteArray(set->dealerSecondary), names[1]);
    QCOMPARE((QList<int> { set->dataPrimaryPort, set->dealerPrimaryPort, set->dataSecondaryPort,
                 set->dealerSecondaryPort }),
        ports);
    // Without a login there is no address set, so callers have to expect a null pointer.
    QCOMPARE(Module()->GetAddressForName(nullptr, 0), nullptr);
    QFile::remove(path);
}

// Delivers an event the way the core would. An event without data has to be answered with 1, one
// with data with 0, and the helper checks this itself.
void tst_DealingModule::SendEvent(int code, void* data, int length)
{
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = Module()->GetEventInterface();
    event.receiverObject = Module();
    event.code = code;
    event.data = data;
    event.length = length;
    m_core.clear();
    const int answer = ::ReceiveMessage(Module()->GetEventInterface(), CORE_RECIVE_EVENT, P(&event), 0);
    QCOMPARE(answer, data ? 0 : 1);
}

void tst_DealingModule::gameModeSwitchesTheAddressSet()
{
    // The core's own reader of "gm.cfg" makes the payload, as the core does.
    QTemporaryDir folder;
    const QString gm = folder.filePath("gm.cfg");
    QVERIFY(QFile::copy(QStringLiteral(ZQ_SOURCE_DIR "/modules/gameserver/data/gm.cfg"), gm));
    // QFile::copy takes over the permissions of the source, which may be read-only; this makes the
    // copy writable for its owner.
    QFile::setPermissions(gm, QFile::ReadOwner | QFile::WriteOwner);
    auto config = std::make_unique<TransportConfig>();
    std::memset(config.get(), 0, sizeof(TransportConfig));
    Common::TransportCfgReader(gm, Common::TransportCfgReader::Core)
        .Read(QStringLiteral("Address ZqV1"), *config);

    // The event without a configuration is refused and leaves the mode alone. The same is checked
    // for switching off further down.
    SendEvent(ZQ_GAME_MODE_ON, nullptr);
    QCOMPARE(Module()->GetMode(), int(CIdsModule::NormalMode));
    SendEvent(ZQ_GAME_MODE_ON, config.get(), int(sizeof(TransportConfig)));
    QCOMPARE(Module()->GetMode(), int(CIdsModule::GameMode));
    // The same call as in normal mode now gives the addresses from the event's record;
    // transport.cfg is not what decides here.
    const AddressServer* game = Module()->GetAddressForName("login", 0);
    QCOMPARE(QByteArray(game->dataPrimary), QByteArray("127.0.0.1"));
    QCOMPARE(QByteArray(game->dealerPrimary), QByteArray("127.0.0.1"));
    QCOMPARE(game->dataPrimaryPort, 1048);
    QCOMPARE(game->dealerPrimaryPort, 1049);
    // Only an ordinary session plays in game mode.
    QCOMPARE(
        QByteArray(Module()->GetAddressForName("login", 1)->dataPrimary), QByteArray("dealing.quorvel.com"));
    SendEvent(ZQ_GAME_MODE_OFF, nullptr);
    QCOMPARE(Module()->GetMode(), int(CIdsModule::GameMode));
    SendEvent(ZQ_GAME_MODE_OFF, config.get(), int(sizeof(TransportConfig)));
    QCOMPARE(Module()->GetMode(), int(CIdsModule::NormalMode));
    const AddressServer* real = Module()->GetAddressForName("login", 0);
    QCOMPARE(QByteArray(real->dataPrimary), QByteArray("dealing.quorvel.com"));
    // The default the core's reader of transport.cfg gives.
    QCOMPARE(real->dataPrimaryPort, 1048);
}

void tst_DealingModule::competitionAndGameModeRequests()
{
    // Any non-null address will do as the session. InitCompetitionMode is given the fake core's,
    // so it must not read through the pointer.
    auto* session = reinterpret_cast<CIdsObject*>(&m_core);
    m_core.clear();
    Module()->InitCompetitionMode(nullptr);
    QCOMPARE(m_core.count(CORE_COMP_MODE_ON), 0);
    Module()->InitCompetitionMode(session);
    Module()->InitCompetitionMode(session);
    // The second call finds the mode already on and sends nothing.
    QCOMPARE(m_core.count(CORE_COMP_MODE_ON), 1);
    QCOMPARE(Module()->GetMode(), int(CIdsModule::CompetitionMode));
    // Leaving announces the end of the mode that was on: competition here, game at the end of this
    // slot. In normal mode it sends nothing, so the sum below stays 1.
    Module()->ExitGameMode();
    QCOMPARE(m_core.count(CORE_COMP_MODE_OFF), 1);
    QCOMPARE(m_core.count(CORE_GAME_MODE_OFF), 0);
    QCOMPARE(Module()->GetMode(), int(CIdsModule::NormalMode));
    // Nothing to leave in normal mode.
    Module()->ExitGameMode();
    QCOMPARE(m_core.count(CORE_COMP_MODE_OFF) + m_core.count(CORE_GAME_MODE_OFF), 1);

    // A core that cannot announce the mode leaves the module in normal mode.
    m_core.answer(CORE_COMP_MODE_ON, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
    Module()->InitCompetitionMode(session);
    QCOMPARE(Module()->GetMode(), int(CIdsModule::NormalMode));
    // The core can also refuse inside the record: the message is answered with 0, but a result of
    // 1 counts as a failure all the same.
    m_core.answer(CORE_COMP_MODE_ON, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        reinterpret_cast<coreStateCompetitionMode*>(p1)->result = 1;
        return 0;
    });
    Module()->InitCompetitionMode(session);
    QCOMPARE(Module()->GetMode(), int(CIdsModule::NormalMode));
    // Back to plain success, so the refusal does not reach later slots.
    m_core.answer(CORE_COMP_MODE_ON, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });

    auto config = std::make_unique<TransportConfig>();
    std::memset(config.get(), 0, sizeof(TransportConfig));
    SendEvent(ZQ_GAME_MODE_ON, config.get(), int(sizeof(TransportConfig)));
    m_core.clear();
    Module()->ExitGameMode();
    QCOMPARE(m_core.count(CORE_GAME_MODE_OFF), 1);
    QCOMPARE(Module()->GetMode(), int(CIdsModule::NormalMode));
}

void tst_DealingModule::proxyTestThroughTinyproxy_data()
{
    QTest::addColumn<int>("target"); // 0 the server, 1 a closed port, 2 a port the proxy refuses
    QTest::addColumn<bool>("closedProxy");
    // The result written into both entries: 0 when the connection through the proxy worked, 1 when
    // it did not.
    QTest::addColumn<int>("result");
    QTest::newRow("open proxy") << 0 << false << 0;
    QTest::newRow("closed server port") << 1 << false << 1;
    QTest::newRow("refused CONNECT") << 2 << false << 1;
    QTest::newRow("closed proxy") << 0 << true << 1;
}

void tst_DealingModule::proxyTestThroughTinyproxy()
{
    QFETCH(int, target);
    QFETCH(bool, closedProxy);
    QFETCH(int, result);
    // Listening is enough for this test: the proxy's connection is taken up by the system, and no
    // data is exchanged with the server.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    const quint16 closed = UnusedPort();
    TinyProxy proxy;
    // The proxy lets CONNECT through to the server's port and to the closed one only.
    const QString why = proxy.Start(target == 1 ? closed : server.serverPort(), QString());
    // Start gives a reason when the proxy cannot run; the row is then skipped rather than failed.
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    // A listening port the proxy was not told to allow. Since the port itself is open, the failure
    // in that row comes from the refused CONNECT.
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    const int port = target == 0 ? server.serverPort() : target == 1 ? closed : other.serverPort();
    // Data and dealer get the same port, so one proxy rule covers both entries and both must show
    // the same result.
    WriteFile(m_core.folder(ZqFoldCommConf) + QStringLiteral("/transport.cfg"),
        QStringLiteral(
            "<File><MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%1\"/></MFReal></File>")
            .arg(port)
            .toUtf8());
    auto test = std::make_unique<mwiTesProxy>();
    std::memset(test.get(), 0, sizeof(mwiTesProxy));
    test->use = 1;
    Common::CopyFixed(test->host, "127.0.0.1");
    test->port = closedProxy ? UnusedPort() : proxy.port;
    // A row expected to work gets 3 s of slack; a failing one gets 1 s to keep the run short.
    test->timeout = result == 0 ? 3 : 1;
    // The two entries are tried one after the other, so the limit is twice the time-out plus 750
    // ms: 2750 ms for a time-out of 1 s, 6750 ms for 3 s.
    QElapsedTimer timer;
    timer.start();
    // The message is answered with 0 even when the connections fail. The outcome is in the
    // entries, so a caller must look there.
    QCOMPARE(::ReceiveMessage(nullptr, MWI_TEST_PROXY, P(test.get()), 0), 0);
    // Each entry waits at most the time-out.
    QVERIFY2(timer.elapsed() < 2 * test->timeout * 1000 + 750, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(test->count, 2);
    QCOMPARE(QByteArray(test->entries[0].label), QByteArray("Data real server"));
    QCOMPARE(QByteArray(test->entries[1].label), QByteArray("Dealer real server"));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(QByteArray(test->entries[i].host), QByteArray("127.0.0.1"));
        QCOMPARE(test->entries[i].port, port);
        QCOMPARE(test->entries[i].result, result);
    }
    // Removed so that later slots get the built-in addresses again.
    QFile::remove(m_core.folder(ZqFoldCommConf) + QStringLiteral("/transport.cfg"));
}

void tst_DealingModule::proxyTestOverwritesEarlierEntries()
{
    QFile::remove(m_core.folder(ZqFoldCommConf) + QStringLiteral("/transport.cfg"));
    QCOMPARE(::ReceiveMessage(nullptr, MWI_TEST_PROXY, 0, 0), 1);
    auto test = std::make_unique<mwiTesProxy>();
    std::memset(test.get(), 0, sizeof(mwiTesProxy));
    // The record arrives with a count of 7 and an old label, as if used before. The module has to
    // write from entry 0 and set the count to 2, not append to what it finds.
    test->count = 7;
    Common::CopyFixed(test->entries[0].label, "an earlier label that is longer");
    Common::CopyFixed(test->host, "127.0.0.1");
    test->port = UnusedPort();
    test->timeout = 1;
    QCOMPARE(::ReceiveMessage(nullptr, MWI_TEST_PROXY, P(test.get()), 0), 0);
    QCOMPARE(test->count, 2);
    QCOMPARE(QByteArray(test->entries[0].label), QByteArray("Data real server"));
    // With no transport.cfg the entries name the built-in first server.
    QCOMPARE(QByteArray(test->entries[0].host), QByteArray("dealing.quorvel.com"));
    QCOMPARE(test->entries[0].port, 1048);
    QCOMPARE(test->entries[1].result, 1);
}

void tst_DealingModule::proxyCredentialsAreDecoded()
{
    // The main window hands out user name and password in Base64, while host and port are plain.
    m_core.answer(m_mainWindow, MWI_GET_PROXY_SET, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* state = reinterpret_cast<mwiProxyState*>(p1);
        state->use = 1;
        Common::CopyFixed(state->host, "proxy.example");
        state->port = 3128;
        Common::CopyFixed(state->user, "WnFVc2Vy");     // ZqUser
        Common::CopyFixed(state->password, "c2VjcmV0"); // secret
        return 0;
    });
    mwiProxyState state;
    // Filled with a non-zero pattern, so bytes the module leaves untouched are noticed. The
    // encoded password has 8 characters and the decoded one 6: after the terminator at index 6, an
    // encoded character left at index 7 would fail the loop below.
    std::memset(&state, 0x55, sizeof state);
    Module()->GetProxyData(state);
    QCOMPARE(state.use, 1);
    QCOMPARE(QByteArray(state.host), QByteArray("proxy.example"));
    QCOMPARE(state.port, 3128);
    QCOMPARE(QByteArray(state.user), QByteArray("ZqUser"));
    QCOMPARE(QByteArray(state.password), QByteArray("secret"));
    // The field holds only the decoded text.
    for (size_t i = sizeof "secret"; i < sizeof state.password; ++i)
        QCOMPARE(state.password[i], '\0');
}

void tst_DealingModule::brandingGettersAnswerRecordsOrFallbacks_data()
{
    QTest::addColumn<bool>("answered");
    QTest::newRow("brand answers") << true;
    QTest::newRow("brand silent") << false;
}

void tst_DealingModule::brandingGettersAnswerRecordsOrFallbacks()
{
    QFETCH(bool, answered);
    // Four fields are filled. The rest stay empty even when the brand answers, so the getters at
    // the end show that the fallback is chosen field by field, not for the record as a whole.
    m_core.answer(CORE_GET_CUSTOMIZE_SITE, [answered](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* site = reinterpret_cast<csmWWWData*>(p1);
        if (answered) {
            Common::SetFixedUtf16Text(site->siteAddress, QStringLiteral("https://brand.example"));
            Common::SetFixedUtf16Text(site->wizardArticle1, QStringLiteral("https://brand.example/100"));
            Common::SetFixedUtf16Text(site->academyName, QStringLiteral("Brand Academy"));
            Common::SetFixedUtf16Text(site->wizardArticle4, QStringLiteral("https://brand.example/loss"));
        }
        return answered ? 0 : 1;
    });
    m_core.answer(CORE_GET_ACCOUNT_INFO, [answered](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* account = reinterpret_cast<csmNameGetAccountData*>(p1);
        if (answered)
            Common::SetFixedUtf16Text(account->clientCabinet, QStringLiteral("https://brand.example/fund"));
        return answered ? 0 : 1;
    });
    // The type is a number with no text to fall back on: a silent brand gives 0.
    m_core.answer(CORE_GET_TYPE_COMPANY, [answered](ZQ_WPARAM p1, ZQ_LPARAM) {
        if (answered)
            reinterpret_cast<csmTypeCompany*>(p1)->typeCompany = 1;
        return answered ? 0 : 1;
    });
    // A language change reads the brand again.
    coreGlobalParameters language { ZQ_GLOBAL_PARAMETERS_LANGUAGE, 0 };
    QCOMPARE(::ReceiveMessage(nullptr, CORE_CHANGE_GLOBAL_PARAMETERS, P(&language), 0), 0);
    CIdsModule* m = Module();
    QString out;
    // Site address and academy name have no built-in replacement: a silent brand leaves them
    // empty, whereas the links below fall back to a fixed page.
    QCOMPARE(m->GetSiteAddress(), answered ? QStringLiteral("https://brand.example") : QString());
    QCOMPARE(m->GetArticle100(),
        answered ? QStringLiteral("https://brand.example/100")
                 : QStringLiteral("https://www.quorvel.com/vantor_rule100"));
    QCOMPARE(m->TradeAcademyName(), answered ? QStringLiteral("Brand Academy") : QString());
    QCOMPARE(m->GetLossLimitHelpLink(),
        answered ? QStringLiteral("https://brand.example/loss") : QStringLiteral("https://www.quorvel.com"));
    QCOMPARE(m->GetAccountUTC(out),
        answered ? QStringLiteral("https://brand.example/fund") : QStringLiteral("https://www.quorvel.com"));
    QCOMPARE(m->GetCompanyType(), answered ? 1 : 0);
    // Fields the brand leaves empty either way.
    QCOMPARE(m->ChatSupportLink(), QString());
    QCOMPARE(m->GetRulDealing(), QStringLiteral("https://www.quorvel.com"));
    QCOMPARE(m->GetBaner1Address(out), QStringLiteral("https://ads.quorvel.com/adview.php"));
    QCOMPARE(m->GetBaner2Address(out), QStringLiteral("https://ads.quorvel.com/adclick.php"));
    QCOMPARE(m->GetTavrinRef(out), QStringLiteral("https://www.quorvel.com"));
    // Every built-in fallback is a secure address.
    for (const QString& link : { m->GetArticle200(), m->GetRulesLevels(), m->GetIconServiceLevelLink(),
             m->GetProfitLimitHelpLink(), m->GetRulDealing() })
        QVERIFY2(link.startsWith("https://"), qPrintable(link));
}

// The brand's page is expected wherever the file gives no usable link: no file, no link, broken
// XML, a scheme that is neither http nor https, or http to another host.
void tst_DealingModule::registrationPageMayBeNamedInTransportCfg_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("page");
    const QString brand = QStringLiteral("https://brand.example/account-confirmation/?icid=x");
    QTest::newRow("no file") << QByteArray() << brand;
    QTest::newRow("no link") << QByteArray("<File><MFReal/></File>") << brand;
    QTest::newRow("https") << QByteArray(
        "<File><WebLinks AccountConverting=\"https://reg.example/confirm?lang=en\"/></File>")
                           << QStringLiteral("https://reg.example/confirm?lang=en");
    // Plain http is accepted for the loopback address, where the query does not leave the machine.
    QTest::newRow("http on this machine")
        << QByteArray("<File><WebLinks AccountConverting=\"http://127.0.0.1:8080/register?lang=en\"/></File>")
        << QStringLiteral("http://127.0.0.1:8080/register?lang=en");
    // The page gets the password in its query: not in the clear to another host.
    QTest::newRow("http elsewhere") << QByteArray(
        "<File><WebLinks AccountConverting=\"http://reg.example/register\"/></File>")
                                    << brand;
    QTest::newRow("other scheme") << QByteArray(
        "<File><WebLinks AccountConverting=\"file:///etc/passwd\"/></File>")
                                  << brand;
    QTest::newRow("unreadable file") << QByteArray("<File><WebLinks") << brand;
}

void tst_DealingModule::registrationPageMayBeNamedInTransportCfg()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, page);
    // Sets the brand's page, which the change of language below makes the module read; without
    // that it would still hold the previous slot's answers.
    m_core.answer(CORE_GET_CUSTOMIZE_SITE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        Common::SetFixedUtf16Text(reinterpret_cast<csmWWWData*>(p1)->accountConverting,
            QStringLiteral("https://brand.example/account-confirmation/?icid=x"));
        return 0;
    });
    coreGlobalParameters language { ZQ_GLOBAL_PARAMETERS_LANGUAGE, 0 };
    QCOMPARE(::ReceiveMessage(nullptr, CORE_CHANGE_GLOBAL_PARAMETERS, P(&language), 0), 0);
    const QString path = m_core.folder(ZqFoldCommConf) + QStringLiteral("/transport.cfg");
    QFile::remove(path);
    if (!file.isEmpty())
        WriteFile(path, file);
    QCOMPARE(Module()->LinkForAccountConverting(), page);
    // Reading it neither makes nor changes the file.
    QFile read(path);
    // A file that cannot be opened counts as empty, which equals the file column of the row
    // without one. That row therefore also shows that the lookup created nothing.
    QCOMPARE(read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray(), file);
    QFile::remove(path);
}

// The first check depends on no earlier slot having answered MWI_GET_USER_DIR. An answer added
// further up would break it.
void tst_DealingModule::defaultsFileIsWrittenThroughTheSerializer()
{
    // The shell names no user folder: no file is opened.
    QCOMPARE(Module()->getDefaultXml(), nullptr);
    QTemporaryDir user;
    // The module's file goes into a Temp folder below the user folder, which is made here
    // beforehand.
    QDir(user.path()).mkpath("Temp");
    const QString folder = user.path();
    // The reply is UTF-16 text in a buffer measured in bytes, so the capacity in characters is
    // half of kMwiUserDirBytes.
    m_core.answer(m_mainWindow, MWI_GET_USER_DIR, [folder](ZQ_WPARAM p1, ZQ_LPARAM) {
        Common::SetFixedUtf16Text(
            reinterpret_cast<char16_t*>(p1), kMwiUserDirBytes / 2, folder, Common::FixedOverflow::Cut);
        return 0;
    });
    CXMLWorkData* work = Module()->getDefaultXml();
    QVERIFY(work);
    work->writeInteger("Lot", 100);
    work->writeBool("Wizard", true);
    // The values reach the file through two steps, writeParameters and then saveDefaultXml; the
    // file is examined after both.
    work->writeParameters();
    Module()->saveDefaultXml(work);
    const QString path = folder + QStringLiteral("/Temp/idsVantor.qvd");
    QVERIFY(QFileInfo::exists(path));
    QProcess lint;
    // An outside parser judges whether the file is well-formed; --noout leaves just the exit code.
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path });
    QVERIFY(lint.waitForFinished(10000));
    QCOMPARE(lint.exitCode(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY2(text.contains("ParameterIndicators") && text.contains("100"), text.constData());
    // Null is accepted, so a caller may pass on what getDefaultXml gave without a check.
    Module()->saveDefaultXml(nullptr);

    // A folder whose path does not fit the record opens nothing.
    const QString deep = folder + QLatin1Char('/') + QString(300, QLatin1Char('d'));
    // The shell's answer is cut to the buffer, so the module sees a full field with an incomplete
    // path. Opening a file there would use the wrong folder, hence the null pointer. This answer
    // stays in force afterwards.
    m_core.answer(m_mainWindow, MWI_GET_USER_DIR, [deep](ZQ_WPARAM p1, ZQ_LPARAM) {
        Common::SetFixedUtf16Text(
            reinterpret_cast<char16_t*>(p1), kMwiUserDirBytes / 2, deep, Common::FixedOverflow::Cut);
        return 0;
    });
    QCOMPARE(Module()->getDefaultXml(), nullptr);
}

void tst_DealingModule::foldersAndMainWindowRequests()
{
    CIdsModule* m = Module();
    QString path;
    const QString missing = m_core.root() + QStringLiteral("/reports");
    // The folder is named but not made here; asking for it has to create it.
    m_core.setFolder(171, missing);
    QCOMPARE(m->GetDirectoryForType(171, path), missing);
    QVERIFY(QDir(missing).exists());
    m_core.answer(CORE_GET_TYPE_FOLDER, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
    // When the core does not answer, the program's own folder is used.
    QCOMPARE(m->GetDirectoryForType(171, path), QCoreApplication::applicationDirPath());
    // Gives the lookup its working answer back. Later slots need it, because transport.cfg is
    // found through the same message.
    m_core.answer(CORE_GET_TYPE_FOLDER, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* r = reinterpret_cast<coreGetTypeFolder*>(p1);
        Common::SetFixedUtf16Text(r->path, m_core.folder(r->kind));
        return 0;
    });

    // Unanswered, the deal button opens the wizard.
    QVERIFY(m->IsWizardDeal());
    // From here on the main window reports 1, which turns the wizard off.
    m_core.answer(m_mainWindow, MWI_GET_DEALING_PARAM, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<int32_t*>(p1) = 1;
        return 0;
    });
    QVERIFY(!m->IsWizardDeal());
    // Level 1 deals in simple mode.
    QVERIFY(m->IsSimpleDeal());

    QString page;
    m_core.answer(m_mainWindow, MWI_SHOW_TAB_PAGE, [&page](ZQ_WPARAM p1, ZQ_LPARAM) {
        page = Common::FixedUtf16Text(reinterpret_cast<const void*>(p1), 255);
        return 0;
    });
    QCOMPARE(m->AttShowPageFromMain(QString(300, QLatin1Char('p'))), 0);
    // The page name goes out in a field of 255 characters: of 300, the first 254 are kept and the
    // last place is for the terminator.
    QCOMPARE(page, QString(254, QLatin1Char('p')));

    m_core.clear();
    // The program is at level 1 already, so no request is sent; level 3 is a real change and sends
    // one.
    m->SwitchProgramToSkillLevel(1);
    QCOMPARE(m_core.count(MWI_SWITCH_TO_LEVEL), 0);
    m->SwitchProgramToSkillLevel(3);
    QCOMPARE(m_core.count(MWI_SWITCH_TO_LEVEL, m_mainWindow), 1);
}

void tst_DealingModule::dealingApiFindsNoLiveSession_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("record"); // 0 the session itself, 1 a zqdChangePos, 2 a CommonDealingRequest
    // An answer of 1 means that the request found no live session. Two rows expect 0 instead: the
    // external link, which needs no session, and 16060, which the module does not handle.
    QTest::addColumn<int>("answer");
    QTest::newRow("16004 positions") << unsigned(ZQDEALING_GET_COUNT_POSITION) << 0 << 1;
    QTest::newRow("16005 orders") << ZQDEALING_GET_COUNT_ORDER << 0 << 1;
    QTest::newRow("16014 set order") << unsigned(ZQDEALING_SET_ORDER) << 1 << 1;
    QTest::newRow("16015 set position") << unsigned(ZQDEALING_SET_POSITION) << 1 << 1;
    QTest::newRow("16024 close account") << unsigned(ZQDEALING_CLOSE_ACCOUNT) << 0 << 1;
    QTest::newRow("16026 instruments") << unsigned(ZQDEALING_GET_COUNT_INSTR) << 0 << 1;
    QTest::newRow("16042 lot info") << unsigned(ZQDEALING_GET_INFO_LOT) << 0 << 1;
    QTest::newRow("16045 busy") << unsigned(ZQDEALING_IS_BUSY) << 0 << 1;
    QTest::newRow("16047 external link") << ZQDEALING_SHOW_EXTERNAL_LINK << 0 << 0;
    QTest::newRow("16051 request") << unsigned(ZQDEALING_REQUEST) << 2 << 1;
    QTest::newRow("16058 instrument info") << unsigned(ZQDEALING_GET_INSTRUMENT_INFO) << 0 << 1;
    QTest::newRow("16064 authorized") << unsigned(ZQDEALING_IS_AUTHORIZATION_COMPLETED) << 0 << 1;
    QTest::newRow("16060 no case") << 16060u << 0 << 0;
}

void tst_DealingModule::dealingApiFindsNoLiveSession()
{
    QFETCH(unsigned, message);
    QFETCH(int, record);
    QFETCH(int, answer);
    // The address of a local integer plays a session no window holds. The module has to compare it
    // with its own list before using it, since reading through it would go wrong.
    int session = 0;
    int out = 0;
    zqdChangePos change {};
    change.session = &session;
    CommonDealingRequest request { 0, &session, &out };
    const ZQ_WPARAM p1 = record == 0 ? P(&session) : record == 1 ? P(&change) : P(&request);
    QCOMPARE(ZqTest::FakeCore::Send(m_core.interfaceOf("DEALING"), message, p1, P(&out)), answer);
    // The same message with null for both arguments must be answered too, not crash.
    QCOMPARE(ZqTest::FakeCore::Send(m_core.interfaceOf("DEALING"), message, 0, 0),
        message == 16060u || message == ZQDEALING_SHOW_EXTERNAL_LINK ? 0 : 1);

    // Preset to 7, so the zeros below show that the module wrote both fields and did not just
    // return.
    zqdCountAccount count { 7, 7 };
    QCOMPARE(::ReceiveMessage(nullptr, ZQDEALING_GET_COUNT_ACCOUNT, P(&count), 0), 0);
    QCOMPARE(count.accounts, 0);
    QCOMPARE(count.windows, 0);
    zqdListDealAccount list { 3, nullptr };
    QCOMPARE(::ReceiveMessage(nullptr, ZQDEALING_GET_LIST_ACCOUNT, P(&list), 0), 0);
    QCOMPARE(list.count, 0);
    // Answered with 0 although nothing was connected; the null service is what tells the caller.
    ConnectToAuthorizationServiceData connect { &session, nullptr, &session };
    QCOMPARE(::ReceiveMessage(nullptr, ZQDEALING_CONNECT_TO_AUTHORIZATION, P(&connect), 0), 0);
    QCOMPARE(connect.service, nullptr);
}

// 3231 and 3232 answer 0 whatever they carry; an argument of another type, or a session no
// window holds, subscribes nothing.
void tst_DealingModule::priceCallbacksNeedALiveSession()
{
    // Stays 0: none of the callbacks handed over below may run.
    int calls = 0;
    int session = 0;
    zqdSubscribePlEvent request {};
    request.session = &session;
    // Three characters without a terminator, which the record's zero initialisation supplies.
    std::memcpy(request.instrument, "EUR", 3);
    for (unsigned message : { CORE_CALLBACK_SUBSCRIBE, CORE_CALLBACK_UNSUBSCRIBE }) {
        // The payload holds an int where the module expects a zqdSubscribePlEvent. The type inside
        // the std::any has to be checked, not assumed.
        coreSubscribeEvent foreign { std::any(42), [&calls](std::any) { return ++calls; } };
        QCOMPARE(ZqTest::FakeCore::Send(m_core.interfaceOf("DEALING"), message, P(&foreign), 0), 0);
        // The right type this time, but with a session no window holds.
        coreSubscribeEvent unknown { std::any(request), [&calls](std::any) { return ++calls; } };
        QCOMPARE(ZqTest::FakeCore::Send(m_core.interfaceOf("DEALING"), message, P(&unknown), 0), 0);
        QCOMPARE(ZqTest::FakeCore::Send(m_core.interfaceOf("DEALING"), message, 0, 0), 0);
    }
    QCOMPARE(calls, 0);
}

void tst_DealingModule::windowComponentMakesAndForgetsWindows()
{
    void* window = Module()->GetComponentManager().GetInterface();
    QVERIFY(window);
    auto host = std::make_unique<QWidget>();
    zqwcCreateComponent create { host.get(), nullptr, nullptr, 0 };
    QCOMPARE(ZqTest::FakeCore::Send(window, ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    QVERIFY(create.component);
    QCOMPARE(static_cast<QWidget*>(create.component)->parentWidget(), host.get());
    QCOMPARE(Module()->GetComponentManager().GetWindowCount(), 1);
    // A missing record is refused with 1, and no window is made.
    QCOMPARE(ZqTest::FakeCore::Send(window, ZQ_WINDOW_COMPONENT_CREATE, 0, 0), 1);
    // 16004 addressed to the window component is the registry's, not the dealing API's.
    int count = 5;
    // The count keeps its 5: the window component answers this number with 0 but leaves the memory
    // behind the arguments alone.
    QCOMPARE(ZqTest::FakeCore::Send(window, ZQDEALING_GET_COUNT_POSITION, P(&count), P(&count)), 0);
    QCOMPARE(count, 5);
    QCOMPARE(ZqTest::FakeCore::Send(window, CORE_SAVE_REQUEST, P(host.get()), P(host.get())), 1);
    // A window that is not in the list is left alone; a host that goes takes its window along.
    QCOMPARE(ZqTest::FakeCore::Send(window, ZQ_WINDOW_COMPONENT_DELETE, P(host.get()), 0), 0);
    QCOMPARE(Module()->GetComponentManager().GetWindowCount(), 1);
    // Deleting the host deletes its child widgets, as Qt does. No delete message is sent, so the
    // module has to notice by itself and drop the window from its list; a stale pointer would stay
    // there otherwise.
    host.reset();
    QCOMPARE(Module()->GetComponentManager().GetWindowCount(), 0);
    int32_t hide = 5;
    QCOMPARE(ZqTest::FakeCore::Send(window, ZQ_WINDOW_COMPONENT_ENABLE_HIDE_CAPTION, P(&hide), 0), 0);
    QCOMPARE(hide, 0);
    // The last window has just gone, so there is no session to take the action.
    QCOMPARE(::ReceiveMessage(nullptr, MWI_AUTO_LEVEL_SWITCH, 12, 0), 1);
    auto name = std::make_unique<zqwcNameCompUnicode>();
    std::memset(name.get(), 0, sizeof(zqwcNameCompUnicode));
    // Eight bytes are too few for the icon. The call still succeeds and fills in the name, and the
    // size stays 8.
    uint8_t small[8] = {};
    name->buffer = small;
    name->size = sizeof small;
    QCOMPARE(ZqTest::FakeCore::Send(window, ZQ_WINDOW_COMPONENT_GET_UNAME, P(name.get()), 0), 0);
    QCOMPARE(name->size, int32_t(sizeof small));
    QVERIFY(!Common::FixedUtf16Text(name->name).isEmpty());
    // With room enough, the size changes from the capacity, 65536, to the length of the image
    // actually written.
    std::vector<uint8_t> big(65536);
    name->buffer = big.data();
    name->size = int32_t(big.size());
    QCOMPARE(ZqTest::FakeCore::Send(window, ZQ_WINDOW_COMPONENT_GET_UNAME, P(name.get()), 0), 0);
    QVERIFY(name->size > 8 && name->size < int32_t(big.size()));
    // The PNG signature has a byte that is not text in front of these letters, so the comparison
    // starts at index 1.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(big.data()) + 1, 3), QByteArray("PNG"));
}

void tst_DealingModule::windowComponentAnswersLevelSwitchAndProperties_data()
{
    QTest::addColumn<unsigned>("message");
    // The value has two uses: the number of the study action for 3581, and for 10054 the choice of
    // what is wrong with the record, 0 meaning nothing.
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("withWindow");
    QTest::addColumn<int>("answer");
    // A study action of the table is handed to the first window's session; one outside it, or
    // no window to hand it to, answers 1.
    QTest::newRow("3581 last action") << MWI_AUTO_LEVEL_SWITCH << 22 << true << 0;
    QTest::newRow("3581 first action") << MWI_AUTO_LEVEL_SWITCH << 0 << true << 0;
    // The table runs from 0 to 22, so 23 is the first number outside it. An action added to the
    // table moves this boundary.
    QTest::newRow("3581 past the table") << MWI_AUTO_LEVEL_SWITCH << 23 << true << 1;
    QTest::newRow("3581 negative") << MWI_AUTO_LEVEL_SWITCH << -1 << true << 1;
    QTest::newRow("3581 no window") << MWI_AUTO_LEVEL_SWITCH << 12 << false << 1;
    // A property change names its page (word 0) and its window (word 1).
    QTest::newRow("10054 known window") << PROP_PROPERTY_CHANGE_DATA << 0 << true << 0;
    QTest::newRow("10054 no record") << PROP_PROPERTY_CHANGE_DATA << 1 << true << 1;
    QTest::newRow("10054 no page") << PROP_PROPERTY_CHANGE_DATA << 2 << true << 1;
    QTest::newRow("10054 no window") << PROP_PROPERTY_CHANGE_DATA << 3 << true << 1;
    QTest::newRow("10054 unknown window") << PROP_PROPERTY_CHANGE_DATA << 4 << true << 1;
}

void tst_DealingModule::windowComponentAnswersLevelSwitchAndProperties()
{
    QFETCH(unsigned, message);
    QFETCH(int, value);
    QFETCH(bool, withWindow);
    QFETCH(int, answer);
    void* component = Module()->GetComponentManager().GetInterface();
    QVERIFY(component);
    zqwcCreateComponent create { nullptr, nullptr, nullptr, 0 };
    if (withWindow)
        QCOMPARE(ZqTest::FakeCore::Send(component, ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0), 0);
    // A failed comparison returns from the function early. The guard still deletes the window;
    // left behind, it would give the row without a window one to use.
    const auto close = qScopeGuard([&] {
        if (create.component)
            ZqTest::FakeCore::Send(component, ZQ_WINDOW_COMPONENT_DELETE, P(create.component), 0);
    });
    if (message == MWI_AUTO_LEVEL_SWITCH) {
        // Both ways it comes: to the window component and to the dealing interface.
        QCOMPARE(ZqTest::FakeCore::Send(component, message, ZQ_WPARAM(value), 0), answer);
        QCOMPARE(::ReceiveMessage(nullptr, message, ZQ_WPARAM(value), 0), answer);
        return;
    }
    PROPERTY_PAGE page {};
    // A real widget the module did not make, so that its list of windows, not just a null check,
    // has to reject it.
    QWidget stranger;
    PROPERTY_CHANGE change { &page, create.component, 1 };
    if (value == 2)
        change.page = nullptr;
    else if (value == 3)
        change.object = nullptr;
    else if (value == 4)
        change.object = &stranger;
    QCOMPARE(ZqTest::FakeCore::Send(component, message, value == 1 ? 0 : P(&change), 0), answer);
}

// The proxy test is the way in because it looks up a folder for transport.cfg. The fake core's
// answer throws inside that lookup, and the exception has to be caught before ReceiveMessage
// returns to the core.
void tst_DealingModule::exceptionsStopAtTheDispatcher()
{
    // The module's own sends raise what a failing dealing path would.
    m_core.answer(
        CORE_GET_TYPE_FOLDER, [](ZQ_WPARAM, ZQ_LPARAM) -> int { throw IdsVantorException("bad frame"); });
    // Keeps the text of each log line, copied while the message is handled.
    m_core.copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        return QByteArray(reinterpret_cast<const coreLogMessage*>(p1)->text);
    });
    m_core.clear();
    auto test = std::make_unique<mwiTesProxy>();
    std::memset(test.get(), 0, sizeof(mwiTesProxy));
    // The module's own exception type is logged and answered with 0. The standard exception and
    // the thrown integer below are answered with 1.
    QCOMPARE(::ReceiveMessage(nullptr, MWI_TEST_PROXY, P(test.get()), 0), 0);
    QStringList log;
    for (const auto& m : m_core.take(CORE_OUT_TO_LOGFILE))
        log << QString::fromLocal8Bit(m.record);
    QCOMPARE(log, QStringList({ "Throw in <ReceiveMessageWrap>", "bad frame" }));
    m_core.answer(
        CORE_GET_TYPE_FOLDER, [](ZQ_WPARAM, ZQ_LPARAM) -> int { throw std::runtime_error("broken"); });
    QCOMPARE(::ReceiveMessage(nullptr, MWI_TEST_PROXY, P(test.get()), 0), 1);
    m_core.answer(CORE_GET_TYPE_FOLDER, [](ZQ_WPARAM, ZQ_LPARAM) -> int { throw 5; });
    QCOMPARE(::ReceiveMessage(nullptr, MWI_TEST_PROXY, P(test.get()), 0), 1);
    // Restores the working lookup; a throwing answer would otherwise stay in force for whatever
    // runs next.
    m_core.answer(CORE_GET_TYPE_FOLDER, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* r = reinterpret_cast<coreGetTypeFolder*>(p1);
        Common::SetFixedUtf16Text(r->path, m_core.folder(r->kind));
        return 0;
    });
}

void tst_DealingModule::tlsDefaultStaysSecure()
{
    // The module raises the default that initTestCase lowered once the main window has painted
    // (the test's main window is a peer without a widget: at the next turn of the event loop).
    QCOMPARE(::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_LOADING, 0, 0), 0);
    // Waits with the event loop running, since the change is made there and not inside the
    // message. An immediate comparison would still see the lowered setting.
    QTRY_COMPARE(QSslConfiguration::defaultConfiguration().protocol(), QSsl::SecureProtocols);
    const QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QCOMPARE(tls.protocol(), QSsl::SecureProtocols);
    QVERIFY(tls.peerVerifyMode() != QSslSocket::VerifyNone);

    // A TLS 1.0 server on loopback, which the process's default refuses.
    QTemporaryDir folder;
    QProcess key;
    // A throw-away certificate for the loopback address, valid for one day and written into the
    // temporary folder, which is removed with the test.
    key.start(QStringLiteral("openssl"),
        { "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1", "-keyout",
            folder.filePath("key.pem"), "-out", folder.filePath("cert.pem") });
    // Without a usable openssl the second half is skipped; the settings themselves have been
    // checked above.
    if (!key.waitForFinished(30000) || key.exitCode() != 0)
        QSKIP("openssl cannot make a certificate");
    const quint16 port = UnusedPort();
    QProcess server;
    server.setProcessChannelMode(QProcess::MergedChannels);
    // The server offers TLS 1.0 alone. Security level 0 is needed because OpenSSL at its higher
    // levels may itself refuse so old a protocol, and the handshake would then fail for the wrong
    // reason.
    server.start(QStringLiteral("openssl"),
        { "s_server", "-tls1", "-cipher", "DEFAULT@SECLEVEL=0", "-accept", QString::number(port), "-cert",
            folder.filePath("cert.pem"), "-key", folder.filePath("key.pem") });
    QVERIFY(server.waitForStarted(5000));
    // Listening once a plain connection gets through; the server carries on after it.
    QElapsedTimer timer;
    timer.start();
    bool listening = false;
    // Tries for up to 10 s, and gives up at once if the server process has ended.
    while (!listening && timer.elapsed() < 10000 && server.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        listening = probe.waitForConnected(200);
        if (!listening)
            QThread::msleep(50);
    }
    // Proves that the port is open, so the failed handshake below is not just a missing server.
    QVERIFY2(listening, server.readAll().constData());
    QSslSocket socket;
    // The certificate is self-signed and would be rejected by itself. Ignoring those errors leaves
    // the protocol version as the reason for the refusal.
    connect(&socket, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), this,
        [&socket](const QList<QSslError>&) { socket.ignoreSslErrors(); });
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), port);
    // Checks the default in use and not just its stored values: this socket gets no configuration
    // of its own.
    QVERIFY(!socket.waitForEncrypted(10000));
    QVERIFY(!socket.isEncrypted());
    // The server keeps running after a refused connection, so it is ended here.
    server.kill();
    server.waitForFinished(5000);
}

QTEST_MAIN(tst_DealingModule)
#include "tst_dealingmodule.moc"
