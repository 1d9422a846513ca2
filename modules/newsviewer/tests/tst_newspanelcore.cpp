// The viewer in a real core of this process beside the real news and chart modules and the price
// fixture: the chart shows news over its EURUSD line, both modules announce the news series, and
// the panel lists the titles of the news module's store, newest first, follows the series' end
// and the level, and carries the selection to the chart.

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/eventmessages.h"
#include "api/mainwindowrecords.h"
#include "api/newsmessages.h"
#include "api/transportconfig.h"
#include "api/windowcomponentmessages.h"
#include "common/text/fixedcopy.h"
#include "framework/api/frameworkmessages.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/news/api/newsdatapoint.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "modules/news/module/cnewsfeedmodule.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "testsupport/fixtures/priceowner/priceownermessages.h"
#include "testsupport/freeport.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/instrumentkey.h"
#include "testsupport/quickitems.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QVBoxLayout>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

CModule* g_news = nullptr;
void* g_viewer = nullptr;
void* g_indicatorEvent = nullptr;

// An event as it went by: the event, then what its data held for the test (the news series'
// announcement, or the titles of a choice in the panel).
QByteArray CopyEvent(ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (!p2)
        return QByteArray();
    ZQEvent event;
    std::memcpy(&event, reinterpret_cast<const void*>(p2), sizeof event);
    QByteArray record(reinterpret_cast<const char*>(&event), int(sizeof event));
    int bytes = 0;
    if (g_indicatorEvent && reinterpret_cast<void*>(p1) == g_indicatorEvent)
        bytes = int(sizeof(coreInfoCreateIndicator));
    else if (event.code == 3002)
        bytes = event.length * int(sizeof(NewsfeedModule::CNewsDataPointTitle));
    if (event.data && bytes > 0)
        record.append(static_cast<const char*>(event.data), bytes);
    return record;
}

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

// The library code of this test reaches the loaded news module's store through its object.
CModule* GetModule()
{
    return g_news;
}

class tst_NewsPanelCore : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void panelFollowsTheChartsNews();

private:
    int Send(void* object, unsigned message, ZQ_WPARAM p1 = 0, ZQ_LPARAM p2 = 0)
    {
        return ZqTest::InProcessCore::Send(object, message, p1, p2);
    }
    QQuickWidget* CreatePanel(QWidget* host);
    int Bind(QQuickWidget* panel);
    // The panel's rows, top first, by the text of their linked headlines.
    static QStringList Rows(QQuickWidget* panel);
    void SetLevel(int level, int previous);
    // "NewsIndicatorEvent" with the record the news module sent first, as another action.
    void Announce(int code, int32_t action);
    // What went by, from the core's log: the viewer's subscriptions to items, the news series'
    // announcements, the milestones and titles shown since a mark, the bodies asked for.
    size_t Mark() const { return m_core.messages().size(); }
    int ViewerSubscriptions(unsigned message) const;
    std::vector<std::pair<int, QByteArray>> IndicatorEvents() const;
    QStringList Milestones(size_t since) const;
    QByteArray PanelChoice(size_t since) const;
    std::vector<int32_t> Bodies() const;
    static QWidgetList NewWindows(const QWidgetList& before)
    {
        QWidgetList now;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!before.contains(window) && window->isVisible())
                now << window;
        }
        return now;
    }
    static QQuickItem* Row(QQuickWidget* panel, int row)
    {
        return ZqTest::FindQuickItem(panel->rootObject(), QStringLiteral("itemDelegate%1").arg(row));
    }
    static int Current(QQuickWidget* panel)
    {
        QQuickItem* list = ZqTest::FindQuickItem(panel->rootObject(), QStringLiteral("list"));
        return list ? list->property("currentIndex").toInt() : -2;
    }
    // A left click (twice for a double click) on the row, sent to the panel itself: the chart
    // beside it may hold the mouse.
    static void Click(QQuickWidget* panel, QQuickItem* row, bool twice = false)
    {
        // The list lays its rows out when the view renders.
        panel->grabFramebuffer();
        const QPointF at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        const QPointF global = panel->mapToGlobal(at);
        const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
            QCoreApplication::sendEvent(panel, &event);
        };
        send(QEvent::MouseButtonPress, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
        if (twice) {
            send(QEvent::MouseButtonDblClick, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, Qt::NoButton);
        }
    }

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    void* m_chart = nullptr;
    void* m_price = nullptr;
};

void tst_NewsPanelCore::initTestCase()
{
    qputenv("HOME", QFile::encodeName(m_prefix.filePath(QStringLiteral("home"))));
    m_core.SetDataPrefix(m_prefix.path());
    m_core.log().copyRecord(CORE_ADD_WINDOW_COMPONENT, sizeof(CORE_OBJECT_SYSTEM), true);
    m_core.log().copyRecord(CORE_DEL_WINDOW_COMPONENT, sizeof(CORE_OBJECT_SYSTEM), true);
    m_core.log().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    m_core.log().copyRecord(CORE_EMIT_EVENT, &CopyEvent);
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_NEWS_MODULE),
                            QStringLiteral(ZQ_CHART_MODULE), QStringLiteral(ZQ_NEWSPANEL_MODULE) },
                &ZqTest::InProcessCore::Record)
        >= 0);
    g_news = static_cast<CModule*>(m_core.Object("Windowcomponent", "QUORVEL", "zqNewsVantor"));
    QVERIFY(g_news);
    // The news link names a closed port of this machine, before the news module opens a store.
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
    QCOMPARE(g_news->DoCoreReciveEvent(event), 0);
    m_core.StartObjects();
    m_chart = m_core.Interface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    QCOMPARE(
        Send(m_core.Interface("Windowcomponent", "QUORVEL", "zqNewsVantor"), CORE_MAIN_WINDOW_IS_LOADING), 0);
    m_price = m_core.Interface("CANDLE", "QUORVEL", "");
    g_viewer = m_core.Interface("Windowcomponent", "QUORVEL", "NewsPanel");
    QVERIFY(m_chart && m_price && g_viewer && g_news);
    g_indicatorEvent = CCoreModuleWrapper().CoreEventGet(QString::fromLatin1(ZQ_NEWS_INDICATOR_EVENT));
    QVERIFY(g_indicatorEvent);
    SetLevel(2, 1);
}

void tst_NewsPanelCore::cleanupTestCase()
{
    // As the main window closes: the news module closes its windows.
    Send(m_core.Interface("Windowcomponent", "QUORVEL", "zqNewsVantor"), CORE_MAIN_WINDOW_IS_CLOSING);
    m_core.Stop();
    g_news = nullptr;
    g_viewer = nullptr;
}

void tst_NewsPanelCore::SetLevel(int level, int previous)
{
    mwiLevelChanged change { level, previous };
    // The chart keeps its news series at every level of this test.
    Send(g_viewer, MWI_LEVEL_CHANGED, P(&change), 0);
}

int tst_NewsPanelCore::ViewerSubscriptions(unsigned message) const
{
    int count = 0;
    for (const ZqTest::InProcessCore::Message& m : m_core.messages()) {
        if (m.message == message && !m.record.isEmpty() && m.as<CORE_OBJECT_SYSTEM>().m_if == g_viewer)
            ++count;
    }
    return count;
}

std::vector<std::pair<int, QByteArray>> tst_NewsPanelCore::IndicatorEvents() const
{
    std::vector<std::pair<int, QByteArray>> events;
    for (const ZqTest::InProcessCore::Message& m : m_core.messages()) {
        if (m.message == CORE_EMIT_EVENT && reinterpret_cast<void*>(m.p1) == g_indicatorEvent
            && m.record.size() >= int(sizeof(ZQEvent))) {
            // A field of the packed record is copied, never bound to a reference.
            const int code = m.as<ZQEvent>().code;
            events.emplace_back(code, m.record.mid(int(sizeof(ZQEvent))));
        }
    }
    return events;
}

QStringList tst_NewsPanelCore::Milestones(size_t since) const
{
    const std::vector<ZqTest::InProcessCore::Message> messages = m_core.messages();
    QStringList milestones;
    for (size_t i = since; i < messages.size(); ++i) {
        const ZqTest::InProcessCore::Message& m = messages[i];
        if (m.message == ZQ_WINDOW_COMPONENT_CHANGE_SHOW && !m.record.isEmpty())
            milestones << QString::fromUtf8(
                m.record.constData(), int(qstrnlen(m.record.constData(), m.record.size())));
    }
    return milestones;
}

// The titles of the last choice the panel announced since the mark; empty when none.
QByteArray tst_NewsPanelCore::PanelChoice(size_t since) const
{
    const std::vector<ZqTest::InProcessCore::Message> messages = m_core.messages();
    QByteArray choice;
    for (size_t i = since; i < messages.size(); ++i) {
        const ZqTest::InProcessCore::Message& m = messages[i];
        if (m.message == CORE_EMIT_EVENT && reinterpret_cast<void*>(m.p1) != g_indicatorEvent
            && m.record.size() > int(sizeof(ZQEvent)) && m.as<ZQEvent>().code == 3002)
            choice = m.record.mid(int(sizeof(ZQEvent)));
    }
    return choice;
}

std::vector<int32_t> tst_NewsPanelCore::Bodies() const
{
    std::vector<int32_t> bodies;
    for (const ZqTest::InProcessCore::Message& m : m_core.messages()) {
        if (m.message == NI_SHOW_NEWS)
            bodies.push_back(int32_t(m.p1));
    }
    return bodies;
}

void tst_NewsPanelCore::Announce(int code, int32_t action)
{
    for (const auto& event : IndicatorEvents()) {
        if (event.first != ZQ_NEWS_INDICATOR_ADDED
            || event.second.size() != int(sizeof(coreInfoCreateIndicator)))
            continue;
        auto info = std::make_unique<coreInfoCreateIndicator>();
        std::memcpy(static_cast<void*>(info.get()), event.second.constData(), sizeof *info);
        info->action = action;
        CCoreModuleWrapper().CoreEmitEvent(
            g_indicatorEvent, code, ZQ_NEWS_INDICATOR_EVENT, info.get(), int(sizeof *info));
        return;
    }
    QFAIL("no announcement to repeat");
}

QQuickWidget* tst_NewsPanelCore::CreatePanel(QWidget* host)
{
    zqwcCreateComponent create { host, nullptr, nullptr, 0 };
    if (Send(g_viewer, ZQ_WINDOW_COMPONENT_CREATE, P(&create), 0) != 0)
        return nullptr;
    return static_cast<QQuickWidget*>(create.component);
}

int tst_NewsPanelCore::Bind(QQuickWidget* panel)
{
    auto record = std::make_unique<zqwcShowNews>();
    std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
    record->firstSource = m_price;
    record->firstInstrument = ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid");
    return Send(
        g_viewer, ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS, P(panel), reinterpret_cast<ZQ_LPARAM>(record.get()));
}

QStringList tst_NewsPanelCore::Rows(QQuickWidget* panel)
{
    auto* model = qobject_cast<QAbstractItemModel*>(
        panel->rootContext()->contextProperty("viewModel").value<QObject*>());
    QStringList rows;
    for (int row = 0; model && row < model->rowCount(); ++row)
        rows << QTextDocumentFragment::fromHtml(model->data(model->index(row, 0), 33).toString())
                    .toPlainText()
                    .replace(QChar(0xa0), QLatin1Char(' '));
    return rows;
}

void tst_NewsPanelCore::panelFollowsTheChartsNews()
{
    // Hourly bars up to this hour; three news of EURUSD in the last three of them.
    QCOMPARE(Send(m_price, FIXTURE_PUSH_HISTORY, 0, 50), 0);
    const qint64 hour = QDateTime::currentSecsSinceEpoch() / 3600 * 3600;
    auto* store = static_cast<NewsfeedModule::CNewsfeedModule*>(g_news)->GetNewsManager()->GetNewsContainer(
        QStringLiteral("eng"));
    QVERIFY(store);
    const std::vector<QString> euro { QStringLiteral("EURUSD") };
    store->AddNews(std::make_shared<NewsfeedModule::CSingleNews>(31, long(hour - 3 * 3600 + 60),
                       QStringLiteral("Euro one"), false, euro, false, false, QString()),
        true);
    store->AddNews(std::make_shared<NewsfeedModule::CSingleNews>(32, long(hour - 2 * 3600 + 60),
                       QStringLiteral("Euro two"), false, euro, false, false, QString()),
        true);
    store->AddNews(std::make_shared<NewsfeedModule::CSingleNews>(33, long(hour - 3600 + 60),
                       QStringLiteral("Euro three"), true, euro, false, false, QString()),
        true);

    QWidget host;
    host.resize(900, 500);
    auto* layout = new QHBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    QWidget chartHost;
    chartHost.resize(600, 500);
    layout->addWidget(&chartHost);
    QWidget panelHost;
    auto* panelLayout = new QVBoxLayout(&panelHost);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&panelHost);
    zqwcCreateComponent createChart { &chartHost, nullptr, nullptr, 0 };
    QCOMPARE(Send(m_chart, ZQ_WINDOW_COMPONENT_CREATE, P(&createChart), 0), 0);
    auto* chart = static_cast<QWidget*>(createChart.component);
    chart->resize(chartHost.size());
    auto source = std::make_unique<zqwcDataSourceItem>();
    std::memset(static_cast<void*>(source.get()), 0, sizeof(zqwcDataSourceItem));
    source->dataSource = m_price;
    source->instrument = ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid");
    zqwcDataSourceList list { 1, source.get() };
    QCOMPARE(Send(m_chart, ZQ_WINDOW_COMPONENT_ADD_MDPA, P(chart), reinterpret_cast<ZQ_LPARAM>(&list)), 0);

    QQuickWidget* panel = CreatePanel(&panelHost);
    QVERIFY(panel);
    QCOMPARE(Bind(panel), 0);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(Rows(panel).isEmpty());

    // The chart shows news over its line: the news module and the chart announce the series.
    auto news = std::make_unique<zqwcShowNews>();
    std::memset(static_cast<void*>(news.get()), 0, sizeof *news);
    news->firstSource = m_price;
    news->firstInstrument = ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid");
    news->secondSource = m_core.Interface("Windowcomponent", "QUORVEL", "zqNewsVantor");
    news->secondInstrument = ZqTest::InstrumentKey(QStringLiteral("EURUSD"), 'I', 60, "Bid");
    std::memset(news->secondInstrument.name, 0, sizeof news->secondInstrument.name);
    const char16_t newsType[] = u"Dow Jones (English)";
    std::memcpy(news->secondInstrument.name, newsType, sizeof newsType);
    QCOMPARE(
        Send(m_chart, ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS, P(chart), reinterpret_cast<ZQ_LPARAM>(news.get())),
        0);
    int added = 0;
    for (const auto& event : IndicatorEvents())
        added += event.first == ZQ_NEWS_INDICATOR_ADDED ? 1 : 0;
    QVERIFY2(added >= 1, qPrintable(QString::number(added)));
    // One series followed: the price item and the news item, once each.
    QCOMPARE(ViewerSubscriptions(CORE_ADD_WINDOW_COMPONENT), 2);
    const QStringList three { QStringLiteral("Euro three"), QStringLiteral("Euro two"),
        QStringLiteral("Euro one") };
    QTRY_COMPARE(Rows(panel), three);
    QTRY_VERIFY(Row(panel, 2));

    // A click on a row goes to the chart, which shows that news marker; the chart's own choice
    // marks its row in the panel.
    const size_t beforeClick = Mark();
    Click(panel, Row(panel, 1));
    QTRY_COMPARE(Current(panel), 1);
    QCOMPARE(PanelChoice(0).size(), int(sizeof(NewsfeedModule::CNewsDataPointTitle)));
    QTRY_VERIFY(Milestones(beforeClick).contains(QStringLiteral("Go to Candle by time")));
    // Under an X server the window is kept as a picture to look at.
    if (qEnvironmentVariableIsSet("ZQ_NEWS_SHOTS")) {
        QTest::qWait(300);
        const QPixmap shot = host.screen()->grabWindow(host.winId());
        QVERIFY(shot.save(qEnvironmentVariable("ZQ_NEWS_SHOTS") + QStringLiteral("/newspanel-chart.png")));
    }
    const QByteArray chosen = PanelChoice(0);
    Click(panel, Row(panel, 0));
    QTRY_COMPARE(Current(panel), 0);
    const size_t beforeChartChoice = Mark();
    CCoreModuleWrapper core;
    void* selectNews = core.CoreEventGet(QStringLiteral("Quorvel Select News"));
    QByteArray chartChoice = chosen;
    core.CoreEmitEvent(selectNews, 3001, "Quorvel Select News", chartChoice.data(), 1);
    QCOMPARE(Current(panel), 1);
    QVERIFY(PanelChoice(beforeChartChoice).isEmpty());

    // A double click asks the news module for the body of the row's news, which it opens.
    const QWidgetList windows = QApplication::topLevelWidgets();
    Click(panel, Row(panel, 2), true);
    QTRY_COMPARE(Bodies(), std::vector<int32_t>({ 31 }));
    QWidgetList opened;
    QTRY_VERIFY((opened = NewWindows(windows)).size() == 1);
    QCOMPARE(
        QByteArray(opened.front()->metaObject()->className()), QByteArray("NewsfeedModule::NewsFormDialog"));
    // The user closes it; no main window here would take it along at the end.
    QPointer<QWidget> body(opened.front());
    body->close();
    QTRY_VERIFY(body.isNull());

    // An announcement of the series' end detaches the panel; a new one attaches it again.
    const int dels = ViewerSubscriptions(CORE_DEL_WINDOW_COMPONENT);
    Announce(ZQ_NEWS_INDICATOR_ADDED, 1);
    QVERIFY(Rows(panel).isEmpty());
    QCOMPARE(ViewerSubscriptions(CORE_DEL_WINDOW_COMPONENT), dels + 2);
    Announce(ZQ_NEWS_INDICATOR_ADDED, 0);
    QTRY_COMPARE(Rows(panel), three);

    // Level 1 forgets the series: a panel made then finds none, the bound one keeps its own.
    SetLevel(1, 2);
    QQuickWidget* late = CreatePanel(&panelHost);
    QVERIFY(late);
    QCOMPARE(Bind(late), 0);
    QVERIFY(Rows(late).isEmpty());
    QCOMPARE(Rows(panel), three);
    SetLevel(2, 1);
    QCOMPARE(Send(g_viewer, ZQ_WINDOW_COMPONENT_DELETE, P(late), 0), 0);
    Announce(ZQ_NEWS_INDICATOR_ADDED, 0);

    // The last panel going asks the chart, whose news switches are off (the news came by 5036):
    // the series is forgotten until it is announced again.
    const int asked = m_core.count(GRAPH_NEED_SHOW_NEWS);
    QCOMPARE(Send(g_viewer, ZQ_WINDOW_COMPONENT_DELETE, P(panel), 0), 0);
    QCOMPARE(m_core.count(GRAPH_NEED_SHOW_NEWS), asked + 1);
    panel = CreatePanel(&panelHost);
    QVERIFY(panel);
    QCOMPARE(Bind(panel), 0);
    QVERIFY(Rows(panel).isEmpty());
    Announce(ZQ_NEWS_INDICATOR_ADDED, 0);
    QTRY_COMPARE(Rows(panel), three);

    // The news module's announcement that the series goes (3215) makes the viewer let go of
    // both items at once.
    const int before = ViewerSubscriptions(CORE_DEL_WINDOW_COMPONENT);
    Announce(ZQ_NEWS_INDICATOR_DELETED, 0);
    QVERIFY(Rows(panel).isEmpty());
    QCOMPARE(ViewerSubscriptions(CORE_DEL_WINDOW_COMPONENT), before + 2);
    QCOMPARE(Send(g_viewer, ZQ_WINDOW_COMPONENT_DELETE, P(panel), 0), 0);
    QCOMPARE(Send(m_chart, ZQ_WINDOW_COMPONENT_DELETE, P(chart), 0), 0);
}

QTEST_MAIN(tst_NewsPanelCore)
#include "tst_newspanelcore.moc"
