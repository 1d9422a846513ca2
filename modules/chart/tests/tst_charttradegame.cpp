// The trade overlay over the real dealing desk in game mode, all in a core of this process: the
// game servers, the link module, the local dealing server, the dealing desk, the chart and a
// fixture main window that makes the dealing window and turns game mode on. The game account
// "GameMode" buys EUR with both limits: the position shows on the EUR charts only, with a price
// subscription whose replayed prices repaint just those charts, and its two limits as orders;
// selling the lot removes all of it and ends the subscription, and game mode off clears the rest.

#include "api/callbackmessages.h"
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/eventmessages.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/tests/fixtures/chartgame/chartgameshell.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradeorder.h"
#include "modules/chart/trade/ctradeposition.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/dealing/api/changeexposrecord.h"
#include "modules/dealing/api/dealingmodulerecords.h"
#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/api/orderrecords.h"
#include "modules/dealing/api/positionrecords.h"
#include "testsupport/freeport.h"
#include "testsupport/inprocesscore.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// A generous bound for each step of the game: the replay paces its quotes, and a loaded machine
// under the sanitizers lags.
constexpr int kWait = 60000;
// Both limits in hundredths of the account's money, above the game server's least limit.
constexpr int64_t kLimit = 150;

// What the modules sent that the test reads: the subscriptions the chart sent to the desk and
// the dealing events the desk emitted.
struct Subscription
{
    bool subscribe = false;
    int answer = 0;
    bool withCallback = false;
    zqdSubscribePlEvent argument {};
};

std::mutex g_lock;
std::vector<Subscription> g_subscriptions;
std::vector<int> g_events;

// Paints of the charts while the chart's price callback ran, counted by the event filter below.
struct Paints
{
    QPointer<QWidget> host;
    QPointer<QWidget> chart;
    int during = 0;    // paints during the current callback
    int repainted = 0; // callbacks after which this chart painted
};
std::vector<Paints>* g_charts = nullptr;
int g_prices = 0;

class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && g_charts)
            for (Paints& p : *g_charts)
                if (p.chart == watched)
                    ++p.during;
        return false;
    }
};

void FlushPaints()
{
    for (Paints& p : *g_charts)
        if (p.host)
            QCoreApplication::sendPostedEvents(p.host, QEvent::UpdateRequest);
}

// The chart's callback as the desk calls it: paints pending before it are delivered first, so
// that what paints right after it was asked for by it.
int WatchedCallback(const std::function<int(std::any)>& callback, std::any event)
{
    if (!g_charts)
        return callback(std::move(event));
    FlushPaints();
    for (Paints& p : *g_charts)
        p.during = 0;
    const int answer = callback(std::move(event));
    FlushPaints();
    ++g_prices;
    for (Paints& p : *g_charts)
        p.repainted += p.during > 0 ? 1 : 0;
    return answer;
}

int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if ((message == CORE_CALLBACK_SUBSCRIBE || message == CORE_CALLBACK_UNSUBSCRIBE) && p1) {
        auto* record = reinterpret_cast<coreSubscribeEvent*>(p1);
        Subscription s;
        s.subscribe = message == CORE_CALLBACK_SUBSCRIBE;
        s.withCallback = bool(record->callback);
        if (const auto* argument = std::any_cast<zqdSubscribePlEvent>(&record->argument))
            s.argument = *argument;
        if (record->callback && g_charts)
            record->callback = [original = record->callback](
                                   std::any event) { return WatchedCallback(original, std::move(event)); };
        s.answer = ZqTest::InProcessCore::Send(object, message, p1, p2);
        const std::lock_guard<std::mutex> lock(g_lock);
        g_subscriptions.push_back(s);
        return s.answer;
    }
    if (message == CORE_EMIT_EVENT && p2) {
        int32_t code = 0;
        std::memcpy(&code, reinterpret_cast<const char*>(p2) + offsetof(ZQEvent, code), sizeof code);
        if (code >= 16000 && code <= 16064) {
            const std::lock_guard<std::mutex> lock(g_lock);
            g_events.push_back(code);
        }
    }
    return ZqTest::InProcessCore::Send(object, message, p1, p2);
}

std::vector<Subscription> TakeSubscriptions()
{
    const std::lock_guard<std::mutex> lock(g_lock);
    std::vector<Subscription> taken;
    taken.swap(g_subscriptions);
    return taken;
}

std::vector<int> TakeEvents()
{
    const std::lock_guard<std::mutex> lock(g_lock);
    std::vector<int> taken;
    taken.swap(g_events);
    return taken;
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The game's and the broker's servers of a configuration file, each on local ports.
QByteArray Servers(quint16 quotes, quint16 news, const QString& dealing)
{
    return QStringLiteral("<File><GMFile FileName=\"GMData.qgf\"/><Address_ZqV1>"
                          "<RealTime><First Address=\"127.0.0.1\" Port=\"%1\"/>"
                          "<Second Address=\"127.0.0.1\" Port=\"%1\"/></RealTime>"
                          "<History><First Address=\"127.0.0.1\" Port=\"%1\"/>"
                          "<Second Address=\"127.0.0.1\" Port=\"%1\"/></History></Address_ZqV1>"
                          "<News_Server><First Address=\"127.0.0.1\" Port=\"%2\"/></News_Server>%3</File>")
        .arg(quotes)
        .arg(news)
        .arg(dealing)
        .toUtf8();
}

QString Symbol(const char* text, size_t size)
{
    return QString::fromLatin1(text, int(strnlen(text, size)));
}

} // namespace

class tst_ChartTradeGame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void positionShowsOnItsInstrumentsCharts();
    void gameModeOffClearsEverything();

private:
    void* Interface(const char* type, const char* name) const
    {
        return m_core.Interface(type, "QUORVEL", name);
    }
    void* Dealing() const { return Interface("DEALING", "VantorDealingQuorvel"); }
    int Send(void* object, unsigned message, const void* p1, const void* p2 = nullptr) const
    {
        return ZqTest::InProcessCore::Send(
            object, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
    }
    CRGraphWidget* Chart(const char16_t* instrument);
    // The link's keys of the instruments it lists so far.
    std::vector<coreNameInstrument> Listed() const;
    bool IsListed(const char16_t* instrument) const;
    CTradeModule* Trade() const { return m_charts.front()->Context()->GetTradeModule(); }
    void* Session() const;
    int64_t MinLot() const;
    // Buys EUR with both limits until the position and its two orders are there.
    void Buy();
    // The trade objects that the layers of a chart hold.
    static std::pair<int, int> Shown(const CRGraphWidget* chart);

    QTemporaryDir m_dir;
    // The dealing window's modal dialogs (refusals, the deal and close confirmations) are closed
    // as the user would.
    QTimer m_closer;
    ZqTest::InProcessCore m_core;
    void* m_chart = nullptr;
    std::vector<std::unique_ptr<QWidget>> m_hosts;
    std::vector<CRGraphWidget*> m_charts;
    std::vector<Paints> m_paints;
    PaintCounter m_counter;
};

void tst_ChartTradeGame::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_closer.setInterval(50);
    QObject::connect(&m_closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    m_closer.start();
    qputenv("HOME", m_dir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toLocal8Bit());
    const QString etc = m_dir.filePath(QStringLiteral("etc"));
    QVERIFY(QDir().mkpath(etc));
    QVERIFY(QFile::copy(QStringLiteral(ZQ_GAME_FILE), etc + QStringLiteral("/GMData.qgf")));
    const QString dealing
        = QStringLiteral("<MFReal><First Address=\"127.0.0.1\" PortData=\"%1\" PortDealer=\"%2\"/></MFReal>")
              .arg(ZqTest::FreePort())
              .arg(ZqTest::FreePort());
    QVERIFY(
        WriteFile(etc + QStringLiteral("/gm.cfg"), Servers(ZqTest::FreePort(), ZqTest::FreePort(), dealing)));
    // The broker's servers, in use before and after the game, are a closed local port.
    QVERIFY(WriteFile(
        etc + QStringLiteral("/transport.cfg"), Servers(ZqTest::FreePort(), ZqTest::FreePort(), QString())));

    m_core.SetDataPrefix(m_dir.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_ARENA_MODULE), QStringLiteral(ZQ_LINK_MODULE),
                            QStringLiteral(ZQ_GAME_DEALING_MODULE), QStringLiteral(ZQ_DEALING_MODULE),
                            QStringLiteral(ZQ_CHART_MODULE), QStringLiteral(ZQ_SHELL_FIXTURE) },
                &RecordingSend)
        == 0);
    m_core.StartObjects();
    QVERIFY(m_core.StartMainWindow());
    m_chart = Interface("Windowcomponent", "Graphics Vantor");
    QVERIFY(m_chart);
    QVERIFY(Dealing());

    // The main window makes the dealing window and turns game mode on; the window's session logs
    // in to the local dealing server as the game's account.
    TakeEvents();
    QCOMPARE(Send(Interface("MAINWINDOW", "quorvelMainWindow"), FIXTURE_SHELL_GAME_ON, nullptr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(
        [] {
            const std::lock_guard<std::mutex> lock(g_lock);
            return std::find(g_events.begin(), g_events.end(), int(ZqDealingAddAccount)) != g_events.end();
        }(),
        kWait);

    // The link lists the game's instruments once its quote client has read the server's list.
    QTRY_VERIFY_WITH_TIMEOUT(IsListed(u"EUR") && IsListed(u"GBP"), kWait);
    // Two charts of EUR and one of GBP, made after the login, as the desk makes them.
    for (const char16_t* instrument : { u"EUR", u"GBP", u"EUR" }) {
        CRGraphWidget* chart = Chart(instrument);
        QVERIFY(chart);
        m_charts.push_back(chart);
        m_paints.push_back({ m_hosts.back().get(), chart, 0, 0 });
        chart->installEventFilter(&m_counter);
    }
    g_charts = &m_paints;
    QVERIFY(Trade());
    QCOMPARE(int(Trade()->Accounts().size()), 1);
    QCOMPARE(QByteArray(Trade()->Accounts()[0].account.name), QByteArray("GameMode"));
    QCOMPARE(Trade()->Accounts()[0].dealingInterface, Dealing());
    QVERIFY(Trade()->Positions().empty());
    QVERIFY(Trade()->Orders().empty());
}

void tst_ChartTradeGame::cleanupTestCase()
{
    g_charts = nullptr;
    for (CRGraphWidget* chart : m_charts)
        Send(m_chart, ZQ_WINDOW_COMPONENT_DELETE, chart);
    m_charts.clear();
    m_hosts.clear();
    m_core.Stop();
}

CRGraphWidget* tst_ChartTradeGame::Chart(const char16_t* instrument)
{
    auto host = std::make_unique<QWidget>();
    host->resize(600, 400);
    host->show();
    zqwcCreateComponent create { host.get(), nullptr, nullptr, 0 };
    if (Send(m_chart, ZQ_WINDOW_COMPONENT_CREATE, &create) != 0 || !create.component)
        return nullptr;
    auto* chart = static_cast<CRGraphWidget*>(create.component);
    chart->resize(600, 400);
    auto source = std::make_unique<zqwcDataSourceItem>();
    std::memset(source.get(), 0, sizeof(zqwcDataSourceItem));
    source->dataSource = Interface("CANDLE", "CANDLE_QUORVEL");
    // The link's own key of the instrument, in ticks as the desk's charts show it.
    const std::vector<coreNameInstrument> names = Listed();
    const auto key = std::find_if(names.begin(), names.end(), [instrument](const coreNameInstrument& n) {
        return QString::fromUtf16(n.name) == QString::fromUtf16(instrument);
    });
    if (key == names.end())
        return nullptr;
    source->instrument = *key;
    source->instrument.period = { 'I', 0, 0 };
    zqwcDataSourceList list { 1, source.get() };
    if (Send(m_chart, ZQ_WINDOW_COMPONENT_ADD_MDPA, chart, &list) != 0 || chart->GetIndicatorCount() != 1)
        return nullptr;
    m_hosts.push_back(std::move(host));
    return chart;
}

std::vector<coreNameInstrument> tst_ChartTradeGame::Listed() const
{
    void* price = Interface("CANDLE", "CANDLE_QUORVEL");
    // As many as the link lists: its instruments with known names sort after the others.
    int32_t count = 0;
    if (!price || Send(price, ZQTR_GET_LIST_INSTRUMENTS_COUNT, &count) != 0 || count <= 0)
        return {};
    std::vector<coreNameInstrument> names(static_cast<size_t>(count));
    zqtrListInstrument known { int32_t(names.size()), names.data() };
    if (Send(price, ZQTR_GET_LIST_INSTRUMENT, &known) != 0)
        return {};
    names.resize(size_t(std::clamp(int(known.count), 0, int(names.size()))));
    return names;
}

bool tst_ChartTradeGame::IsListed(const char16_t* instrument) const
{
    const std::vector<coreNameInstrument> names = Listed();
    return std::any_of(names.begin(), names.end(), [instrument](const coreNameInstrument& n) {
        return QString::fromUtf16(n.name) == QString::fromUtf16(instrument);
    });
}

void* tst_ChartTradeGame::Session() const
{
    return Trade()->Accounts().empty() ? nullptr : Trade()->Accounts()[0].account.account;
}

int64_t tst_ChartTradeGame::MinLot() const
{
    auto information = std::make_unique<zqdInstrumentInformation>();
    std::memset(information.get(), 0, sizeof(zqdInstrumentInformation));
    Common::CopyFixed(information->name, "EUR");
    Send(Dealing(), ZQDEALING_GET_INSTRUMENT_INFO, Session(), information.get());
    return information->minLot > 0 ? information->minLot : 1;
}

std::pair<int, int> tst_ChartTradeGame::Shown(const CRGraphWidget* chart)
{
    std::pair<int, int> shown { 0, 0 };
    for (int a = 0; a < chart->GetAreaCount(); ++a)
        for (const CRGraphLayer* layer : chart->GetArea(a)->GetLayers()) {
            shown.first += int(layer->GetTradePositions().size());
            shown.second += int(layer->GetTradeOrders().size());
        }
    return shown;
}

void tst_ChartTradeGame::Buy()
{
    DealingMakeDealData buy;
    std::memset(&buy, 0, sizeof buy);
    buy.lot = MinLot();
    Common::CopyFixed(buy.identifier, "EUR");
    buy.direction = DealBuy;
    buy.profitLimit = buy.lossLimit = kLimit;
    CommonDealingRequest request { int32_t(DealingRequestTypes::MakeDeal), Session(), &buy };
    // Until the replay's first quote reaches the dealing server a deal is refused: again.
    QElapsedTimer clock;
    clock.start();
    while (Trade()->Positions().empty() && clock.elapsed() < kWait) {
        Send(Dealing(), ZQDEALING_REQUEST, &request);
        for (int i = 0; i < 50 && Trade()->Positions().empty(); ++i)
            QTest::qWait(100);
    }
    QCOMPARE(int(Trade()->Positions().size()), 1);
    QTRY_COMPARE_WITH_TIMEOUT(int(Trade()->Orders().size()), 2, kWait);
}

void tst_ChartTradeGame::positionShowsOnItsInstrumentsCharts()
{
    TakeSubscriptions();
    TakeEvents();
    Buy();
    if (QTest::currentTestFailed())
        return;

    // The position of the game account, drawn as a plain position.
    const CTradePosition* position = Trade()->Positions()[0];
    QCOMPARE(position->metaObject()->className(), "CTradePosition");
    QVERIFY(position->NameIs("EUR"));
    const zqdPosition record = position->GetPosition();
    QCOMPARE(record.session, Session());
    QCOMPARE(record.dealingInterface, Dealing());
    QVERIFY(record.amount > 0);
    const double open = record.openPrice;
    QVERIFY2(open > 1.0 && open < 1.2, qPrintable(QString::number(open)));

    // Its take-profit above and its stop-loss below the open price, as orders of EUR.
    int profits = 0;
    int losses = 0;
    for (const CTradeOrder* order : Trade()->Orders()) {
        QVERIFY(order->NameIs("EUR"));
        const zqdOrder o = order->GetOrder();
        QCOMPARE(o.session, Session());
        const double price = o.price;
        if (o.kind == 0) {
            ++profits;
            QVERIFY2(price > open, qPrintable(QStringLiteral("%1 %2").arg(price).arg(open)));
        } else {
            ++losses;
            QVERIFY2(price < open, qPrintable(QStringLiteral("%1 %2").arg(price).arg(open)));
        }
    }
    QCOMPARE(profits, 1);
    QCOMPARE(losses, 1);

    // On the two EUR charts only.
    QCOMPARE(Shown(m_charts[0]), std::make_pair(1, 2));
    QCOMPARE(Shown(m_charts[1]), std::make_pair(0, 0));
    QCOMPARE(Shown(m_charts[2]), std::make_pair(1, 2));

    // One price subscription at the desk, for the position's session and instrument.
    const std::vector<Subscription> subscribed = TakeSubscriptions();
    QCOMPARE(int(subscribed.size()), 1);
    QVERIFY(subscribed[0].subscribe && subscribed[0].withCallback);
    QCOMPARE(subscribed[0].answer, 0);
    const zqdSubscribePlEvent argument = subscribed[0].argument;
    QCOMPARE(argument.dealingInterface, Dealing());
    QCOMPARE(argument.session, Session());
    QCOMPARE(argument.subscriberInterface, m_chart);
    QCOMPARE(argument.subscriber, static_cast<void*>(Trade()));
    QCOMPARE(Symbol(argument.instrument, sizeof argument.instrument), QStringLiteral("EUR"));
    QCOMPARE(int(Trade()->Subscriptions().size()), 1);

    // The replayed prices come through it, a few seconds apart, and each repaints the EUR charts
    // and not the other.
    g_prices = 0;
    for (Paints& p : m_paints)
        p.repainted = 0;
    QTRY_VERIFY_WITH_TIMEOUT(g_prices >= 2, kWait);
    QCOMPARE(m_paints[0].repainted, g_prices);
    QCOMPARE(m_paints[1].repainted, 0);
    QCOMPARE(m_paints[2].repainted, g_prices);

    // The lot sold: the desk deletes the position and its orders, and the chart ends the
    // subscription it made.
    zqdChangeExPos sell;
    std::memset(&sell, 0, sizeof sell);
    sell.dealingInterface = Dealing();
    sell.session = Session();
    Common::CopyFixed(sell.instrument, "EUR");
    sell.direction = DealSell;
    sell.lot = MinLot();
    QCOMPARE(Send(Dealing(), ZQDEALING_SET_EX_POSITION, &sell), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Trade()->Positions().empty() && Trade()->Orders().empty(), kWait);
    const std::vector<int> events = TakeEvents();
    QCOMPARE(std::count(events.begin(), events.end(), int(ZQDEALING_EVENT_POSITION_ADDED)), 1);
    QCOMPARE(std::count(events.begin(), events.end(), int(ZQDEALING_EVENT_ORDER_ADDED)), 2);
    QCOMPARE(std::count(events.begin(), events.end(), int(ZQDEALING_EVENT_POSITION_DELETED)), 1);
    QCOMPARE(std::count(events.begin(), events.end(), int(ZQDEALING_EVENT_ORDER_DELETED)), 2);
    const std::vector<Subscription> ended = TakeSubscriptions();
    QCOMPARE(int(ended.size()), 1);
    QVERIFY(!ended[0].subscribe && !ended[0].withCallback);
    QCOMPARE(ended[0].answer, 0);
    QCOMPARE(ended[0].argument.session, argument.session);
    QCOMPARE(ended[0].argument.subscriber, argument.subscriber);
    QCOMPARE(Symbol(ended[0].argument.instrument, sizeof argument.instrument), QStringLiteral("EUR"));
    QVERIFY(Trade()->Subscriptions().empty());
    for (const CRGraphWidget* chart : m_charts)
        QCOMPARE(Shown(chart), std::make_pair(0, 0));
}

void tst_ChartTradeGame::gameModeOffClearsEverything()
{
    Buy();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(Shown(m_charts[0]), std::make_pair(1, 2));
    TakeSubscriptions();
    TakeEvents();

    // Game mode off: the session logs out, and with it go the account, the position, its orders
    // and the subscription.
    QCOMPARE(Send(Interface("MAINWINDOW", "quorvelMainWindow"), FIXTURE_SHELL_GAME_OFF, nullptr), 0);
    QTRY_VERIFY_WITH_TIMEOUT(Trade()->Accounts().empty(), kWait);
    QVERIFY(Trade()->Positions().empty());
    QVERIFY(Trade()->Orders().empty());
    QVERIFY(Trade()->Subscriptions().empty());
    const std::vector<int> events = TakeEvents();
    QVERIFY(std::find(events.begin(), events.end(), int(ZqDealingDelAccount)) != events.end());
    const std::vector<Subscription> ended = TakeSubscriptions();
    QCOMPARE(int(ended.size()), 1);
    QVERIFY(!ended[0].subscribe);
    QCOMPARE(
        Symbol(ended[0].argument.instrument, sizeof ended[0].argument.instrument), QStringLiteral("EUR"));
    for (const CRGraphWidget* chart : m_charts)
        QCOMPARE(Shown(chart), std::make_pair(0, 0));
}

QTEST_MAIN(tst_ChartTradeGame)
#include "tst_charttradegame.moc"
