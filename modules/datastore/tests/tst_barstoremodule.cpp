/*
 * Runs the bar store module inside the test process, sending it messages through its entry point
 * and looking at the answers and at the files it leaves. A fake core supplies the folders and
 * receives the answers to queued requests, which are collected in one shared record. For each test
 * a new core and a new temporary tree are made first; the test then starts the store, opens series
 * by key and stops the store again. Stopping and starting within one test shows what really
 * reached the disk. Throughout, an answer of 0 means accepted and 1 means refused.
 */
#include "api/coremessages.h"
#include "api/folderrecords.h"
#include "common/text/fixedcopy.h"
#include "framework/module/moduleexports.h"
#include "modules/datastore/module/cbarstoremodule.h"
#include "modules/datastore/tests/barfilefixture.h"
#include "testsupport/fakecore.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

ZQ_DECLARE_MODULE(CBarStoreModule)

namespace {

// The two codes must differ, because the handler registered for each one casts its payload to a
// different request type.
constexpr unsigned kAnswerRead = 7100;
constexpr unsigned kAnswerWrite = 7101;

// Answers of queued requests, as the requester's handle receives them.
struct Answered
{
    // Only the address matters: it serves as the requester's handle in queued requests.
    char object = 0;
    // Guards the two lists while answers are added. The tests read them without it, and so only
    // after stopStore has returned.
    QMutex lock;
    std::vector<int> counts;
    std::vector<int64_t> firstTimes;
} answered;

// A pointer that is no series of the store.
char notASymbol = 0;

// The core as the store sees it: folders in a temporary tree, a new one for every test.
std::unique_ptr<ZqTest::FakeCore> fake;

// Adds one entry to both lists, so the same index means the same answer in each. An answer without
// points gets -1 as its first time, which no bar stored here has.
int recordAnswer(int32_t count, const coreCalcDpa* points)
{
    QMutexLocker locker(&answered.lock);
    answered.counts.push_back(count);
    answered.firstTimes.push_back(points && count > 0 ? points[0].time : -1);
    return 0;
}

void makeCore(const QString& dataRoot, const QString& configFolder)
{
    fake = std::make_unique<ZqTest::FakeCore>();
    fake->setFolder(ZqFoldProv, dataRoot);
    fake->setFolder(ZqFoldCommConf, configFolder);
    fake->answer(&answered.object, kAnswerRead, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* request = reinterpret_cast<const GET_SYMBOL_DATA_REQUEST*>(p1);
        return recordAnswer(request->count, request->points);
    });
    fake->answer(&answered.object, kAnswerWrite, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* request = reinterpret_cast<const INSERT_SYMBOL_DATA_REQUEST*>(p1);
        return recordAnswer(request->count, request->points);
    });
}

// The second parameter carries the place for a returned handle when a series is opened; for the
// other messages it stays null.
int send(unsigned message, const void* p1, void* p2 = nullptr)
{
    return ReceiveMessage(nullptr, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

void startStore()
{
    fake->start<CModule>();
}

// The stop message has to come before the instance is destroyed, as it is what works off the
// queue. Tests that post requests look at their results only after this call.
void stopStore()
{
    send(CORE_STOP_MODULE, nullptr);
    CModuleCreator<CBarStoreModule>::DestroyInstance();
}

// Builds the key that names a series and its file. The wide name comes first in the file name and
// the 8-bit one last: GBPUSD with kind 'D' and the default name8 is stored as GBPUSD_D_EURUSD.cjd.
SYMBOL_NAME_PERIOD key(const char16_t* name, char kind, int minutes, const char* name8 = "EURUSD")
{
    SYMBOL_NAME_PERIOD k;
    // Clearing the whole key also ends the wide name, since the loop below copies no terminator.
    std::memset(&k, 0, sizeof(k));
    Common::CopyFixed(k.interfaceType, "CANDLE");
    Common::CopyFixed(k.interfaceProvider, "QUORVEL");
    Common::CopyFixed(k.interfaceName, "CANDLE_QUORVEL");
    // At most 254 units are copied; a longer name is cut there.
    for (int i = 0; name[i] && i < 254; ++i)
        k.instrument[i] = name[i];
    Common::CopyFixed(k.instrument8, name8);
    k.periodKind = kind;
    k.periodMinutes = minutes;
    return k;
}

// Starts from a null handle, so a refused open that writes nothing comes back as null. The answer
// itself is passed on only to callers that ask for it.
CSymbol* open(const SYMBOL_NAME_PERIOD& k, int* answer = nullptr)
{
    CSymbol* handle = nullptr;
    const int a = send(DATASTORE_OPEN_SYMBOL, &k, &handle);
    if (answer)
        *answer = a;
    return handle;
}

coreCalcDpa bar(int64_t time, double close = 1.5)
{
    return { time, 1.0, 2.0, 0.5, close, 10.0 };
}

// Returns -1 when the store refuses the request, so a refusal can't be mistaken for an empty
// series.
int countOf(CSymbol* handle)
{
    GET_SYMBOL_DATA_REQUEST request = {};
    request.symbol = handle;
    request.mode = DataStoreReadFirst;
    // An upper bound well above the largest series made here, which has 6001 points.
    request.count = 300000;
    return send(DATASTORE_GET_DATA_COUNT, &request) == 0 ? request.count : -1;
}

std::vector<coreCalcDpa> readAll(CSymbol* handle)
{
    // A refused count of -1 becomes an empty buffer.
    std::vector<coreCalcDpa> points(size_t(std::max(countOf(handle), 0)));
    GET_SYMBOL_DATA_REQUEST request = {};
    request.symbol = handle;
    request.mode = DataStoreReadLast;
    request.count = int32_t(points.size());
    request.points = points.data();
    request.capacity = int32_t(points.size());
    send(DATASTORE_GET_DATA, &request);
    // The store writes the number of points it delivered back into the request, and the result is
    // cut to that.
    points.resize(size_t(std::max(request.count, 0)));
    return points;
}

} // namespace

// The store module driven through its message entry with a scripted core.
class tst_BarStoreModule : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openCreatesTheSeriesFile();
    void restartFindsTheStoredSeries();
    void configurationChoosesRootAndWriting_data();
    void configurationChoosesRootAndWriting();
    void shippedIniFileStaysAsShipped();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void handlesAreChecked();
    void oneFileIsOneSeries();
    void shortBufferGetsTheNewestPoints();
    void gameModeAnswersFailure();
    void queuedWritesInOrderAndAnswered();
    void queuedReadIsServedBeforeALaterWrite();
    void stopDrainsTheQueue();

private:
    QString storeFolder() const { return fake->folder(ZqFoldProv) + "/QUORVEL"; }
    // Held by pointer so that init can replace it: each test gets an empty tree and the previous
    // one is removed.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_BarStoreModule::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    makeCore(m_dir->filePath("data"), m_dir->filePath("config"));
    // Tests write their configuration file straight into this folder, so it must exist before the
    // store starts.
    QDir().mkpath(fake->folder(ZqFoldCommConf));
    answered.counts.clear();
    answered.firstTimes.clear();
}

// A failed check returns from the test before it reaches stopStore. Destroying the instance here
// keeps such a test from leaving its store to the next one.
void tst_BarStoreModule::cleanup()
{
    CModuleCreator<CBarStoreModule>::DestroyInstance();
}

void tst_BarStoreModule::openCreatesTheSeriesFile()
{
    startStore();
    CSymbol* hourly = open(key(u"EURUSD", 'I', 60));
    QVERIFY(hourly);
    const QString path = storeFolder() + "/EURUSD_I60_EURUSD.cjd";
    // Opening alone creates the file, and it holds nothing but the header until a bar is inserted.
    QCOMPARE(BarFileFixture::read(path), BarFileFixture::header(2, 'I', 60));
    QCOMPARE(open(key(u"EURUSD", 'I', 60)), hourly);
    CSymbol* daily = open(key(u"EURUSD", 'D', 0));
    QVERIFY(daily != hourly);
    // Minutes don't count for a daily period, so 5 leads to the same series as 0; for kind 'I'
    // they tell series apart, as the next check shows.
    QCOMPARE(open(key(u"EURUSD", 'D', 5)), daily);
    QVERIFY(open(key(u"EURUSD", 'I', 5)) != hourly);
    stopStore();
    QCOMPARE(fake->count(CORE_EMIT_EVENT), 1);
}

void tst_BarStoreModule::restartFindsTheStoredSeries()
{
    startStore();
    CSymbol* handle = open(key(u"EURUSD", 'I', 60));
    const std::vector<coreCalcDpa> bars = { bar(3600), bar(7200), bar(10800, 4.0) };
    // The request type takes a pointer to non-const points, hence the cast.
    INSERT_SYMBOL_DATA_REQUEST insert = { handle, 3, const_cast<coreCalcDpa*>(bars.data()), nullptr, 0 };
    QCOMPARE(send(DATASTORE_INSERT_DATA, &insert), 0);
    stopStore();
    const QString path = storeFolder() + "/EURUSD_I60_EURUSD.cjd";
    const QByteArray before = BarFileFixture::read(path);

    startStore();
    handle = open(key(u"EURUSD", 'I', 60));
    QVERIFY(handle);
    // Opening an existing file must leave its bytes as they were.
    QCOMPARE(BarFileFixture::read(path), before);
    const std::vector<coreCalcDpa> back = readAll(handle);
    QCOMPARE(int(back.size()), 3);
    QCOMPARE(back[2].close, 4.0);
    stopStore();
}

void tst_BarStoreModule::configurationChoosesRootAndWriting_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("ownRoot");
    QTest::addColumn<bool>("writable");
    QTest::newRow("no file") << QString() << false << true;
    // A path that begins with a tilde gives the default root itself, without the part after it.
    QTest::newRow("tilde path") << "<File><DATASTORE PathData=\"~/x\" EnableWrite=\"true\"/></File>" << false
                                << true;
    // The @ stands for a folder in the test's temporary tree, which init makes only after this
    // table is built. The row also leaves EnableWrite out, and writing is then on.
    QTest::newRow("own path") << "<File><DATASTORE PathData=\"@\"/></File>" << true << true;
    QTest::newRow("no writing") << "<File><DATASTORE PathData=\"~\" EnableWrite=\"false\"/></File>" << false
                                << false;
}

void tst_BarStoreModule::configurationChoosesRootAndWriting()
{
    QFETCH(QString, config);
    QFETCH(bool, ownRoot);
    QFETCH(bool, writable);
    const QString own = m_dir->filePath("elsewhere");
    config.replace("@", own);
    if (!config.isEmpty())
        QVERIFY(BarFileFixture::write(fake->folder(ZqFoldCommConf) + "/tavrin.cfg", config.toUtf8()));
    // A series stored before, readable whatever the writing switch says.
    const QString root = ownRoot ? own : fake->folder(ZqFoldProv);
    QDir().mkpath(root + "/QUORVEL");
    // A file built by hand: the header and one point of 48 bytes, made of the time 86400 and five
    // doubles whose bit pattern is 1.0.
    QByteArray stored = BarFileFixture::header(2, 'D', 0);
    BarFileFixture::putNumber<int64_t>(stored, 86400);
    for (int i = 0; i < 5; ++i)
        BarFileFixture::putNumber<uint64_t>(stored, 0x3FF0000000000000ull);
    QVERIFY(BarFileFixture::write(root + "/QUORVEL/EURUSD_D_EURUSD.cjd", stored));

    startStore();
    auto* module = static_cast<CBarStoreModule*>(GetModule());
    QCOMPARE(module->GetDataRoot(), root);
    QCOMPARE(module->IsWritable(), writable);
    CSymbol* handle = open(key(u"EURUSD", 'D', 0));
    QCOMPARE(countOf(handle), 1);
    const coreCalcDpa b = bar(172800);
    INSERT_SYMBOL_DATA_REQUEST insert = { handle, 1, const_cast<coreCalcDpa*>(&b), nullptr, 0 };
    // With writing off the insert is still answered with 0; only the count of 1 instead of 2 shows
    // that the bar was dropped.
    QCOMPARE(send(DATASTORE_INSERT_DATA, &insert), 0);
    QCOMPARE(countOf(handle), writable ? 2 : 1);
    // Writing on or off, a handle the store does not hold is refused.
    INSERT_SYMBOL_DATA_REQUEST stranger
        = { reinterpret_cast<CSymbol*>(&notASymbol), 1, const_cast<coreCalcDpa*>(&b), nullptr, 0 };
    QCOMPARE(send(DATASTORE_INSERT_DATA, &stranger), 1);
    QCOMPARE(send(DATASTORE_INSERT_DATA_POST, &stranger), 1);
    // Opening an unknown series creates its file only when writing is on.
    open(key(u"GBPUSD", 'D', 0));
    QCOMPARE(QFileInfo::exists(root + "/QUORVEL/GBPUSD_D_EURUSD.cjd"), writable);
    stopStore();
}

// The shipped switch file in its old INI form is read and left as it is: its converted form
// goes to the user's folder, which later starts read.
void tst_BarStoreModule::shippedIniFileStaysAsShipped()
{
    const QByteArray shipped
        = "[BRANCH]\r\nEnable=0\r\n\r\n[DATASTORE]\r\nPathData=~\r\nEnableWrite=false\r\n";
    const QString path = fake->folder(ZqFoldCommConf) + "/tavrin.cfg";
    QVERIFY(BarFileFixture::write(path, shipped));
    startStore();
    QCOMPARE(static_cast<CBarStoreModule*>(GetModule())->IsWritable(), false);
    stopStore();
    QCOMPARE(BarFileFixture::read(path), shipped);
    const QByteArray copy = BarFileFixture::read(fake->folder(ZqFoldUserConf) + "/tavrin.cfg");
    QVERIFY2(copy.trimmed().startsWith("<?xml") && copy.contains("DATASTORE"), copy.constData());
    // The user's copy is what the next start reads.
    QVERIFY(BarFileFixture::write(path, "[DATASTORE]\r\nEnableWrite=true\r\n"));
    startStore();
    QCOMPARE(static_cast<CBarStoreModule*>(GetModule())->IsWritable(), false);
    stopStore();
}

// Each row spoils one part of an otherwise good key, so a refusal can be traced to that part.
void tst_BarStoreModule::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("name8");
    QTest::addColumn<char>("kind");
    QTest::newRow("parent folder") << "../../escape" << QByteArray("EURUSD") << 'D';
    QTest::newRow("slash") << "EUR/USD" << QByteArray("EURUSD") << 'D';
    QTest::newRow("backslash") << "EUR\\USD" << QByteArray("EURUSD") << 'D';
    QTest::newRow("control") << "EUR\tUSD" << QByteArray("EURUSD") << 'D';
    QTest::newRow("8-bit name with a slash") << "EURUSD" << QByteArray("../x") << 'D';
    QTest::newRow("empty") << "" << QByteArray("EURUSD") << 'D';
    QTest::newRow("period letter slash") << "EURUSD" << QByteArray("EURUSD") << '/';
    QTest::newRow("period letter NUL") << "EURUSD" << QByteArray("EURUSD") << '\0';
}

void tst_BarStoreModule::unsafeNamesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, name8);
    QFETCH(char, kind);
    startStore();
    // Taken after the start, so that folders made by the start itself don't count as a change.
    const QStringList before = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    int answer = 0;
    QVERIFY(!open(key(reinterpret_cast<const char16_t*>(name.utf16()), kind, 0, name8.constData()), &answer));
    QCOMPARE(answer, 1);
    QCOMPARE(QDir(storeFolder()).entryList(QDir::Files), QStringList());
    // Catches a file written outside the store: from data/QUORVEL, the name ../../escape would
    // land directly in the temporary folder listed here.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    stopStore();
}

void tst_BarStoreModule::handlesAreChecked()
{
    startStore();
    CSymbol* handle = open(key(u"EURUSD", 'D', 0));
    auto* stranger = reinterpret_cast<CSymbol*>(&notASymbol);
    // The stranger points at a single char, so the store has to look the handle up among its own
    // series before reading anything through it. The posted forms must refuse at once as well, not
    // later from the queue.
    for (CSymbol* bad : { static_cast<CSymbol*>(nullptr), stranger }) {
        const coreCalcDpa b = bar(86400);
        INSERT_SYMBOL_DATA_REQUEST insert = { bad, 1, const_cast<coreCalcDpa*>(&b), nullptr, 0 };
        QCOMPARE(send(DATASTORE_INSERT_DATA, &insert), 1);
        QCOMPARE(send(DATASTORE_INSERT_DATA_POST, &insert), 1);
        GET_SYMBOL_DATA_REQUEST read = { bad, DataStoreReadLast, 0, 0, 1, nullptr, nullptr, 0, 0 };
        QCOMPARE(send(DATASTORE_GET_DATA, &read), 1);
        QCOMPARE(send(DATASTORE_GET_DATA_POST, &read), 1);
        QCOMPARE(send(DATASTORE_GET_DATA_COUNT, &read), 1);
        // Closing takes the handle itself as the first parameter, not a request that contains it.
        QCOMPARE(send(DATASTORE_CLOSE_SYMBOL, bad), 1);
    }
    QCOMPARE(send(DATASTORE_CLOSE_SYMBOL, handle), 0);
    QCOMPARE(send(DATASTORE_GET_DATA, nullptr), 1);
    CSymbol* out = nullptr;
    QCOMPARE(send(DATASTORE_OPEN_SYMBOL, nullptr, &out), 1);
    QCOMPARE(send(DATASTORE_OPEN_SYMBOL_PATH, nullptr, &out), 1);
    QVERIFY(!out);
    stopStore();
}

void tst_BarStoreModule::oneFileIsOneSeries()
{
    startStore();
    CSymbol* handle = open(key(u"EURUSD", 'I', 60));
    QVERIFY(handle);
    // The same file reached through another spelling of its folder.
    for (const QString& folder :
        { storeFolder() + "/", fake->folder(ZqFoldProv), fake->folder(ZqFoldProv) + "/./" }) {
        SYMBOL_NAME_PERIOD_PATH request;
        std::memset(&request, 0, sizeof(request));
        request.key = key(u"EURUSD", 'I', 60);
        // Copies two bytes per unit and no terminator; the cleared request supplies it.
        std::memcpy(request.folder, folder.utf16(), size_t(folder.size()) * 2);
        CSymbol* other = nullptr;
        QCOMPARE(send(DATASTORE_OPEN_SYMBOL_PATH, &request, &other), 0);
        QCOMPARE(other, handle);
    }
    stopStore();
}

void tst_BarStoreModule::shortBufferGetsTheNewestPoints()
{
    startStore();
    CSymbol* handle = open(key(u"EURUSD", 'D', 0));
    std::vector<coreCalcDpa> bars;
    for (int i = 1; i <= 5; ++i)
        bars.push_back(bar(86400 * i, i));
    INSERT_SYMBOL_DATA_REQUEST insert = { handle, 5, bars.data(), nullptr, 0 };
    QCOMPARE(send(DATASTORE_INSERT_DATA, &insert), 0);
    coreCalcDpa buffer[2] = {};
    // Asks for 5 points with room for 2. The store must keep to the capacity, deliver days 4 and 5
    // in ascending order and set the count to 2.
    GET_SYMBOL_DATA_REQUEST read = { handle, DataStoreReadLast, 0, 0, 5, buffer, nullptr, 0, 2 };
    QCOMPARE(send(DATASTORE_GET_DATA, &read), 0);
    QCOMPARE(read.count, 2);
    QCOMPARE(buffer[0].time, int64_t(4 * 86400));
    QCOMPARE(buffer[1].time, int64_t(5 * 86400));
    stopStore();
}

void tst_BarStoreModule::gameModeAnswersFailure()
{
    startStore();
    CSymbol* handle = open(key(u"EURUSD", 'D', 0));
    const coreCalcDpa b = bar(86400);
    INSERT_SYMBOL_DATA_REQUEST insert = { handle, 1, const_cast<coreCalcDpa*>(&b), nullptr, 0 };
    send(DATASTORE_INSERT_DATA, &insert);

    ZQEvent event;
    std::memset(&event, 0, sizeof(event));
    event.receiverInterface = fake->interfaceOf("DATASTORE");
    event.receiverObject = GetModule();
    // After code 1001 reads and opens are refused, and code 1002 below ends that state.
    event.code = 1001;
    send(CORE_RECIVE_EVENT, &event);
    // The time of -1 here and the count of 7 below are marks: if both are still there after the
    // refused read, the store wrote nothing into the request or the buffer.
    coreCalcDpa out = bar(-1);
    GET_SYMBOL_DATA_REQUEST read = { handle, DataStoreReadLast, 0, 0, 7, &out, nullptr, 0, 1 };
    QCOMPARE(send(DATASTORE_GET_DATA, &read), 1);
    QCOMPARE(read.count, 7);
    QCOMPARE(out.time, int64_t(-1));
    CSymbol* none = nullptr;
    const SYMBOL_NAME_PERIOD other = key(u"GBPUSD", 'D', 0);
    QCOMPARE(send(DATASTORE_OPEN_SYMBOL, &other, &none), 1);
    QVERIFY(!none);

    event.code = 1002;
    send(CORE_RECIVE_EVENT, &event);
    // The same request is sent again with its count still 7, which now drops to the one stored
    // bar.
    QCOMPARE(send(DATASTORE_GET_DATA, &read), 0);
    QCOMPARE(read.count, 1);
    QCOMPARE(out.time, int64_t(86400));
    stopStore();
}

void tst_BarStoreModule::queuedWritesInOrderAndAnswered()
{
    startStore();
    CSymbol* handle = open(key(u"EURUSD", 'D', 0));
    // Ten writes of one time: the last posted is what stays.
    for (int i = 0; i < 10; ++i) {
        coreCalcDpa b = bar(86400, double(i));
        // Only the tenth write names a receiver, so exactly one answer is expected, with a count
        // of 1.
        INSERT_SYMBOL_DATA_REQUEST insert
            = { handle, 1, &b, i == 9 ? &answered.object : nullptr, i == 9 ? int32_t(kAnswerWrite) : 0 };
        QCOMPARE(send(DATASTORE_INSERT_DATA_POST, &insert), 0);
        // Spoils the caller's bar right after posting. The close of 9 found after the restart
        // shows that the store had taken its own copy of the points, which it needs because the
        // bar goes out of scope before the queue is worked off.
        b.close = -1;
    }
    stopStore();
    QCOMPARE(answered.counts, std::vector<int> { 1 });

    startStore();
    handle = open(key(u"EURUSD", 'D', 0));
    const std::vector<coreCalcDpa> back = readAll(handle);
    QCOMPARE(int(back.size()), 1);
    QCOMPARE(back[0].close, 9.0);
    stopStore();
}

void tst_BarStoreModule::queuedReadIsServedBeforeALaterWrite()
{
    startStore();
    CSymbol* handle = open(key(u"EURUSD", 'D', 0));
    const coreCalcDpa first = bar(86400);
    INSERT_SYMBOL_DATA_REQUEST insert = { handle, 1, const_cast<coreCalcDpa*>(&first), nullptr, 0 };
    send(DATASTORE_INSERT_DATA, &insert);

    // A range from 0 to 2^40 covers every time used here. No buffer is given, so the points arrive
    // with the answer.
    GET_SYMBOL_DATA_REQUEST read
        = { handle, DataStoreReadRange, 0, int64_t(1) << 40, 0, nullptr, &answered.object, kAnswerRead, 4 };
    QCOMPARE(send(DATASTORE_GET_DATA_POST, &read), 0);
    coreCalcDpa later[2] = { bar(172800), bar(259200) };
    insert = { handle, 2, later, &answered.object, kAnswerWrite };
    QCOMPARE(send(DATASTORE_INSERT_DATA_POST, &insert), 0);
    stopStore();
    // The read must see one bar although two more were posted before the stop; had the write gone
    // first, it would have counted three. The answers come in the order of posting.
    QCOMPARE(answered.counts, (std::vector<int> { 1, 2 }));
    QCOMPARE(answered.firstTimes[0], int64_t(86400));
}

void tst_BarStoreModule::stopDrainsTheQueue()
{
    startStore();
    CSymbol* handle = open(key(u"EURUSD", 'I', 1));
    // Every other write lands before the stored points and rewrites the file.
    constexpr int kWrites = 300;
    for (int i = 0; i < kWrites; ++i) {
        std::vector<coreCalcDpa> points;
        // Even rounds step back from minute 100000 and odd ones forward: rounds 0, 1 and 2 start
        // at minutes 100000, 100001 and 99998.
        const int64_t t = i % 2 ? 60 * (100000 + i) : 60 * (100000 - i);
        // Points of one write lie 1200 minutes apart, while the starts of all writes span only 597
        // minutes. No two points share a time, so 300 writes of 20 must leave exactly 6000.
        for (int k = 0; k < 20; ++k)
            points.push_back(bar(t + k * 60 * kWrites * 4, double(i)));
        INSERT_SYMBOL_DATA_REQUEST insert = { handle, int32_t(points.size()), points.data(), nullptr, 0 };
        QCOMPARE(send(DATASTORE_INSERT_DATA_POST, &insert), 0);
    }
    stopStore();
    QCOMPARE(fake->count(CORE_EMIT_EVENT), 1);
    // No temporary file may remain once the queue is empty, under either name.
    QVERIFY(!QFileInfo::exists(storeFolder() + "/EURUSD_I1_EURUSD.tmp"));
    QVERIFY(!QFileInfo::exists(storeFolder() + "/EURUSD_I1_EURUSD.cjd.tmp"));

    startStore();
    handle = open(key(u"EURUSD", 'I', 1));
    const std::vector<coreCalcDpa> back = readAll(handle);
    QCOMPARE(int(back.size()), kWrites * 20);
    // Strictly ascending times prove both the order and the absence of duplicates.
    for (size_t i = 1; i < back.size(); ++i)
        QVERIFY(back[i - 1].time < back[i].time);
    // Posted after the stop: served at once rather than left in a queue nobody reads.
    send(CORE_STOP_MODULE, nullptr);
    // Time 1 lies before all stored points, so even this late bar goes in at the front, making
    // 6001.
    const coreCalcDpa late = bar(1);
    INSERT_SYMBOL_DATA_REQUEST insert = { handle, 1, const_cast<coreCalcDpa*>(&late), nullptr, 0 };
    QCOMPARE(send(DATASTORE_INSERT_DATA_POST, &insert), 0);
    QCOMPARE(countOf(handle), kWrites * 20 + 1);
    // The stop message has already been sent, so only the instance is left to destroy.
    CModuleCreator<CBarStoreModule>::DestroyInstance();
}

QTEST_GUILESS_MAIN(tst_BarStoreModule)
#include "tst_barstoremodule.moc"
