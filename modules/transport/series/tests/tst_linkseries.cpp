// The link module object in this process with its price series: the core's owner messages, a
// live quote that updates the candle and notifies the item, and history nobody shows any more,
// over a fake core and a fake bar store; then history from a scripted history server on
// 127.0.0.1 that a real bar store writes to its file.

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/mainwindowmessages.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/undorecords.h"
#include "api/windowcomponentmessages.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "core/xml/ccorexml.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/datastore/api/datastoremessages.h"
#include "modules/datastore/module/cbarstoremodule.h"
#include "modules/transport/linkmodule/clinkmodule.h"
#include "modules/transport/linkmodule/ctransportobject.h"
#include "modules/transport/series/cdependetindicator.h"
#include "modules/transport/series/clistindicator.h"
#include "modules/transport/series/historyrequest.h"
#include "modules/transport/tests/transporttestkit.h"
#include "testsupport/fakecore.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <vector>

namespace {

// The peers the link module's series reach over the kit's fake core: a bar store that keeps
// nothing (or the real one a case hands it), the main window and, while open, a dealing module
// with one session that trades EURUSD ("Euro").
struct Fake
{
    ZqTest::FakeCore* core = nullptr;
    void* store = nullptr;
    void* mainWindow = nullptr;
    void* dealing = nullptr;
    // Only the addresses of these two are used: one as the store's symbol handle, the other as the
    // account handle of the dealing session.
    char symbol = 0, session = 0;
    // The user folder the main window names; empty: it names none.
    QString userFolder;
    // Candle types the main window was told to make the default, in order of arrival.
    std::vector<int> defaultTypes;
    // Path given in answer to every CORE_GET_TYPE_FOLDER; initTestCase sets it before the module
    // starts.
    QString configFolder;
    // While set, store messages reach this bar store instead of being answered here.
    CModule* realStore = nullptr;
} fake;

CLinkModule* Module();

void* linkInterface()
{
    return fake.core->interfaceOf("CANDLE");
}

void openDealing()
{
    fake.dealing = fake.core->addPeer("DEALING", "QUORVEL", "VantorDealingQuorvel");
}

void closeDealing()
{
    fake.core->removePeers("DEALING");
    fake.dealing = nullptr;
}

// With a real store set, the message is passed on to it unchanged. Otherwise a symbol opens with a
// dummy handle and both data requests report zero bars, so nothing stored ever comes back to a
// series.
int storeAnswer(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (fake.realStore)
        return fake.realStore->ReceiveMessageWrap(nullptr, message, p1, p2);
    switch (message) {
    case DATASTORE_OPEN_SYMBOL:
        *reinterpret_cast<CSymbol**>(p2) = reinterpret_cast<CSymbol*>(&fake.symbol);
        break;
    case DATASTORE_GET_DATA:
    case DATASTORE_GET_DATA_COUNT:
        reinterpret_cast<GET_SYMBOL_DATA_REQUEST*>(p1)->count = 0;
        break;
    default:
        break;
    }
    return 0;
}

// The answers read `fake` when they are called, not when they are registered, so a case can change
// the store, the user folder or the dealing peer later without installing anything again.
void installPeers(ZqTest::FakeCore& core)
{
    fake.core = &core;
    fake.store = core.addPeer("DATASTORE", "QUORVEL", "Datastore Unique Name");
    fake.mainWindow = core.addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    // Messages to the module's own interfaces: the link module's, or the real bar store's.
    core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        // The object handle picks the receiver: a match with realStore goes to that store, and
        // everything else falls through to the link module.
        if (fake.realStore && object == fake.realStore)
            return fake.realStore->ReceiveMessageWrap(object, message, p1, p2);
        return GetModule()->ReceiveMessageWrap(object, message, p1, p2);
    });
    for (unsigned message : { DATASTORE_OPEN_SYMBOL, DATASTORE_GET_DATA, DATASTORE_GET_DATA_COUNT,
             DATASTORE_INSERT_DATA_POST, DATASTORE_CLOSE_SYMBOL })
        core.answer(fake.store, message,
            [message](ZQ_WPARAM p1, ZQ_LPARAM p2) { return storeAnswer(message, p1, p2); });
    // storeSent reads the bar count of an insert after the call has returned, when the sender's
    // record may be gone, so the log needs its own copy of the request.
    core.copyRecord(DATASTORE_INSERT_DATA_POST, sizeof(INSERT_SYMBOL_DATA_REQUEST));

    // With no user folder the caller's buffer stays untouched, though the answer is still 0. The
    // message brings no buffer length, so the limit given is the text's own length plus one for
    // the terminator.
    core.answer(fake.mainWindow, MWI_GET_USER_DIR, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        if (!fake.userFolder.isEmpty())
            Common::SetFixedUtf16Text(reinterpret_cast<void*>(p1), size_t(fake.userFolder.size()) + 1,
                fake.userFolder, Common::FixedOverflow::Cut);
        return 0;
    });
    core.answer(fake.mainWindow, MWI_GET_STATE_CONNECT, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        *reinterpret_cast<int32_t*>(p1) = 1;
        return 0;
    });
    core.answer(fake.mainWindow, ZQ_WINDOW_COMPONENT_SET_DEFAULT_CANDLE_TYPE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        fake.defaultTypes.push_back(*reinterpret_cast<const int32_t*>(p1));
        return 0;
    });

    // Lists one account. Its dealing handle is read at call time, so it is the peer that
    // openDealing added last; the entry is zeroed first so that fields not set here read as zero.
    core.answer(ZQDEALING_GET_LIST_ACCOUNT, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* list = reinterpret_cast<zqdListDealAccount*>(p1);
        std::memset(static_cast<void*>(list->entries), 0, sizeof(zqdDealAccount));
        list->entries[0].dealingInterface = fake.dealing;
        list->entries[0].account = &fake.session;
        list->count = 1;
        return 0;
    });
    core.answer(ZQDEALING_GET_COUNT_INSTR, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 1;
        return 0;
    });
    core.answer(ZQDEALING_GET_LIST_INSTR, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        auto* list = reinterpret_cast<zqdListInstrument*>(p2);
        std::memset(static_cast<void*>(list->list), 0, sizeof(zqdInstrum));
        // Neither copy brings a terminator: 6 bytes are the six letters, and 8 bytes are the four
        // UTF-16 units of "Euro". The zeroed record ends both strings.
        std::memcpy(list->list[0].identifier, "EURUSD", 6);
        std::memcpy(list->list[0].alias, u"Euro", 8);
        list->count = 1;
        return 0;
    });

    // Every folder is the test's own.
    core.answer(core.handle(), CORE_GET_TYPE_FOLDER, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        Common::SetFixedUtf16Text(reinterpret_cast<coreGetTypeFolder*>(p1)->path, fake.configFolder);
        return 0;
    });
    // The 4 given here is the number of digits a series shows until the quote server's list is
    // known; serverHistoryIsMergedAndWritten first expects 4 and later 5.
    core.answer(core.handle(), CORE_GET_DPA_SYSTEM_NUMBER, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = 4;
        return 0;
    });
}

// A logged message cut down to what the cases compare. p1 serves as an address to compare, and
// count is filled for store inserts only.
struct Sent
{
    unsigned message;
    void* p1;
    int count;
};

// What reached the core and no peer, beside the interface registry, the folders and the
// serializer.
std::vector<Sent> coreSent()
{
    std::vector<Sent> sent;
    for (const auto& m : fake.core->messages()) {
        // While no dealing module is open, fake.dealing is null. Without the test for null, a
        // message with a null object would count as the dealing module's and be dropped from the
        // result.
        if (m.object == fake.store || m.object == fake.mainWindow
            || (fake.dealing && m.object == fake.dealing) || m.object == linkInterface()
            || (m.object && m.object == fake.core->interfaceOf("DATASTORE")))
            continue;
        // Cases compare exact numbers of messages, such as the two that follow a live quote, so
        // the housekeeping traffic has to be left out.
        switch (m.message) {
        case CORE_GET_TYPE_FOLDER:
        case CORE_GET_DPA_SYSTEM_NUMBER:
        case CORE_ADD_INTERFACE:
        case CORE_GET_INFO_INTERFACE:
        case CORE_GET_INTERFACE_COUNT:
        case CORE_GET_INTERFACE:
            continue;
        default:
            if (CCoreXml::IsXmlMessage(m.message))
                continue;
            sent.push_back({ m.message, reinterpret_cast<void*>(m.p1), 0 });
        }
    }
    return sent;
}

// What reached the bar store, with the bars of each insert.
std::vector<Sent> storeSent()
{
    std::vector<Sent> sent;
    // The insert request is read only for the insert message, since p1 of the other store messages
    // points to records of other kinds; those get a count of 0.
    for (const auto& m : fake.core->messages())
        if (m.object == fake.store)
            sent.push_back({ m.message, reinterpret_cast<void*>(m.p1),
                m.message == DATASTORE_INSERT_DATA_POST ? m.as<INSERT_SYMBOL_DATA_REQUEST>().count : 0 });
    return sent;
}

// The cast is unchecked: GetModule() has to be the CLinkModule that initTestCase starts.
CLinkModule* Module()
{
    return static_cast<CLinkModule*>(GetModule());
}

// Delivers a message with a null object, as the cases need for messages addressed to the module
// itself. Both parameters travel as addresses, so a plain number has to be cast to a pointer, as
// with the 1 of CORE_SWITCH_CONNECTION.
int Receive(unsigned message, const void* p1 = nullptr, const void* p2 = nullptr)
{
    return Module()->ReceiveMessageWrap(
        nullptr, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

// The type is EURUSD whatever the name, so the GBPUSD key differs from the EURUSD one in its name
// alone. Cases that talk to the history server overwrite the type with "M".
coreNameInstrument key(const char16_t* name, char kind, int minutes)
{
    coreNameInstrument k;
    std::memset(&k, 0, sizeof(k));
    // The loop copies no terminator and checks no bound: the name must be shorter than the field,
    // whose zeroed rest then ends it.
    for (int i = 0; name[i]; ++i)
        k.name[i] = name[i];
    Common::CopyFixed(k.type, "EURUSD");
    k.period = { kind, minutes, 0 };
    return k;
}

int countOf(const std::vector<Sent>& sent, unsigned message)
{
    return int(std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.message == message; }));
}

} // namespace

// The cases share one module, one fake core and one temporary folder. Each therefore deletes the
// series it made and puts back what it changed in `fake`, so that the next one starts with an
// empty series list and the fake store.
class tst_LinkSeries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seriesThroughTheMessageSwitch();
    void serverHistoryIsMergedAndWritten();
    void desktopKeepsADependentSeries();
    void undoAndClipboardReachTheSeries();
    void saveAsDefaultSetsTheModuleDefault_data();
    void saveAsDefaultSetsTheModuleDefault();

private:
    ZqTest::FakeCore m_core;
    QTemporaryDir m_folder;
    // Both servers are made in initTestCase rather than here, because their ports go into the
    // configuration file written there.
    std::unique_ptr<ScriptedServer> m_quotes;
    std::unique_ptr<ScriptedServer> m_history;
};

namespace {
// 10:00 to 12:00 on Tuesday 2013-12-17.
constexpr int64_t kFirstBar = 1387274400;

// One script plays both the quote and the history server. LIST names EURUSD with 5 digits, INT
// gives the start of its data, and HIST returns three hourly bars. A command it does not know gets
// an empty reply.
QByteArray HistoryAnswer(const QByteArray& command)
{
    if (command.startsWith("USER ") || command.startsWith("OPT\r\n") || command.startsWith("REQU\r\n"))
        return "OK\r\n";
    if (command == "LIST")
        return "OK\r\nEURUSD BM x Euro 5\r\n.\r\n";
    if (command == "INT EURUSD")
        return "OK\r\nEURUSD B H 00:00:00 01/01/2010\r\n.\r\n";
    // The same three bars come back whatever range was asked for. The first, at 10:00, falls on
    // kFirstBar, and the closes rise from 1.15 to 1.35, so the newest bar can be told by its
    // value.
    if (command.startsWith("HIST\r\n"))
        return "OK\r\n"
               "EURUSD M H 10:00:00 17/12/2013 1.1 1.2 1.0 1.15 1\r\n"
               "EURUSD M H 11:00:00 17/12/2013 1.15 1.3 1.1 1.25 2\r\n"
               "EURUSD M H 12:00:00 17/12/2013 1.25 1.4 1.2 1.35 3\r\n"
               ".\r\n";
    return QByteArray();
}
} // namespace

// The order matters. The servers come first because their ports go into transport.cfg; the file
// must be on disk and the peers must have their answers before the module starts, and Xerces must
// be initialised before any XML is parsed.
void tst_LinkSeries::initTestCase()
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    fake.configFolder = m_folder.path();
    m_quotes = std::make_unique<ScriptedServer>(&HistoryAnswer);
    m_history = std::make_unique<ScriptedServer>(&HistoryAnswer);
    QFile config(m_folder.filePath("transport.cfg"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        QStringLiteral("<File><Address_ZqV1><RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                       "<History><First Address=\"127.0.0.1\" Port=\"%2\"/></History></Address_ZqV1></File>")
            .arg(m_quotes->port())
            .arg(m_history->port())
            .toUtf8());
    config.close();
    installPeers(m_core);
    // The quote client's instrument cache stays out of the program's folder: every folder the
    // core names is the test's.
    QVERIFY(m_core.start<CLinkModule>());
    QCOMPARE(LinkModuleState::Instance()->GetCacheFolder(), m_folder.path());
    // The flag is passed by address, and 0 stands for loading being over.
    int32_t loading = 0;
    Receive(CORE_SYSTEM_IS_LOADING, &loading);
}

// The module is stopped before Xerces is terminated, because no Xerces object may be used or
// released after Terminate().
void tst_LinkSeries::cleanupTestCase()
{
    Receive(CORE_STOP_MODULE);
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
}

// Takes a single head series from creation to deletion with the fake store behind it, and uses
// wrong handles and keys along the way to see what the switch refuses.
void tst_LinkSeries::seriesThroughTheMessageSwitch()
{
    char item = 0;
    coreLimitTimeForData limits { 1, 86400, 0, 1 };
    coreCreateIndicator create;
    // Zeroing leaves the inputs null, and a series made without inputs is a head series, answered
    // with coordinateRequest 1. The later cases set inputs and get 2.
    std::memset(&create, 0, sizeof(create));
    create.name = key(u"EURUSD", 'I', 60);
    create.item = &item;
    create.limits = &limits;
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &create), 0);
    QCOMPARE(create.coordinateRequest, 1);
    QVERIFY(create.ownerObject);
    QVERIFY(create.callback == &CalcFunction);
    QCOMPARE(countOf(storeSent(), DATASTORE_OPEN_SYMBOL), 1);
    void* series = create.ownerObject;

    // Starts at -1, a count that is never expected, so the 1 below must have been written by the
    // module.
    int32_t arrays = -1;
    QCOMPARE(Receive(CORE_GET_COUNT_DATA_ARRAY, series, &arrays), 0);
    QCOMPARE(arrays, 1);
    // The item's address is not a series handle. The count request still returns 0 and writes a
    // count of 0, while CORE_CLEAR_DATA reports the same mistake with 1.
    QCOMPARE(Receive(CORE_GET_COUNT_DATA_ARRAY, &item, &arrays), 0);
    QCOMPARE(arrays, 0);
    QCOMPARE(Receive(CORE_CLEAR_DATA, &item), 1);
    // Filled with sevens so that the zeros below show that both places were written.
    int32_t shows[2] = { 7, 7 };
    QCOMPARE(Receive(CORE_GET_LIST_TYPE_SHOW, series, shows), 0);
    QCOMPARE(shows[0], 0);
    QCOMPARE(shows[1], 0);

    // A live quote: the candle is updated, then the item is calculated and its subscribers told.
    fake.core->clear();
    zqtrUpdateQuote quote;
    std::memset(&quote, 0, sizeof(quote));
    // The time is a whole hour, 472224 * 3600, which is where an hourly candle starts; 1.15 is the
    // close read back below.
    quote.candle = { 1700006400, 1.1, 1.2, 1.0, 1.15, 3 };
    quote.key = key(u"EURUSD", 'I', 60);
    QCOMPARE(Receive(ZQTR_CHANGE_QUOTE, series, &quote), 0);
    const std::vector<Sent> sent = coreSent();
    QCOMPARE(int(sent.size()), 2);
    QCOMPARE(sent[0].message, CORE_CALCULATE_DPA);
    QCOMPARE(sent[0].p1, static_cast<void*>(&item));
    QCOMPARE(sent[1].message, CORE_UPDATE_DPA);
    coreCalcDpa last = {};
    QCOMPARE(Receive(ZQTR_GET_LAST_CANDLE, series, &last), 0);
    QCOMPARE(last.close, 1.15);
    // The handle is still valid but the key names another instrument, so the quote is dropped
    // without an error: the answer is 0 and no message goes out.
    quote.key = key(u"GBPUSD", 'I', 60);
    fake.core->clear();
    QCOMPARE(Receive(ZQTR_CHANGE_QUOTE, series, &quote), 0);
    QVERIFY(coreSent().empty());

    // History for an instrument no series shows still reaches the store.
    std::vector<coreCalcDpa> bars = { { 86400, 1, 2, 0.5, 1.5, 1 }, { 172800, 1, 2, 0.5, 1.5, 1 } };
    zqtrAnswerDataRequest answer;
    std::memset(&answer, 0, sizeof(answer));
    answer.key = key(u"USDJPY", 'D', 0);
    answer.word = 1;
    answer.points = bars.data();
    answer.count = 2;
    fake.core->clear();
    // The item's address stands for no series, and no series has the key either. The module then
    // opens the symbol itself, inserts both bars and closes it again, which the checks below
    // follow through the store's log.
    QCOMPARE(Receive(ZQTR_ADD_HIST_DATA, &item, &answer), 0);
    QCOMPARE(countOf(storeSent(), DATASTORE_OPEN_SYMBOL), 1);
    const std::vector<Sent> stored = storeSent();
    QCOMPARE(stored.back().message, DATASTORE_CLOSE_SYMBOL);
    // The message just before the close has to be the insert, since storeSent gives every other
    // kind a count of 0.
    QCOMPARE(stored[stored.size() - 2].count, 2);

    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, series), 0);
    // Once deleted, the handle is no longer in the series list, so the switch treats it like any
    // unknown address: a count of 0 here, and an answer of 1 for the last candle.
    QCOMPARE(Receive(CORE_GET_COUNT_DATA_ARRAY, series, &arrays), 0);
    QCOMPARE(arrays, 0);
    QCOMPARE(Receive(ZQTR_GET_LAST_CANDLE, series, &last), 1);
}

// Follows history the whole way: the digits from the server's list, a request over a socket, the
// merge into the series, the insert into a real bar store, and the finished file read by a
// separate script.
void tst_LinkSeries::serverHistoryIsMergedAndWritten()
{
    CBarStoreModule store;
    QCOMPARE(store.InitializeWrap(m_core.send(), m_core.handle(), nullptr), 0);
    QCOMPARE(store.ReceiveMessageWrap(nullptr, CORE_CREATE_INTERFACE, 0, 0), 0);
    // From here on storeAnswer forwards to the real store. It is set only after the store has been
    // initialised and has created its interface.
    fake.realStore = &store;
    QCOMPARE(Receive(CORE_MAIN_WINDOW_IS_LOADING), 0);
    openDealing();
    int32_t loading = 0;
    Receive(CORE_SYSTEM_IS_LOADING, &loading);
    // A series made before the quote server's list, and one over it, take the registry's
    // default digits.
    char earlyItem = 0, overItem = 0;
    coreLimitTimeForData early { 0, 0, 0, 0 };
    coreCreateIndicator head;
    std::memset(&head, 0, sizeof(head));
    head.name = key(u"EURUSD", 'I', 5);
    Common::CopyFixed(head.name.type, "M");
    head.item = &earlyItem;
    head.limits = &early;
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &head), 0);
    auto* headSeries = static_cast<CBaseIndicator*>(head.ownerObject);
    // The dependent series is built on the head's own point array, so further down it is deleted
    // first and the head after it.
    zqDataPointArray* headArrays[1] = { headSeries->baseArray()->getDataPointArray() };
    coreListCreateData headBase { 1, headArrays };
    // The copy also brings the head's ownerObject, which is cleared below so that the handle read
    // afterwards is the one this creation wrote. Setting the inputs is what makes the new series a
    // dependent one.
    coreCreateIndicator over = head;
    over.item = &overItem;
    over.inputs = &headBase;
    over.ownerObject = nullptr;
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &over), 0);
    QCOMPARE(over.coordinateRequest, 2);
    auto* overSeries = static_cast<CDependetIndicator*>(over.ownerObject);
    // Asks the series anew each time, because the digits change once the server's list arrives. A
    // failed call or an array left null gives -1, which matches neither the 4 nor the 5 expected.
    auto digitsOf = [](CBaseIndicator* series) {
        zqDataPointArray* arrays[1] = {};
        coreListCreateData list { 1, arrays };
        return series->getInfoAboutDpa(list) == 0 && arrays[0] ? int(arrays[0]->precision) : -1;
    };
    QCOMPARE(digitsOf(headSeries), 4);
    QCOMPARE(digitsOf(overSeries), 4);
    // The number 1 goes in the pointer parameter and switches the connection on; the null sent
    // near the end of the case switches it off.
    Receive(CORE_SWITCH_CONNECTION, reinterpret_cast<const void*>(1));
    // The scripted servers advance only when they are stepped here, so a plain blocking wait would
    // never see an answer. The short event run and the sleep give the module its turn between
    // steps.
    auto pump = [this] {
        m_quotes->step();
        m_history->step();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::usleep(300);
    };
    // The quote server's list gives the precision of the series.
    coreNameInstrument eurusd = key(u"EURUSD", 'I', 60);
    // Replaces the EURUSD type that key() sets. The same M stands in the history command expected
    // below.
    Common::CopyFixed(eurusd.type, "M");
    QElapsedTimer timer;
    // Started once for the two waits below, which share its 20 seconds. On a timeout the loops
    // simply end, and the comparisons after them report the failure.
    timer.start();
    // Returns -1 while the digits are not known, so the wait goes on until the 5 of the LIST row
    // has arrived.
    auto precision = [&] {
        int digits = 0;
        return Module()->getTransportObject()->GetPrecis(&eurusd, &digits) == 0 ? digits : -1;
    };
    while (precision() != 5 && timer.elapsed() < 20000)
        pump();
    // Once the list is there, the early series take its digits.
    while (digitsOf(overSeries) != 5 && timer.elapsed() < 20000)
        pump();
    QCOMPARE(digitsOf(headSeries), 5);
    QCOMPARE(digitsOf(overSeries), 5);
    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, overSeries), 0);
    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, headSeries), 0);

    char item = 0;
    coreLimitTimeForData limits { 1, kFirstBar, 0, 1 };
    coreCreateIndicator create;
    std::memset(&create, 0, sizeof(create));
    create.name = eurusd;
    create.item = &item;
    create.limits = &limits;
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &create), 0);
    void* series = create.ownerObject;
    QVERIFY(series);
    // Creation writes the alias back into the request; the dealing module's list and the server's
    // LIST row both give "Euro".
    QCOMPARE(QString::fromUtf16(create.name.alias), QStringLiteral("Euro"));
    Common::DataArray::CCandleRTArray* bars = static_cast<CBaseIndicator*>(series)->baseArray();
    QCOMPARE(bars->getDataPointArray()->precision, 5);
    // The range runs from 10:00 to kFirstBar + 10800, which is 13:00, with count 0 and the final
    // flag set. The bars of 10:00, 11:00 and 12:00 fall inside it.
    coreDataRequest request
        = LinkSeries::makeHistoryRequest(create.name, { kFirstBar, kFirstBar + 10800, 0, 1 });
    QCOMPARE(Receive(CORE_UPDATE_DPA_HISTORY, series, &request), 0);

    // The answer is merged into the series and the item told.
    fake.core->clear();
    timer.restart();
    // The log was cleared just before, so updates sent while the series was being created cannot
    // end the wait.
    while (countOf(coreSent(), CORE_UPDATE_DPA) == 0 && timer.elapsed() < 20000)
        pump();
    // The six entries skipped were exchanged before the history command. What remains shows how
    // the two times of the request are written out for the server.
    QCOMPARE(m_history->transcript.mid(6),
        QStringList({ "HIST", "EURUSD M H 10:00:00 17/12/2013 13:00:00 17/12/2013", "." }));
    QCOMPARE(countOf(coreSent(), CORE_UPDATE_DPA), 1);
    bars->synchronize();
    QCOMPARE(bars->getCount(), 3);
    coreCalcDpa last;
    // Index 2 is the newest of the three bars: 7200 seconds after the first, so 12:00, with the
    // close 1.35 of the last HIST row.
    std::memcpy(&last, bars->getDataForIndex(2), sizeof(last));
    QCOMPARE(last.time, kFirstBar + 7200);
    QCOMPARE(last.close, 1.35);

    // Stopping the store serves its queued writes before the file is read.
    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, series), 0);
    Receive(CORE_SWITCH_CONNECTION, nullptr);
    QCOMPARE(store.ReceiveMessageWrap(nullptr, CORE_STOP_MODULE, 0, 0), 0);
    // The store is a local object, so the pointer must not outlive this case; without it
    // storeAnswer goes back to its own replies.
    fake.realStore = nullptr;
    closeDealing();

    QDirIterator files(m_folder.path(), { "EURUSD_I60_*.cjd" }, QDir::Files, QDirIterator::Subdirectories);
    QVERIFY(files.hasNext());
    QProcess python;
    // The file is read by a script, so the check does not depend on the store's own reading code.
    python.start(
        "python3", { QStringLiteral(ZQ_SOURCE_DIR "/modules/datastore/tests/readbars.py"), files.next() });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput())
                                  .split('\n', Qt::SkipEmptyParts)
                                  .filter(QRegularExpression("^point"));
    const std::vector<coreCalcDpa> served = { { kFirstBar, 1.1, 1.2, 1.0, 1.15, 1 },
        { kFirstBar + 3600, 1.15, 1.3, 1.1, 1.25, 2 }, { kFirstBar + 7200, 1.25, 1.4, 1.2, 1.35, 3 } };
    QStringList expected;
    for (const coreCalcDpa& b : served) {
        QStringList fields { "point", QString::number(b.time) };
        // Seventeen significant digits are enough to tell any two doubles apart, so comparing the
        // texts compares the exact values: 1.1 becomes 1.1000000000000001, while a volume of 1
        // stays "1".
        for (double v : { b.open, b.high, b.low, b.close, b.volume })
            fields << QString::number(v, 'g', 17);
        expected << fields.join(' ');
    }
    QCOMPARE(lines, expected);
}

namespace {

// Each serializer started here has to be ended with stopSerializer; the cases read or reopen the
// file only after that.
void* startSerializer(const QString& path)
{
    coreSzCreate record {};
    Common::SetFixedUtf16Text(record.path, path);
    ZqTest::FakeCore::Send(fake.core->handle(), CORE_SZ_START, ZQ_WPARAM(&record), 0);
    return record.serializer;
}

void stopSerializer(void* serializer)
{
    ZqTest::FakeCore::Send(fake.core->handle(), CORE_SZ_STOP, ZQ_WPARAM(serializer), 0);
}

// Callers go on using the returned node after this local wrapper is gone, up to the point where
// the serializer is stopped.
void* rootNode(void* serializer, const char* name)
{
    CXMLWorkData root(fake.core->handle(), serializer, name, fake.core->send());
    return root.GetNode();
}

namePeriod workingPeriod(void* series)
{
    namePeriod period {};
    static_cast<CBaseIndicator*>(series)->GetWorkTimePeriod(&period);
    return period;
}

} // namespace

// Sends the settings of a dependent series through XML twice: from saved start parameters into a
// new series, then through a desktop save and load into a second one.
void tst_LinkSeries::desktopKeepsADependentSeries()
{
    char headItem = 0, item = 0, freshItem = 0;
    coreLimitTimeForData limits { 1, 86400, 0, 0 };
    coreCreateIndicator head;
    std::memset(&head, 0, sizeof(head));
    head.name = key(u"EURUSD", 'I', 1);
    head.item = &headItem;
    head.limits = &limits;
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &head), 0);
    zqDataPointArray* arrays[1]
        = { static_cast<CBaseIndicator*>(head.ownerObject)->baseArray()->getDataPointArray() };
    coreListCreateData base { 1, arrays };

    // Saved start parameters of a new item: a 30-minute working period.
    const QString startPath = m_folder.filePath("start.xml");
    void* sz = startSerializer(startPath);
    {
        // The inner block ends both wrappers before rootNode opens "Start" again on the same
        // serializer. The child writes its parameters before the root does.
        CXMLWorkData root(fake.core->handle(), sz, "Start", fake.core->send());
        std::unique_ptr<CXMLWorkData> node(root.createNode("DepDpaCandle", 0));
        node->writeInteger("LIMIT_STATE", 1);
        node->writeInt64("LIMIT_TIME_START", 1387274400);
        // The keys are spelled as the series reads them. The period is stored as three numbers,
        // with the kind as its character code, 73 for 'I'.
        node->writeInteger("IntrevalName", int('I'));
        node->writeInteger("IntrevalLen", 30);
        node->writeInteger("IntrevalStart", 0);
        node->writeInteger("EnabledQuantityCandle", 400);
        node->writeParameters();
        root.writeParameters();
    }
    coreCreateIndicator create;
    std::memset(&create, 0, sizeof(create));
    create.name = key(u"EURUSD", 'I', 1);
    create.item = &item;
    create.limits = &limits;
    create.inputs = &base;
    create.node = { sz, rootNode(sz, "Start"), 0 };
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &create), 0);
    stopSerializer(sz);
    QCOMPARE(create.coordinateRequest, 2);
    // The request asked for one minute; the 30 now in the record comes from the saved node, which
    // overrides the key.
    QCOMPARE(create.name.period.lenPeriod, 30);
    auto* dependent = static_cast<CDependetIndicator*>(create.ownerObject);
    QCOMPARE(dependent->enabledQuantity(), 400);
    QCOMPARE(int64_t(dependent->limits().start), int64_t(1387274400));

    // The desktop keeps it; a fresh series of the same key takes it back once.
    const QString deskPath = m_folder.filePath("desk.xml");
    sz = startSerializer(deskPath);
    coreSzNode desk { sz, rootNode(sz, "Desk"), 0 };
    QCOMPARE(Receive(CORE_SAVE_REQUEST, dependent, &desk), 0);
    stopSerializer(sz);

    coreCreateIndicator fresh = create;
    // Set again because the creation above left 30 minutes in the record copied here. With the
    // node cleared as well, the new series starts at one minute, so a later 30 can only come from
    // the desktop.
    fresh.name = key(u"EURUSD", 'I', 1);
    fresh.item = &freshItem;
    fresh.node = {};
    fresh.ownerObject = nullptr;
    QCOMPARE(Receive(CORE_CREATE_INDICATOR_OBJECT, &fresh), 0);
    auto* loaded = static_cast<CDependetIndicator*>(fresh.ownerObject);
    QCOMPARE(workingPeriod(loaded).lenPeriod, 1);
    sz = startSerializer(deskPath);
    desk = { sz, rootNode(sz, "Desk"), 0 };
    QCOMPARE(Receive(CORE_LOAD_REQUEST, loaded, &desk), 0);
    QCOMPARE(workingPeriod(loaded).lenPeriod, 30);
    QCOMPARE(loaded->enabledQuantity(), 400);
    QCOMPARE(int(loaded->limits().state), 1);
    QCOMPARE(int64_t(loaded->limits().start), int64_t(1387274400));
    coreNameInstrument name;
    loaded->getName(name);
    QCOMPARE(QString::fromUtf16(name.name), QString("EURUSD"));

    // A second load of the same series changes nothing.
    loaded->ChangeEnableLenCount(10);
    QCOMPARE(Receive(CORE_LOAD_REQUEST, loaded, &desk), 0);
    QCOMPARE(loaded->enabledQuantity(), 10);
    stopSerializer(sz);

    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, loaded), 0);
    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, dependent), 0);
    QCOMPARE(Receive(CORE_DELETE_INDICATOR_OBJECT, head.ownerObject), 0);
}

namespace {

// A head series of one-minute EURUSD and a dependent series over it, made through the switch.
struct SeriesPair
{
    // One request record makes both series: without inputs it gives the head, and with the head's
    // point array as input it gives the dependent one. If the second creation fails, `dependent`
    // stays null, which the cases check before they use it.
    SeriesPair(char* headItem, char* item)
    {
        coreCreateIndicator create;
        std::memset(&create, 0, sizeof(create));
        create.name = key(u"EURUSD", 'I', 1);
        create.item = headItem;
        create.limits = &limits;
        if (Receive(CORE_CREATE_INDICATOR_OBJECT, &create) == 0)
            head = create.ownerObject;
        arrays[0] = static_cast<CBaseIndicator*>(head)->baseArray()->getDataPointArray();
        create.item = item;
        create.inputs = &base;
        create.ownerObject = nullptr;
        if (Receive(CORE_CREATE_INDICATOR_OBJECT, &create) == 0)
            dependent = static_cast<CDependetIndicator*>(create.ownerObject);
    }
    // The dependent series goes first, because it is built on the points of the head.
    ~SeriesPair()
    {
        Receive(CORE_DELETE_INDICATOR_OBJECT, dependent);
        Receive(CORE_DELETE_INDICATOR_OBJECT, head);
    }
    coreLimitTimeForData limits { 1, 86400, 0, 0 };
    zqDataPointArray* arrays[1] = { nullptr };
    coreListCreateData base { 1, arrays };
    void* head = nullptr;
    CDependetIndicator* dependent = nullptr;
};

// The memo holds UTF-16, two bytes to a unit, so the length is half the byte count.
QString memoText(const QByteArray& bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

} // namespace

void tst_LinkSeries::undoAndClipboardReachTheSeries()
{
    char headItem = 0, item = 0, freshItem = 0, stranger = 0, record = 0;
    SeriesPair pair(&headItem, &item);
    QVERIFY(pair.dependent);
    // The 321 candles set here and the 15 minutes set next mark this series, so finding them in
    // the clipboard, the memo or another series shows that its settings were carried over.
    pair.dependent->ChangeEnableLenCount(321);
    QCOMPARE(pair.dependent->ChangeNameTimeFrameForOwner(namePeriod { 'I', 15, 0 }), 1);

    // An undo record of an item that is not ours is closed at once.
    QCOMPARE(Receive(CORE_UNDO_START), 1);
    fake.core->clear();
    // `stranger` is merely an address that no series has as its item. The record is refused with 1
    // and goes back to the core in a CORE_UNDO_STOP.
    coreUndoStart foreign { &record, nullptr, linkInterface(), &stranger, 0, nullptr };
    QCOMPARE(Receive(CORE_UNDO_START, &foreign), 1);
    QCOMPARE(countOf(coreSent(), CORE_UNDO_STOP), 1);
    QCOMPARE(coreSent().back().p1, static_cast<void*>(&record));

    // Clipboard copy: the start parameters go into the given element.
    QCOMPARE(Receive(CORE_CP_COPY_OBJECT), 1);
    // A null request and one with empty fields are both answered with 1, whereas an object that is
    // simply not one of the module's series, as in the next request, is passed over with 0.
    coreCopyObject empty {};
    QCOMPARE(Receive(CORE_CP_COPY_OBJECT, &empty), 1);
    const QString clipPath = m_folder.filePath("clip.xml");
    void* sz = startSerializer(clipPath);
    coreCopyObject notOurs { &stranger, { sz, rootNode(sz, "Clip"), 0 } };
    QCOMPARE(Receive(CORE_CP_COPY_OBJECT, &notOurs), 0);
    coreCopyObject copy { pair.dependent, { sz, rootNode(sz, "Clip"), 0 } };
    QCOMPARE(Receive(CORE_CP_COPY_OBJECT, &copy), 0);
    stopSerializer(sz);
    QFile clip(clipPath);
    QVERIFY(clip.open(QIODevice::ReadOnly));
    const QByteArray clipText = clip.readAll();
    QVERIFY(clipText.contains("<DepDpaCandle"));
    QVERIFY(clipText.contains("EnabledQuantityCandle=\"321\""));

    // Undo copy into a memo, paste into a fresh series of the same key.
    QCOMPARE(Receive(CORE_UNDO_COPY), 1);
    QCOMPARE(Receive(CORE_UNDO_PASTE), 1);
    r2::coreSzCreateMemo memo { 0, nullptr, nullptr };
    CCoreXml::startSZMemo(&memo);
    // Undo names the series by its item, where the clipboard copy above named the series object
    // itself.
    coreUndoAtom out { linkInterface(), &item, memo.serializer };
    QCOMPARE(Receive(CORE_UNDO_COPY, &out), 0);
    // The memo is fetched in two steps: this call gives the size, then a buffer of that size is
    // attached and stopSZMemo fills it. Stopping first would leave no way to learn how much room
    // the text needs.
    CCoreXml::getSZMemo(&memo);
    QByteArray bytes(memo.size, 0);
    memo.bytes = reinterpret_cast<unsigned char*>(bytes.data());
    CCoreXml::stopSZMemo(&memo);
    QVERIFY(memoText(bytes).contains("<UndoCandle>"));
    QVERIFY(memoText(bytes).contains("EnabledQuantityCandle=\"321\""));

    // Both pairs exist at the same time with the same key, so only the separate item tells the
    // paste which dependent series is meant.
    SeriesPair fresh(&headItem, &freshItem);
    QVERIFY(fresh.dependent);
    QCOMPARE(workingPeriod(fresh.dependent).lenPeriod, 1);
    // For reading, the order is reversed: the size and the bytes are handed over at the start, and
    // the record that stops the serializer has no buffer because no text is wanted back.
    r2::coreSzCreateMemo back { int(bytes.size()), reinterpret_cast<unsigned char*>(bytes.data()), nullptr };
    CCoreXml::startSZMemo(&back);
    coreUndoAtom in { linkInterface(), &freshItem, back.serializer };
    QCOMPARE(Receive(CORE_UNDO_PASTE, &in), 0);
    r2::coreSzCreateMemo close { 0, nullptr, back.serializer };
    CCoreXml::stopSZMemo(&close);
    QCOMPARE(fresh.dependent->enabledQuantity(), 321);
    QCOMPARE(workingPeriod(fresh.dependent).lenPeriod, 15);
    // With no series for the item, the paste is answered with 0 even though the serializer is
    // null.
    coreUndoAtom nobody { linkInterface(), &stranger, nullptr };
    QCOMPARE(Receive(CORE_UNDO_PASTE, &nobody), 0);
}

// A storedType of 0 leaves the file as the series saved it. readType is what the module holds
// after reading the file, having been set to 2 beforehand: a saved 6 gives 6, while a 9 is refused
// and the 2 stays.
void tst_LinkSeries::saveAsDefaultSetsTheModuleDefault_data()
{
    QTest::addColumn<int>("viewType");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<int>("readType");
    QTest::newRow("candles") << 6 << 0 << 6;
    QTest::newRow("type 11") << 11 << 0 << 11;
    // A stored type outside 1 to 7 and 11 is not taken and not announced.
    QTest::newRow("stored 9") << 6 << 9 << 2;
}

// Checks the default in both directions: saving the start parameters of a series sets it in the
// module, tells the main window and writes the file; reading the file then sets it again.
void tst_LinkSeries::saveAsDefaultSetsTheModuleDefault()
{
    QFETCH(int, viewType);
    QFETCH(int, storedType);
    QFETCH(int, readType);
    fake.userFolder = m_folder.filePath("user");
    QVERIFY(QDir().mkpath(fake.userFolder + "/etc"));
    const QString path = fake.userFolder + "/etc/trnpModule.qvd";
    // The case runs once for each data row, so the file left by the row before has to go.
    QFile::remove(path);
    fake.defaultTypes.clear();
    {
        char headItem = 0, item = 0;
        SeriesPair pair(&headItem, &item);
        QVERIFY(pair.dependent);
        QCOMPARE(Receive(CORE_CHANGE_VIEW_TYPE, pair.dependent, &viewType), 0);
        pair.dependent->saveStartParam();
    }
    QCOMPARE(fake.defaultTypes, std::vector<int>({ viewType }));
    int32_t current = 0;
    QCOMPARE(Receive(ZQTR_GET_DEFAULT_CANDLE_SHOW_TYPE, &current), 0);
    QCOMPARE(current, viewType);

    if (storedType) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        file.close();
        QString text = QString::fromUtf8(raw);
        QVERIFY(text.contains("TypeShowDataPoint"));
        // Only the number is replaced; the rest of the document stays as the module wrote it.
        text.replace(QRegularExpression("TypeShowDataPoint=\"\\d+\""),
            QStringLiteral("TypeShowDataPoint=\"%1\"").arg(storedType));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
    }
    // No row saves a 2, so this value shows whether the read took effect. The announcements are
    // cleared after it, so only those made by the read are counted.
    Module()->SetDefaultCandleShowType(2);
    fake.defaultTypes.clear();
    Module()->ReadDefaultCandleShowType();
    QCOMPARE(Module()->defaultCandleShowType(), readType);
    // A type taken from the file is announced once; the refused 9 is not announced.
    QCOMPARE(fake.defaultTypes.size(), size_t(storedType ? 0 : 1));
    // Leaves type 1 and no user folder behind, so the next row does not start with this row's
    // values.
    Module()->SetDefaultCandleShowType(1);
    fake.userFolder.clear();
}

QTEST_GUILESS_MAIN(tst_LinkSeries)
#include "tst_linkseries.moc"
