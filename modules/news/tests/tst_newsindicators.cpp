// The news indicators through the module's messages on the kit's fake core: news placed on the
// candles of a bar series, the list without base series, the candle cache and the store lock.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dpalinkrecords.h"
#include "api/gamemoderecords.h"
#include "api/transportconfig.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/news/api/newsdatapoint.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "modules/news/indicators/csamplenewsindicator.h"
#include "modules/news/indicators/findnews.h"
#include "modules/news/indicators/indicatorwithoutbase.h"
#include "modules/news/indicators/pages/samplenewsviewindicatorparameters.h"
#include "modules/news/languages/languages.h"
#include "modules/news/module/cnewsfeedmodule.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "modules/news/tests/newsexports.h"
#include "modules/news/tests/newsroccase.h"
#include "services/widgets/properties/comboboxpropertywidget.h"
#include "testsupport/fakecore.h"
#include "testsupport/instrumentkey.h"
#include "testsupport/serializerfile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <random>
#include <thread>
#include <vector>

using namespace NewsfeedModule;

namespace {

constexpr int64_t kStart = 1767607200; // 2026-01-05 10:00 UTC

// A bar series as the core holds it.
struct Bars
{
    // array.points and array.item point into this very object, so a Bars must not be copied or
    // moved, and it has to live as long as an indicator still reads from it.
    zqDataPointArray array;
    std::vector<coreCalcDpa> points;

    Bars(const QString& name, char kind, int length)
    {
        // Leaves count 0 and points null until the first Add().
        std::memset(&array, 0, sizeof array);
        array.name = ZqTest::InstrumentKey(name, kind, length);
        // The object's own address serves as the series' item; indicatorEvents() expects it back
        // as baseItem.
        array.item = this;
        array.pointSize = int32_t(sizeof(coreCalcDpa));
        array.precision = 5;
    }
    void Add(int64_t time, double low, double high)
    {
        // The two prices fill all four price fields of the bar, low and high twice each, and the
        // volume is 1.
        points.push_back({ time, low, high, low, high, 1 });
        // push_back may have moved the buffer, so pointer and count are refreshed on each call.
        // Pointers copied earlier go stale at that moment unless room was reserved.
        array.points = reinterpret_cast<unsigned char*>(points.data());
        array.count = int32_t(points.size());
    }
};

// The interpreter at the fixed path wins when it exists; otherwise the name is left to the search
// path.
QString PythonWithNumpy()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                             : QStringLiteral("python3");
}

} // namespace

class tst_NewsIndicators : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void messages();
    void indicatorEvents();
    void candles_data();
    void candles();
    void rateOfChangeAsNumpy_data();
    void rateOfChangeAsNumpy();
    void noNewsOnLongPeriods_data();
    void noNewsOnLongPeriods();
    void userLevelOn180Minutes();
    void incrementalAfterNewBar();
    void withoutBaseImportant();
    void withoutBaseInstrument();
    void pointsDecodeWithStruct();
    void busyStoreRetries();
    void cache();
    void damagedCacheIsEmpty();
    void parametersPage();
    void deskNode();
    void applyProperties();

private:
    // Null when GetModule() returns nothing or an object of another class.
    CNewsfeedModule* module() const { return dynamic_cast<CNewsfeedModule*>(GetModule()); }
    // Asked for anew at each use, because cleanup() destroys the stores: a pointer kept from one
    // case would dangle in the next.
    CSingleLanguageNewsManager* store()
    {
        return module()->GetNewsManager()->GetNewsContainer(QStringLiteral("eng"));
    }
    // Puts a news straight into the English store, with no server involved. Times are seconds
    // since the epoch. busyStoreRetries() also calls it from a second thread.
    void AddNews(
        int id, int64_t time, const QString& title, bool important, const std::vector<QString>& symbols)
    {
        store()->AddNews(
            std::make_shared<CSingleNews>(id, long(time), title, important, symbols, false, false, QString()),
            true);
    }
    // A kind 0 or 1 indicator through 3040; null when refused.
    CNewsIndicator* Create(int kind, const coreNameInstrument& name);
    void Attach(CNewsIndicator* indicator, Bars& bars);
    static std::vector<CNewsDataPoint> Points(CNewsIndicator* indicator);
    static QList<int> Ids(CNewsIndicator* indicator);

    ZqTest::FakeCore m_core;
    // The indicators cleanup() still has to delete. A case that deletes one itself must clear the
    // list, or the same pointer is sent for deletion twice.
    std::vector<CNewsIndicator*> m_made;
    // Counts the created items over the whole run, so that each gets an address of its own.
    int m_item = 0;
};

// Also called by hand from indicatorEvents() to put the local servers back, so it has to stay
// repeatable within one run.
void tst_NewsIndicators::initTestCase()
{
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    // Only loopback servers, though no client runs without the module's thread.
    TransportConfig config;
    std::memset(&config, 0, sizeof config);
    std::strcpy(config.newsHostFirst, "127.0.0.1");
    config.newsPortFirst = 9;
    std::strcpy(config.newsHostSecond, "127.0.0.1");
    config.newsPortSecond = 9;
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    // The event hands the module its transport configuration. It is delivered by a direct call and
    // not through the fake core, so it leaves no recorded message.
    event.code = 1001;
    event.data = &config;
    QCOMPARE(module()->DoCoreReciveEvent(event), 0);
}

void tst_NewsIndicators::init()
{
    // Drops the messages recorded so far, which lets each case and each data row count from zero.
    m_core.clear();
}

// Runs after each data row, also after a failed one. The indicators go first because they refer to
// a store through GetManager(); only then are the stores destroyed.
void tst_NewsIndicators::cleanup()
{
    for (CNewsIndicator* indicator : m_made)
        ::ReceiveMessage(nullptr, CORE_DELETE_INDICATOR_OBJECT, ZQ_WPARAM(indicator), 0);
    m_made.clear();
    // A fresh store for the next case.
    module()->GetNewsManager()->DestroyStores();
    // Some cases raise the user level to 3 or 4, and it would otherwise carry over and change
    // which periods show news.
    if (auto levels = module()->GetProvider<levels::LevelsManager>())
        levels->ChangeLevel(1);
}

// Sends the creation message and returns the object the module filled in. Kind 0 works on a base
// series, kind 1 without one. The result is remembered for cleanup().
CNewsIndicator* tst_NewsIndicators::Create(int kind, const coreNameInstrument& name)
{
    coreCreateIndicator record;
    std::memset(&record, 0, sizeof record);
    record.name = name;
    // As the core builds it: an independent item, the requester's kind in parameter2.
    record.kind = ZQ_ITEM_INDEPENDENT;
    record.parameter2 = kind;
    // A made-up but distinct item address: the first indicator gets 0x1010, the second 0x1020.
    record.item = reinterpret_cast<void*>(quintptr(0x1000 + 16 * ++m_item));
    // An answer of 0 is not enough: for a second indicator on the same series the module answers 0
    // and leaves ownerObject null.
    if (::ReceiveMessage(nullptr, CORE_CREATE_INDICATOR_OBJECT, ZQ_WPARAM(&record), 0) != 0
        || !record.ownerObject)
        return nullptr;
    if (!record.callback)
        return nullptr;
    auto* indicator = static_cast<CNewsIndicator*>(record.ownerObject);
    m_made.push_back(indicator);
    return indicator;
}

// Hands over one base series, which makes the indicator calculate at once; filter and news must be
// in place before. The indicator keeps reading through the series, so bars has to stay alive. A
// failed check here leaves only this helper, and the calling case goes on.
void tst_NewsIndicators::Attach(CNewsIndicator* indicator, Bars& bars)
{
    zqDataPointArray* arrays[1] = { &bars.array };
    coreAddOwnerDpa add { 1, arrays };
    QCOMPARE(::ReceiveMessage(nullptr, CORE_ADD_OWNER_DPA, ZQ_WPARAM(indicator), ZQ_LPARAM(&add)), 0);
}

// Copies the series out byte by byte, so that a later recalculation cannot change what is being
// compared. This relies on CNewsDataPoint having the array's pointSize. An empty series is not
// touched, as its pointer may be null.
std::vector<CNewsDataPoint> tst_NewsIndicators::Points(CNewsIndicator* indicator)
{
    const zqDataPointArray* array = indicator->GetDataPointArray();
    std::vector<CNewsDataPoint> points(size_t(array->count));
    if (array->count > 0)
        std::memcpy(points.data(), array->points, points.size() * sizeof(CNewsDataPoint));
    return points;
}

// The ids of the placed news in series order. A point whose count is not 1 carries no news and is
// skipped.
QList<int> tst_NewsIndicators::Ids(CNewsIndicator* indicator)
{
    QList<int> ids;
    for (const CNewsDataPoint& point : Points(indicator))
        if (point.count == 1)
            ids << point.titles[0].id;
    return ids;
}

// Walks one indicator through its life: queries, refusals, base series, duplicate, deletion. The
// order matters, since the duplicate check needs the first indicator alive.
void tst_NewsIndicators::messages()
{
    CNewsIndicator* indicator = Create(0, ZqTest::InstrumentKey("EUR", 'I', 1));
    QVERIFY(indicator);
    // Starts at -1, so an answer of 0 without a written value would show.
    int32_t count = -1;
    QCOMPARE(
        ::ReceiveMessage(nullptr, CORE_GET_COUNT_DATA_ARRAY, ZQ_WPARAM(indicator), ZQ_LPARAM(&count)), 0);
    QCOMPARE(count, 1);
    QCOMPARE(
        ::ReceiveMessage(nullptr, CORE_GET_NEED_COUNT_IN_DATA_POINT, ZQ_WPARAM(indicator), ZQ_LPARAM(&count)),
        0);
    QCOMPARE(count, 1);
    zqDataPointArray* out = nullptr;
    // The list carries the address of out: the module stores the array pointer through it and
    // raises count from 0 to 1.
    coreListCreateData list { 0, &out };
    QCOMPARE(::ReceiveMessage(nullptr, CORE_GET_OUT_DATA_ARRAY, ZQ_WPARAM(indicator), ZQ_LPARAM(&list)), 0);
    QCOMPARE(list.count, 1);
    QCOMPARE(out, indicator->GetDataPointArray());
    // The same size that pointsDecodeWithStruct() takes apart field by field; a change of the
    // record's layout has to be made in both places.
    QCOMPARE(out->pointSize, 2592);
    QCOMPARE(out->dataKind, 3);
    QCOMPARE(out->typeShowDataPoint, 12);
    // Unknown or null indicators are refused.
    int foreign = 0;
    for (unsigned message : { CORE_GET_COUNT_DATA_ARRAY, CORE_GET_NEED_COUNT_IN_DATA_POINT,
             CORE_GET_OUT_DATA_ARRAY, CORE_ADD_OWNER_DPA }) {
        QCOMPARE(::ReceiveMessage(nullptr, message, ZQ_WPARAM(&foreign), ZQ_LPARAM(&count)), 1);
        // A known indicator does not help when there is no record to fill: a null second parameter
        // is refused as well.
        QCOMPARE(::ReceiveMessage(nullptr, message, ZQ_WPARAM(indicator), 0), 1);
    }
    // The base series: a full calculation between stop and start, then 3214 with the base item.
    Bars bars("EUR", 'I', 1);
    bars.Add(kStart, 1, 1.1);
    bars.Add(kStart + 60, 1, 1.1);
    Attach(indicator, bars);
    QCOMPARE(m_core.count(CORE_STOP_COMMAND), 1);
    QCOMPARE(m_core.count(CORE_START_COMMAND), 1);
    QCOMPARE(m_core.count(CORE_UPDATE_DPA), 1);
    // The value comes from the base series, where the Bars constructor sets it.
    QCOMPARE(indicator->GetDataPointArray()->precision, 5);
    // A second indicator on the same series gets no object.
    coreCreateIndicator again;
    std::memset(&again, 0, sizeof again);
    again.name = ZqTest::InstrumentKey("EUR", 'I', 1);
    QCOMPARE(::ReceiveMessage(nullptr, CORE_CREATE_INDICATOR_OBJECT, ZQ_WPARAM(&again), 0), 0);
    QVERIFY(!again.ownerObject);
    // An unknown kind is refused outright with 1. The name changes along with it, so that the
    // answer cannot stem from the duplicate rule.
    again.parameter2 = 7;
    again.name = ZqTest::InstrumentKey("GBP", 'I', 1);
    QCOMPARE(::ReceiveMessage(nullptr, CORE_CREATE_INDICATOR_OBJECT, ZQ_WPARAM(&again), 0), 1);
    // 3050 answers 0 for a deleted indicator, 1 after.
    QCOMPARE(::ReceiveMessage(nullptr, CORE_DELETE_INDICATOR_OBJECT, ZQ_WPARAM(indicator), 0), 0);
    m_made.clear();
    // The pointer is stale by now. An answer of 1 requires the module to look it up among its
    // indicators and not to dereference it.
    QCOMPARE(::ReceiveMessage(nullptr, CORE_DELETE_INDICATOR_OBJECT, ZQ_WPARAM(indicator), 0), 1);
}

// "NewsIndicatorEvent": 3214 with the base series once it is attached, 3215 before the deletion.
void tst_NewsIndicators::indicatorEvents()
{
    // Without a subscriber the event would have nobody to go to, so a peer is added and subscribed
    // before the module takes the event's handle.
    void* viewer = m_core.addPeer("NewsViewer", "QUORVEL", "zqNewsViewer");
    coreSubscribeEvents subscribe;
    std::memset(&subscribe, 0, sizeof subscribe);
    std::strcpy(subscribe.name, ZQ_NEWS_INDICATOR_EVENT);
    subscribe.subscriberInterface = viewer;
    subscribe.subscriberObject = viewer;
    // All bits set, so that no code of the event is filtered out.
    subscribe.mask = -1;
    QCOMPARE(m_core.send()(m_core.handle(), CORE_EVENT_SUBSCRIBE, ZQ_WPARAM(&subscribe), 0), 0);
    // The module takes the event's handle when the competition mode ends; the servers stay local.
    ZQEvent off;
    std::memset(static_cast<void*>(&off), 0, sizeof off);
    off.code = ZQ_COMP_MODE_OFF;
    QCOMPARE(module()->DoCoreReciveEvent(off), 0);
    // Runs the setup again by hand, so that the module is back on the loopback configuration after
    // the mode change.
    initTestCase();
    // The event record belongs to the sender and is gone after the call, so its bytes are copied
    // while it is being sent: four bytes of code, then the payload if there is one.
    m_core.copyRecord(CORE_RECIVE_EVENT, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* event = reinterpret_cast<const ZQEvent*>(p1);
        QByteArray record(reinterpret_cast<const char*>(&event->code), sizeof event->code);
        if (event->data && event->length > 0)
            record += QByteArray(static_cast<const char*>(event->data), event->length);
        return record;
    });
    CNewsIndicator* indicator = Create(0, ZqTest::InstrumentKey("EUR", 'I', 1));
    QVERIFY(indicator);
    // Creation alone is silent: the event has a base series to report only once one is attached.
    QCOMPARE(m_core.count(CORE_RECIVE_EVENT), 0);
    Bars bars("EUR", 'I', 1);
    bars.Add(kStart, 1, 1.1);
    Attach(indicator, bars);
    auto events = m_core.take(CORE_RECIVE_EVENT);
    QCOMPARE(int(events.size()), 1);
    auto code = [](const ZqTest::FakeCore::Message& m) { return m.as<int32_t>(); };
    // Skips the four code bytes and copies the rest. The record is filled with 0xff first, so
    // fields missing from a short payload do not pass as zeros.
    auto payload = [](const ZqTest::FakeCore::Message& m) {
        coreInfoCreateIndicator record;
        std::memset(&record, 0xff, sizeof record);
        std::memcpy(&record, m.record.constData() + 4, std::min(sizeof record, size_t(m.record.size() - 4)));
        return record;
    };
    QCOMPARE(code(events[0]), ZQ_NEWS_INDICATOR_ADDED);
    QCOMPARE(events[0].record.size(), int(4 + sizeof(coreInfoCreateIndicator)));
    coreInfoCreateIndicator added = payload(events[0]);
    QCOMPARE(added.action, 0);
    QCOMPARE(added.indicatorItem, indicator->GetCoreId());
    QCOMPARE(added.eventInterface, module()->GetEventInterface());
    // The base item is the address of the Bars object, as its constructor put it into the array.
    QCOMPARE(added.baseItem, static_cast<void*>(&bars));
    QCOMPARE(QString::fromUtf16(added.baseName.name), QStringLiteral("EUR"));
    QCOMPARE(QString::fromUtf16(added.indicatorName.name), QStringLiteral("EUR"));
    QCOMPARE(::ReceiveMessage(nullptr, CORE_DELETE_INDICATOR_OBJECT, ZQ_WPARAM(indicator), 0), 0);
    m_made.clear();
    events = m_core.take(CORE_RECIVE_EVENT);
    QCOMPARE(int(events.size()), 1);
    QCOMPARE(code(events[0]), ZQ_NEWS_INDICATOR_DELETED);
    // The deletion event still names the base series, so a subscriber can tell which chart lost
    // its indicator.
    QCOMPARE(payload(events[0]).baseItem, static_cast<void*>(&bars));
    m_core.removePeers("NewsViewer");
}

// Minutes of the news after the first candle, their flags and symbols; the ids placed.
void tst_NewsIndicators::candles_data()
{
    // The filter words used here: 0 takes all news, 2 the important ones, 4 those carrying the
    // indicator's own symbol, and 6 asks for both.
    QTest::addColumn<int>("filter");
    QTest::addColumn<QList<int>>("seconds"); // after kStart, one news each (ids 1, 2, ...)
    QTest::addColumn<QList<int>>("important");
    QTest::addColumn<QStringList>("symbols");
    QTest::addColumn<QList<int>>("ids");
    // Candles at 0, 60, 120, 180 and 240 seconds.
    QTest::newRow("all news, one per candle") << 0 << QList<int> { 10, 70, 190 } << QList<int> { 0, 0, 0 }
                                              << QStringList { "", "", "" } << QList<int> { 1, 2, 3 };
    // Seconds 10 and 50 both fall into the candle that opens at 0. A point shows one news, so the
    // later one, id 2, wins.
    QTest::newRow("the latest of one candle")
        << 0 << QList<int> { 10, 50 } << QList<int> { 0, 0 } << QStringList { "", "" } << QList<int> { 2 };
    // The last candle has no successor to mark its end, so it takes only news of its opening
    // second: 240 is placed, while 241 in the next row is not.
    QTest::newRow("last candle, its own second")
        << 0 << QList<int> { 240 } << QList<int> { 0 } << QStringList { "" } << QList<int> { 1 };
    QTest::newRow("last candle, a second later")
        << 0 << QList<int> { 241 } << QList<int> { 0 } << QStringList { "" } << QList<int> {};
    // News older than the first candle has no candle to stand on and is dropped, not moved to the
    // first one.
    QTest::newRow("before the first candle")
        << 0 << QList<int> { -5 } << QList<int> { 0 } << QStringList { "" } << QList<int> {};
    QTest::newRow("important only") << 2 << QList<int> { 10, 70, 130 } << QList<int> { 1, 0, 1 }
                                    << QStringList { "", "", "" } << QList<int> { 1, 3 };
    // The filter comes before the choice of the latest: id 2 is later but not important, so id 1
    // is shown.
    QTest::newRow("important: the latest important")
        << 2 << QList<int> { 10, 20 } << QList<int> { 1, 0 } << QStringList { "", "" } << QList<int> { 1 };
    QTest::newRow("key words") << 4 << QList<int> { 10, 70, 130 } << QList<int> { 0, 0, 0 }
                               << QStringList { "EUR", "GBP", "EUR" } << QList<int> { 1, 3 };
    // Id 2 has the right symbol but is not important, and id 3 fails on both counts.
    QTest::newRow("important key words") << 6 << QList<int> { 10, 70, 130 } << QList<int> { 1, 0, 0 }
                                         << QStringList { "EUR", "EUR", "GBP" } << QList<int> { 1 };
}

// Stores the news, creates the indicator, sets the filter and only then attaches five one-minute
// candles, because attaching starts the calculation. Ids follow the order of the row, from 1.
void tst_NewsIndicators::candles()
{
    QFETCH(int, filter);
    QFETCH(QList<int>, seconds);
    QFETCH(QList<int>, important);
    QFETCH(QStringList, symbols);
    QFETCH(QList<int>, ids);
    // An empty string in the row stands for a news without symbols, not for a news with an empty
    // one.
    for (int k = 0; k < seconds.size(); ++k)
        AddNews(k + 1, kStart + seconds[k], QStringLiteral("News %1").arg(k + 1), important[k],
            symbols[k].isEmpty() ? std::vector<QString>() : std::vector<QString> { symbols[k] });
    CNewsIndicator* indicator = Create(0, ZqTest::InstrumentKey("EUR", 'I', 1));
    QVERIFY(indicator);
    indicator->SetTypeOfFilter(filter);
    Bars bars("EUR", 'I', 1);
    for (int i = 0; i < 5; ++i)
        bars.Add(kStart + 60 * i, 1, 1.1);
    Attach(indicator, bars);
    QCOMPARE(Ids(indicator), ids);
    // Each point is stamped with its candle's open time.
    for (const CNewsDataPoint& point : Points(indicator))
        if (point.count == 1)
            QCOMPARE((point.time - kStart) % 60, int64_t(0));
}

// Here n is the look-back the indicator must choose for the bar length by itself; the case
// compares it with GetPeriodHHV().
void tst_NewsIndicators::rateOfChangeAsNumpy_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("n");
    QTest::newRow("1 minute") << 1 << 600;
    QTest::newRow("5 minutes") << 5 << 220;
    QTest::newRow("10 minutes") << 10 << 80;
    QTest::newRow("60 minutes") << 60 << 20;
    QTest::newRow("15 minutes") << 15 << 10;
    // This length shows news only from a certain user level on, so the case raises the level
    // first.
    QTest::newRow("180 minutes at level 4") << 180 << 15;
}

// Runs the same bars through the indicator with filter 1 and through a Python script, and expects
// both to choose the same candles.
void tst_NewsIndicators::rateOfChangeAsNumpy()
{
    QFETCH(int, minutes);
    QFETCH(int, n);
    // Has to happen before the calculation; cleanup() sets the level back to 1.
    if (minutes == 180)
        module()->GetProvider<levels::LevelsManager>()->ChangeLevel(4);
    const NewsTest::RocCase roc(kStart, minutes, n);
    Bars bars("EUR", 'I', minutes);
    for (const coreCalcDpa& bar : roc.bars)
        bars.Add(bar.time, bar.low, bar.high);
    // Ids are handed out from the end of withNews backwards, so their order runs against the order
    // of the list. Each news lies five seconds after its candle's open.
    int id = 1;
    for (auto it = roc.withNews.crbegin(); it != roc.withNews.crend(); ++it, ++id)
        AddNews(id, bars.points[size_t(*it)].time + 5, QStringLiteral("News %1").arg(id), false, {});
    CNewsIndicator* indicator = Create(0, ZqTest::InstrumentKey("EUR", 'I', minutes));
    QVERIFY(indicator);
    indicator->SetTypeOfFilter(1);
    Attach(indicator, bars);
    QCOMPARE(static_cast<CSampleNewsIndicator*>(indicator)->GetPeriodHHV(), n);
    QList<int> placed;
    // Turns a point's time back into a candle index. With five-minute bars a point at kStart + 900
    // gives 900 / 300 = 3.
    for (const CNewsDataPoint& point : Points(indicator))
        if (point.count == 1)
            placed << int((point.time - kStart) / (60 * minutes));
    const QList<int> expected = roc.Expected(QStringLiteral(ZQ_NEWS_TESTS "/newsroc.py"), n);
    // Two empty lists would compare equal, so a script that returned nothing must not pass as
    // agreement.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(placed, expected);
}

// The last column is the number of news expected with filter 0. Days and longer show none, nor do
// 180 minutes at level 1, while 240 minutes show one.
void tst_NewsIndicators::noNewsOnLongPeriods_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("placed");
    QTest::newRow("D") << 'D' << 1 << 0;
    QTest::newRow("W") << 'W' << 1 << 0;
    QTest::newRow("M") << 'M' << 1 << 0;
    QTest::newRow("Y") << 'Y' << 1 << 0;
    QTest::newRow("180 at level 1") << 'I' << 180 << 0;
    QTest::newRow("240 minutes") << 'I' << 240 << 1;
}

// One unimportant news is tried with two filters. Filter 2 must reject it whatever the period, so
// only filter 0 depends on the row.
void tst_NewsIndicators::noNewsOnLongPeriods()
{
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(int, placed);
    AddNews(1, kStart + 10, QStringLiteral("News"), false, {});
    for (int filter : { 0, 2 }) {
        // The filter number is part of the name because a second indicator on the same series
        // would get no object.
        CNewsIndicator* indicator
            = Create(0, ZqTest::InstrumentKey(QString("EUR%1").arg(filter), kind, length));
        QVERIFY(indicator);
        indicator->SetTypeOfFilter(filter);
        Bars bars(QString("EUR%1").arg(filter), kind, length);
        bars.Add(kStart, 1, 1.1);
        // The second candle keeps the first from being the last one, which would accept only news
        // of its opening second and lose the one at +10.
        bars.Add(kStart + 86400, 1, 1.1);
        Attach(indicator, bars);
        QCOMPARE(int(Ids(indicator).size()), placed * (filter == 0 ? 1 : 0));
    }
}

// The same series is built at levels 3 and 4; the news shows only at 4. Each level has its own
// instrument name, since both indicators live until cleanup().
void tst_NewsIndicators::userLevelOn180Minutes()
{
    AddNews(1, kStart + 10, QStringLiteral("News"), false, {});
    auto levels = module()->GetProvider<levels::LevelsManager>();
    QVERIFY(levels);
    for (int level : { 3, 4 }) {
        levels->ChangeLevel(level);
        const QString name = QStringLiteral("EUR%1").arg(level);
        CNewsIndicator* indicator = Create(0, ZqTest::InstrumentKey(name, 'I', 180));
        QVERIFY(indicator);
        indicator->SetTypeOfFilter(0);
        Bars bars(name, 'I', 180);
        bars.Add(kStart, 1, 1.1);
        // 180 minutes are 10800 seconds, so the news at +10 lies well inside the first candle.
        bars.Add(kStart + 10800, 1, 1.1);
        Attach(indicator, bars);
        QCOMPARE(int(Ids(indicator).size()), level == 4 ? 1 : 0);
    }
}

// New bars are appended to the attached series and picked up by calculat(0), with no second
// Attach(): the indicator reads the same array again.
void tst_NewsIndicators::incrementalAfterNewBar()
{
    AddNews(1, kStart + 10, QStringLiteral("First"), false, {});
    CNewsIndicator* indicator = Create(0, ZqTest::InstrumentKey("EUR", 'I', 1));
    QVERIFY(indicator);
    indicator->SetTypeOfFilter(0);
    Bars bars("EUR", 'I', 1);
    bars.points.reserve(8); // the buffer must not move under the indicator
    bars.Add(kStart, 1, 1.1);
    bars.Add(kStart + 60, 1, 1.1);
    Attach(indicator, bars);
    QCOMPARE(Ids(indicator), QList<int> { 1 });
    // Equal times count as one candle: the news of its minute lands on it once.
    bars.Add(kStart + 60, 1, 1.1);
    // The opens are now 0, 60, 60 and 120 seconds. The news at 75 belongs to the minute from 60 to
    // 120 and must show once, although two bars open there.
    bars.Add(kStart + 120, 1, 1.1);
    AddNews(2, kStart + 75, QStringLiteral("Second"), false, {});
    m_core.clear();
    QCOMPARE(indicator->calculat(0), 0);
    QCOMPARE(Ids(indicator), (QList<int> { 1, 2 }));
    const auto updates = m_core.take(CORE_UPDATE_DPA);
    // Two bars were added, but only one of them brought a new point, and one update goes out.
    QCOMPARE(int(updates.size()), 1);
    // Nothing new: no update, but stop and start still go.
    m_core.clear();
    QCOMPARE(indicator->calculat(0), 0);
    QCOMPARE(m_core.count(CORE_UPDATE_DPA), 0);
    QCOMPARE(m_core.count(CORE_STOP_COMMAND), 1);
    QCOMPARE(m_core.count(CORE_START_COMMAND), 1);
}

// The list indicator works on the store alone: no series is attached and calculat(1) is called
// directly.
void tst_NewsIndicators::withoutBaseImportant()
{
    // Ids 3, 6 and 9 are important through the remainder, and 10 is added by name.
    for (int id = 1; id <= 10; ++id)
        AddNews(id, kStart + 100 * id, QStringLiteral("News %1").arg(id), id % 3 == 0 || id == 10, {});
    // Both words must give the same important news here.
    for (int filter : { 2, 3 }) {
        CNewsIndicator* indicator
            = Create(1, ZqTest::InstrumentKey(QStringLiteral("List%1").arg(filter), 'I', 1));
        QVERIFY(indicator);
        int32_t inputs = -1;
        QCOMPARE(::ReceiveMessage(
                     nullptr, CORE_GET_NEED_COUNT_IN_DATA_POINT, ZQ_WPARAM(indicator), ZQ_LPARAM(&inputs)),
            0);
        // Zero inputs tell the core that no base series is needed; the kind 0 indicator answers 1
        // to the same message.
        QCOMPARE(inputs, 0);
        indicator->SetTypeOfFilter(filter);
        QCOMPARE(indicator->calculat(1), 0);
        QCOMPARE(Ids(indicator), (QList<int> { 3, 6, 9, 10 }));
        // Without candles there is no open time to snap to, so a point carries the time of the
        // news itself.
        for (const CNewsDataPoint& point : Points(indicator))
            QCOMPARE(point.time, point.titles[0].time);
    }
}

// With filter 4 but no symbol set, the list shows news of all instruments; the case then tries
// indexes that must not change that.
void tst_NewsIndicators::withoutBaseInstrument()
{
    AddNews(1, kStart, QStringLiteral("Euro"), false, { QStringLiteral("EUR") });
    AddNews(2, kStart + 1, QStringLiteral("Pound"), false, { QStringLiteral("GBP") });
    auto* indicator = dynamic_cast<IndicatorWithoutBase*>(Create(1, ZqTest::InstrumentKey("List", 'I', 1)));
    QVERIFY(indicator);
    indicator->SetTypeOfFilter(4);
    QCOMPARE(indicator->calculat(1), 0);
    QCOMPARE(Ids(indicator), (QList<int> { 1, 2 }));
    // Index 0 is "All instruments": nothing changes, nothing is recalculated.
    m_core.clear();
    QCOMPARE(
        ::ReceiveMessage(nullptr, NEWS_SET_INDICATOR_INSTRUMENT, ZQ_WPARAM(indicator->GetOwner()), 0), 0);
    QCOMPARE(m_core.count(CORE_STOP_COMMAND), 0);
    // An index beyond the list is still answered with 0 but ignored: no stop command means that no
    // calculation ran, and the symbol stays empty.
    QCOMPARE(
        ::ReceiveMessage(nullptr, NEWS_SET_INDICATOR_INSTRUMENT, ZQ_WPARAM(indicator->GetOwner()), 999), 0);
    QCOMPARE(m_core.count(CORE_STOP_COMMAND), 0);
    QCOMPARE(indicator->GetSymbol(), QString());
    int foreign = 0;
    QCOMPARE(::ReceiveMessage(nullptr, NEWS_SET_INDICATOR_INSTRUMENT, ZQ_WPARAM(&foreign), 1), 1);
}

// The bytes the core reads, taken apart by Python's struct.
void tst_NewsIndicators::pointsDecodeWithStruct()
{
    // The first title has markup that must be escaped in the HTML field only; the second has
    // Cyrillic letters to check the UTF-16 text.
    AddNews(41, kStart + 10, QStringLiteral("<b>EUR</b> up"), true, {});
    AddNews(42, kStart + 70, QStringLiteral("Второй"), false, {});
    CNewsIndicator* indicator = Create(0, ZqTest::InstrumentKey("EUR", 'I', 1));
    QVERIFY(indicator);
    indicator->SetTypeOfFilter(0);
    Bars bars("EUR", 'I', 1);
    bars.Add(kStart, 1, 1.1);
    bars.Add(kStart + 60, 1, 1.1);
    bars.Add(kStart + 120, 1, 1.1);
    Attach(indicator, bars);
    const zqDataPointArray* array = indicator->GetDataPointArray();
    QTemporaryDir dir;
    QFile file(dir.filePath("points.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The array is written as raw memory, count times pointSize bytes, just as a reader of the
    // series would see it.
    file.write(reinterpret_cast<const char*>(array->points), qint64(array->count) * array->pointSize);
    file.close();
    // The "<" makes struct read little-endian without padding, so the fields must add up by
    // themselves: 8 + 8 + 4 + 510 + 2048 + 1 + 1 + 4 + 4 + 4 = 2592. The two texts are fixed
    // UTF-16 fields filled up with zeros, which rstrip removes.
    const QString script
        = QStringLiteral("import struct,sys\n"
                         "d=open(sys.argv[1],'rb').read()\n"
                         "assert len(d)%2592==0\n"
                         "for o in range(0,len(d),2592):\n"
                         " t,tt,i,ti,h,imp,body,c,r1,r2=struct.unpack('<qqi510s2048sBBiii',d[o:o+2592])\n"
                         " print(t,tt,i,ti.decode('utf-16-le').rstrip('\\0'),h.decode('utf-16-le').rstrip('"
                         "\\0'),imp,body,c,r1,r2)\n");
    QProcess python;
    python.start(PythonWithNumpy(), { QStringLiteral("-c"), script, file.fileName() });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split('\n');
    // Three candles were attached, yet two records come out: the candle without news adds no
    // point.
    QCOMPARE(lines.size(), 2);
    // The plain title keeps its tags. In the HTML field they are escaped, the space becomes a
    // non-breaking one, and the important news is red; the ordinary one below is black.
    QCOMPARE(lines[0],
        QStringLiteral(
            "%1 %2 41 <b>EUR</b> up <font color=\"red\">&lt;b&gt;EUR&lt;/b&gt;&nbsp;up</font> 1 0 1 0 0")
            .arg(kStart)
            .arg(kStart + 10));
    QCOMPARE(lines[1],
        QStringLiteral("%1 %2 42 Второй <font color=\"black\">Второй</font> 0 0 1 0 0")
            .arg(kStart + 60)
            .arg(kStart + 70));
}

// A busy store does not lose the recalculation: it runs once the lock is free.
void tst_NewsIndicators::busyStoreRetries()
{
    AddNews(1, kStart + 10, QStringLiteral("First"), false, {});
    CNewsIndicator* indicator = Create(0, ZqTest::InstrumentKey("EUR", 'I', 1));
    QVERIFY(indicator);
    indicator->SetTypeOfFilter(0);
    Bars bars("EUR", 'I', 1);
    bars.Add(kStart, 1, 1.1);
    bars.Add(kStart + 60, 1, 1.1);
    bars.Add(kStart + 120, 1, 1.1);
    Attach(indicator, bars);
    // Declared outside the locked block, so that join() comes after the lock is released. Joining
    // inside would wait forever for a thread that itself waits for the lock.
    std::thread arrival;
    int heldCount = 0;
    bool pending = false;
    {
        QMutexLocker lock(&store()->GetMutex());
        // This thread already holds the store's lock, so the calculation cannot take it and must
        // note a retry instead of blocking.
        indicator->calculat(1);
        pending = indicator->IsRetryPending();
        // A real-time news arrives on another thread while the lock is held; it is stored
        // once the lock is free.
        arrival = std::thread([this] { AddNews(2, kStart + 70, QStringLiteral("Second"), false, {}); });
        // Gives the other thread time to reach the lock. It also runs the event loop, so a retry
        // that fires meanwhile still finds the store busy.
        QTest::qWait(20);
        // Read with the lock already held. A count of 1 shows that the second news is still
        // waiting outside.
        heldCount = store()->GetNewsCountHeld();
    }
    // Must come before the checks: a failing QVERIFY returns at once, and destroying a thread that
    // is still joinable ends the process.
    arrival.join();
    QVERIFY(pending);
    QCOMPARE(heldCount, 1);
    // The retry is left to the event loop, which the polling keeps running. It then sees both
    // news, the one that arrived meanwhile included.
    QTRY_VERIFY(!indicator->IsRetryPending());
    QCOMPARE(Ids(indicator), (QList<int> { 1, 2 }));
}

// Fills a candle cache, saves it and loads it into a second object. News 100 to 129 stand on
// thirty candles, and those with an even index are important.
void tst_NewsIndicators::cache()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("eng_EUR_1.xml");
    CSingleLanguageNewsManager& languageStore = *store();
    FindNews cache;
    // The file does not exist yet; loading then only sets the name and leaves the cache empty.
    cache.Load(name, languageStore);
    for (int i = 0; i < 30; ++i)
        cache.AddNews(long(kStart + 60 * i),
            std::make_shared<CSingleNews>(100 + i, long(kStart + 60 * i + 5),
                QStringLiteral("Cached %1").arg(i), i % 2 == 0, std::vector<QString>(), false, false,
                QString()));
    QVERIFY(cache.Save());
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
        { QStringLiteral("--xpath"), QStringLiteral("count(/File/Candle)"), name });
    QVERIFY(lint.waitForFinished(30000));
    // Saving keeps the newest 26 of 30 candles, so indexes 0 to 3 are left out. An outside tool
    // counts them, which keeps the cache's own reader out of this check.
    QCOMPARE(lint.readAllStandardOutput().trimmed(), QByteArray("26"));
    // Loading the same name again keeps what was added.
    cache.Load(name, languageStore);
    // Saving trims the file and not the memory: all 30 candles are still there.
    QCOMPARE(cache.CandleCount(), 30);
    FindNews loaded;
    loaded.Load(name, languageStore);
    QCOMPARE(loaded.CandleCount(), 26);
    // Candle 0 fell to the trimming, while 29 is kept. With true as the second argument only
    // important news count: 29 is odd and fails, 28 is even and passes.
    QVERIFY(!loaded.IsNews(long(kStart), false));
    QVERIFY(loaded.IsNews(long(kStart + 60 * 29), false));
    QVERIFY(!loaded.IsNews(long(kStart + 60 * 29), true));
    QVERIFY(loaded.IsNews(long(kStart + 60 * 28), true));
    std::multimap<long, std::shared_ptr<CSingleNews>> out;
    // Filling the same candle twice must leave one entry. A multimap accepts equal keys, so Fill()
    // itself has to prevent the repeat.
    loaded.Fill(long(kStart + 60 * 28), out);
    loaded.Fill(long(kStart + 60 * 28), out);
    QCOMPARE(int(out.size()), 1);
    QCOMPARE(out.begin()->second->GetTitle(), QStringLiteral("Cached 28"));
}

// The file breaks off inside an attribute. Loading must yield no candles at all, not a partial
// one, and still keep the file name.
void tst_NewsIndicators::damagedCacheIsEmpty()
{
    QTemporaryDir dir;
    const QString name = dir.filePath("eng_EUR_1.xml");
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<File><Candle candleTime=\"1\"><News id=");
    file.close();
    FindNews cache;
    cache.Load(name, *store());
    QCOMPARE(cache.CandleCount(), 0);
    QCOMPARE(cache.GetFileName(), name);
}

// Property 0 of group 0 is the filter word and property 1 the language index. The page must show
// what the properties hold and write back only on Apply().
void tst_NewsIndicators::parametersPage()
{
    CNewsIndicator* indicator = Create(0, ZqTest::InstrumentKey("EUR", 'I', 1));
    QVERIFY(indicator);
    WidgetPropertyProvider& provider = indicator->GetWidgetPropertyProvider();
    QVERIFY(provider.GetGroup(0));
    // The -1 is returned for a missing property, which tells it from a stored 0.
    QCOMPARE(provider.GetProperties().GetProperty<int>(0, 0, -1), 0);
    QCOMPARE(
        Languages::all.codeAt(provider.GetProperties().GetProperty<int>(0, 1, -1)), QStringLiteral("eng"));
    provider.GetProperties().SetProperty<int>(0, 0, 4);
    provider.GetProperties().SetProperty<int>(0, 1, 2);
    QWidget host;
    // Declared after host and therefore destroyed before it; in the other order host would delete
    // its child first and the pointer would delete it again.
    std::unique_ptr<Properties::BaseVisualPropertyWidget> made(
        provider.GetGroup(0)->CreateWidget(&host, provider, 0));
    auto* page = dynamic_cast<NewsParametersPage*>(made.get());
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("Pararameters"));
    QCOMPARE(page->GetTypeCombo()->GetIndex(), 4);
    QCOMPARE(page->GetTypeCombo()->GetValue(), module()->tr("N0064"));
    QCOMPARE(page->GetLanguageCombo()->GetIndex(), 2);
    QStringList languages;
    // The combo is measured from outside: an index past the end is not taken over, so the first
    // one that does not stick ends the loop. That leaves the last language selected until index 1
    // is set below.
    for (int i = 0;; ++i) {
        page->GetLanguageCombo()->SetIndex(i);
        if (page->GetLanguageCombo()->GetIndex() != i)
            break;
        languages << page->GetLanguageCombo()->GetValue();
    }
    QCOMPARE(languages.size(), 8);
    // Apply stores both choices.
    page->GetLanguageCombo()->SetIndex(1);
    page->Apply();
    // Only the language was changed on the page, so the filter word must come through Apply() as
    // it was.
    QCOMPARE(provider.GetProperties().GetProperty<int>(0, 0, -1), 4);
    QCOMPARE(provider.GetProperties().GetProperty<int>(0, 1, -1), 1);
    // Reset() reads the properties again. They hold the applied 1, so the choice stays.
    page->Reset();
    QCOMPARE(page->GetLanguageCombo()->GetIndex(), 1);
}

// The dialog's choices: a new filter word rebuilds the series, a new language moves the indicator.
void tst_NewsIndicators::applyProperties()
{
    AddNews(1, kStart + 10, QStringLiteral("Plain"), false, {});
    AddNews(2, kStart + 70, QStringLiteral("Important"), true, {});
    CNewsIndicator* indicator = Create(0, ZqTest::InstrumentKey("EUR", 'I', 1));
    QVERIFY(indicator);
    indicator->SetTypeOfFilter(0);
    Bars bars("EUR", 'I', 1);
    for (int i = 0; i < 3; ++i)
        bars.Add(kStart + 60 * i, 1, 1.1);
    Attach(indicator, bars);
    QCOMPARE(Ids(indicator), (QList<int> { 1, 2 }));
    WidgetPropertyProvider& provider = indicator->GetWidgetPropertyProvider();
    // The index is read and not assumed, so that the switch below surely goes to a different
    // language.
    const int english = provider.GetProperties().GetProperty<int>(0, 1, -1);
    QCOMPARE(Languages::all.codeAt(english), QStringLiteral("eng"));
    // Writes the property directly, as the page's Apply() would; nothing changes in the indicator
    // until ApplyPropertyDialog().
    provider.GetProperties().SetProperty<int>(0, 0, 2);
    m_core.clear();
    indicator->ApplyPropertyDialog();
    QCOMPARE(indicator->GetTypeOfFilter(), 2);
    QCOMPARE(Ids(indicator), QList<int> { 2 });
    QCOMPARE(indicator->GetManager()->GetLanguageCode(), QStringLiteral("eng"));
    // Index 0 serves unless that is English itself, in which case 1 is taken.
    const int other = english == 0 ? 1 : 0;
    provider.GetProperties().SetProperty<int>(0, 1, other);
    indicator->ApplyPropertyDialog();
    QVERIFY(indicator->GetManager());
    QCOMPARE(indicator->GetManager()->GetLanguageCode(), Languages::all.codeAt(other));
    // Both news were added to the English store, so after the move to another language's store
    // nothing is left to show.
    QVERIFY(Ids(indicator).isEmpty());
}

// The filter word and the base data type go into the desk and come back.
void tst_NewsIndicators::deskNode()
{
    QTemporaryDir dir;
    auto* saved = dynamic_cast<CSampleNewsIndicator*>(Create(0, ZqTest::InstrumentKey("EUR", 'I', 1)));
    QVERIFY(saved);
    // A value other than the 4 a fresh indicator starts with, as checked below, so that the loaded
    // word can only come from the file.
    saved->SetTypeOfFilter(3);
    Bars bars("EUR", 'I', 1);
    bars.Add(kStart, 1, 1.1);
    Attach(saved, bars);
    QVERIFY(!saved->IsChangeBaseTimeframe());
    QCOMPARE(saved->GetBaseDataType(), 1);
    {
        // The block destroys the first file object before the same path is opened again for
        // reading.
        ZqTest::SerializerFile file(m_core, dir.filePath("desk.qvd"));
        QVERIFY(file.isOpen());
        auto root = file.node("Indicator");
        QVERIFY(root);
        saved->Serialize(*root, 0);
    }
    // Needs another instrument, because saved still occupies the EUR series. No bars are attached
    // to it, so it has no base series of its own to take a data type from.
    auto* loaded = dynamic_cast<CSampleNewsIndicator*>(Create(0, ZqTest::InstrumentKey("GBP", 'I', 1)));
    QVERIFY(loaded);
    QCOMPARE(loaded->GetTypeOfFilter(), 4);
    {
        ZqTest::SerializerFile file(m_core, dir.filePath("desk.qvd"));
        auto root = file.node("Indicator");
        QVERIFY(root);
        // The same function works in both directions: 0 writes the node, 1 reads it back.
        loaded->Serialize(*root, 1);
    }
    QCOMPARE(loaded->GetTypeOfFilter(), 3);
    QCOMPARE(loaded->GetBaseDataType(), 1);
}

QTEST_MAIN(tst_NewsIndicators)
#include "tst_newsindicators.moc"
