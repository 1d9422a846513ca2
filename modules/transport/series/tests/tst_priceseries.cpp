/*
 * Tests price series against a real bar store, with a fake core and a fixed clock. One global host
 * joins them: the series read their settings from it and leave requests, subscriptions and undo
 * records in it, and its receiver passes store messages on to the store module. A test makes a
 * head series, feeds it bars through answer() or updateBaseCandle(), and hands the head's array to
 * dependent series through HeadInputs. init() resets the host and starts a store in a new folder
 * before each test. Writes are queued, so a test that inspects the contents of a bar file stops
 * the store first.
 */
#include "api/coremessages.h"
#include "api/folderrecords.h"
#include "api/undorecords.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "core/xml/ccorexml.h"
#include "framework/module/moduleexports.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/datastore/module/cbarstoremodule.h"
#include "modules/transport/series/cdependetindicator.h"
#include "modules/transport/series/clistindicator.h"
#include "modules/transport/series/historyrequest.h"
#include "testsupport/fakecore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <functional>
#include <vector>

ZQ_DECLARE_MODULE(CBarStoreModule)

namespace {

// The expected times are all derived from this value. Rounded down to the hour it gives 1699999200
// (22:00:00), and rounded down to five minutes 1699999800 (22:10:00).
constexpr int64_t kNow = 1700000000; // Tuesday 14 November 2023, 22:13:20 UTC

// One recorded message. The first parameter is kept as a bare address for comparison, since what
// it pointed at may be gone by the time a test looks.
struct Sent
{
    unsigned message;
    void* p1;
};

// The link module and the core as the series see them; store messages go to a real bar store.
class FixtureHost : public CLinkSeriesHost
{
public:
    ZQ_SEND_MESSAGE sendFunction() const override { return core->send(); }
    void* coreHandle() const override { return core->handle(); }
    void* linkInterface() const override { return link; }
    void* storeInterface() const override { return store; }
    int serverMode() const override { return gameMode; }
    bool multiUser() const override { return false; }
    bool systemLoading() const override { return false; }
    int defaultCandleShowType() const override { return 1; }
    // Subscriptions are kept as a net count, so a test can check that a series gave back what it
    // took by comparing with an earlier value.
    void subscribe(void*, const coreNameInstrument&) override { ++subscriptions; }
    void unsubscribe(void*, const coreNameInstrument&) override { --subscriptions; }
    // Records the range and delivers nothing. Bars arrive when the test calls answer(), so a
    // series stays in its waiting state for as long as the test wants.
    void requestHistory(void*, coreDataRequest& request) override
    {
        requests.push_back(LinkSeries::historyRange(request));
    }
    // A fixed clock makes request ranges exact: "up to tomorrow" is 1700000000 + 86400 =
    // 1700086400 on every run.
    int64_t now() const override { return kNow; }
    void setDefaultCandleShowType(int type) override { defaultType = type; }
    std::unique_ptr<CXMLWorkData> getDefaultXml() override;
    void saveDefaultXml(std::unique_ptr<CXMLWorkData> document) override;
    // One key has a real text, so the undo title can be checked as a translated string; other keys
    // come back unchanged.
    QString translate(const char* key) const override
    {
        return QString::fromLatin1(key) == QLatin1String("Tra0032")
            ? QStringLiteral("Candles properties changed")
            : QString::fromLatin1(key);
    }

    // The kit's fake core with the link module's interface as a peer; the answers of the core
    // the series reach.
    void install(ZqTest::FakeCore& fake);

    ZqTest::FakeCore* core = nullptr;
    void* link = nullptr;
    void* store = nullptr;
    // Returned as the server mode. With 1 the store adapter drops inserted bars, which
    // storeAdapterEdges() relies on.
    int gameMode = 0;
    int subscriptions = 0;
    // Counts the close messages that reach the bar store's interface, not the calls made on the
    // adapter.
    int closes = 0;
    // What the core answers for the item's system number; -1 for an item it does not know.
    int systemNumber = 3;
    std::vector<LinkSeries::HistoryRange> requests;
    QString dataRoot;
    // While set, the module defaults document is "/etc/trnpModule.qvd" under the data root.
    bool defaultsOpen = false;
    int defaultsSaved = 0;
    int defaultType = 0;
    // The core's undo list, as far as one record goes: its title, owner and memo bytes.
    char undoRecord = 0;
    QString undoTitle;
    CORE_OBJECT_SYSTEM undoOwner {};
    void* undoSerializer = nullptr;
    QByteArray undoMemo;
    int undoClosed = 0;
    // What the core does with a rename of an item (3130).
    std::function<void(const coreNameInstrument&)> onRename;
} host;

// Runs once for the whole test program, because init() calls it while no core is set. The handlers
// capture nothing and read the global host at the time of the call, so a test changes an answer by
// setting a field such as systemNumber, without installing again.
void FixtureHost::install(ZqTest::FakeCore& fake)
{
    core = &fake;
    link = fake.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    // The bar store's own interface; while the store is stopped nothing answers there.
    fake.setReceiver([](void*, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        // Between stopStore() and startStore() the module instance is gone, so a message must not
        // be passed on; a series destroyed in that gap gets 0 back.
        if (!host.store)
            return 0;
        if (message == DATASTORE_CLOSE_SYMBOL)
            ++host.closes;
        return ReceiveMessage(nullptr, message, p1, p2);
    });
    void* handle = fake.handle();
    // Opens an in-memory serializer for the undo record and hands it back in the request, so that
    // the series writes its properties into it before sending the stop message.
    fake.answer(handle, CORE_CREATE_UNDO_START, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* request = reinterpret_cast<coreCreateUndo*>(p1);
        host.undoTitle = Common::FixedUtf16Text(request->name);
        host.undoOwner = { request->ownerInterface, request->ownerObject };
        r2::coreSzCreateMemo memo { 0, nullptr, nullptr };
        CCoreXml::startSZMemo(&memo);
        request->serializer = memo.serializer;
        // The record is known by its address alone; the char behind it carries no data. The undo
        // test expects the same address back with CORE_UNDO_STOP.
        request->record = &host.undoRecord;
        host.undoSerializer = memo.serializer;
        return 0;
    });
    fake.answer(handle, CORE_CREATE_UNDO_STOP, [](ZQ_WPARAM, ZQ_LPARAM) {
        r2::coreSzCreateMemo memo { 0, nullptr, host.undoSerializer };
        // The memo is fetched in two steps: this call fills in the size for the open serializer,
        // and the stop below copies the bytes and ends it. The buffer has to be allocated and set
        // in between, as the size is not known earlier and the serializer is gone afterwards.
        CCoreXml::getSZMemo(&memo);
        QByteArray bytes(memo.size, 0);
        memo.bytes = reinterpret_cast<unsigned char*>(bytes.data());
        CCoreXml::stopSZMemo(&memo);
        host.undoMemo = bytes;
        ++host.undoClosed;
        return 0;
    });
    fake.answer(handle, CORE_GET_DPA_SYSTEM_NUMBER, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int*>(p2) = host.systemNumber;
        return 0;
    });
    fake.answer(handle, CORE_GET_NUMBER_POINT_ARRAY, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int*>(p2) = 2;
        return 0;
    });
    fake.answer(handle, CORE_RENAME_DPA, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        if (host.onRename)
            host.onRename(*reinterpret_cast<const coreNameInstrument*>(p2));
        return 0;
    });
    // The provider folder is the data root itself, and any other kind gets its config subfolder.
    // Both lie in the test's temporary directory, so tests do not see each other's bar files.
    fake.answer(handle, CORE_GET_TYPE_FOLDER, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* record = reinterpret_cast<coreGetTypeFolder*>(p1);
        const QString path = record->kind == ZqFoldProv ? host.dataRoot : host.dataRoot + "/config";
        Common::SetFixedUtf16Text(record->path, path);
        return 0;
    });
}

// What the series and the store sent, beside the serializer's messages and the store's own.
std::vector<Sent> sentMessages()
{
    std::vector<Sent> sent;
    // The interface is asked for at each call because the store may have been stopped or started
    // again. Without one there is nothing to filter by, hence the null check in the condition.
    void* store = host.core->interfaceOf("DATASTORE");
    for (const auto& m : host.core->messages())
        if (!CCoreXml::IsXmlMessage(m.message) && !(store && m.object == store))
            sent.push_back({ m.message, reinterpret_cast<void*>(m.p1) });
    return sent;
}

// Opens the defaults document and leaves its serializer running. The caller has to hand the
// document to saveDefaultXml(), which is where the serializer is stopped; with defaults closed it
// gets null and there is nothing to give back.
std::unique_ptr<CXMLWorkData> FixtureHost::getDefaultXml()
{
    if (!defaultsOpen)
        return nullptr;
    // The temporary directory starts out empty, so the folder has to exist before the serializer
    // opens a file in it.
    QDir().mkpath(dataRoot + "/etc");
    const QString path = dataRoot + "/etc/trnpModule.qvd";
    coreSzCreate record {};
    Common::SetFixedUtf16Text(record.path, path);
    ZqTest::FakeCore::Send(core->handle(), CORE_SZ_START, ZQ_WPARAM(&record), 0);
    void* serializer = record.serializer;
    return std::make_unique<CXMLWorkData>(core->handle(), serializer, "ParameterDpa", core->send());
}

// Takes the document over, stops its serializer and counts the save. The document itself is
// destroyed on return, after the stop.
void FixtureHost::saveDefaultXml(std::unique_ptr<CXMLWorkData> document)
{
    // The node is filled only to learn which serializer the document was opened with.
    coreSzNode node {};
    document->fillNodeData(node);
    ZqTest::FakeCore::Send(core->handle(), CORE_SZ_STOP, ZQ_WPARAM(node.serializer), 0);
    ++defaultsSaved;
}

// A restore of the undo record: its memo reopened for reading, as the core hands it back.
struct UndoRestore
{
    // The serializer reads from host.undoMemo in place, so the memo must not be changed while this
    // object lives. The owner fields are those the series gave when it started the record.
    UndoRestore()
    {
        r2::coreSzCreateMemo memo { int(host.undoMemo.size()),
            reinterpret_cast<unsigned char*>(host.undoMemo.data()), nullptr };
        CCoreXml::startSZMemo(&memo);
        start
            = { &host.undoRecord, memo.serializer, host.undoOwner.m_if, host.undoOwner.m_object, 0, nullptr };
    }
    ~UndoRestore()
    {
        // A size of 0 and no buffer ask for no bytes back: this stop just ends the reading
        // serializer.
        r2::coreSzCreateMemo memo { 0, nullptr, start.serializer };
        CCoreXml::stopSZMemo(&memo);
    }
    coreUndoStart start;
};

// Needs host.dataRoot to be set, as the folders the core reports are built from it. The interface
// can be looked up only once the module has started.
void startStore()
{
    host.core->start<CBarStoreModule>();
    host.store = host.core->interfaceOf("DATASTORE");
}

// Serves every queued write, then closes the store's files.
void stopStore()
{
    ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
    CModuleCreator<CBarStoreModule>::DestroyInstance();
    // Cleared last. From here on the receiver answers 0, and cleanup() sees that the store is
    // already down.
    host.store = nullptr;
}

// Builds a EURUSD key with the same text as name and type. key('I', 60) is the one-hour period
// whose bars go to EURUSD_I60_EURUSD.cjd; day, week and longer kinds use a count of 0.
coreNameInstrument key(char kind, int minutes)
{
    coreNameInstrument k;
    // Zeroing the whole record first leaves no stray bytes behind the two short strings.
    std::memset(&k, 0, sizeof(k));
    const char16_t name[] = u"EURUSD";
    // The size of the array includes the terminator, so 14 bytes are copied for six letters.
    std::memcpy(k.name, name, sizeof(name));
    Common::CopyFixed(k.type, "EURUSD");
    k.period = { kind, minutes, 0 };
    return k;
}

// Derives a whole candle from its close: a close of 1.0 gives open 0.5, high 2, low 0 and volume
// 10. Tests can therefore tell from one number what every field should be.
coreCalcDpa bar(int64_t time, double close)
{
    return { time, close - 0.5, close + 1, close - 1, close, 10 };
}

// Returns a copy of the series' own array, brought up to date first. Elements are copied as raw
// bytes, so the array has to hold elements laid out as coreCalcDpa.
std::vector<coreCalcDpa> points(Common::DataArray::CDataPointArray* array)
{
    array->synchronize();
    std::vector<coreCalcDpa> out(size_t(array->getCount()));
    for (int i = 0; i < array->getCount(); ++i)
        std::memcpy(&out[size_t(i)], array->getDataForIndex(i), sizeof(coreCalcDpa));
    return out;
}

// Reads what a dependent series exposes to a chart, without synchronizing anything. A negative
// count is treated as empty, since converting it to size_t would ask for a huge vector.
std::vector<coreCalcDpa> shownPoints(const zqDataPointArray* d)
{
    std::vector<coreCalcDpa> out(size_t(std::max(d->count, 0)));
    if (d->count > 0)
        std::memcpy(out.data(), d->points, out.size() * sizeof(coreCalcDpa));
    return out;
}

// Plays the server's reply to a history request. last is 0 while more parts follow and 1 for the
// final one, which ends the accumulating state. The bars are taken by value because the record
// needs a writable pointer to them for the length of the call.
void answer(CBaseIndicator& series, const coreNameInstrument& k, std::vector<coreCalcDpa> bars, int last)
{
    zqtrAnswerDataRequest record;
    std::memset(&record, 0, sizeof(record));
    record.key = k;
    record.word = last;
    record.points = bars.data();
    record.count = int32_t(bars.size());
    series.updateForHistData(&record);
}

// The input list of a dependent series: the head series' array.
struct HeadInputs
{
    explicit HeadInputs(CBaseIndicator& head)
        : arrays { head.baseArray()->getDataPointArray() }
    {
    }
    zqDataPointArray* arrays[1];
    coreListCreateData list { 1, arrays };
};

// Makes a base series and applies its limits, which is what sends the first history request. The
// address of item serves as the owner's identity, so it has to outlive the series. In these tests
// state 1 limits by start, 2 means all data and 3 live data only.
std::unique_ptr<CBaseIndicator> headSeries(
    const coreNameInstrument& k, char& item, int state = 1, int64_t start = 0)
{
    auto series = std::make_unique<CBaseIndicator>(&host, &item, k, nullptr, nullptr, 5);
    coreLimitTimeForData limits { state, start, 0, 1 };
    series->changeLimitDate(&limits, true);
    return series;
}

} // namespace

// Price series over a real bar store: history, live candles, reconnects and dependent periods.
class tst_PriceSeries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newSeriesAsksTheServerByItsLimits();
    void historyAndLiveCandlesReachTheStore();
    void restartReloadsFromTheStore();
    void reconnectAsksTheNewerEnd();
    void liveOnlyKeepsTheNewestCandle();
    void tickSeriesNeverWrites();
    void storeAdapterEdges();
    void periodList_data();
    void periodList();
    void dependentBuildsALongerPeriod();
    void renameToAnotherSideKeepsTheWorkingPeriod();
    void trimKeepsTheEnabledQuantity_data();
    void trimKeepsTheEnabledQuantity();
    void seriesList();
    void desktopKeepsTheDependentState_data();
    void desktopKeepsTheDependentState();
    void defaultsKeepTheDisplayAndPeriod();
    void saveAsDefaultReachesNewSeries();
    void undoRestoresTheCandleProperties_data();
    void undoRestoresTheCandleProperties();
    void renameWithinTheSideDropsTheOldQuotes();
    void renameForTheSystemKeepsALongerPeriod();

private:
    // One fake core serves all tests, since the global host keeps a pointer to it after the first
    // init().
    ZqTest::FakeCore m_core;
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// Opens the file at path for reading or writing and returns the serializer. Each call needs a
// matching stopSerializer(), also before the file is read or changed by other means.
void* startSerializer(const QString& path)
{
    coreSzCreate record {};
    Common::SetFixedUtf16Text(record.path, path);
    ZqTest::FakeCore::Send(host.core->handle(), CORE_SZ_START, ZQ_WPARAM(&record), 0);
    return record.serializer;
}

void stopSerializer(void* serializer)
{
    ZqTest::FakeCore::Send(host.core->handle(), CORE_SZ_STOP, ZQ_WPARAM(serializer), 0);
}

} // namespace

// undoTitle, undoOwner and undoSerializer are left alone, because each start of an undo record
// overwrites them.
void tst_PriceSeries::init()
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    if (!host.core)
        host.install(m_core);
    host.systemNumber = 3;
    // The previous test's folder is removed by this assignment, by which time cleanup() has closed
    // the store's files in it.
    m_dir = std::make_unique<QTemporaryDir>();
    host.dataRoot = m_dir->path();
    host.requests.clear();
    host.core->clear();
    host.subscriptions = 0;
    host.closes = 0;
    host.gameMode = 0;
    host.defaultsOpen = false;
    host.defaultsSaved = 0;
    host.defaultType = 0;
    host.undoClosed = 0;
    host.undoMemo.clear();
    // The handler set by the rename test captures that test's locals, so it must not survive into
    // the next one.
    host.onRename = nullptr;
    // Comes last: the store works in the new folder, and its start-up must not be affected by the
    // previous test's settings.
    startStore();
}

void tst_PriceSeries::cleanup()
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate();
    // Tests that stop the store themselves and do not start it again leave the pointer null;
    // stopping twice would address a destroyed module.
    if (host.store)
        stopStore();
}

void tst_PriceSeries::newSeriesAsksTheServerByItsLimits()
{
    char item = 0;
    const int64_t start = kNow - 30 * 86400;
    auto series = headSeries(key('I', 60), item, 1, start);
    // Creating the series is enough to make the bar file, before any bar has arrived.
    QVERIFY(QFileInfo::exists(m_dir->path() + "/QUORVEL/EURUSD_I60_EURUSD.cjd"));
    // The start is compared with the limits the series holds rather than with the raw value passed
    // in, so any adjustment the series makes to it is accepted.
    QCOMPARE(int(host.requests.size()), 1);
    // An empty store counts as reaching up to tomorrow.
    QCOMPARE(host.requests[0].from, series->limits().start);
    QCOMPARE(host.requests[0].to, kNow + 86400);
    QCOMPARE(host.requests[0].final, 1);
    // The request is still unanswered, so the series collects data, yet it has already subscribed
    // to live quotes.
    QVERIFY(series->accumulating());
    QCOMPARE(host.subscriptions, 1);
}

void tst_PriceSeries::historyAndLiveCandlesReachTheStore()
{
    char item = 0;
    const coreNameInstrument k = key('I', 60);
    auto series = headSeries(k, item, 1, kNow - 86400);
    const int64_t h = 3600;
    // The open hour, 1699999200. History covers this hour and the two before it, while the live
    // candle lies one hour later and so never coincides with a history bar.
    const int64_t base = (kNow / h) * h;
    // A quote before the last part shows at once but is stored only with the last part.
    coreCalcDpa live = bar(base + h, 5.0);
    series->updateBaseCandle(&live);
    // The live candle is visible although no history has come in yet.
    QCOMPARE(series->baseArray()->getCount(), 1);
    answer(*series, k, { bar(base - 2 * h, 1.0), bar(base - h, 2.0) }, 0);
    answer(*series, k, { bar(base, 3.0) }, 1);
    QVERIFY(!series->accumulating());
    // Three history bars in two parts plus the early live candle, which the last part must not
    // have dropped.
    QCOMPARE(int(points(series->baseArray()).size()), 4);
    // Same time as before, so this updates the newest candle instead of adding one: 5.0 becomes
    // 6.0, the high 6 becomes 7 and the open stays at 4.5.
    live.close = 6.0;
    live.high = 7.0;
    series->updateBaseCandle(&live);
    // The series goes first and the store second, so that all writes of the series are queued
    // before the store serves them and closes the file.
    series.reset();
    stopStore();

    QProcess python;
    const QString path = m_dir->path() + "/QUORVEL/EURUSD_I60_EURUSD.cjd";
    // A separate script reads the file, which checks the bytes on disk without going through the
    // store's own reading code. It needs python3 on the path.
    python.start("python3", { QStringLiteral(ZQ_SOURCE_DIR "/modules/datastore/tests/readbars.py"), path });
    QVERIFY(python.waitForFinished(30000));
    QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    lines = lines.filter(QRegularExpression("^point"));
    QCOMPARE(lines.size(), 4);
    // The fields are time, open, high, low and close: bar(base - 2 * h, 1.0) has to appear as 0.5
    // 2 0 1.
    QVERIFY(lines[0].startsWith(QString("point %1 0.5 2 0 1 ").arg(base - 2 * h)));
    QVERIFY(lines[2].startsWith(QString("point %1 ").arg(base)));
    QVERIFY2(lines[3].startsWith(QString("point %1 4.5 7 ").arg(base + h)), qPrintable(lines[3]));
    QVERIFY(lines[3].contains(" 6 "));
}

void tst_PriceSeries::restartReloadsFromTheStore()
{
    char item = 0;
    const coreNameInstrument k = key('I', 60);
    const int64_t h = 3600;
    // A full day back from the open hour, 1699912800, so the stored bars are clearly older than
    // now and the newer end is missing.
    const int64_t base = (kNow / h) * h - 24 * h;
    {
        // The block ends the first series while the store still runs; what the second one shows
        // can then come only from the file.
        auto series = headSeries(k, item, 1, base - 10 * h);
        answer(*series, k, { bar(base - h, 1.0), bar(base, 2.0) }, 1);
    }
    stopStore();
    startStore();
    // Drops the first series' request, so that the count below is that of the reloaded series.
    host.requests.clear();
    auto series = headSeries(k, item, 1, base - h);
    const std::vector<coreCalcDpa> loaded = points(series->baseArray());
    QCOMPARE(int(loaded.size()), 2);
    QCOMPARE(loaded[1].close, 2.0);
    // The newer end: from the bar before the newest, one period back, up to the newest data.
    QCOMPARE(int(host.requests.size()), 1);
    // With bars at base - h and base stored, the bar before the newest is base - h; one hour
    // earlier gives base - 2 * h. The last stored bars are thus asked for again and can be
    // corrected.
    QCOMPARE(host.requests[0].from, base - 2 * h);
    QCOMPARE(host.requests[0].to, LinkSeries::kUpToNewest);
    QCOMPARE(host.requests[0].final, 1);
}

void tst_PriceSeries::reconnectAsksTheNewerEnd()
{
    char item = 0;
    auto series = headSeries(key('D', 0), item);
    host.requests.clear();
    // State 0 reports a connection and 1 its loss. The series' first request is still open, so
    // this connect asks for nothing more.
    coreStateConnect connect { &item, 0 };
    series->changeConnect(&connect);
    QCOMPARE(int(host.requests.size()), 0);
    coreStateConnect lost { &item, 1 };
    series->changeConnect(&lost);
    // Losing the connection drops the pending request, which is why the next connect asks again.
    QVERIFY(!series->historyRequested());
    series->changeConnect(&connect);
    QCOMPARE(int(host.requests.size()), 1);
    const std::vector<Sent> sent = sentMessages();
    // The core hears of each of the three changes, including the first connect that led to no
    // request.
    QCOMPARE(std::count_if(sent.begin(), sent.end(),
                 [](const Sent& s) { return s.message == CORE_DPA_CHANGE_CONNECT; }),
        3);
}

void tst_PriceSeries::liveOnlyKeepsTheNewestCandle()
{
    char item = 0;
    const coreNameInstrument k = key('I', 1);
    auto series = headSeries(k, item, 1, kNow - 86400);
    std::vector<coreCalcDpa> bars;
    // The bars run from kNow - 3000 to kNow - 60 with closes 0 to 49, so the newest is
    // recognisable by its close.
    for (int i = 0; i < 50; ++i)
        bars.push_back(bar(kNow - 3000 + 60 * i, i));
    answer(*series, k, bars, 1);
    QCOMPARE(series->baseArray()->getCount(), 50);
    // State 3 keeps live data only: the 49 older bars go and the newest stays as the candle that
    // quotes continue.
    coreLimitTimeForData live { 3, 0, 0, 1 };
    series->changeLimitDate(&live, true);
    const std::vector<coreCalcDpa> left = points(series->baseArray());
    QCOMPARE(int(left.size()), 1);
    QCOMPARE(left[0].close, 49.0);
}

void tst_PriceSeries::tickSeriesNeverWrites()
{
    char item = 0;
    // An 'I' period with a count of 0 is the tick series. It receives both history and a live tick
    // here.
    const coreNameInstrument k = key('I', 0);
    auto series = headSeries(k, item, 1, kNow - 3600);
    answer(*series, k, { bar(kNow - 10, 1.0) }, 1);
    coreCalcDpa tick = bar(kNow, 1.5);
    series->updateBaseCandle(&tick);
    series.reset();
    // Any write would still be in the queue, so the size is meaningful only after the store has
    // stopped.
    stopStore();
    QCOMPARE(QFileInfo(m_dir->path() + "/QUORVEL/EURUSD_I0_EURUSD.cjd").size(), qint64(1302));
}

void tst_PriceSeries::storeAdapterEdges()
{
    // Before OpenSymbol() the adapter answers 0 for times and counts, and after opening an empty
    // symbol the last time is still 0.
    CDataStoreSymbol store(&host, key('W', 0));
    QCOMPARE(store.GetLastTime(), int64_t(0));
    QCOMPARE(store.GetCountData(), 0);
    QCOMPARE(store.OpenSymbol(), 0);
    QCOMPARE(store.GetLastTime(), int64_t(0));
    // A null pointer is turned down even with a positive count.
    QCOMPARE(store.InsertSymbolData(nullptr, 3), 0);
    const coreCalcDpa week[2] = { bar(604800, 1.0), bar(2 * 604800, 2.0) };
    // In server mode 1 the insert has no effect, as the read below finds no bars. The mode is put
    // back before reading, so that the result speaks for the insert alone.
    host.gameMode = 1;
    store.InsertSymbolData(week, 2);
    host.gameMode = 0;
    coreCalcDpa* out = nullptr;
    int count = -1;
    QCOMPARE(store.GetSymbolData(&out, count), 0);
    QCOMPARE(count, 0);
    // The caller owns the array that GetSymbolData() returns and frees it with delete[], also
    // after an empty result.
    delete[] out;
    store.InsertSymbolData(week, 2);
    // A restart makes the second adapter read the bars from the file rather than from the store's
    // memory.
    stopStore();
    startStore();
    CDataStoreSymbol again(&host, key('W', 0));
    again.OpenSymbol();
    QCOMPARE(again.GetFirstTime(), int64_t(604800));
    QCOMPARE(again.GetLastTime(), int64_t(2 * 604800));
    // Both ends of the range count: starting one second after the first bar leaves just the
    // second, which lies exactly on the upper end.
    QCOMPARE(again.GetCountData(604800 + 1, 2 * 604800), 1);
    QCOMPARE(again.GetSymbolData(&out, count, 0, 3 * 604800), 0);
    QCOMPARE(count, 2);
    QCOMPARE(out[1].close, 2.0);
    delete[] out;
    // Closes from the earlier steps and the store restart must not be counted.
    host.closes = 0;
    again.CloseSymbol();
    again.CloseSymbol();
    // The second CloseSymbol() sends nothing. The check runs before the two adapters are
    // destroyed, so whatever their destructors send does not matter.
    QCOMPARE(host.closes, 1);
}

// A period is offered when whole base bars fill it. From five minutes, 10 and 15 remain but 6 and
// 12 drop out; a day base leaves the calendar periods alone. The list begins with the base period
// itself.
void tst_PriceSeries::periodList_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("1 minute") << 'I' << 1
                              << QStringList { "I1", "I2", "I3", "I4", "I5", "I6", "I10", "I12", "I15", "I20",
                                     "I30", "I60", "I120", "I180", "I240", "I360", "I480", "I720", "D0", "W0",
                                     "M0", "Y0" };
    QTest::newRow("5 minutes") << 'I' << 5
                               << QStringList { "I5", "I10", "I15", "I20", "I30", "I60", "I120", "I180",
                                      "I240", "I360", "I480", "I720", "D0", "W0", "M0", "Y0" };
    QTest::newRow("day") << 'D' << 0 << QStringList { "D0", "W0", "M0", "Y0" };
}

void tst_PriceSeries::periodList()
{
    QFETCH(char, kind);
    QFETCH(int, minutes);
    QFETCH(QStringList, expected);
    char item = 0, view = 0;
    auto head = headSeries(key(kind, minutes), item);
    HeadInputs base(*head);
    // The head series has no bars here: the list depends on the base period, not on data.
    CDependetIndicator dependent(&host, &view, key(kind, minutes), nullptr, &base.list, 0);
    QStringList names;
    for (const auto& p : dependent.periods())
        names << QString("%1%2").arg(p.kind()).arg(p.count());
    QCOMPARE(names, expected);
}

void tst_PriceSeries::dependentBuildsALongerPeriod()
{
    char item = 0, view = 0;
    const coreNameInstrument k = key('I', 1);
    auto head = headSeries(k, item, 1, kNow - 86400);
    // Twenty minutes of bars ending on a five-minute border.
    const int64_t end = (kNow / 300) * 300 - 600;
    std::vector<coreCalcDpa> bars;
    for (int i = 0; i < 20; ++i)
        bars.push_back(bar(end - 19 * 60 + 60 * i, 1.0 + i));
    answer(*head, k, bars, 1);
    HeadInputs base(*head);
    coreLimitTimeForData limits { 1, kNow - 86400, 0, 1 };
    CDependetIndicator dependent(&host, &view, k, &limits, &base.list, 0);
    // A dependent series does not follow its inputs by itself in these tests: calculat() has to
    // run after the head changes or another period is chosen, before the shown array is read.
    dependent.calculat(1);
    QCOMPARE(dependent.shownArray()->getDataPointArray()->count, 20);

    // Returns 1 when the working period changes and 0 when it does not.
    QCOMPARE(dependent.ChangeNameTimeFrameForOwner(namePeriod { 'I', 5, 0 }), 1);
    namePeriod working;
    dependent.GetWorkTimePeriod(&working);
    QCOMPARE(working.lenPeriod, 5);
    dependent.calculat(1);
    const std::vector<coreCalcDpa> five = shownPoints(dependent.shownArray()->getDataPointArray());
    QCOMPARE(int(five.size()), 4);
    // A longer candle takes its open from the first bar and its close from the fifth: 0.5 and 5.0.
    // The last one sums five volumes of 10 to 50 and has the highest high, 21.
    QCOMPARE(five[0].open, bars[0].open);
    QCOMPARE(five[0].close, bars[4].close);
    QCOMPARE(five[3].close, bars[19].close);
    QCOMPARE(five[3].high, bars[19].high);
    QCOMPARE(five[3].volume, 50.0);
    // Asking for the current period changes nothing, and seven minutes is not in the list of
    // periods; both give 0.
    QCOMPARE(dependent.ChangeNameTimeFrameForOwner(namePeriod { 'I', 5, 0 }), 0);
    QCOMPARE(dependent.ChangeNameTimeFrameForOwner(namePeriod { 'I', 7, 0 }), 0);
}

void tst_PriceSeries::renameToAnotherSideKeepsTheWorkingPeriod()
{
    char item = 0, view = 0;
    const coreNameInstrument k = key('I', 1);
    auto head = headSeries(k, item, 1, kNow - 86400);
    HeadInputs base(*head);
    coreLimitTimeForData limits { 1, kNow - 86400, 0, 1 };
    CDependetIndicator dependent(&host, &view, k, &limits, &base.list, 0);
    QCOMPARE(dependent.ChangeNameTimeFrameForOwner(namePeriod { 'I', 5, 0 }), 1);

    // The key as the chart shows it carries the working period.
    coreNameInstrument ask = k;
    Common::CopyFixed(ask.type, "ASK");
    // The period in the key is the working one, while the data handed over is still in one-minute
    // bars. The series has to keep the two apart: the list still begins at 1 and five minutes is
    // its index 4.
    ask.period = { 'I', 5, 0 };
    // Only messages sent by the rename itself are to be counted.
    host.core->clear();
    // Here 0 means success, unlike ChangeNameTimeFrameForOwner(), where it means no change.
    QCOMPARE(dependent.ChangeNameDateType(ask, base.arrays[0]), 0);
    namePeriod working;
    dependent.GetWorkTimePeriod(&working);
    QCOMPARE(working.lenPeriod, 5);
    QCOMPARE(dependent.periods().front().count(), 1);
    QCOMPARE(dependent.periodIndex(), 4);
    coreNameInstrument shown;
    dependent.getName(shown);
    QCOMPARE(shown.type[0], 'A');
    const auto sent = [](unsigned message) {
        const std::vector<Sent> all = sentMessages();
        return std::count_if(all.begin(), all.end(), [&](const Sent& s) { return s.message == message; });
    };
    // One change of period and one update each, so the chart is not redrawn twice for a single
    // rename.
    QCOMPARE(sent(CORE_CHANGE_TIMEFRAME), 1);
    QCOMPARE(sent(CORE_UPDATE_DPA), 1);

    // The same side, whatever its case, starts again from the base period.
    coreNameInstrument same = ask;
    Common::CopyFixed(same.type, "ask");
    same.period = k.period;
    QCOMPARE(dependent.ChangeNameDateType(same, base.arrays[0]), 0);
    dependent.GetWorkTimePeriod(&working);
    QCOMPARE(working.lenPeriod, 1);
    QCOMPARE(dependent.periodIndex(), 0);
}

// The quantity limits the shown candles in state 1 alone: -1 means no limit, 0 shows nothing, and
// with fewer candles than allowed all of them stay.
void tst_PriceSeries::trimKeepsTheEnabledQuantity_data()
{
    QTest::addColumn<int>("candles");
    QTest::addColumn<int>("enabled");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("kept");
    QTest::newRow("equal") << 500 << 500 << 1 << 500;
    QTest::newRow("more than enabled") << 250 << 50 << 1 << 50;
    QTest::newRow("few candles") << 99 << 50 << 1 << 50;
    QTest::newRow("fewer than enabled") << 40 << 50 << 1 << 40;
    QTest::newRow("unlimited") << 300 << -1 << 1 << 300;
    QTest::newRow("none") << 300 << 0 << 1 << 0;
    QTest::newRow("all data is not trimmed") << 300 << 50 << 2 << 300;
    QTest::newRow("live data is not trimmed") << 300 << 50 << 3 << 300;
}

void tst_PriceSeries::trimKeepsTheEnabledQuantity()
{
    QFETCH(int, candles);
    QFETCH(int, enabled);
    QFETCH(int, state);
    QFETCH(int, kept);
    char item = 0, view = 0;
    const coreNameInstrument k = key('I', 1);
    // State 2 lets the head series keep all its bars, so a shorter result can come only from the
    // dependent series.
    auto head = headSeries(k, item, 2);
    std::vector<coreCalcDpa> bars;
    for (int i = 0; i < candles; ++i)
        bars.push_back(bar(kNow - 60 * (candles - i), i));
    answer(*head, k, bars, 1);
    HeadInputs base(*head);
    // The range, from 86400 to a day after now, covers every bar; the quantity is then the one
    // thing that can cut candles in this test.
    coreLimitTimeForData limits { state, 86400, kNow + 86400, 1 };
    CDependetIndicator dependent(&host, &view, k, &limits, &base.list, 0);
    dependent.ChangeEnableLenCount(enabled);
    dependent.calculat(1);
    const std::vector<coreCalcDpa> shown = shownPoints(dependent.shownArray()->getDataPointArray());
    QCOMPARE(int(shown.size()), kept);
    // The oldest candles are cut and the newest kept. With no candles left, back() would be
    // undefined.
    if (kept > 0)
        QCOMPARE(shown.back().time, bars.back().time);
}

// Series are found three ways: by their own address, by the address of their item and by their
// key, where the period has to match as well. An item's address does not pass for a series.
void tst_PriceSeries::seriesList()
{
    char a = 0, b = 0;
    CListIndicator list;
    // Handed to the list for good: the test does not delete the series itself, and after
    // deleteItem() it uses the address of the first one for a lookup only.
    auto* first = new CBaseIndicator(&host, &a, key('D', 0), nullptr, nullptr, 4);
    auto* second = new CBaseIndicator(&host, &b, key('I', 60), nullptr, nullptr, 4);
    list.addItem(first);
    list.addItem(second);
    QVERIFY(list.isMyIndicator(second));
    QVERIFY(!list.isMyIndicator(&a));
    QCOMPARE(list.isMyOwner(&b), second);
    QCOMPARE(list.GetIndicatorForName(key('I', 60)), second);
    QVERIFY(!list.GetIndicatorForName(key('I', 5)));
    list.deleteItem(first);
    QVERIFY(!list.isMyIndicator(first));
    QCOMPARE(list.count(), 1);
}

void tst_PriceSeries::desktopKeepsTheDependentState_data()
{
    QTest::addColumn<int>("systemNumber");
    QTest::addColumn<bool>("stopBeforeStart");
    QTest::addColumn<bool>("loads");
    QTest::newRow("known item") << 3 << false << true;
    QTest::newRow("stop before start") << 3 << true << true;
    QTest::newRow("item unknown to the core") << -1 << false << false;
}

// Saves a dependent series into a document, optionally alters the file, then loads it into a
// second series that was built without limits. For an item the core does not know, the loaded
// series has to keep the state it had before.
void tst_PriceSeries::desktopKeepsTheDependentState()
{
    QFETCH(int, systemNumber);
    QFETCH(bool, stopBeforeStart);
    QFETCH(bool, loads);
    char item = 0, view = 0, otherView = 0;
    const coreNameInstrument k = key('I', 1);
    auto head = headSeries(k, item, 1, kNow - 86400);
    HeadInputs base(*head);
    coreLimitTimeForData limits { 0, kNow - 172800, kNow + 86400, 1 };
    const QString path = m_dir->filePath("desk.xml");
    coreLimitTimeForData savedLimits {};
    {
        // The saved series ends with this block; its limits are copied out for the comparison
        // below.
        CDependetIndicator saved(&host, &view, k, &limits, &base.list, 0);
        QCOMPARE(saved.ChangeNameTimeFrameForOwner(namePeriod { 'I', 15, 0 }), 1);
        saved.ChangeEnableLenCount(700);
        saved.shownArray()->getDataPointArray()->colorUp = 255;
        saved.shownArray()->getDataPointArray()->typePen = 3;
        void* sz = startSerializer(path);
        CXMLWorkData root(host.core->handle(), sz, "Desk", host.core->send());
        // The second argument chooses the direction: 0 saves here and 1 loads further down.
        QCOMPARE(saved.Serialize(&root, 0, 0), 0);
        root.writeParameters();
        stopSerializer(sz);
        savedLimits = saved.limits();
    }
    if (stopBeforeStart) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        // Puts the stop at 1000 seconds, long before the start. Loading then has to replace it
        // with the start plus one day, 86400 seconds.
        text.replace(QRegularExpression("LIMIT_TIME_STOP=\"\\d+\""), "LIMIT_TIME_STOP=\"1000\"");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    CListIndicator list;
    auto* loaded = new CDependetIndicator(&host, &otherView, k, nullptr, &base.list, 0);
    list.addItem(loaded);
    // Taken before loading, to show that an unknown item leaves the limits untouched.
    const coreLimitTimeForData before = loaded->limits();
    // Set after saving, so the file is the same in every row and only the loading side meets the
    // unknown item.
    host.systemNumber = systemNumber;
    host.core->clear();
    void* sz = startSerializer(path);
    {
        CXMLWorkData root(host.core->handle(), sz, "Desk", host.core->send());
        QCOMPARE(loaded->Serialize(&root, 1, 0), 0);
    }
    stopSerializer(sz);

    coreNameInstrument name;
    loaded->getName(name);
    QCOMPARE(QString::fromUtf16(name.name), QString::fromUtf16(k.name));
    namePeriod working;
    loaded->GetWorkTimePeriod(&working);
    const zqDataPointArray* shown = loaded->shownArray()->getDataPointArray();
    const std::vector<Sent> sent = sentMessages();
    const bool timeframeSent = std::any_of(
        sent.begin(), sent.end(), [](const Sent& s) { return s.message == CORE_CHANGE_TIMEFRAME; });
    if (!loads) {
        QCOMPARE(working.lenPeriod, 1);
        QCOMPARE(int64_t(loaded->limits().start), int64_t(before.start));
        QCOMPARE(loaded->enabledQuantity(), int(CDependetIndicator::kDefaultEnabledQuantity));
        QVERIFY(!timeframeSent);
        return;
    }
    QCOMPARE(working.kind, 'I');
    QCOMPARE(working.lenPeriod, 15);
    QCOMPARE(loaded->periods().at(size_t(loaded->periodIndex())).count(), 15);
    QCOMPARE(int(loaded->limits().state), 0);
    QCOMPARE(int64_t(loaded->limits().start), int64_t(savedLimits.start));
    QCOMPARE(int64_t(loaded->limits().stop),
        int64_t(stopBeforeStart ? savedLimits.start + 86400 : savedLimits.stop));
    QCOMPARE(loaded->enabledQuantity(), 700);
    QCOMPARE(shown->colorUp, 255);
    // The pen type is not taken over as saved: 3 was written and 1 is shown after loading.
    QCOMPARE(shown->typePen, 1);
    QVERIFY(timeframeSent);
}

void tst_PriceSeries::defaultsKeepTheDisplayAndPeriod()
{
    char item = 0, view = 0, otherView = 0;
    const coreNameInstrument k = key('I', 1);
    auto head = headSeries(k, item, 1, kNow - 86400);
    HeadInputs base(*head);
    coreLimitTimeForData limits { 1, kNow - 86400, 0, 1 };
    const QString path = m_dir->filePath("defaults.xml");
    int64_t savedStart = 0;
    {
        CDependetIndicator saved(&host, &view, k, &limits, &base.list, 0);
        QCOMPARE(saved.ChangeNameTimeFrameForOwner(namePeriod { 'I', 5, 0 }), 1);
        saved.ChangeEnableLenCount(300);
        // Outside the range 1 to 7 on purpose, so that loading can be seen to leave it out while
        // the colour next to it is accepted.
        saved.shownArray()->getDataPointArray()->typeShowDataPoint = 9;
        saved.shownArray()->getDataPointArray()->colorDown = 77;
        void* sz = startSerializer(path);
        CXMLWorkData root(host.core->handle(), sz, "Defaults", host.core->send());
        QCOMPARE(saved.SaveStartParam(&root), 0);
        root.writeParameters();
        stopSerializer(sz);
        savedStart = saved.limits().start;
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<DepDpaCandle"));

    // Without limits: display and quantity only, and a view type outside 1 to 7 is not taken.
    void* sz = startSerializer(path);
    CXMLWorkData root(host.core->handle(), sz, "Defaults", host.core->send());
    CDependetIndicator fresh(&host, &otherView, k, nullptr, &base.list, 0);
    const int viewType = fresh.shownArray()->getDataPointArray()->typeShowDataPoint;
    // WriteStartParam() carries values from the document into the series; SaveStartParam() goes
    // the other way. The flag decides whether the period and limits are included, so the same
    // document is applied twice.
    QCOMPARE(fresh.WriteStartParam(&root, false), 0);
    namePeriod working;
    fresh.GetWorkTimePeriod(&working);
    QCOMPARE(working.lenPeriod, 1);
    QCOMPARE(fresh.enabledQuantity(), 300);
    QCOMPARE(fresh.shownArray()->getDataPointArray()->colorDown, 77);
    QCOMPARE(fresh.shownArray()->getDataPointArray()->typeShowDataPoint, viewType);

    // With limits also the working period, as a new item's saved start parameters.
    QCOMPARE(fresh.WriteStartParam(&root, true), 0);
    fresh.GetWorkTimePeriod(&working);
    QCOMPARE(working.lenPeriod, 5);
    QCOMPARE(fresh.periods().at(size_t(fresh.periodIndex())).count(), 5);
    // The shown array carries its own copy of the key, whose period has to follow the working
    // period.
    QCOMPARE(fresh.shownArray()->getDataPointArray()->name.period.lenPeriod, 5);
    QCOMPARE(int64_t(fresh.limits().start), savedStart);
    stopSerializer(sz);
}

namespace {

// Twenty one-minute bars ending on a five-minute border, in the head series.
std::vector<coreCalcDpa> twentyMinutes(CBaseIndicator& head, const coreNameInstrument& k)
{
    const int64_t end = (kNow / 300) * 300 - 600;
    std::vector<coreCalcDpa> bars;
    for (int i = 0; i < 20; ++i)
        bars.push_back(bar(end - 19 * 60 + 60 * i, 1.0 + i));
    answer(head, k, bars, 1);
    return bars;
}

// Counts over everything recorded since the last clear(), so a test clears the core right before
// the step it checks.
int sentCount(unsigned message)
{
    const std::vector<Sent> sent = sentMessages();
    return int(std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.message == message; }));
}

} // namespace

void tst_PriceSeries::saveAsDefaultReachesNewSeries()
{
    char item = 0, view = 0, otherView = 0;
    const coreNameInstrument k = key('I', 1);
    auto head = headSeries(k, item, 1, kNow - 86400);
    HeadInputs base(*head);
    host.defaultsOpen = true;
    {
        // The last argument is the view type. saveStartParam() reports it to the host as the new
        // default, hence defaultType 2 below.
        CDependetIndicator saved(&host, &view, k, nullptr, &base.list, 2);
        // Creation reads the (empty) defaults and saves the document again.
        QCOMPARE(host.defaultsSaved, 1);
        saved.ChangeEnableLenCount(700);
        saved.shownArray()->getDataPointArray()->colorUp = 4242;
        saved.saveStartParam();
        QCOMPARE(host.defaultsSaved, 2);
        QCOMPARE(host.defaultType, 2);
    }
    QFile file(m_dir->filePath("etc/trnpModule.qvd"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<ParameterDpa"));
    QVERIFY(text.contains("<DepDpaCandle"));

    // A new series takes the display and the quantity, but keeps the view type it was asked for.
    CDependetIndicator fresh(&host, &otherView, k, nullptr, &base.list, 6);
    QCOMPARE(fresh.enabledQuantity(), 700);
    QCOMPARE(fresh.shownArray()->getDataPointArray()->colorUp, 4242);
    QCOMPARE(fresh.shownArray()->getDataPointArray()->typeShowDataPoint, 6);
    namePeriod working;
    fresh.GetWorkTimePeriod(&working);
    QCOMPARE(working.lenPeriod, 1);

    // Without a defaults document nothing is read and nothing saved.
    host.defaultsOpen = false;
    CDependetIndicator plain(&host, &otherView, k, nullptr, &base.list, 6);
    QCOMPARE(plain.enabledQuantity(), int(CDependetIndicator::kDefaultEnabledQuantity));
    // The saves add up to three: one for creating the first series, one for its explicit save and
    // one for creating the second. The last series found no document and added none.
    QCOMPARE(host.defaultsSaved, 3);
}

void tst_PriceSeries::undoRestoresTheCandleProperties_data()
{
    QTest::addColumn<int>("savedMinutes");
    QTest::addColumn<int>("changedMinutes");
    QTest::newRow("back to a longer period") << 5 << 1;
    QTest::newRow("back to the base period") << 1 << 15;
    QTest::newRow("longer to another longer") << 5 << 15;
}

// Records the properties, changes period, quantity and view type, then restores the record. All
// three have to return together, with the candles rebuilt for the restored period.
void tst_PriceSeries::undoRestoresTheCandleProperties()
{
    QFETCH(int, savedMinutes);
    QFETCH(int, changedMinutes);
    char item = 0, view = 0;
    const coreNameInstrument k = key('I', 1);
    auto head = headSeries(k, item, 1, kNow - 86400);
    const std::vector<coreCalcDpa> bars = twentyMinutes(*head, k);
    HeadInputs base(*head);
    coreLimitTimeForData limits { 1, kNow - 86400, 0, 1 };
    CDependetIndicator series(&host, &view, k, &limits, &base.list, 2);
    // The result is not checked: in the row with one minute the series already has that period and
    // reports no change.
    series.ChangeNameTimeFrameForOwner(namePeriod { 'I', savedMinutes, 0 });
    series.calculat(1);
    series.ChangeEnableLenCount(700);

    series.coreCreateUndoStart();
    QCOMPARE(host.undoTitle, QStringLiteral("Candles properties changed"));
    QCOMPARE(host.undoOwner.m_if, host.linkInterface());
    QCOMPARE(host.undoOwner.m_object, static_cast<void*>(&view));
    // Start and stop of the record both happen within the one call, so the memo is complete when
    // it returns.
    QCOMPARE(host.undoClosed, 1);
    // The memo holds UTF-16 text, so its length in characters is half its size in bytes.
    const QString memo = QString::fromUtf16(
        reinterpret_cast<const char16_t*>(host.undoMemo.constData()), host.undoMemo.size() / 2);
    QVERIFY(memo.contains("<UndoCandle>"));

    series.ChangeNameTimeFrameForOwner(namePeriod { 'I', changedMinutes, 0 });
    series.calculat(1);
    series.ChangeEnableLenCount(50);
    series.changeViewType(5);

    host.core->clear();
    {
        UndoRestore restore;
        series.coreCreateUndoRead(&restore.start);
    }
    namePeriod working;
    series.GetWorkTimePeriod(&working);
    QCOMPARE(working.lenPeriod, savedMinutes);
    QCOMPARE(series.periods().at(size_t(series.periodIndex())).count(), savedMinutes);
    QCOMPARE(series.enabledQuantity(), 700);
    QCOMPARE(series.shownArray()->getDataPointArray()->typeShowDataPoint, 2);
    const std::vector<coreCalcDpa> shown = shownPoints(series.shownArray()->getDataPointArray());
    // The twenty bars give 20 candles at one minute and 4 at five, and calculat() is not called
    // here: the restore rebuilds them itself.
    QCOMPARE(int(shown.size()), 20 / savedMinutes);
    QCOMPARE(shown.back().close, bars.back().close);
    QCOMPARE(sentCount(CORE_CHANGE_TIMEFRAME), 1);
    QCOMPARE(sentCount(CORE_UPDATE_DPA), 1);
    // The stop message comes last and names the record, after the change of period and the update
    // have been sent.
    QCOMPARE(sentMessages().back().message, CORE_UNDO_STOP);
    QCOMPARE(sentMessages().back().p1, static_cast<void*>(&host.undoRecord));
}

void tst_PriceSeries::renameWithinTheSideDropsTheOldQuotes()
{
    char item = 0, otherItem = 0, view = 0;
    const coreNameInstrument k = key('I', 1);
    auto head = headSeries(k, item, 1, kNow - 86400);
    twentyMinutes(*head, k);
    coreNameInstrument other = key('I', 5);
    auto otherHead = headSeries(other, otherItem, 1, kNow - 86400);
    HeadInputs base(*head);
    coreLimitTimeForData limits { 1, kNow - 86400, 0, 1 };
    CDependetIndicator series(&host, &view, k, &limits, &base.list, 2);
    // The two head series may hold subscriptions too, so the test compares with this count instead
    // of with fixed numbers.
    const int before = host.subscriptions;
    coreLimitTimeForData live { 1, kNow - 86400, 0, 1 };
    series.changeLimitDate(&live, true);
    QVERIFY(series.subscribed());
    QCOMPARE(host.subscriptions, before + 1);
    series.ChangeNameTimeFrameForOwner(namePeriod { 'I', 10, 0 });
    series.calculat(1);
    QVERIFY(series.shownArray()->getDataPointArray()->count > 0);

    // The same side, another period: back to the new base period, bound to its data.
    QCOMPARE(series.ChangeNameDateType(other, otherHead->baseArray()->getDataPointArray()), 0);
    QVERIFY(!series.subscribed());
    QCOMPARE(host.subscriptions, before);
    namePeriod working;
    series.GetWorkTimePeriod(&working);
    QCOMPARE(working.lenPeriod, 5);
    QCOMPARE(series.periodIndex(), 0);
    QVERIFY(series.shownArray()->isBound());
    // Pointers are compared, not candles: a bound array shows the head's memory directly instead
    // of a copy.
    QCOMPARE(series.shownArray()->getDataPointArray()->points,
        otherHead->baseArray()->getDataPointArray()->points);
}

void tst_PriceSeries::renameForTheSystemKeepsALongerPeriod()
{
    char item = 0, otherItem = 0, view = 0;
    const coreNameInstrument k = key('I', 1);
    auto head = headSeries(k, item, 1, kNow - 86400);
    coreNameInstrument renamed = k;
    const char16_t euro[] = u"Euro";
    // "Euro" is shorter than "EURUSD"; without clearing, the final D of the old name would remain
    // behind the new terminator.
    std::memset(renamed.name, 0, sizeof(renamed.name));
    std::memcpy(renamed.name, euro, sizeof(euro));
    auto renamedHead = headSeries(renamed, otherItem, 1, kNow - 86400);
    HeadInputs base(*head);
    coreLimitTimeForData limits { 1, kNow - 86400, 0, 1 };
    CDependetIndicator series(&host, &view, k, &limits, &base.list, 2);
    QCOMPARE(series.ChangeNameTimeFrameForOwner(namePeriod { 'I', 15, 0 }), 1);
    coreNameInstrument asked {};
    // The core re-keys the item and hands the series the data of the new key.
    host.onRename = [&](const coreNameInstrument& name) {
        asked = name;
        series.ChangeNameDateType(name, renamedHead->baseArray()->getDataPointArray());
    };
    host.core->clear();
    QCOMPARE(series.RenameDpaForSystem(QStringLiteral("Euro")), 0);
    QCOMPARE(QString::fromUtf16(asked.name), QStringLiteral("Euro"));
    // The core is asked with the base period of one minute, under which the item is known,
    // although the series works at fifteen. The longer period is set again afterwards, so the
    // change of period is the last message sent.
    QCOMPARE(asked.period.lenPeriod, 1);
    namePeriod working;
    series.GetWorkTimePeriod(&working);
    QCOMPARE(working.lenPeriod, 15);
    QCOMPARE(sentMessages().back().message, CORE_CHANGE_TIMEFRAME);
    coreNameInstrument now;
    series.getName(now);
    QCOMPARE(QString::fromUtf16(now.name), QStringLiteral("Euro"));
}

// Runs the tests without a graphical application object, so no display is needed.
QTEST_GUILESS_MAIN(tst_PriceSeries)
#include "tst_priceseries.moc"
