// The candle news indicator in a real core of this process beside the price fixture: the chart's
// request (3008 with the news name, the base attached by 3046 through the core) makes a kind-0
// indicator over the fixture's one-minute and longer EUR bars, and its news points fall on the
// candles numpy gives for the rate-of-change filter, at the period's own N.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/transportconfig.h"
#include "framework/levels/levelsmanager.h"
#include "modules/news/api/newsdatapoint.h"
#include "modules/news/indicators/cnewsindicator.h"
#include "modules/news/indicators/csamplenewsindicator.h"
#include "modules/news/module/cnewsfeedmodule.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "modules/news/tests/newsroccase.h"
#include "testsupport/fixtures/priceowner/priceownermessages.h"
#include "testsupport/freeport.h"
#include "testsupport/inprocesscore.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Each row runs the same road: set the level, hand bars to the price fixture, fill the module's
// "eng" store, ask both owners for items, then attach the price output to the news item. The
// points read back from the news item's output become candle indexes or news ids, which are
// compared with the row's expectation. One core and one store serve all rows, so the row counter
// gives each row its own stretch of time and block of ids. The store has to be filled and the
// filter chosen before the base is attached, because the output is read straight after that step.
constexpr int64_t kStart = 1767607200; // 2026-01-05 10:00 UTC

// Borrowed from the core: initTestCase sets it and cleanupTestCase clears it, and nothing here
// deletes it. GetModule() answers null outside that span.
CModule* g_news = nullptr;

// Only the address travels in the message, so the object behind it has to live until the Send call
// returns.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// Zeroes the whole record first, so the name is terminated and the unused fields are zero. The
// name has to be shorter than the record's array, with room left for the terminator.
coreNameInstrument Key(const char16_t* name, int minutes, char kind = 'I')
{
    coreNameInstrument key;
    std::memset(&key, 0, sizeof key);
    // The length counts UTF-16 units, not bytes: "EUR" is 3 units, so 6 bytes are copied.
    std::memcpy(key.name, name, std::char_traits<char16_t>::length(name) * sizeof(char16_t));
    key.period = { kind, minutes, 0 };
    return key;
}

} // namespace

// The library code of this test reaches the loaded news module's store through its object.
CModule* GetModule()
{
    return g_news;
}

class tst_NewsPlacementCore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void rateOfChangeThroughTheCore_data();
    void rateOfChangeThroughTheCore();
    void filtersAndPeriodsThroughTheCore_data();
    void filtersAndPeriodsThroughTheCore();

private:
    NewsfeedModule::CNewsfeedModule* news() const
    {
        // The cast has no run-time check. It relies on initTestCase having fetched the object by
        // the news module's own names; QtTest runs no test when initTestCase fails.
        return static_cast<NewsfeedModule::CNewsfeedModule*>(g_news);
    }
    // Sends to the core itself, not to one of the two owners; the callers take 0 as success.
    int ToCore(unsigned message, void* p1, void* p2 = nullptr)
    {
        return ZqTest::InProcessCore::Send(m_core.get(), message, P(p1), ZQ_LPARAM(p2));
    }
    // An item of the owner through the core, as a chart asks for it; null when refused.
    void* Item(void* owner, const coreNameInstrument& name)
    {
        auto request = std::make_unique<coreDemandsIndicator>();
        // Fields the test does not set, the resulting item among them, start as zero. The item is
        // read only after the answer 0.
        std::memset(request.get(), 0, sizeof(coreDemandsIndicator));
        request->owner = owner;
        request->name = name;
        return ToCore(CORE_CREATE_DPA_ITEM, request.get()) == 0 ? request->item : nullptr;
    }
    // Asks in two steps: first how many arrays the item has, then for the pointers themselves. The
    // arrays stay the item's; the vector holds only their addresses.
    std::vector<zqDataPointArray*> Outputs(void* item)
    {
        int32_t count = 0;
        ToCore(CORE_GET_COUNT_DATA_ARRAY, item, &count);
        // One spare slot keeps the buffer from being empty even for a count of 0, and a negative
        // count is taken as 0. For one output the vector has two slots while the list announces
        // one.
        std::vector<zqDataPointArray*> arrays(size_t(std::max(count, 0)) + 1, nullptr);
        coreListCreateData list { count, arrays.data() };
        if (count > 0)
            ToCore(CORE_GET_OUT_DATA_ARRAY, item, &list);
        // Drops the spare slot, so the size the tests compare is the item's own count.
        arrays.resize(size_t(std::max(count, 0)));
        return arrays;
    }

    // Declared before the core, so it is destroyed after it: the folder is still there while the
    // core goes down.
    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    void* m_price = nullptr;
    void* m_newsInterface = nullptr;
    // Rows passed so far, shared by both tests. In a full run the first test leaves 6, so the
    // second starts at kStart + 60000000 with ids from 7001.
    int m_row = 0;
};

void tst_NewsPlacementCore::initTestCase()
{
    // Set before Load, so that code asking for the home directory while the modules load already
    // gets one under the temporary prefix.
    qputenv("HOME", QFile::encodeName(m_prefix.filePath(QStringLiteral("home"))));
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_NEWS_MODULE) }) >= 0);
    g_news = static_cast<CModule*>(m_core.Object("Windowcomponent", "QUORVEL", "zqNewsVantor"));
    QVERIFY(g_news);
    // The news link names a closed port of this machine, before the module opens a store.
    TransportConfig config;
    std::memset(&config, 0, sizeof config);
    std::strcpy(config.newsHostFirst, "127.0.0.1");
    config.newsPortFirst = ZqTest::FreePort();
    std::strcpy(config.newsHostSecond, "127.0.0.1");
    config.newsPortSecond = config.newsPortFirst;
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    event.code = 1001;
    event.data = &config;
    // Handed to the module object directly, and before StartObjects, so the addresses are in place
    // when the objects start.
    QCOMPARE(g_news->DoCoreReciveEvent(event), 0);
    m_core.StartObjects();
    m_price = m_core.Interface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
    m_newsInterface = m_core.Interface("Windowcomponent", "QUORVEL", "zqNewsVantor");
    QVERIFY(m_price && m_newsInterface);
}

void tst_NewsPlacementCore::cleanupTestCase()
{
    // The core stops first: while it shuts down, GetModule() still has to return the module.
    m_core.Stop();
    g_news = nullptr;
}

// n is both the period the indicator must report and the one given to the numpy script. It does
// not follow the candle length in one direction: 15 minutes has 10, 60 minutes has 20.
void tst_NewsPlacementCore::rateOfChangeThroughTheCore_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("n");
    QTest::newRow("1 minute") << 1 << 600;
    QTest::newRow("5 minutes") << 5 << 220;
    QTest::newRow("10 minutes") << 10 << 80;
    QTest::newRow("15 minutes") << 15 << 10;
    QTest::newRow("60 minutes") << 60 << 20;
    QTest::newRow("180 minutes at level 4") << 180 << 15;
}

void tst_NewsPlacementCore::rateOfChangeThroughTheCore()
{
    QFETCH(int, minutes);
    QFETCH(int, n);
    auto levels = news()->GetProvider<levels::LevelsManager>();
    QVERIFY(levels);
    // The level stays in the shared module from row to row, so each row sets it, and does so
    // before its items are made. The 180-minute row needs level 4; at level 3 such candles get no
    // news, as the other test shows.
    levels->ChangeLevel(minutes == 180 ? 4 : 1);
    // Each row on its own stretch of time and its own ids: the rows' indicators and the store's
    // older news stay, before this row's first candle.
    const int64_t start = kStart + int64_t(m_row) * 10000000;
    // Supplies the bars and the indexes of the bars that carry news, and stays alive to the end of
    // the row for the expected result.
    const NewsTest::RocCase roc(start, minutes, n);
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_price, FIXTURE_SET_BARS, P(roc.bars.data()), ZQ_LPARAM(roc.bars.size())),
        0);
    // The store of the module's language, filled as its link would.
    NewsfeedModule::CSingleLanguageNewsManager* store
        = news()->GetNewsManager()->GetNewsContainer(QStringLiteral("eng"));
    QVERIFY(store);
    // The counter moves on here, after the start time has used its old value: the first row starts
    // at kStart with ids from 1001, the second 10000000 seconds later with ids from 2001.
    int id = 1000 * ++m_row + 1;
    // Walks the bar indexes from the back while the ids rise. A news item lies 5 seconds after its
    // bar's time, so a bar at 10:03:00 gets one at 10:03:05.
    for (auto it = roc.withNews.crbegin(); it != roc.withNews.crend(); ++it, ++id)
        store->AddNews(
            std::make_shared<NewsfeedModule::CSingleNews>(id, long(roc.bars[size_t(*it)].time + 5),
                QStringLiteral("News %1").arg(id), false, std::vector<QString>(), false, false, QString()),
            true);

    // The chart's road: its price line, then the news item by name with the base attached.
    void* price = Item(m_price, Key(u"EUR", minutes));
    QVERIFY(price);
    const std::vector<zqDataPointArray*> base = Outputs(price);
    QCOMPARE(int(base.size()), 1);
    QCOMPARE(base[0]->count, int32_t(roc.bars.size()));
    // The display name picks the language. It has to lead to the "eng" store filled above, or
    // there would be no news to place.
    void* item = Item(m_newsInterface, Key(u"Dow Jones (English)", minutes));
    QVERIFY2(item, "the news module refused the core's request");
    // The item the core handed out is the key under which the manager knows the indicator.
    NewsfeedModule::CNewsIndicator* indicator = news()->GetNewsManager()->FindIndicatorByOwner(item);
    QVERIFY(indicator);
    // Chosen before the base is attached, so the filter is in place when the bars arrive.
    indicator->SetTypeOfFilter(1);
    zqDataPointArray* arrays[1] = { base[0] };
    coreAddOwnerDpa add { 1, arrays };
    QCOMPARE(ToCore(CORE_ADD_OWNER_DPA, item, &add), 0);
    QCOMPARE(static_cast<NewsfeedModule::CSampleNewsIndicator*>(indicator)->GetPeriodHHV(), n);

    const std::vector<zqDataPointArray*> outputs = Outputs(item);
    QCOMPARE(int(outputs.size()), 1);
    // The loop below steps through the raw bytes by this size; with another one it would read
    // points from the wrong offsets.
    QCOMPARE(outputs[0]->pointSize, int32_t(sizeof(NewsfeedModule::CNewsDataPoint)));
    QList<int> placed;
    for (int32_t i = 0; i < outputs[0]->count; ++i) {
        NewsfeedModule::CNewsDataPoint point;
        std::memcpy(&point, outputs[0]->points + size_t(i) * sizeof point, sizeof point);
        // Points with another count are passed over. The index comes from the time: in the
        // 5-minute row a point 900 seconds after the start gives 900 / 300 = 3.
        if (point.count == 1)
            placed << int((point.time - start) / (60 * minutes));
    }
    const QList<int> expected = roc.Expected(QStringLiteral(ZQ_NEWS_TESTS "/newsroc.py"), n);
    // Without this check, a script that finds nothing and an indicator that places nothing would
    // agree and pass.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(placed, expected);
}

void tst_NewsPlacementCore::filtersAndPeriodsThroughTheCore_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QList<int>>("seconds"); // after the first candle, one news each (ids 1, 2, ...)
    QTest::addColumn<QList<int>>("important");
    QTest::addColumn<QStringList>("symbols");
    // Expected ids in the order of the output points, counted from 1 within the row.
    QTest::addColumn<QList<int>>("ids");
    // The shared lists have three entries and are indexed in step with the seconds, so a row using
    // them can have three news items at most.
    const QList<int> none { 0, 0, 0 };
    const QStringList plain { "", "", "" };
    // Five candles of the period, one news at 10 s on the long periods.
    QTest::newRow("all news, one per candle")
        << 'I' << 1 << 1 << 0 << QList<int> { 10, 70, 190 } << none << plain << QList<int> { 1, 2, 3 };
    // Seconds 10 and 50 both lie in the first one-minute candle, and only the later news is shown.
    QTest::newRow("the latest of one candle")
        << 'I' << 1 << 1 << 0 << QList<int> { 10, 50 } << none << plain << QList<int> { 2 };
    // The fifth candle opens at 4 * 60 = 240. News at that very second is placed; the next row's,
    // at 241, is already past the last bar and is not.
    QTest::newRow("last candle, its own second")
        << 'I' << 1 << 1 << 0 << QList<int> { 240 } << none << plain << QList<int> { 1 };
    QTest::newRow("last candle, a second later")
        << 'I' << 1 << 1 << 0 << QList<int> { 241 } << none << plain << QList<int> {};
    QTest::newRow("important only") << 'I' << 1 << 1 << 2 << QList<int> { 10, 70, 130 }
                                    << QList<int> { 1, 0, 1 } << plain << QList<int> { 1, 3 };
    QTest::newRow("key words") << 'I' << 1 << 1 << 4 << QList<int> { 10, 70, 130 } << none
                               << QStringList { "@", "GBP", "@" } << QList<int> { 1, 3 };
    // Filter 6 asks for both conditions of filters 2 and 4: the second news has the symbol but is
    // not important, the third has neither.
    QTest::newRow("important key words")
        << 'I' << 1 << 1 << 6 << QList<int> { 10, 70, 130 } << QList<int> { 1, 0, 0 }
        << QStringList { "@", "@", "GBP" } << QList<int> { 1 };
    // The indicator is still made and has its output for these kinds, but no news is placed on it.
    for (char kind : { 'D', 'W', 'M', 'Y' })
        QTest::addRow("%c", kind) << kind << 1 << 1 << 0 << QList<int> { 10 } << none << plain
                                  << QList<int> {};
    QTest::newRow("180 minutes at level 3")
        << 'I' << 180 << 3 << 0 << QList<int> { 10 } << none << plain << QList<int> {};
    // Differs from the row before only in the level, so the level alone decides whether the news
    // appears.
    QTest::newRow("180 minutes at level 4")
        << 'I' << 180 << 4 << 0 << QList<int> { 10 } << none << plain << QList<int> { 1 };
    QTest::newRow("240 minutes") << 'I' << 240 << 1 << 0 << QList<int> { 10 } << none << plain
                                 << QList<int> { 1 };
}

void tst_NewsPlacementCore::filtersAndPeriodsThroughTheCore()
{
    QFETCH(char, kind);
    QFETCH(int, length);
    QFETCH(int, level);
    QFETCH(int, filter);
    QFETCH(QList<int>, seconds);
    QFETCH(QList<int>, important);
    QFETCH(QStringList, symbols);
    QFETCH(QList<int>, ids);
    news()->GetProvider<levels::LevelsManager>()->ChangeLevel(level);
    const int64_t start = kStart + int64_t(m_row) * 10000000;
    // The other kinds all use bars a day apart, weeks, months and years too; the news at 10
    // seconds falls after the first bar in any case.
    const int step = kind == 'I' ? 60 * length : 86400;
    std::vector<coreCalcDpa> bars;
    // Five bars, the last opening at 4 * step. Prices are the same throughout, since only the
    // times matter here.
    for (int i = 0; i < 5; ++i)
        bars.push_back({ start + int64_t(i) * step, 1, 1.1, 1, 1.1, 1 });
    QCOMPARE(
        ZqTest::InProcessCore::Send(m_price, FIXTURE_SET_BARS, P(bars.data()), ZQ_LPARAM(bars.size())), 0);
    // Ids and titles of this row's own: the store keeps one news a title.
    const int first = 1000 * ++m_row;
    // A series of its own for each row, as each chart's price line is; "@" in the symbols names it.
    const QString name = QStringLiteral("EUR%1").arg(m_row);
    NewsfeedModule::CSingleLanguageNewsManager* store
        = news()->GetNewsManager()->GetNewsContainer(QStringLiteral("eng"));
    QVERIFY(store);
    // Ids run from first + 1, so taking first away later gives the 1, 2, 3 of the data rows. An
    // empty symbol becomes an empty list, not a list with an empty name.
    for (int k = 0; k < seconds.size(); ++k)
        store->AddNews(
            std::make_shared<NewsfeedModule::CSingleNews>(first + k + 1, long(start + seconds[k]),
                QStringLiteral("News %1").arg(first + k + 1), important[k],
                symbols[k].isEmpty()
                    ? std::vector<QString>()
                    : std::vector<QString> { symbols[k] == QLatin1String("@") ? name : symbols[k] },
                false, false, QString()),
            true);
    // The series name has to be the one given to the news for "@", as the key word filter compares
    // the two.
    void* price = Item(m_price, Key(reinterpret_cast<const char16_t*>(name.utf16()), length, kind));
    QVERIFY(price);
    const std::vector<zqDataPointArray*> base = Outputs(price);
    QCOMPARE(int(base.size()), 1);
    void* item = Item(m_newsInterface, Key(u"Dow Jones (English)", length, kind));
    QVERIFY(item);
    NewsfeedModule::CNewsIndicator* indicator = news()->GetNewsManager()->FindIndicatorByOwner(item);
    QVERIFY(indicator);
    indicator->SetTypeOfFilter(filter);
    zqDataPointArray* arrays[1] = { base[0] };
    coreAddOwnerDpa add { 1, arrays };
    QCOMPARE(ToCore(CORE_ADD_OWNER_DPA, item, &add), 0);
    const std::vector<zqDataPointArray*> outputs = Outputs(item);
    QCOMPARE(int(outputs.size()), 1);
    QList<int> placed;
    for (int32_t i = 0; i < outputs[0]->count; ++i) {
        NewsfeedModule::CNewsDataPoint point;
        std::memcpy(&point, outputs[0]->points + size_t(i) * sizeof point, sizeof point);
        if (point.count == 1) {
            placed << point.titles[0].id - first;
            // Each point is stamped with its candle's open time.
            QCOMPARE((point.time - start) % step, int64_t(0));
        }
    }
    QCOMPARE(placed, ids);
}

QTEST_MAIN(tst_NewsPlacementCore)
#include "tst_newsplacementcore.moc"
