// The chart library in a real core of this process beside the bar store and the link module:
// an instrument put on a chart through the core's data table, its live quotes and its removal.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/exnamerecords.h"
#include "api/mainwindowrecords.h"
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "core/dataitems/czqcoredataitem.h"
#include "core/host/ccore.h"
#include "framework/api/frameworkmessages.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/instrumentkey.h"

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Columns of the caption's name row drawn in the accent colour and in black.
struct CaptionInk
{
    int accent = 0;
    int black = 0;
};

CaptionInk NameRow(const QImage& image)
{
    CaptionInk ink;
    for (int y = 27; y < 53; ++y) {
        for (int x = 10; x < 160 && x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.blue() - c.red() > 30 && c.blue() < 200)
                ++ink.accent;
            else if (c.red() < 120 && std::abs(c.red() - c.blue()) < 12 && std::abs(c.red() - c.green()) < 12)
                ++ink.black;
        }
    }
    return ink;
}

void PutUnits(zqdInstrum& record, size_t offset, const char16_t* text)
{
    size_t n = 0;
    while (text[n])
        ++n;
    std::memcpy(reinterpret_cast<char*>(&record) + offset, text, n * sizeof(char16_t));
}

} // namespace

class tst_ChartItems : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void instrumentThroughTheDataTable();
    void captionTakesTheDealingNames();
    void stoppedQuotesReachTheDealEntries();

private:
    void* Interface(const char* type, const char* provider, const char* name = "");
    int ToCore(unsigned message, const void* p1, const void* p2 = nullptr);
    QString Title(CRGraphWidget* chart);
    int Quote(void* item, qint64 time, double close);
    // The quote link's notice to the series behind the chart's item, as its quote client posts
    // it: 0 quotes flow, 1 stopped.
    int Connection(void* item, int stopped);
    // The deal entries of the chart's menu opened with a right click: "Deal" when enabled,
    // "!Deal" when not.
    QStringList DealEntries(CRGraphWidget* chart);

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    void* m_chart = nullptr;
    // The hour of the test's live bar; history ends just before it.
    qint64 m_hour = 0;
};

void tst_ChartItems::initTestCase()
{
    m_hour = (QDateTime::currentSecsSinceEpoch() / 3600) * 3600;
    // The core fills the item's handle in while it answers.
    m_core.log().copyAnswered(CORE_CREATE_DPA_ITEM, sizeof(coreDemandsIndicator));
    m_core.log().copyRecord(CORE_ADD_WINDOW_COMPONENT, sizeof(CORE_OBJECT_SYSTEM), true);
    m_core.log().copyRecord(CORE_DEL_WINDOW_COMPONENT, sizeof(CORE_OBJECT_SYSTEM), true);
    m_core->folders().manager().SetPreffixData(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_DEALING_FIXTURE), QStringLiteral(ZQ_STORE_MODULE),
                            QStringLiteral(ZQ_LINK_MODULE), QStringLiteral(ZQ_CHART_MODULE) },
                &ZqTest::InProcessCore::Record)
        >= 0);
    m_core.StartObjects();
    m_chart = Interface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    QVERIFY(m_chart);
    // At user level 3 an instrument keeps the close line it asks for.
    mwiLevelChanged level { 3, 1 };
    QCOMPARE(::SendMessage(m_chart, MWI_LEVEL_CHANGED, reinterpret_cast<ZQ_WPARAM>(&level), 0), 0);
}

void tst_ChartItems::cleanupTestCase()
{
    m_core.Stop();
}

void* tst_ChartItems::Interface(const char* type, const char* provider, const char* name)
{
    return m_core.Interface(type, provider, name);
}

int tst_ChartItems::ToCore(unsigned message, const void* p1, const void* p2)
{
    return ::SendMessage(
        m_core.get(), message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

QString tst_ChartItems::Title(CRGraphWidget* chart)
{
    zqwcGetCaption request { m_chart, chart, kZqwcCaptionLength };
    char16_t caption[kZqwcCaptionLength] = {};
    if (::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_GET_CAPTION, reinterpret_cast<ZQ_WPARAM>(&request),
            reinterpret_cast<ZQ_LPARAM>(caption))
        != 0)
        return QString();
    return QString::fromUtf16(caption);
}

// A live quote for the bar at `time`, as the link module's quote client hands it to the series
// that subscribed to the instrument; at time 0 a history answer of the two hourly bars before
// the test's hour, as its history client hands it back to the series that asked. Both are the head series
// behind the chart's item, the owner of the item's input.
int tst_ChartItems::Quote(void* item, qint64 time, double close)
{
    CZqCoreDataItem* view = m_core->dataItems().liveItem(item);
    CZqCoreDataItem* symbol = view ? view->firstInputItem() : nullptr;
    if (!symbol || !symbol->ownerInterface() || !symbol->ownerObject())
        return -1;
    const auto series = reinterpret_cast<ZQ_WPARAM>(symbol->ownerObject());
    if (time == 0) {
        std::vector<coreCalcDpa> bars { { m_hour - 7200, 1.1, 1.2, 1.0, 1.15, 1 },
            { m_hour - 3600, 1.15, 1.3, 1.1, 1.25, 2 } };
        zqtrAnswerDataRequest answer;
        std::memset(&answer, 0, sizeof answer);
        answer.key = ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid");
        answer.word = 1;
        answer.points = bars.data();
        answer.count = int32_t(bars.size());
        return ::SendMessage(
            symbol->ownerInterface(), ZQTR_ADD_HIST_DATA, series, reinterpret_cast<ZQ_LPARAM>(&answer));
    }
    zqtrUpdateQuote quote;
    std::memset(&quote, 0, sizeof quote);
    quote.candle = { time, close, close, close, close, 1 };
    quote.key = ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid");
    return ::SendMessage(
        symbol->ownerInterface(), ZQTR_CHANGE_QUOTE, series, reinterpret_cast<ZQ_LPARAM>(&quote));
}

int tst_ChartItems::Connection(void* item, int stopped)
{
    CZqCoreDataItem* view = m_core->dataItems().liveItem(item);
    CZqCoreDataItem* symbol = view ? view->firstInputItem() : nullptr;
    if (!symbol || !symbol->ownerInterface() || !symbol->ownerObject())
        return -1;
    coreStateConnect state {};
    state.state = stopped;
    return ::SendMessage(symbol->ownerInterface(), CORE_DPA_CHANGE_CONNECT,
        reinterpret_cast<ZQ_WPARAM>(symbol->ownerObject()), reinterpret_cast<ZQ_LPARAM>(&state));
}

QStringList tst_ChartItems::DealEntries(CRGraphWidget* chart)
{
    QStringList entries;
    QTest::mouseClick(chart, Qt::RightButton, {}, QPoint(chart->width() / 2, chart->height() / 2));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return { QStringLiteral("no menu") };
    for (const QAction* action : menu->actions())
        if (action->text() == QLatin1String("Deal"))
            entries << (action->isEnabled() ? QString() : QStringLiteral("!")) + action->text();
    menu->hide();
    return entries;
}

// 5007 for EURUSD hourly: 3008 with the request's fields, one root group with one close line on
// the item's first array, the window subscribed; live quotes and history grow the line and
// retitle it until the item stops the window.
void tst_ChartItems::instrumentThroughTheDataTable()
{
    QWidget host;
    host.resize(400, 300);
    zqwcCreateComponent create { &host, nullptr, nullptr, 0 };
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0), 0);
    auto* chart = static_cast<CRGraphWidget*>(create.component);
    QVERIFY(chart);
    QVERIFY(!Title(chart).contains(QStringLiteral("EURUSD")));

    void* price = Interface("CANDLE", "QUORVEL");
    QVERIFY(price);
    auto source = std::make_unique<zqwcDataSourceItem>();
    std::memset(source.get(), 0, sizeof(zqwcDataSourceItem));
    source->dataSource = price;
    source->instrument = ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid");
    zqwcDataSourceList list { 1, source.get() };
    m_core.log().clear();
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_ADD_MDPA, reinterpret_cast<ZQ_WPARAM>(chart),
                 reinterpret_cast<ZQ_LPARAM>(&list)),
        0);

    const std::vector<ZqTest::InProcessCore::Message> requests = m_core.take(CORE_CREATE_DPA_ITEM);
    QCOMPARE(int(requests.size()), 1);
    const coreDemandsIndicator request = requests[0].as<coreDemandsIndicator>();
    QCOMPARE(request.owner, price);
    QCOMPARE(QString::fromUtf16(request.name.name), QStringLiteral("EURUSD"));
    QCOMPARE(QByteArray(request.name.type), QByteArray("Bid"));
    QCOMPARE(request.name.period.kind, 'I');
    QCOMPARE(request.name.period.lenPeriod, 60);
    QCOMPARE(request.name.period.startTimePeriod, 0);
    QCOMPARE(request.parameter, 0);
    QVERIFY(request.item);
    void* item = request.item;

    QCOMPARE(chart->GetIndicatorCount(), 1);
    CRIndicator* group = chart->GetIndicator(0);
    QVERIFY(group->IsRoot());
    QCOMPARE(group->GetHandle(), item);
    QCOMPARE(group->GetCount(), 1);
    CRPrimitive* line = (*group)[0];
    QCOMPARE(line->GetType(), PRIMITIVE_CLOSE_LINE);
    zqDataPointArray* first = nullptr;
    coreListCreateData outputs { 1, &first };
    QCOMPARE(ToCore(CORE_GET_OUT_DATA_ARRAY, item, &outputs), 0);
    QCOMPARE(line->GetDpa(), first);
    QCOMPARE(first->typeShowDataPoint, 3);

    const std::vector<ZqTest::InProcessCore::Message> subscriptions = m_core.take(CORE_ADD_WINDOW_COMPONENT);
    QCOMPARE(int(subscriptions.size()), 1);
    QCOMPARE(subscriptions[0].p1, reinterpret_cast<ZQ_WPARAM>(item));
    // The packed pair's fields are copied out, never bound to a reference.
    const CORE_OBJECT_SYSTEM subscriber = subscriptions[0].as<CORE_OBJECT_SYSTEM>();
    void* const subscriberInterface = subscriber.m_if;
    void* const subscriberObject = subscriber.m_object;
    QCOMPARE(subscriberInterface, m_chart);
    QCOMPARE(subscriberObject, static_cast<void*>(chart));
    const QString title = Title(chart);
    QVERIFY2(title.contains(QStringLiteral(", EURUSD 1 Hour Bid")), qPrintable(title));

    // A live quote: the core tells the window, the line takes the new bar and the title its close.
    const qint64 hour = m_hour;
    QCOMPARE(group->GetLastUpdateKind(), -1);
    QCOMPARE(line->GetPointCount(), 0);
    m_core.log().clear();
    QCOMPARE(Quote(item, hour, 1.15), 0);
    QVERIFY(!m_core.take(CORE_UPDATE_DPA).empty());
    QCOMPARE(group->GetLastUpdateKind(), ZQ_UPDATE_NEW_DATA);
    QCOMPARE(first->count, 1);
    QCOMPARE(line->GetPointCount(), 1);
    QCOMPARE(Title(chart), title + QStringLiteral(" (1.1500) "));

    // History arrives: the series was reloaded with the two older bars.
    QCOMPARE(Quote(item, 0, 0), 0);
    QCOMPARE(group->GetLastUpdateKind(), ZQ_UPDATE_ALL);
    QCOMPARE(first->count, 3);
    QCOMPARE(line->GetPointCount(), 3);
    QCOMPARE(Title(chart), title + QStringLiteral(" (1.1500) "));

    // Stopped by the item, the window takes no update: a new bar grows the array, not the line
    // or its title. Started again, the next quote reaches both.
    QCOMPARE(::SendMessage(m_chart, CORE_STOP_COMMAND, reinterpret_cast<ZQ_WPARAM>(chart),
                 reinterpret_cast<ZQ_LPARAM>(item)),
        0);
    QCOMPARE(Quote(item, hour + 3600, 1.2), 0);
    QCOMPARE(first->count, 4);
    QCOMPARE(group->GetLastUpdateKind(), ZQ_UPDATE_ALL);
    QCOMPARE(line->GetPointCount(), 3);
    QCOMPARE(Title(chart), title + QStringLiteral(" (1.1500) "));
    QCOMPARE(::SendMessage(m_chart, CORE_START_COMMAND, reinterpret_cast<ZQ_WPARAM>(chart),
                 reinterpret_cast<ZQ_LPARAM>(item)),
        0);
    QCOMPARE(Quote(item, hour + 3600, 1.3), 0);
    QCOMPARE(group->GetLastUpdateKind(), ZQ_UPDATE_NEW_DATA);
    QCOMPARE(line->GetPointCount(), 4);
    QCOMPARE(Title(chart), title + QStringLiteral(" (1.3000) "));

    // The window goes: it leaves the item's subscribers, and the core drops the unused item.
    m_core.log().clear();
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(chart), 0), 0);
    const std::vector<ZqTest::InProcessCore::Message> gone = m_core.take(CORE_DEL_WINDOW_COMPONENT);
    QCOMPARE(int(gone.size()), 1);
    QCOMPARE(gone[0].p1, reinterpret_cast<ZQ_WPARAM>(item));
    void* const leaver = gone[0].as<CORE_OBJECT_SYSTEM>().m_object;
    QCOMPARE(leaver, static_cast<void*>(chart));
    QVERIFY(!m_core->dataItems().liveItem(item));
}

// A chart put up before the dealing login shows no instrument in its caption; once the desk
// has logged in, the link module's names reach it through the core (3135 to the item's owner)
// and the caption shows the desk's name of the instrument, its "USD" in the accent colour.
void tst_ChartItems::captionTakesTheDealingNames()
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    zqwcCreateComponent create { &host, nullptr, nullptr, 0 };
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0), 0);
    auto* chart = static_cast<CRGraphWidget*>(create.component);
    QVERIFY(chart);
    chart->resize(400, 300);
    auto source = std::make_unique<zqwcDataSourceItem>();
    std::memset(source.get(), 0, sizeof(zqwcDataSourceItem));
    source->dataSource = Interface("CANDLE", "QUORVEL");
    source->instrument = ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid");
    zqwcDataSourceList list { 1, source.get() };
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_ADD_MDPA, reinterpret_cast<ZQ_WPARAM>(chart),
                 reinterpret_cast<ZQ_LPARAM>(&list)),
        0);
    QCOMPARE(chart->GetIndicatorCount(), 1);
    CRPrimitive* line = (*chart->GetIndicator(0))[0];
    void* item = line->GetDpa()->item;
    QCOMPARE(Quote(item, 0, 0), 0);

    auto ask = std::make_unique<coreQuestExData>();
    std::memset(ask.get(), 0, sizeof(coreQuestExData));
    std::memcpy(ask->name, u"EURUSD", 6 * sizeof(char16_t));
    QCOMPARE(ToCore(CORE_GET_EXNAME_DPA, item, ask.get()), 1);
    QCOMPARE(NameRow(chart->grab().toImage()).black, 0);
    QCOMPARE(line->GetDisplayName(), QStringLiteral("EURUSD 1 Hour Bid"));

    auto instrument = std::make_unique<zqdInstrum>();
    std::memset(static_cast<void*>(instrument.get()), 0, sizeof(zqdInstrum));
    std::memcpy(instrument->identifier, "EURUSD", 6);
    PutUnits(*instrument, offsetof(zqdInstrum, firstName), u"EUR");
    PutUnits(*instrument, offsetof(zqdInstrum, secondName), u"USD");
    PutUnits(*instrument, offsetof(zqdInstrum, alias), u"EURUSD");
    void* dealing = Interface("DEALING", "QUORVEL", "VantorDealingQuorvel");
    QVERIFY(dealing);
    ::SendMessage(dealing, FIXTURE_DEALING_SET_INSTRUMENTS, reinterpret_cast<ZQ_WPARAM>(instrument.get()), 1);
    ::SendMessage(dealing, FIXTURE_DEALING_LOGIN, 1, 0);
    ::SendMessage(dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingAddAccount, 0);

    // The core hands the record to the link module, which fills what follows the name.
    QCOMPARE(ToCore(CORE_GET_EXNAME_DPA, item, ask.get()), 0);
    QCOMPARE(QString::fromUtf16(ask->alias), QStringLiteral("EUR"));
    QCOMPARE(QString::fromUtf16(ask->secondName), QStringLiteral("USD"));
    QCOMPARE(ask->shortForm, 0);
    QCOMPARE(QString::fromUtf16(ask->description), QStringLiteral("EURUSD"));
    QCOMPARE(ToCore(CORE_GET_EXNAME_DPA, nullptr, ask.get()), 1);

    const CaptionInk ink = NameRow(chart->grab().toImage());
    QVERIFY2(ink.accent > 10 && ink.black > 10,
        qPrintable(QStringLiteral("%1 %2").arg(ink.accent).arg(ink.black)));
    QCOMPARE(line->GetDisplayName(), QStringLiteral("EUR/USD 1 Hour Bid"));
    QVERIFY2(Title(chart).contains(QStringLiteral("EUR/USD 1 Hour Bid")), qPrintable(Title(chart)));
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(chart), 0), 0);
}

// The quote link's notice that the instrument's quotes stopped goes from the link module's series
// through the core to the chart: its menu offers the deal disabled until the quotes flow again.
void tst_ChartItems::stoppedQuotesReachTheDealEntries()
{
    QWidget host;
    host.resize(400, 300);
    host.show();
    zqwcCreateComponent create { &host, nullptr, nullptr, 0 };
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0), 0);
    auto* chart = static_cast<CRGraphWidget*>(create.component);
    QVERIFY(chart);
    chart->resize(400, 300);
    auto source = std::make_unique<zqwcDataSourceItem>();
    std::memset(source.get(), 0, sizeof(zqwcDataSourceItem));
    source->dataSource = Interface("CANDLE", "QUORVEL");
    source->instrument = ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid");
    zqwcDataSourceList list { 1, source.get() };
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_ADD_MDPA, reinterpret_cast<ZQ_WPARAM>(chart),
                 reinterpret_cast<ZQ_LPARAM>(&list)),
        0);
    QCOMPARE(chart->GetIndicatorCount(), 1);
    void* item = (*chart->GetIndicator(0))[0]->GetDpa()->item;
    QCOMPARE(Quote(item, 0, 0), 0);
    // The desk logged in (by the test before, or now).
    void* dealing = Interface("DEALING", "QUORVEL", "VantorDealingQuorvel");
    QVERIFY(dealing);
    ::SendMessage(dealing, FIXTURE_DEALING_LOGIN, 1, 0);
    ::SendMessage(dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingAddAccount, 0);

    const QStringList live = DealEntries(chart);
    QVERIFY2(!live.isEmpty() && !live.join(' ').contains('!'), qPrintable(live.join(',')));
    QCOMPARE(Connection(item, 1), 0);
    QStringList stopped;
    for (int i = 0; i < live.size(); ++i)
        stopped << QStringLiteral("!Deal");
    QCOMPARE(DealEntries(chart), stopped);
    QCOMPARE(Connection(item, 0), 0);
    QCOMPARE(DealEntries(chart), live);
    QCOMPARE(::SendMessage(m_chart, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(chart), 0), 0);
}

QTEST_MAIN(tst_ChartItems)
#include "tst_chartitems.moc"
