/*
 * Drives the chart module with the messages a core would send it and checks the answers, the list
 * of chart windows and the messages that a fake core recorded. One module is started in
 * initTestCase and serves all tests; after each test cleanup stops it, which deletes its charts,
 * and empties the record. Most tests therefore create their charts on the shared host widget,
 * clear the record, send one message and count what came back. The level flags and module settings
 * are read straight from the property provider factory, without messages.
 */
#include "api/dataitemrecords.h"
#include "api/eventmessages.h"
#include "api/logmessages.h"
#include "api/mainwindowmessages.h"
#include "api/undorecords.h"
#include "api/xmlrecords.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/basepropertyprovider.h"
#include "modules/chart/properties/graphpropertyproviderfactory.h"
#include "modules/chart/properties/moduleproperties.h"
#include "modules/chart/tests/chartfixture.h"
#include "testsupport/serializerfile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// Reads the names from the copied records, so it depends on the copyRecord call in initTestCase.
// The order is that of arrival, and repeated names are kept.
QStringList SubscribedNames(ZqTest::FakeCore& core)
{
    QStringList names;
    for (const auto& m : core.messages()) {
        if (m.message == CORE_EVENT_SUBSCRIBE)
            names << QString::fromLatin1(m.as<coreSubscribeEvents>().name);
    }
    return names;
}

// For this message the record is the text itself, not the log structure, because the copier set in
// initTestCase returns just the text.
QStringList LogLines(ZqTest::FakeCore& core)
{
    QStringList lines;
    for (const auto& m : core.messages()) {
        if (m.message == CORE_OUT_TO_LOGFILE)
            lines << QString::fromLocal8Bit(m.record);
    }
    return lines;
}

} // namespace

class tst_ChartModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void nextIdCountsFromOne();
    void registersWithItsDefaultTexts();
    void startSubscribesInOrder();
    void showHistoryOption_data();
    void showHistoryOption();
    void frameworkAnswersFirst();
    void mainWindowState();
    void showNewsMode();
    void unlistedNumbersAnswerZero_data();
    void unlistedNumbersAnswerZero();
    void foreignWindowAnswersOne_data();
    void foreignWindowAnswersOne();
    void stopAndStart_data();
    void stopAndStart();
    void stopDeletesEveryWindow();
    void deleteFromListKeepsTheWindow();
    void stateNodes_data();
    void stateNodes();
    void foreignNodeRequestLogs_data();
    void foreignNodeRequestLogs();
    void desktopLoadRereadsCrossCursor();
    void loadingEndsOncePerWindow();
    void levelFlags_data();
    void levelFlags();
    void providersOutsideTheLevels();
    void moduleSettings();

private:
    ChartFixture m_chart;
    // Parent of the charts. The stop message in cleanup deletes them, so the host is empty again
    // between tests.
    QWidget m_host;
};

void tst_ChartModule::initTestCase()
{
    MODULE_INFO info;
    // Asked before the start, the module already answers but its translation zone is still empty.
    // The same call after the start must give the zone's name.
    QCOMPARE(::GetModuleInfo(&info), 0);
    QCOMPARE(QByteArray(info.translationZone), QByteArray());
    // The records are read after their senders have returned, so their bytes are copied when the
    // message arrives. This has to be set up before the start for the module's first messages to
    // be covered.
    m_chart.core().copyRecord(CORE_EVENT_SUBSCRIBE, sizeof(coreSubscribeEvents));
    // The log record only points to its text, and a copy of the structure would keep just that
    // pointer. The text itself is copied, and a null record or text becomes an empty one.
    m_chart.core().copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* line = reinterpret_cast<const coreLogMessage*>(p1);
        return line && line->text ? QByteArray(line->text) : QByteArray();
    });
    QVERIFY(m_chart.start());
    QCOMPARE(::GetModuleInfo(&info), 0);
    QCOMPARE(QByteArray(info.name), QByteArray("Ovmar.Chart module"));
    QCOMPARE(QByteArray(info.description), QByteArray("Chart analysis vantor"));
    QCOMPARE(QByteArray(info.translationZone), QByteArray("CTranslateGraphic"));
    QCOMPARE(info.minorVersion, 2);
    QCOMPARE(info.middleVersion, 4);
    QCOMPARE(info.majorVersion, 2);
    QCOMPARE(info.coreInterfaceVersion, 2);
    QCOMPARE(info.buildNumber, 95);
    m_host.resize(400, 300);
}

// Runs after each test. The stop deletes the charts still in the list, and the record is cleared
// last so that the messages sent by the stop itself do not reach the next test's counts. The
// module stays usable afterwards: later tests create charts without another start.
void tst_ChartModule::cleanup()
{
    ChartFixture::send(CORE_STOP_MODULE);
    m_chart.core().clear();
}

// Nothing else of the module takes ids, so the first three come in order.
void tst_ChartModule::nextIdCountsFromOne()
{
    CRGraphModule* module = ChartFixture::module();
    QCOMPARE(module->NextId(), 1);
    QCOMPARE(module->NextId(), 2);
    QCOMPARE(module->NextId(), 3);
}

// The insertions were gathered while the module started in initTestCase, and clearing the core's
// messages in cleanup leaves them in place.
void tst_ChartModule::registersWithItsDefaultTexts()
{
    QVERIFY(m_chart.core().interfaceOf("Windowcomponent"));
    QCOMPARE(m_chart.core().interfaceOf("Windowcomponent"), ChartFixture::module()->GetModuleInterface());
    // The chart's own texts, then the trade settings' 64.
    QCOMPARE(m_chart.insertions.size(), size_t(281 + 64));
    // One key is inserted twice, so the total of 345 counts insertions and not distinct keys.
    int g0119 = 0;
    for (const auto& insertion : m_chart.insertions) {
        QCOMPARE(insertion.first, QByteArray("CTranslateGraphic"));
        g0119 += insertion.second == "G0119";
    }
    QCOMPARE(g0119, 2);
    // Positions count from zero: 280 is the last of the chart's 281 texts and 281 the first of the
    // trade settings' 64.
    QCOMPARE(m_chart.insertions.front().second, QByteArray("gr0001"));
    QCOMPARE(m_chart.insertions[280].second, QByteArray("Tr0135Sold"));
    QCOMPARE(m_chart.insertions[281].second, QByteArray("G0089"));
    QCOMPARE(ChartFixture::module()->tr("G0019"), QStringLiteral("Chart window"));
    QCOMPARE(ChartFixture::module()->tr("G0203"), QStringLiteral("File %1 not found"));
    QCOMPARE(ChartFixture::module()->tr("G0125"), QStringLiteral("Заработать не менее "));
    // A key without a default text is what the translator gives for an unknown key.
    QCOMPARE(ChartFixture::module()->tr("gr0051"), QStringLiteral("gr0051"));
}

void tst_ChartModule::startSubscribesInOrder()
{
    QCOMPARE(ChartFixture::send(CORE_START_MODULE), 0);
    // The whole list is compared, so a changed order, a lost repeat or one more subscription
    // fails.
    QCOMPARE(SubscribedNames(m_chart.core()),
        QStringList({ "SkinEventData", "Quorvel Game Mode", "Quorvel Competition Mode", "Quorvel Select News",
            "DelayChangeLevelEvent", "Tips window event", "New message event", "Message state changed",
            // The highlight store follows logins and the game mode itself.
            "DealingEvent", "Quorvel Game Mode", "Quorvel Competition Mode" }));
}

// Only an explicit false turns the option off; a missing attribute, element or file leaves it on.
// An empty array stands for no file at all.
void tst_ChartModule::showHistoryOption_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("expected");
    QTest::newRow("false") << QByteArray(
        "<File><Show_Candle><ShowHistory value=\"false\"/></Show_Candle></File>")
                           << false;
    QTest::newRow("true") << QByteArray(
        "<File><Show_Candle><ShowHistory value=\"true\"/></Show_Candle></File>")
                          << true;
    QTest::newRow("no attribute") << QByteArray("<File><Show_Candle><ShowHistory/></Show_Candle></File>")
                                  << true;
    QTest::newRow("no element") << QByteArray("<File><Show_Candle/></File>") << true;
    QTest::newRow("no file") << QByteArray() << true;
}

void tst_ChartModule::showHistoryOption()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, expected);
    const QString folder = m_chart.core().folder(ZqFoldCommConf);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/transport.cfg");
    // The rows share one folder, so the file of the row before must go, or the row without a file
    // would read it.
    QFile::remove(path);
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    // The option is read on the start message, which is why the file is written first. Each row
    // starts the module again and must replace the value left by the row before.
    QCOMPARE(ChartFixture::send(CORE_START_MODULE), 0);
    QCOMPARE(ChartFixture::module()->IsShowHistory(), expected);
    // The start may only read the file. Where there was none, opening fails and gives an empty
    // array, so a file written by the module would show up as a difference.
    QFile in(path);
    QCOMPARE(in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray(), file);
}

// 3115 and 3225 without a record are the framework's refusals, which the chart's switch
// would answer 0; 3588 renews the settings provider only.
void tst_ChartModule::frameworkAnswersFirst()
{
    CRGraphModule* module = ChartFixture::module();
    QCOMPARE(ChartFixture::send(CORE_CHANGE_GLOBAL_PARAMETERS, 0), 1);
    QCOMPARE(ChartFixture::send(CORE_SET_PROPERTY_CONTAINER, 0), 1);
    const auto levels = module->GetProvider(CModule::LevelsManagerType);
    const auto settings = module->GetProvider(CModule::PropertyManagerType);
    QCOMPARE(ChartFixture::send(MWI_REINITIALIZE), 0);
    QCOMPARE(module->GetProvider(CModule::LevelsManagerType), levels);
    // Null would also differ from the old provider, so the new one is checked for being there
    // first.
    QVERIFY(module->GetProvider(CModule::PropertyManagerType));
    QVERIFY(module->GetProvider(CModule::PropertyManagerType) != settings);
}

void tst_ChartModule::mainWindowState()
{
    CRGraphModule* module = ChartFixture::module();
    QCOMPARE(ChartFixture::send(CORE_MAIN_WINDOW_IS_LOADING), 0);
    QVERIFY(module->IsMainWindowLoaded());
    // Counted before the closing message, so the one request for the window handle belongs to the
    // loading.
    QCOMPARE(m_chart.core().count(MWI_GET_WINDOW_HANDLE, m_chart.window()), 1);
    QCOMPARE(ChartFixture::send(CORE_MAIN_WINDOW_IS_CLOSING), 0);
    QVERIFY(!module->IsMainWindowLoaded());
}

void tst_ChartModule::showNewsMode()
{
    // The mode is switched on and then off again, since a lone 0 would also pass on a chart that
    // ignores the message.
    CRGraphWidget* chart = m_chart.create(&m_host);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_SHOW_NEWS_MODE, P(chart), 1), 0);
    QVERIFY(chart->IsShowNewsMode());
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_SHOW_NEWS_MODE, P(chart), 0), 0);
    QVERIFY(!chart->IsShowNewsMode());
}

void tst_ChartModule::unlistedNumbersAnswerZero_data()
{
    QTest::addColumn<unsigned>("message");
    for (unsigned message : { 3006u, 3547u, 3552u, 5008u, 5010u, 5013u, 5015u, 5023u, 5033u, 5035u, 9999u })
        QTest::newRow(qPrintable(QString::number(message))) << message;
}

// With a chart as p1 nothing of it changes.
void tst_ChartModule::unlistedNumbersAnswerZero()
{
    QFETCH(unsigned, message);
    CRGraphWidget* chart = m_chart.create(&m_host);
    QVERIFY(chart);
    // Creating the chart sends messages of its own. Clearing them here makes the final count of
    // zero speak for the tested number alone.
    m_chart.core().clear();
    QCOMPARE(ChartFixture::send(message, P(chart), 0), 0);
    QCOMPARE(ChartFixture::module()->GetWidgets().size(), size_t(1));
    QVERIFY(chart->IsActiveChart());
    QVERIFY(!chart->IsLoading());
    QCOMPARE(int(m_chart.core().messages().size()), 0);
}

// The counterpart of the numbers above: these handlers look for a chart, so an unknown window
// gives 1, where an unlisted number gives 0. For example 5009 answers 1 and 5010 answers 0.
void tst_ChartModule::foreignWindowAnswersOne_data()
{
    QTest::addColumn<unsigned>("message");
    for (unsigned message :
        { CORE_UPDATE_DPA, CORE_STOP_COMMAND, CORE_START_COMMAND, CORE_LOAD_REQUEST, CORE_SAVE_REQUEST, 3073u,
            3076u, 3130u, CORE_UNDO_START, CORE_ST_COPY_FOR_GRAPH_DATA, CORE_ST_PASTE_FOR_GRAPH_DATA,
            CORE_SAVE_DESKTOP, CORE_LOAD_DESKTOP, GRAPH_CREATE_DEALING_INDICATOR, 5004u, 5005u, 5006u, 5007u,
            5009u, 5011u, 5012u, 5014u, 5029u, 5030u, 5031u, 5032u, 5034u, 5036u, 5037u, 5038u })
        QTest::newRow(qPrintable(QString::number(message))) << message;
}

// The pointer names a widget, but not a chart of this module.
void tst_ChartModule::foreignWindowAnswersOne()
{
    QFETCH(unsigned, message);
    CRGraphWidget* chart = m_chart.create(&m_host);
    QVERIFY(chart);
    // A new chart is active, so it is switched off here. A handler that fell back to the module's
    // own chart and activated it would then be noticed.
    chart->SetActiveChart(false);
    QWidget foreign;
    // Most of the messages carry the window itself as p1. Three carry it inside a record instead
    // and get their p1 replaced below.
    ZQ_WPARAM p1 = P(&foreign);
    auto update = std::make_unique<coreCoreUpdateDpaData>();
    // With the rest zeroed, the foreign subscriber is the only thing the handler can go by.
    std::memset(update.get(), 0, sizeof *update);
    update->subscriberObject = &foreign;
    coreUndoStart undo {};
    undo.ownerObject = &foreign;
    zqwcGetCaption caption { ChartFixture::module()->GetModuleInterface(), &foreign, 16 };
    char16_t text[16] = {};
    coreSzNode node { nullptr, &foreign, 0 };
    zqwcShowNews news {};
    // The node is the default p2 for all rows, so the load and save messages get a valid record
    // and are refused for the window alone.
    ZQ_LPARAM p2 = reinterpret_cast<ZQ_LPARAM>(&node);
    if (message == CORE_UPDATE_DPA)
        p1 = P(update.get());
    else if (message == CORE_UNDO_START)
        p1 = P(&undo);
    else if (message == 5034) {
        p1 = P(&caption);
        p2 = reinterpret_cast<ZQ_LPARAM>(text);
    } else if (message == 5036)
        p2 = reinterpret_cast<ZQ_LPARAM>(&news);
    // The module's own chart has sent its caption while being created; without the clear the
    // counts of zero below could not hold.
    m_chart.core().clear();
    QCOMPARE(ChartFixture::send(message, p1, p2), 1);
    QCOMPARE(ChartFixture::module()->GetWidgets(), std::vector<CRGraphWidget*>({ chart }));
    QVERIFY(!chart->IsActiveChart());
    QVERIFY(!chart->IsStopped());
    QVERIFY(!chart->IsLoading());
    // The buffer began as zeros, so a zero first character means that no caption was written into
    // it.
    QCOMPARE(text[0], char16_t(0));
    QCOMPARE(m_chart.core().count(ZQ_WINDOW_COMPONENT_SET_CAPTION), 0);
    QCOMPARE(m_chart.core().count(CORE_ERASE_UNDO_FOR_ROOT), 0);
    QCOMPARE(m_chart.core().count(MWI_CROSS_CURSOR_MODE), 0);
}

// The first stop sets the item that holds the chart, and only a start with the same item frees it.
// In "stop A, stop B, start B" the second stop is not taken, so B frees nothing and the chart
// stays stopped; in the last row start A frees it although B also asked for a stop.
void tst_ChartModule::stopAndStart_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("stop, start") << "stop A, start A" << false;
    QTest::newRow("second stop kept out") << "stop A, stop B, start B" << true;
    QTest::newRow("start with another item") << "stop A, start B" << true;
    QTest::newRow("start without stop") << "start A" << false;
    QTest::newRow("first stop stays") << "stop A, stop B, start A" << false;
}

// While stopped a 3009 changes nothing; once started it refreshes the title.
void tst_ChartModule::stopAndStart()
{
    QFETCH(QString, steps);
    QFETCH(bool, stopped);
    CRGraphWidget* chart = m_chart.create(&m_host);
    QVERIFY(chart);
    for (const QString& step : steps.split(QStringLiteral(", "))) {
        const unsigned message
            = step.startsWith(QLatin1String("stop")) ? CORE_STOP_COMMAND : CORE_START_COMMAND;
        // The two values only have to differ, as the item is compared and not read through.
        const ZQ_LPARAM item = step.endsWith(QLatin1Char('A')) ? 0xA : 0xB;
        QCOMPARE(ChartFixture::send(message, P(chart), item), 0);
    }
    QCOMPARE(chart->IsStopped(), stopped);
    auto update = std::make_unique<coreCoreUpdateDpaData>();
    std::memset(update.get(), 0, sizeof *update);
    update->subscriberObject = chart;
    // Drops the captions sent so far, so that the count below is that of the update alone: 0 while
    // stopped, otherwise 1.
    m_chart.core().clear();
    QCOMPARE(ChartFixture::send(CORE_UPDATE_DPA, P(update.get())), 0);
    QCOMPARE(m_chart.core().count(ZQ_WINDOW_COMPONENT_SET_CAPTION, m_chart.window()), stopped ? 0 : 1);
}

void tst_ChartModule::stopDeletesEveryWindow()
{
    // A QPointer turns null when its object is destroyed, so the deletion can be checked without
    // touching freed memory. The charts have a parent, yet the module has to delete them itself.
    std::vector<QPointer<CRGraphWidget>> charts;
    for (int i = 0; i < 3; ++i)
        charts.emplace_back(m_chart.create(&m_host));
    QCOMPARE(ChartFixture::module()->GetWidgets().size(), size_t(3));
    m_chart.core().clear();
    QCOMPARE(ChartFixture::send(CORE_STOP_MODULE), 0);
    QVERIFY(ChartFixture::module()->GetWidgets().empty());
    for (const auto& chart : charts)
        QVERIFY(!chart);
    // Each chart closes its trade settings page and its own.
    QCOMPARE(m_chart.core().count(PROP_PAGE_CLOSED, m_chart.window()), 6);
    // The pointer is null by now, so the message carries no window and is refused with 1, like one
    // for a foreign window.
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_SHOW, P(charts.front().data())), 1);
}

void tst_ChartModule::deleteFromListKeepsTheWindow()
{
    CRGraphModule* module = ChartFixture::module();
    CRGraphWidget* first = m_chart.create(&m_host);
    CRGraphWidget* second = m_chart.create(&m_host);
    // Null is accepted and removes nothing.
    module->DeleteFromWidgetList(nullptr);
    QCOMPARE(module->GetWidgets().size(), size_t(2));
    QPointer<CRGraphWidget> kept(first);
    module->DeleteFromWidgetList(first);
    QCOMPARE(module->GetWidgets(), std::vector<CRGraphWidget*>({ second }));
    QVERIFY(kept);
    // A chart outside the list has index -1, and the one behind it moves up from 1 to 0.
    QCOMPARE(module->GetGraphWidgetIndex(first), -1);
    QCOMPARE(module->GetGraphWidgetIndex(second), 0);
    // The chart is no longer in the list that the stop message works through, so the test deletes
    // it rather than leave it under the shared host.
    delete first;
}

// The first flag tells saves from loads. The second is set for the desktop load alone, which
// leaves the chart in its loading state until the system reports the end, as
// loadingEndsOncePerWindow shows.
void tst_ChartModule::stateNodes_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<bool>("writes");
    QTest::addColumn<bool>("loading");
    QTest::newRow("3020 state load") << CORE_LOAD_REQUEST << false << false;
    QTest::newRow("3021 state save") << CORE_SAVE_REQUEST << true << false;
    QTest::newRow("3216 desktop save") << CORE_SAVE_DESKTOP << true << false;
    QTest::newRow("3217 desktop load") << CORE_LOAD_DESKTOP << false << true;
}

// A save pushes the node back to the serializer, a load only reads it; both refresh the title.
void tst_ChartModule::stateNodes()
{
    QFETCH(unsigned, message);
    QFETCH(bool, writes);
    QFETCH(bool, loading);
    CRGraphWidget* chart = m_chart.create(&m_host);
    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/state.xml"));
    QVERIFY(file.isOpen());
    std::unique_ptr<CXMLWorkData> root = file.node("Desktop");
    coreSzNode node {};
    root->fillNodeData(node);
    // Comes after the node has been filled, so that only traffic caused by the tested message is
    // counted.
    m_chart.core().clear();
    QCOMPARE(ChartFixture::send(message, P(chart), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    QCOMPARE(m_chart.core().count(CORE_SZ_COPY_FROM_ARRAY) > 0, writes);
    QCOMPARE(chart->IsLoading(), loading);
    const bool load = !writes;
    // A desk save deletes the areas that hold no line, which rebuilds the title.
    const bool titled = load || message == CORE_SAVE_DESKTOP;
    // Of the four rows only the state save, 3021, leaves the title alone. The cross cursor mode is
    // asked for by the two loads and by neither save.
    QCOMPARE(m_chart.core().count(ZQ_WINDOW_COMPONENT_SET_CAPTION, m_chart.window()), titled ? 1 : 0);
    QCOMPARE(m_chart.core().count(MWI_CROSS_CURSOR_MODE, m_chart.window()), load ? 1 : 0);
}

// The log texts are matched as they are written. The row for 3216 expects the same text as 3021,
// so the row's name is what tells the two apart in a failure.
void tst_ChartModule::foreignNodeRequestLogs_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<QString>("line");
    QTest::newRow("3020") << CORE_LOAD_REQUEST << "CORE_LOAD_REQUEST: wParam is not a GraphWidget";
    QTest::newRow("3021") << CORE_SAVE_REQUEST << "CORE_SAVE_REQUEST: wParam is not a GraphWidget";
    QTest::newRow("3216") << CORE_SAVE_DESKTOP << "CORE_SAVE_REQUEST: wParam is not a GraphWidget";
    QTest::newRow("3217") << CORE_LOAD_DESKTOP << "CRGraphModule::LoadData: wParam is not a GraphWidget";
}

void tst_ChartModule::foreignNodeRequestLogs()
{
    QFETCH(unsigned, message);
    QFETCH(QString, line);
    // This is the mode the fixture answers with when asked. The module's own mode must still be
    // off at the end, which shows that a refused request did not take it over.
    m_chart.crossCursorMode = 1;
    QWidget foreign;
    coreSzNode node { nullptr, &foreign, 0 };
    QCOMPARE(ChartFixture::send(message, P(&foreign), reinterpret_cast<ZQ_LPARAM>(&node)), 1);
    const QStringList lines = LogLines(m_chart.core());
    // Exactly one line may be logged. Its text is then searched with contains, as the line may
    // hold more than the expected words.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().contains(line), qPrintable(lines.front()));
    QVERIFY(!ChartFixture::module()->IsCrossCursorMode());
    // The fixture is shared, so the answer goes back to 0 for the tests that follow.
    m_chart.crossCursorMode = 0;
}

void tst_ChartModule::desktopLoadRereadsCrossCursor()
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/desk.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    coreSzNode node {};
    root->fillNodeData(node);
    m_chart.crossCursorMode = 1;
    QCOMPARE(ChartFixture::send(CORE_LOAD_DESKTOP, P(chart), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    QVERIFY(ChartFixture::module()->IsCrossCursorMode());
    const auto asked = m_chart.core().take(MWI_CROSS_CURSOR_MODE);
    QCOMPARE(asked.size(), size_t(1));
    QCOMPARE(asked.front().p1, ZQ_WPARAM(0));
    // The second half goes the other way and uses the state load: the mode is read again on that
    // message too, so a mode switched on earlier does not stick.
    m_chart.crossCursorMode = 0;
    QCOMPARE(ChartFixture::send(CORE_LOAD_REQUEST, P(chart), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    QVERIFY(!ChartFixture::module()->IsCrossCursorMode());
}

void tst_ChartModule::loadingEndsOncePerWindow()
{
    CRGraphWidget* first = m_chart.create(&m_host);
    CRGraphWidget* second = m_chart.create(&m_host);
    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/loading.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    coreSzNode node {};
    root->fillNodeData(node);
    // Loading only reads the node, so one node can serve both charts.
    for (CRGraphWidget* chart : { first, second })
        QCOMPARE(ChartFixture::send(CORE_LOAD_DESKTOP, P(chart), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    // With the state at 1 the system is still loading and both charts keep waiting. One message
    // with 0 then ends it for every chart in the list, without naming a window.
    coreStateLoading state { 1, 0 };
    QCOMPARE(ChartFixture::send(CORE_SYSTEM_IS_LOADING, P(&state)), 0);
    QVERIFY(first->IsLoading() && second->IsLoading());
    state.state = 0;
    QCOMPARE(ChartFixture::send(CORE_SYSTEM_IS_LOADING, P(&state)), 0);
    QVERIFY(!first->IsLoading() && !second->IsLoading());
}

// Each string holds one digit per level, from level 1 on the left to level 5 on the right. For (0,
// 0) "01111" means off at level 1 and on at levels 2 to 5.
void tst_ChartModule::levelFlags_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("levels");
    QTest::newRow("(0, 0)") << 0 << 0 << "01111";
    QTest::newRow("(0, 1)") << 0 << 1 << "10000";
    QTest::newRow("(0, 2)") << 0 << 2 << "11111";
    QTest::newRow("(0, 3)") << 0 << 3 << "11111";
    QTest::newRow("(0, 4)") << 0 << 4 << "01011";
    QTest::newRow("(0, 5)") << 0 << 5 << "00111";
    QTest::newRow("(0, 6)") << 0 << 6 << "00000";
    QTest::newRow("(0, 7)") << 0 << 7 << "11000";
    QTest::newRow("(0, 8)") << 0 << 8 << "00111";
    QTest::newRow("(0, 9)") << 0 << 9 << "00111";
    QTest::newRow("(1, 11)") << 1 << 11 << "11111";
    QTest::newRow("(1, 12)") << 1 << 12 << "01111";
    QTest::newRow("(1, 13)") << 1 << 13 << "00111";
    QTest::newRow("(1, 14)") << 1 << 14 << "00111";
    QTest::newRow("(1, 15)") << 1 << 15 << "01111";
    QTest::newRow("(1, 16)") << 1 << 16 << "00011";
}

void tst_ChartModule::levelFlags()
{
    QFETCH(int, group);
    QFETCH(int, id);
    QFETCH(QString, levels);
    Graph::GraphPropertyProviderFactory factory;
    for (int level = 1; level <= 5; ++level) {
        std::unique_ptr<levels::BasePropertyProvider> provider = factory.CreateLevelsProvider(level);
        QVERIFY(provider);
        // The 16 flags match the 16 rows of the data function, so a flag added to the factory
        // without a row here fails.
        QCOMPARE(provider->GetProperties().GetPropertyList().size(), size_t(16));
        // Levels count from 1 and characters from 0: for (0, 4) with "01011", level 3 reads the
        // character at 2, a 0, and expects false.
        const bool expected = levels.at(level - 1) == QLatin1Char('1');
        QVERIFY(provider->GetProperties().IsExist(group, id));
        // The opposite of the expected value is passed as the default, so a lookup that falls back
        // to it fails instead of passing by chance.
        QCOMPARE(provider->GetProperties().GetProperty<bool>(group, id, !expected), expected);
    }
}

void tst_ChartModule::providersOutsideTheLevels()
{
    Graph::GraphPropertyProviderFactory factory;
    QVERIFY(!factory.CreateLevelsProvider(0));
    QVERIFY(!factory.CreateLevelsProvider(6));
    // Id 10 is the gap between the ids 0 to 9 of group 0 and 11 to 16 of group 1.
    QVERIFY(!factory.CreateLevelsProvider(1)->GetProperties().IsExist(0, 10));
}

void tst_ChartModule::moduleSettings()
{
    std::unique_ptr<levels::BasePropertyProvider> provider
        = Graph::GraphPropertyProviderFactory().CreatePropertyProvider();
    QVERIFY(dynamic_cast<Graph::ModuleProperties*>(provider.get()));
    const levels::PropertyContainer& settings = provider->GetProperties();
    QCOMPARE(settings.GetPropertyList().size(), size_t(3));
    // As with the level flags, each default is the opposite of the value expected, so all three
    // must really be stored.
    QCOMPARE(settings.GetProperty<bool>(6, 0, false), true);
    QCOMPARE(settings.GetProperty<bool>(6, 1, false), true);
    QCOMPARE(settings.GetProperty<bool>(6, 2, true), false);
}

// The charts are widgets and need the QApplication that this macro creates before the test object.
QTEST_MAIN(tst_ChartModule)
#include "tst_chartmodule.moc"
