/*
 * Drives the news viewer module through its window messages and named events, then checks panels,
 * tracked indicators, list rows and the messages recorded by the fake core. A test usually fills a
 * chart's news series from a compact string, announces that chart as an indicator and binds a
 * panel to it by instrument name; announcing and binding work in either order. One fixture and one
 * host widget serve the whole run, so init sets up the instrument and level and cleanup closes the
 * session and requires that no panel or indicator is left. Points, Groups, Position and
 * ParsePosition turn series and reading positions into short strings, so the data tables can state
 * inputs and results as text.
 */
#include "modules/newsviewer/tests/newspanelfixture.h"

#include "modules/chart/api/chartmessages.h"

#include "api/mainwindowrecords.h"
#include "api/moduleinfo.h"
#include "api/transportmessages.h"
#include "framework/api/frameworkmessages.h"
#include "modules/newsviewer/indicators/newsfinanceindicator.h"
#include "modules/newsviewer/indicators/newsindicator.h"
#include "modules/newsviewer/model/item.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QQmlContext>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// "100:1,100:2" -> the points of a news series, one title each.
std::vector<std::pair<int64_t, NewsTitle>> Points(const QString& text)
{
    // Each entry must hold a colon, because the second part is read unchecked. Empty text gives no
    // points: SkipEmptyParts drops the single empty entry that split would otherwise return. For
    // example "100:1" becomes time 100 with Title(100, 1).
    std::vector<std::pair<int64_t, NewsTitle>> points;
    for (const QString& entry : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        points.push_back({ parts[0].toLongLong(), Title(parts[0].toLongLong(), parts[1].toInt()) });
    }
    return points;
}

// Groups as "time:id id;time:" and a position as "time:id id".
QString Groups(const std::vector<Components::NewsTitleGroup>& groups)
{
    // A group without titles still prints its time, as in "200:", so it can be told from no group
    // at all, which prints nothing. Two groups of one time stay apart, as in "100:1;100:2".
    QStringList out;
    for (const auto& group : groups) {
        QStringList ids;
        for (const NewsTitle& title : group.first)
            ids << QString::number(title.id);
        out << QStringLiteral("%1:%2").arg(group.second).arg(ids.join(QLatin1Char(' ')));
    }
    return out.join(QLatin1Char(';'));
}

// The delivered ids are those already handed out at the position's time. They print in the
// container's iteration order, and the rows of extraction_data expect "100:1 2" for two of them.
QString Position(const Components::NewsPosition& position)
{
    QStringList ids;
    for (int32_t id : position.delivered)
        ids << QString::number(id);
    return QStringLiteral("%1:%2").arg(position.time).arg(ids.join(QLatin1Char(' ')));
}

// The reverse of Position. "0:" gives time 0 with nothing delivered, and value(1) yields an empty
// string when the colon is absent, so a bare time parses as well.
Components::NewsPosition ParsePosition(const QString& text)
{
    Components::NewsPosition position;
    const QStringList parts = text.split(QLatin1Char(':'));
    position.time = parts[0].toLong();
    for (const QString& id : parts.value(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        position.delivered.insert(id.toInt());
    return position;
}

} // namespace

// The viewer module on the fake core: its descriptor and registration, its answers, the panels'
// lives, the news series it follows and the titles it takes from them, and the selection between
// the panels and the chart.
class tst_NewsPanelModule : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs initTestCase once and init and cleanup around every data row. A slot ending in
    // _data fills the table for the slot it is named after.
    void initTestCase();
    void init();
    void cleanup();
    void descriptorIsByteForByte();
    void createInterfaceRegistersSubscribesAndTranslates();
    void answers_data();
    void answers();
    void componentMessages();
    void panelGoesOnce_data();
    void panelGoesOnce();
    void oneIndicatorPerInstrument();
    void deletionDetachesAndDrops_data();
    void deletionDetachesAndDrops();
    void levelOneForgets();
    void goingItemsAnnouncedAtOnce_data();
    void goingItemsAnnouncedAtOnce();
    void lastPanelAsksTheChart_data();
    void lastPanelAsksTheChart();
    void extraction_data();
    void extraction();
    void bigTimeframe_data();
    void bigTimeframe();
    void updatesRefreshThePanels();
    void selectionBetweenPanelsAndChart();
    void doubleClickAsksForTheBody();

private:
    void SetLevel(int level);
    // Gives the tests a pointer without const to the news part, or null when the chart is not the
    // tracked one. The pointer owns nothing: the local shared_ptr ends here, so it is good only
    // while the module still follows the indicator.
    Components::NewsIndicator* NewsPart(const NewsPanelFixture::Chart& chart) const
    {
        auto indicator = Tracked(chart);
        return indicator ? const_cast<Components::NewsIndicator*>(indicator->GetNewsIndicator()) : nullptr;
    }
    // The indicator tracked for the chart's instrument, when it is this chart's.
    std::shared_ptr<Components::NewsFinanceIndicator> Tracked(const NewsPanelFixture::Chart& chart) const
    {
        // Two charts of one instrument share this key, so the lookup alone can't tell which of
        // them is followed. Comparing the news handle does: for the chart that came second the
        // lookup finds an indicator, but the result is null.
        const coreNameInstrument key = chart.price->array.name;
        auto indicator = m_fixture.module()->FindIndicator(key, key);
        return indicator && indicator->GetNewsIndicator()->GetHandle() == chart.news.get() ? indicator
                                                                                           : nullptr;
    }

    // Members are destroyed in reverse order, so the host widget, with whatever is still parented
    // to it, goes before the fixture.
    NewsPanelFixture m_fixture;
    QWidget m_host;
    // What the chart heard on "Quorvel Select News": code and records.
    std::vector<std::pair<int, std::vector<NewsTitle>>> m_chartHeard;
};

// Starts the module once for all tests and puts a listener in the chart's place on the selection
// event, so the tests can see what a chart would be told.
void tst_NewsPanelModule::initTestCase()
{
    // Set before start, so that it is already in force for whatever start sends.
    m_fixture.core().copyRecord(CORE_EVENT_SUBSCRIBE, sizeof(coreSubscribeEvents));
    QVERIFY(m_fixture.start());
    // Brace initialisation zeroes the fields not set below. The mask of -1 has every bit set, and
    // the selection test relies on both codes, 3001 and 3002, reaching the listener.
    coreSubscribeEvents subscribe {};
    std::strcpy(subscribe.name, "Quorvel Select News");
    subscribe.subscriberInterface = m_fixture.chart();
    subscribe.subscriberObject = m_fixture.chart();
    subscribe.mask = -1;
    m_fixture.core().events().addSubscribe(subscribe);
    // The length counts titles, not bytes, hence the multiplication by the record size. A negative
    // length is clamped to 0, since as size_t it would ask for a huge vector. The titles are
    // copied out, so they can be checked after the event's own data is gone.
    m_fixture.core().answer(m_fixture.chart(), CORE_RECIVE_EVENT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        ZQEvent event;
        std::memcpy(&event, reinterpret_cast<const void*>(p1), sizeof event);
        const int code = event.code;
        const int length = event.length;
        std::vector<NewsTitle> titles(static_cast<size_t>(std::max(length, 0)));
        if (event.data)
            std::memcpy(static_cast<void*>(titles.data()), event.data, titles.size() * sizeof(NewsTitle));
        m_chartHeard.emplace_back(code, titles);
        return 0;
    });
    // The layout belongs to the host. With zero margins a panel can fill the host exactly, which
    // componentMessages checks by comparing sizes.
    auto* layout = new QVBoxLayout(&m_host);
    layout->setContentsMargins(0, 0, 0, 0);
    m_host.resize(240, 400);
}

// The session's end empties the instruments storage as well.
void tst_NewsPanelModule::init()
{
    // The instrument has to be added again for each test. Its second name, Euro, is what the panel
    // header is expected to show. With chartWantsNews true, deleting the last panel leaves the
    // indicator tracked; tests that need the other answer set it to false themselves.
    m_fixture.addInstrument(QStringLiteral("EUR"), QStringLiteral("Euro"));
    SetLevel(2);
    m_fixture.chartWantsNews = true;
}

void tst_NewsPanelModule::cleanup()
{
    // Every test row ends through the module's own session close, so each one also shows that
    // closing drops all panels and indicators. The close comes before the clearing below, or the
    // messages it causes would be counted in the next test.
    QCOMPARE(m_fixture.send(CORE_MWINDOW_SESSION_CLOSE), 0);
    QVERIFY(m_fixture.module()->Panels().empty());
    QCOMPARE(m_fixture.module()->IndicatorCount(), 0);
    m_fixture.core().clear();
    m_fixture.bodies.clear();
    m_chartHeard.clear();
}

// Changes the level as the main window would, with a message carrying the new and the previous
// value. A failed comparison here returns only from this helper: the row is marked failed, but the
// calling test goes on.
void tst_NewsPanelModule::SetLevel(int level)
{
    const int previous = m_fixture.module()->CurrentLevel();
    mwiLevelChanged change { level, previous };
    ::ReceiveMessage(nullptr, MWI_LEVEL_CHANGED, P(&change), 0);
    QCOMPARE(m_fixture.module()->CurrentLevel(), level);
}

void tst_NewsPanelModule::descriptorIsByteForByte()
{
    // The record is filled with 0x5a first, so a field the module leaves unwritten shows up as
    // garbage. The reserved bytes pass only if the module zeroes them itself.
    MODULE_INFO info;
    std::memset(&info, 0x5a, sizeof info);
    QCOMPARE(::GetModuleInfo(&info), 0);
    QCOMPARE(QByteArray(info.name), QByteArray("Ovmar.NewsFinance module"));
    QCOMPARE(QByteArray(info.description), QByteArray("NewsFinance module"));
    const QList<int32_t> numbers { info.minorVersion, info.middleVersion, info.majorVersion,
        info.coreInterfaceVersion, info.buildNumber };
    // The list runs minor, middle, major, so the version reads 2.4.2, followed by core interface 2
    // and build 85.
    QCOMPARE(numbers, QList<int32_t>({ 2, 4, 2, 2, 85 }));
    // The zone name has 19 characters, so comparing 20 bytes includes the terminating zero.
    QCOMPARE(QByteArray(info.translationZone, 20), QByteArray("CTranslateNewsPanel\0", 20));
    QCOMPARE(QByteArray(info.reserved, sizeof info.reserved), QByteArray(sizeof info.reserved, '\0'));
}

void tst_NewsPanelModule::createInterfaceRegistersSubscribesAndTranslates()
{
    QVERIFY(m_fixture.interface());
    QCOMPARE(m_fixture.module()->GetEventInterface(), m_fixture.interface());
    // All three insertions must go to the one zone that the descriptor names.
    QCOMPARE(m_fixture.insertions.size(), size_t(3));
    for (const auto& pair : m_fixture.insertions)
        QCOMPARE(pair.first, QByteArray("CTranslateNewsPanel"));
    // The text comes back with %1 unfilled; the panel puts the instrument's alias there when it
    // builds its header.
    QCOMPARE(m_fixture.module()->CModule::tr("nf0001"), QStringLiteral("News for %1"));
    QVERIFY(m_fixture.module()->CModule::tr("nf0003").endsWith(
        QStringLiteral("switch the time horizon to \"3 hours\" or less.")));
    QVERIFY(m_fixture.module()->GetSelectNewsEvent());
}

void tst_NewsPanelModule::answers_data()
{
    // A row with stranger set passes a live widget that is no panel of the module, the others pass
    // null. This separates an unknown window from a missing record.
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<bool>("stranger");
    QTest::addColumn<int>("answer");
    QTest::newRow("save desktop") << CORE_SAVE_DESKTOP << false << 1;
    QTest::newRow("load desktop") << CORE_LOAD_DESKTOP << false << 1;
    // These messages are answered 0 even for a stranger, unlike the panel messages further down,
    // which need a panel of the module and answer 1 without one.
    for (unsigned message : { 5006u, ZQ_WINDOW_COMPONENT_ADD_MDPA, ZQ_WINDOW_COMPONENT_CHANGE_SHOW, 5010u,
             CORE_MAIN_WINDOW_IS_LOADING, CORE_MAIN_WINDOW_IS_CLOSING })
        QTest::newRow(qPrintable(QString::number(message))) << message << true << 0;
    QTest::newRow("create without record") << ZQ_WINDOW_COMPONENT_CREATE << false << 1;
    QTest::newRow("name without record") << ZQ_WINDOW_COMPONENT_GET_UNAME << false << 1;
    for (unsigned message : { ZQ_WINDOW_COMPONENT_DELETE, ZQ_WINDOW_COMPONENT_RESIZE,
             ZQ_WINDOW_COMPONENT_TAKE_FOCUS, ZQ_WINDOW_COMPONENT_SHOW, ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS,
             ZQ_WINDOW_COMPONENT_RENAME_DPA, CORE_REBUILD_DPA, CORE_RENAME_DPA })
        QTest::newRow(qPrintable(QStringLiteral("%1 of a stranger").arg(message))) << message << true << 1;
}

// Messages that name no panel of the module, or no record, change nothing and answer 1.
void tst_NewsPanelModule::answers()
{
    QFETCH(unsigned, message);
    QFETCH(bool, stranger);
    QFETCH(int, answer);
    zqwcShowNews record {};
    coreNameInstrument name {};
    // The two messages that carry a record get a zeroed one, so that their answer of 1 is owed to
    // the unknown window and not to a null record.
    ZQ_LPARAM p2 = message == ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS ? P(&record)
        : message == ZQ_WINDOW_COMPONENT_RENAME_DPA               ? P(&name)
                                                                  : 0;
    QCOMPARE(m_fixture.send(message, stranger ? P(&m_host) : 0, p2), answer);
    // This matters most for the create message without a record, which must not leave a half-made
    // panel in the list.
    QVERIFY(m_fixture.module()->Panels().empty());
}

void tst_NewsPanelModule::componentMessages()
{
    // Follows one panel from creation to deletion and sends it the window messages in between.
    Components::NewsPanel* panel = m_fixture.create(&m_host);
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), &m_host);
    // The host is not shown in this test, so isVisible would be false whatever the module did.
    // isVisibleTo asks whether the panel would appear once the host does.
    QVERIFY(panel->isVisibleTo(&m_host));
    QCOMPARE(m_host.layout()->indexOf(panel), 0);
    QCOMPARE(m_fixture.module()->Panels(), std::vector<Components::NewsPanel*>({ panel }));

    m_host.resize(250, 410);
    // The message names only the panel and no size, so the module has to take 250 by 410 from the
    // host.
    QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_RESIZE, P(panel)), 0);
    QCOMPARE(panel->size(), QSize(250, 410));
    QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(panel)), 0);
    QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_SHOW, P(panel)), 0);

    // The name always; the picture only into a buffer that holds it.
    zqwcNameCompUnicode name;
    // Filled with 0x5a so that the checks below prove the module clears the rest of the name and
    // the reserved field.
    std::memset(static_cast<void*>(&name), 0x5a, sizeof name);
    QByteArray buffer(65536, '\0');
    name.buffer = reinterpret_cast<uint8_t*>(buffer.data());
    // Size 0 declares a buffer with no room. The call still answers 0 and gives the name, but size
    // stays 0 and the buffer keeps its zeros.
    name.size = 0;
    QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_GET_UNAME, P(&name)), 0);
    QCOMPARE(Common::FixedUtf16Text(static_cast<const void*>(&name), 500), QStringLiteral("NewsPanel"));
    // "NewsPanel" is 9 UTF-16 units, which is 18 bytes, so everything from byte 18 on must be
    // zero.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(name.name) + 18, sizeof name.name - 18),
        QByteArray(sizeof name.name - 18, '\0'));
    QCOMPARE(name.reserved, 0);
    QCOMPARE(name.size, 0);
    QCOMPARE(buffer, QByteArray(65536, '\0'));
    // Size works both ways: the buffer's capacity going in, the length of the picture coming out.
    // Only that many bytes are given to the PNG reader below, so a length reported too short would
    // spoil the picture.
    name.size = int32_t(buffer.size());
    QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_GET_UNAME, P(&name)), 0);
    QVERIFY(name.size > 0 && name.size < buffer.size());
    QImage icon;
    QVERIFY(icon.loadFromData(buffer.left(name.size), "PNG"));
    QVERIFY(!icon.isNull());

    // The header names the chart's instrument by its alias, or by nothing for one unknown.
    QCOMPARE(m_fixture.bind(panel, QStringLiteral("EUR")), 0);
    QCOMPARE(panel->GetInstrumentName(), QStringLiteral("EUR"));
    QCOMPARE(panel->rootContext()->contextProperty("newsTranslateHeader").toString(),
        QStringLiteral("News for Euro"));
    // Binding to an unknown instrument still answers 0; the header just ends after "News for ".
    QCOMPARE(m_fixture.bind(panel, QStringLiteral("XXX")), 0);
    QCOMPARE(
        panel->rootContext()->contextProperty("newsTranslateHeader").toString(), QStringLiteral("News for "));
    // A missing record is refused even for a panel the module knows.
    QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS, P(panel), 0), 1);

    // QPointer turns null when its object is destroyed. The check straight after the message
    // therefore requires an immediate delete: with deleteLater the panel would still exist, as no
    // event loop runs in between.
    QPointer<Components::NewsPanel> watched(panel);
    QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_DELETE, P(panel)), 0);
    QVERIFY(watched.isNull());
    QVERIFY(m_fixture.module()->Panels().empty());
    // The address now stands for no panel, so the module can only look it up in its list; it finds
    // nothing and answers 1.
    QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_DELETE, P(panel)), 1);
}

void tst_NewsPanelModule::panelGoesOnce_data()
{
    // The names 5004 and 3233 stand for the delete message and the session close; host destroys
    // the parent widget without telling the module by message.
    QTest::addColumn<QString>("how");
    QTest::newRow("5004") << QStringLiteral("5004");
    QTest::newRow("host deleted") << QStringLiteral("host");
    QTest::newRow("session closed") << QStringLiteral("3233");
}

// One owner, the widget tree: however a panel goes, it is deleted once and leaves the list and
// its indicator.
void tst_NewsPanelModule::panelGoesOnce()
{
    QFETCH(QString, how);
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    // A host of its own, because one row destroys it in the middle of the test, which the shared
    // m_host could not survive.
    auto host = std::make_unique<QWidget>();
    Components::NewsPanel* panel = m_fixture.create(host.get());
    // The second panel is never bound. It shows that the delete message removes only the panel it
    // names, while the other two ways take both.
    Components::NewsPanel* other = m_fixture.create(host.get());
    QCOMPARE(m_fixture.bind(panel, QStringLiteral("EUR")), 0);
    // Holding the shared_ptr keeps the indicator alive after the module drops it on session close,
    // so its viewers can still be read below.
    auto indicator = Tracked(chart);
    QVERIFY(indicator);
    QCOMPARE(indicator->Viewers().size(), size_t(1));
    QPointer<Components::NewsPanel> watched(panel);
    if (how == QLatin1String("5004"))
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_DELETE, P(panel)), 0);
    else if (how == QLatin1String("host"))
        host.reset();
    else
        QCOMPARE(m_fixture.send(CORE_MWINDOW_SESSION_CLOSE), 0);
    QVERIFY(watched.isNull());
    QVERIFY(indicator->Viewers().empty());
    const auto panels = m_fixture.module()->Panels();
    // The deleted panel is compared by address only and never dereferenced.
    QVERIFY(std::find(panels.begin(), panels.end(), panel) == panels.end());
    QCOMPARE(panels.size(), size_t(how == QLatin1String("5004") ? 1 : 0));
    if (how == QLatin1String("5004"))
        QCOMPARE(panels.front(), other);
}

// Two announcements for one price instrument name follow one indicator: the first stays.
void tst_NewsPanelModule::oneIndicatorPerInstrument()
{
    // The panel is bound before any chart is announced, so it starts without an indicator. The
    // announcement alone must attach it and fill its list, with no second bind.
    Components::NewsPanel* panel = m_fixture.create(&m_host);
    QCOMPARE(m_fixture.bind(panel, QStringLiteral("EUR")), 0);
    QVERIFY(!panel->GetNewsFinanceIndicator());
    auto& first = m_fixture.addChart(QStringLiteral("EUR"));
    auto& second = m_fixture.addChart(QStringLiteral("EUR"), 'I', 5);
    first.news->SetNews(Points(QStringLiteral("100:1,200:2")));
    // Clears the record so that the subscriptions counted below come from the announcement only.
    m_fixture.core().clear();
    // Nothing of it reaches the console.
    static QStringList console;
    // A Qt message handler is a plain function pointer, so the lambda can't capture and needs a
    // static list. Being static it would keep text from an earlier run, hence the clear.
    console.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { console << text; });
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(first));
    // The previous handler is put back before the checks, so that a failing one can't return with
    // the capture still installed.
    qInstallMessageHandler(previous);
    QVERIFY2(console.isEmpty(), qPrintable(console.join(QLatin1Char('\n'))));
    QCOMPARE(m_fixture.module()->IndicatorCount(), 1);
    // The price item and the news item each get the part as a subscriber.
    const auto subscriptions = m_fixture.core().take(CORE_ADD_WINDOW_COMPONENT);
    QCOMPARE(subscriptions.size(), size_t(2));
    QCOMPARE(reinterpret_cast<void*>(subscriptions[0].p1), static_cast<void*>(first.price.get()));
    QCOMPARE(reinterpret_cast<void*>(subscriptions[1].p1), static_cast<void*>(first.news.get()));
    QVERIFY(panel->GetNewsFinanceIndicator());
    QCOMPARE(panel->GetList()->rowCount(), 2);

    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(second));
    QCOMPARE(m_fixture.module()->IndicatorCount(), 1);
    QCOMPARE(m_fixture.core().count(CORE_ADD_WINDOW_COMPONENT), 0);
    QVERIFY(Tracked(first));
    // The lookup by name succeeds for this chart too, but the handle belongs to the first one, so
    // Tracked returns null.
    QVERIFY(!Tracked(second));
    // Other kinds and a missing record do nothing.
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(second, 7));
    QCOMPARE(m_fixture.module()->IndicatorCount(), 1);
    // The event is raised by hand because the fixture's helper is given a record, and this case
    // needs null data with length 0.
    CCoreModuleWrapper core;
    core.CoreEmitEvent(core.CoreEventGet(QString::fromLatin1(ZQ_NEWS_INDICATOR_EVENT)),
        ZQ_NEWS_INDICATOR_ADDED, ZQ_NEWS_INDICATOR_EVENT, nullptr, 0);
    QCOMPARE(m_fixture.module()->IndicatorCount(), 1);
}

void tst_NewsPanelModule::deletionDetachesAndDrops_data()
{
    // A deletion arrives in two forms: the code for an added indicator with 1 in the record's
    // action, or the deletion code itself with action 0.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("action");
    QTest::newRow("kind 1") << ZQ_NEWS_INDICATOR_ADDED << 1;
    QTest::newRow("3215") << ZQ_NEWS_INDICATOR_DELETED << 0;
}

// A deletion detaches the instrument's panels and lets go of both items at once; a later
// announcement for the name attaches them again.
void tst_NewsPanelModule::deletionDetachesAndDrops()
{
    QFETCH(int, code);
    QFETCH(int, action);
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"));
    chart.news->SetNews(Points(QStringLiteral("100:1")));
    // The GBP chart and its panel are the control: they must keep their indicator when the EUR one
    // goes, which is why one indicator is still counted below.
    auto& pound = m_fixture.addChart(QStringLiteral("GBP"));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(pound));
    Components::NewsPanel* euro1 = m_fixture.create(&m_host);
    Components::NewsPanel* euro2 = m_fixture.create(&m_host);
    Components::NewsPanel* other = m_fixture.create(&m_host);
    m_fixture.bind(euro1, QStringLiteral("EUR"));
    m_fixture.bind(euro2, QStringLiteral("EUR"));
    m_fixture.bind(other, QStringLiteral("GBP"));
    QCOMPARE(euro1->GetList()->rowCount(), 1);
    m_fixture.core().clear();

    NewsPanelFixture::raiseIndicator(code, NewsPanelFixture::Info(chart, action));
    QCOMPARE(m_fixture.module()->IndicatorCount(), 1);
    QVERIFY(!euro1->GetNewsFinanceIndicator());
    QVERIFY(!euro2->GetNewsFinanceIndicator());
    QCOMPARE(euro1->GetList()->rowCount(), 0);
    QVERIFY(other->GetNewsFinanceIndicator());
    const auto gone = m_fixture.core().take(CORE_DEL_WINDOW_COMPONENT);
    QCOMPARE(gone.size(), size_t(2));
    // The two releases may come in either order, so the items are looked for in a list and not by
    // index.
    QList<void*> items { reinterpret_cast<void*>(gone[0].p1), reinterpret_cast<void*>(gone[1].p1) };
    QVERIFY(items.contains(chart.price.get()) && items.contains(chart.news.get()));

    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    QVERIFY(euro1->GetNewsFinanceIndicator());
    QCOMPARE(euro1->GetNewsFinanceIndicator(), euro2->GetNewsFinanceIndicator());
    // The series still holds only the title at 100, which was already shown once. One row means
    // that reading starts afresh after a new announcement and does not go on from the old
    // position.
    QCOMPARE(euro2->GetList()->rowCount(), 1);
}

void tst_NewsPanelModule::levelOneForgets()
{
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    // Going from level 2 to 3 keeps the indicator. Only the drop to level 1 lets it go, with one
    // release each for the price item and the news item.
    SetLevel(3);
    QCOMPARE(m_fixture.module()->IndicatorCount(), 1);
    m_fixture.core().clear();
    SetLevel(1);
    QCOMPARE(m_fixture.module()->IndicatorCount(), 0);
    QCOMPARE(m_fixture.core().count(CORE_DEL_WINDOW_COMPONENT), 2);
}

void tst_NewsPanelModule::goingItemsAnnouncedAtOnce_data()
{
    // The column panel says whether a panel is bound while the items go. The level row has none,
    // so there the module lets go with nothing attached.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("panel");
    QTest::newRow("session closed") << QStringLiteral("3233") << true;
    QTest::newRow("level 1") << QStringLiteral("level") << false;
    QTest::newRow("last panel, no news on the chart") << QStringLiteral("5004") << true;
    QTest::newRow("3215") << QStringLiteral("3215") << true;
}

// As in the real core: when the viewer lets go of the series, the items lose their last user,
// the core deletes them and the news module announces it (3215) at once, back into the viewer.
void tst_NewsPanelModule::goingItemsAnnouncedAtOnce()
{
    QFETCH(QString, how);
    QFETCH(bool, panel);
    // Needed for the 5004 row: the module gives up the series after its last panel only if the
    // chart answers that it shows no news.
    m_fixture.chartWantsNews = false;
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"));
    chart.news->SetNews(Points(QStringLiteral("100:1")));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    Components::NewsPanel* shown = panel ? m_fixture.create(&m_host) : nullptr;
    if (shown)
        m_fixture.bind(shown, QStringLiteral("EUR"));
    int announced = 0;
    // The answer runs inside the module's own release, so the deletion event re-enters the module
    // while it is still letting go. The counter is raised before the event, so the nested call
    // can't start another announcement. The lambda refers to locals of this test.
    m_fixture.core().answer(CORE_DEL_WINDOW_COMPONENT, [&](ZQ_WPARAM, ZQ_LPARAM) {
        if (announced++ == 0)
            NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_DELETED, NewsPanelFixture::Info(chart));
        return 0;
    });
    if (how == QLatin1String("3233"))
        QCOMPARE(m_fixture.send(CORE_MWINDOW_SESSION_CLOSE), 0);
    else if (how == QLatin1String("level"))
        SetLevel(1);
    else if (how == QLatin1String("5004"))
        QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_DELETE, P(shown)), 0);
    else
        NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_DELETED, NewsPanelFixture::Info(chart));
    // Replaces the answer before the locals it refers to go out of scope, because cleanup closes
    // the session on the same fake core.
    m_fixture.core().answer(CORE_DEL_WINDOW_COMPONENT, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
    // One release for the price item and one for the news item. A larger count would mean that the
    // nested announcement released something a second time.
    QCOMPARE(announced, 2);
    QCOMPARE(m_fixture.module()->IndicatorCount(), 0);
}

void tst_NewsPanelModule::lastPanelAsksTheChart_data()
{
    QTest::addColumn<bool>("wanted");
    QTest::addColumn<int>("left");
    QTest::newRow("chart shows news") << true << 1;
    QTest::newRow("chart shows none") << false << 0;
}

// The last panel means the last in the module, not the last of an instrument: neither panel is
// bound here. The first deletion asks nothing, the second asks the chart once, and a wish for news
// leaves 1 indicator while a refusal leaves 0.
void tst_NewsPanelModule::lastPanelAsksTheChart()
{
    QFETCH(bool, wanted);
    QFETCH(int, left);
    m_fixture.chartWantsNews = wanted;
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    Components::NewsPanel* first = m_fixture.create(&m_host);
    Components::NewsPanel* second = m_fixture.create(&m_host);
    m_fixture.core().clear();
    QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_DELETE, P(first)), 0);
    QCOMPARE(m_fixture.core().count(GRAPH_NEED_SHOW_NEWS), 0);
    QCOMPARE(m_fixture.send(ZQ_WINDOW_COMPONENT_DELETE, P(second)), 0);
    QCOMPARE(m_fixture.core().count(GRAPH_NEED_SHOW_NEWS, m_fixture.chart()), 1);
    QCOMPARE(m_fixture.module()->IndicatorCount(), left);
}

void tst_NewsPanelModule::extraction_data()
{
    // The columns are the series, the position before reading, the groups returned and the
    // position afterwards, in the notation of Groups and Position.
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<QString>("after");
    QTest::newRow("first reading") << "100:1,200:2"
                                   << "0:"
                                   << "100:1;200:2"
                                   << "200:2";
    // Points at the position's own time are read again, since more news may share that second. Id
    // 2 is already delivered, so the group at 200 comes back empty and the position stays.
    QTest::newRow("nothing new") << "100:1,200:2"
                                 << "200:2"
                                 << "200:"
                                 << "200:2";
    // Each point makes its own group even when the time repeats, while the position gathers both
    // ids under the one time.
    QTest::newRow("two news of one second") << "100:1,100:2"
                                            << "0:"
                                            << "100:1;100:2"
                                            << "100:1 2";
    // Id 1 was delivered at 100, so its group is empty; id 2 of the same second is new and joins
    // it in the position. Comparing times alone would have lost it.
    QTest::newRow("the second of the last second") << "100:1,100:2"
                                                   << "100:1"
                                                   << "100:;100:2"
                                                   << "100:1 2";
    // The point at 50 lies before the position and gives no group at all, the one at 100 gives an
    // empty group. Moving on to 150 drops the ids kept for 100, so only id 3 remains.
    QTest::newRow("older points skipped") << "50:1,100:2,150:3"
                                          << "100:2"
                                          << "100:;150:3"
                                          << "150:3";
    // With no points there are no groups, and the position is left as it was.
    QTest::newRow("empty series") << ""
                                  << "0:"
                                  << ""
                                  << "0:";
}

// Titles new since the position, grouped by their time, over the news module's points.
void tst_NewsPanelModule::extraction()
{
    QFETCH(QString, points);
    QFETCH(QString, before);
    QFETCH(QString, groups);
    QFETCH(QString, after);
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"));
    chart.news->SetNews(Points(points));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    Components::NewsIndicator* news = NewsPart(chart);
    QVERIFY(news);
    // The position is both input and output: GetNewsTitles moves it forward in place, so it is
    // compared only after the call.
    Components::NewsPosition position = ParsePosition(before);
    QCOMPARE(Groups(news->GetNewsTitles(position)), groups);
    QCOMPARE(Position(position), after);
}

void tst_NewsPanelModule::bigTimeframe_data()
{
    // An empty notice means the period is fine for news. Intraday charts of 180 minutes are
    // refused at levels 2 and 3 and accepted at 4 and 5. The rows for day, week, month and year
    // are refused at each level tried, with nf0002 below level 4 and nf0003 from there on.
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("notice");
    QTest::newRow("3 hours, level 2") << 'I' << 180 << 2 << "nf0002";
    QTest::newRow("3 hours, level 3") << 'I' << 180 << 3 << "nf0002";
    QTest::newRow("3 hours, level 4") << 'I' << 180 << 4 << "";
    QTest::newRow("3 hours, level 5") << 'I' << 180 << 5 << "";
    QTest::newRow("1 hour, level 2") << 'I' << 60 << 2 << "";
    QTest::newRow("1 hour, level 4") << 'I' << 60 << 4 << "";
    QTest::newRow("day, level 3") << 'D' << 0 << 3 << "nf0002";
    QTest::newRow("day, level 4") << 'D' << 0 << 4 << "nf0003";
    QTest::newRow("week") << 'W' << 0 << 2 << "nf0002";
    QTest::newRow("month") << 'M' << 0 << 5 << "nf0003";
    QTest::newRow("year") << 'Y' << 0 << 2 << "nf0002";
}

// A period too coarse for news gives the one notice title, whatever the series holds, and leaves
// the position; the panel shows the notice instead of the list.
void tst_NewsPanelModule::bigTimeframe()
{
    QFETCH(char, kind);
    QFETCH(int, minutes);
    QFETCH(int, level);
    QFETCH(QString, notice);
    // The level is set before the chart is announced, as it decides both whether the period is
    // accepted and which notice is given.
    SetLevel(level);
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"), kind, minutes);
    chart.news->SetNews(Points(QStringLiteral("100:1")));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    Components::NewsIndicator* news = NewsPart(chart);
    QVERIFY(news);
    QCOMPARE(news->IsBigTimeframe(), !notice.isEmpty());
    // The position 50 lies before the point at 100. An accepted period therefore moves it to
    // "100:1", while a refused one must leave "50:" although there was something to read.
    Components::NewsPosition position = ParsePosition(QStringLiteral("50:"));
    const auto groups = news->GetNewsTitles(position);
    QCOMPARE(Position(position), notice.isEmpty() ? QStringLiteral("100:1") : QStringLiteral("50:"));
    if (notice.isEmpty())
        return;
    QCOMPARE(groups.size(), size_t(1));
    // The notice travels as an ordinary title marked by time 0 and id -1, so code that handles
    // titles must not take it for a headline.
    QCOMPARE(groups[0].second, 0L);
    QCOMPARE(groups[0].first.size(), size_t(1));
    const NewsTitle& title = groups[0].first.front();
    QCOMPARE(title.id, -1);
    QCOMPARE(int(title.important), 1);
    QCOMPARE(Headline(title), m_fixture.module()->CModule::tr(notice.toLatin1().constData()));

    Components::NewsPanel* panel = m_fixture.create(&m_host);
    m_fixture.bind(panel, QStringLiteral("EUR"));
    QVERIFY(panel->GetList()->IsBigTimeframe());
    QCOMPARE(panel->GetList()->rowCount(), 1);
    // The key is worked out from the level here and not taken from the table, so the panel's text
    // is checked against the rule itself: level 3 gives nf0002, level 4 gives nf0003.
    QCOMPARE(panel->rootContext()->contextProperty("newsSpecialMessage").toString(),
        m_fixture.module()->CModule::tr(level > 3 ? "nf0003" : "nf0002"));
}

// An update of either item refreshes every attached panel: kind 0 appends what is new, kind 1
// rebuilds the list and keeps the chosen title.
void tst_NewsPanelModule::updatesRefreshThePanels()
{
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"));
    chart.news->SetNews(Points(QStringLiteral("100:1,200:2")));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    Components::NewsPanel* panel = m_fixture.create(&m_host);
    m_fixture.bind(panel, QStringLiteral("EUR"));
    Model::List* list = panel->GetList();
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->item(0)->GetNewsTitleData().id, 2);

    auto indicator = Tracked(chart);
    // An update names the item and the part subscribed to it, so the test passes the same pair the
    // module registered. The getters return const pointers, hence the casts.
    void* newsPart = const_cast<Components::NewsIndicator*>(indicator->GetNewsIndicator());
    void* pricePart = const_cast<Components::GraphIndicator*>(indicator->GetGraphIndicator());
    // Id 3 shares the second 200 with id 2, which is already listed. Both 3 and 4 must be
    // appended, giving the rows 4, 3, 2, 1.
    chart.news->SetNews(Points(QStringLiteral("100:1,200:2,200:3,300:4")));
    QCOMPARE(m_fixture.update(chart.news.get(), newsPart, 0), 0);
    QCOMPARE(list->rowCount(), 4);
    QList<int> ids;
    for (int row = 0; row < list->rowCount(); ++row)
        ids << list->item(row)->GetNewsTitleData().id;
    QCOMPARE(ids, QList<int>({ 4, 3, 2, 1 }));

    // Row 2 of 4, 3, 2, 1 is id 2, a title that the next series still holds, though at another
    // row.
    list->ItemClicked(2);
    QCOMPARE(list->SelectedTitle().id, 2);
    QSignalSpy selected(list, &Model::List::currentIndexChangedByModule);
    // The rebuilt list is 4, 2, so the chosen title moves from row 2 to row 1, and that is the row
    // signalled. The update comes through the price item this time, with the same effect on the
    // panel.
    chart.news->SetNews(Points(QStringLiteral("200:2,300:4")));
    QCOMPARE(m_fixture.update(chart.price.get(), pricePart, 1), 0);
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(selected.last().at(0).toInt(), 1);
    // A subscriber that is no part of a tracked indicator is answered 1.
    QCOMPARE(m_fixture.update(chart.news.get(), &m_host, 0), 1);
}

// A click on a row goes to the chart as one record; the chart's choice selects the row in every
// panel of that instrument and is not sent back.
void tst_NewsPanelModule::selectionBetweenPanelsAndChart()
{
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"));
    chart.news->SetNews(Points(QStringLiteral("100:1,200:2,300:3")));
    auto& pound = m_fixture.addChart(QStringLiteral("GBP"));
    pound.news->SetNews(Points(QStringLiteral("100:7")));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(pound));
    Components::NewsPanel* euro1 = m_fixture.create(&m_host);
    Components::NewsPanel* euro2 = m_fixture.create(&m_host);
    Components::NewsPanel* other = m_fixture.create(&m_host);
    m_fixture.bind(euro1, QStringLiteral("EUR"));
    m_fixture.bind(euro2, QStringLiteral("EUR"));
    m_fixture.bind(other, QStringLiteral("GBP"));
    // Drops whatever was heard while the panels were set up, so that the click is the only source
    // of the next entry.
    m_chartHeard.clear();

    // The newest title is on top, so the rows are 3, 2, 1 and row 1 is id 2.
    euro1->GetList()->ItemClicked(1);
    QCOMPARE(m_chartHeard.size(), size_t(1));
    QCOMPARE(m_chartHeard[0].first, 3002);
    QCOMPARE(m_chartHeard[0].second.size(), size_t(1));
    QCOMPARE(m_chartHeard[0].second[0].id, 2);
    QVERIFY(euro1->GetList()->item(1)->IsEqualTo(m_chartHeard[0].second[0]));
    m_chartHeard.clear();

    // The spies are made after the click, so they count only the rows changed by the chart's
    // choice.
    QSignalSpy rows1(euro1->GetList(), &Model::List::currentIndexChangedByModule);
    QSignalSpy rows2(euro2->GetList(), &Model::List::currentIndexChangedByModule);
    QSignalSpy rows3(other->GetList(), &Model::List::currentIndexChangedByModule);
    // Title 3 is row 0 in both EUR panels. The GBP panel lists only id 7, so it signals -1, no
    // row.
    NewsPanelFixture::raiseSelection(3001, { Title(300, 3) });
    QCOMPARE(rows1.size(), 1);
    QCOMPARE(rows1.last().at(0).toInt(), 0);
    QCOMPARE(rows2.last().at(0).toInt(), 0);
    QCOMPARE(rows3.last().at(0).toInt(), -1);
    QCOMPARE(euro2->GetList()->SelectedTitle().id, 3);
    // Only the chart's own code.
    QCOMPARE(m_chartHeard.size(), size_t(1));
    QCOMPARE(m_chartHeard[0].first, 3001);

    // The panels' own code changes nothing in the module.
    m_chartHeard.clear();
    // Title 1 is listed in the EUR panels, so a module that acted on 3002 would move the choice to
    // it. The spy count stays 1 and the choice stays on id 3.
    NewsPanelFixture::raiseSelection(3002, { Title(100, 1) });
    QCOMPARE(rows1.size(), 1);
    QCOMPARE(euro1->GetList()->SelectedTitle().id, 3);
}

void tst_NewsPanelModule::doubleClickAsksForTheBody()
{
    // This panel is never bound, so its double click on row 0 has no title to ask for.
    Components::NewsPanel* unbound = m_fixture.create(&m_host);
    auto& chart = m_fixture.addChart(QStringLiteral("EUR"));
    chart.news->SetNews(Points(QStringLiteral("100:41,200:42")));
    NewsPanelFixture::raiseIndicator(ZQ_NEWS_INDICATOR_ADDED, NewsPanelFixture::Info(chart));
    Components::NewsPanel* panel = m_fixture.create(&m_host);
    m_fixture.bind(panel, QStringLiteral("EUR"));
    unbound->GetList()->ItemDoubleClick(0);
    // The rows are 42, 41, so row 1 asks for id 41. Row 5 lies past the two rows and must ask for
    // nothing, which leaves one request in all.
    panel->GetList()->ItemDoubleClick(1);
    panel->GetList()->ItemDoubleClick(5);
    QCOMPARE(m_fixture.bodies, std::vector<int32_t>({ 41 }));
    QCOMPARE(m_fixture.core().count(NI_SHOW_NEWS, m_fixture.news()), 1);
}

// The tests create widgets, so they need the full application object that QTEST_MAIN sets up.
QTEST_MAIN(tst_NewsPanelModule)
#include "tst_newspanelmodule.moc"
