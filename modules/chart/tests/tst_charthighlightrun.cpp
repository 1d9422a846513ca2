// The chart's highlighting in a real core of this process with the fixture message store: levels
// reach the chart as the shell sends them, logins and the game mode as named events, and the
// indicator list's first choices reach the store through the core.

#include "api/chartmessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/eventmessages.h"
#include "api/gamemoderecords.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "framework/api/frameworkmessages.h"
#include "framework/highlight/highlightgroup.h"
#include "framework/highlight/highlightitem.h"
#include "framework/highlight/highlightproperties.h"
#include "framework/highlight/messagestorerecords.h"
#include "modules/chart/highlight/highlightmanager.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/tests/chartcorerun.h"
#include "modules/chart/tests/corefolders.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"
#include "modules/chart/toolbar/selectindicatorcombobox.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/inprocesscore.h"
#include "testsupport/storeloads.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// The callers pass addresses of local records, which hold only until the send returns.
template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

} // namespace

class tst_ChartHighlightRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void levelTwoHighlightsTheTimeframeBarUntilItChanges_data();
    void levelTwoHighlightsTheTimeframeBarUntilItChanges();
    void levelFourHighlightsTheIndicatorList();
    void otherLevelsRegisterNothing_data();
    void otherLevelsRegisterNothing();
    void gameModeAndLogout();

private:
    // Null until initTestCase has found the module, and it ends by checking that a manager exists.
    // Group relies on that and does not check again.
    GraphGui::HighlightManager* Manager() const
    {
        return m_module ? m_module->GetHighlightManager() : nullptr;
    }
    zq_common::HighlightGroup* Group(const char* name) const
    {
        return Manager()->GetProperties()->FindGroup(QString::fromLatin1(name));
    }
    void SetLevel(int level);
    void Emit(const char* name, int code, void* data = nullptr, int length = 0);
    void Login(const char* name);
    CRGraphWidget* OpenChart();
    void OpenToolbar();
    // A click on a button of the chart's time-frame bar other than the checked one.
    static bool ChangeTimeframe(CRGraphWidget* chart);

    // Declared before the core, so the directory is removed only after the core has been
    // destroyed.
    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    std::unique_ptr<ChartCoreRun> m_run;
    // Borrowed from the first chart's context; the core's loaded library owns it, and nothing here
    // deletes it.
    CRGraphModule* m_module = nullptr;
    void* m_store = nullptr;
    // The level sent last, needed because each change also names the level it comes from.
    int m_level = 1;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<QWidget> m_toolbarHost;
};

void tst_ChartHighlightRun::initTestCase()
{
    // The folders and the copying of load requests are set before the modules are loaded, so that
    // nothing is written or sent under the defaults.
    m_core.SetDataPrefix(m_prefix.path());
    m_core.log().copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad));
    // The store of each user lands here, not beside the program, so every run starts afresh.
    SetUsersFolder(m_core, m_prefix.filePath(QStringLiteral("users")));
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_CHART_MODULE), QStringLiteral(ZQ_MESSAGE_STORE_FIXTURE) },
                &ZqTest::InProcessCore::Record)
        >= 0);
    m_core.StartObjects();
    m_run = std::make_unique<ChartCoreRun>(m_core);
    m_store
        = m_core.Interface(MSG_STORE_INTERFACE_TYPE, MSG_STORE_INTERFACE_PROVIDER, MSG_STORE_INTERFACE_NAME);
    QVERIFY(m_run->ChartInterface() && m_store);
    // This chart exists only to reach the module object through its context. It is deleted before
    // the host goes out of scope, while the module stays for all the cases.
    QWidget host;
    CRGraphWidget* chart = m_run->CreateChart(&host);
    QVERIFY(chart);
    m_module = static_cast<CRGraphModule*>(chart->Context());
    QVERIFY(m_run->DeleteChart(chart));
    QVERIFY(Manager());
}

// No user is logged in here; each case does that itself under its own name. The log is cleared
// last so that the level message is not part of it.
void tst_ChartHighlightRun::init()
{
    SetLevel(5);
    m_core.log().clear();
}

void tst_ChartHighlightRun::cleanup()
{
    ZqTest::InProcessCore::Send(m_run->ChartInterface(), GRAPH_MWI_DELETE_MODULE_TOOLBAR, 0, 0);
    // A copy of the list, since each deletion takes a chart out of the module's own. The hosts are
    // released only after their charts and the toolbar are gone.
    for (CRGraphWidget* chart : std::vector<CRGraphWidget*>(m_module->GetWidgets()))
        m_run->DeleteChart(chart);
    m_host.reset();
    m_toolbarHost.reset();
    QCoreApplication::processEvents();
}

void tst_ChartHighlightRun::cleanupTestCase()
{
    // The helper was built on the core, so it goes before the core stops.
    m_run.reset();
    m_core.Stop();
}

void tst_ChartHighlightRun::SetLevel(int level)
{
    // The new level comes first, then the one before: the first init sends 5 and 1, and a case
    // that then asks for level 2 sends 2 and 5. The stored level moves on only if the module
    // answered zero, since a failed comparison leaves the function.
    mwiLevelChanged change { level, m_level };
    QCOMPARE(ZqTest::InProcessCore::Send(m_run->ChartInterface(), MWI_LEVEL_CHANGED, P(&change), 0), 0);
    m_level = level;
}

// Works in two steps, as the core delivers events by handle: the name is first exchanged for the
// event, then a record with that handle is emitted. The name also travels in the record's text.
// The data is passed by address and has to last until the emit returns.
void tst_ChartHighlightRun::Emit(const char* name, int code, void* data, int length)
{
    coreGetEvents get;
    std::memset(&get, 0, sizeof get);
    std::strncpy(get.name, name, sizeof get.name - 1);
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_EVENT_GET, P(&get), 0), 0);
    QVERIFY(get.event);
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    event.event = get.event;
    std::strncpy(event.text, name, sizeof event.text - 1);
    event.code = code;
    event.data = data;
    event.length = length;
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_EMIT_EVENT, P(get.event), P(&event)), 0);
}

// A user of its own for each case: the store keeps what an earlier one pressed.
void tst_ChartHighlightRun::Login(const char* name)
{
    zqdDealAccount account;
    std::memset(static_cast<void*>(&account), 0, sizeof account);
    std::strncpy(account.name, name, sizeof account.name - 1);
    Emit(ZQ_DEALING_EVENT_NAME, ZqDealingAddAccount, &account, int(sizeof account));
    QCOMPARE(Manager()->GetProperties()->User(), QString::fromLatin1(name));
}

// The host is shown before the chart is created in it. The result is handed on unchecked, so the
// cases verify it.
CRGraphWidget* tst_ChartHighlightRun::OpenChart()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(600, 350);
    m_host->show();
    return m_run->CreateChart(m_host.get());
}

// Each call makes a fresh host, which owns its layout. The toolbar in it is deleted by message in
// cleanup before the host is released.
void tst_ChartHighlightRun::OpenToolbar()
{
    m_toolbarHost = std::make_unique<QWidget>();
    new QVBoxLayout(m_toolbarHost.get());
    m_toolbarHost->resize(900, 40);
    m_toolbarHost->show();
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_run->ChartInterface(), GRAPH_MWI_CREATE_MODULE_TOOLBAR, P(m_toolbarHost.get()), 0),
        0);
}

// Uses the first button that would change the timeframe and returns true; false means that none
// was available. The checked button is passed over because pressing it again changes nothing. A
// click goes through the mouse where the button is visible and through the button's own method
// where it is not.
bool tst_ChartHighlightRun::ChangeTimeframe(CRGraphWidget* chart)
{
    QWidget* bar = chart->GetTimeframeBar();
    for (QAbstractButton* button : chart->GetTimeframeBar()->GetButtonGroup()->buttons()) {
        // Buttons the level does not offer stay hidden in a shown bar.
        if (button->isChecked() || !button->isEnabled() || (bar->isVisible() && !button->isVisible()))
            continue;
        // Without a scroll bar the bar stays out of sight.
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            button->click();
        return true;
    }
    return false;
}

void tst_ChartHighlightRun::levelTwoHighlightsTheTimeframeBarUntilItChanges_data()
{
    QTest::addColumn<bool>("scrollBar");
    QTest::newRow("no scroll bar") << false;
    QTest::newRow("scroll bar") << true;
}

void tst_ChartHighlightRun::levelTwoHighlightsTheTimeframeBarUntilItChanges()
{
    QFETCH(bool, scrollBar);
    Login(scrollBar ? "two with a scroll bar" : "two");
    CRGraphWidget* chart = OpenChart();
    QVERIFY(chart);
    if (scrollBar)
        QVERIFY(chart->CreateScrollBar());
    // The chart was opened at level 5, so the registration comes from the change to level 2 and
    // not from opening.
    SetLevel(2);
    QTRY_VERIFY(Group("TimeFrame"));
    QVERIFY(Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
    // The pointer is kept across the timeframe change, so the same item is seen first unpressed
    // and then pressed.
    zq_common::HighlightItem* item = Group("TimeFrame")->FindItem(QStringLiteral("timeframeModel"));
    QVERIFY(item);
    QVERIFY(!item->IsPressed());
    QVERIFY(!Group("Indicators"));
    QVERIFY(ChangeTimeframe(chart));
    QVERIFY(item->IsPressed());
    QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
    // Once pressed it stays so.
    QVERIFY(ChangeTimeframe(chart));
    QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
    // The bar downloads nothing.
    QVERIFY(ZqTest::StoreLoads(m_core.messages()).empty());
}

void tst_ChartHighlightRun::levelFourHighlightsTheIndicatorList()
{
    Login("four");
    QVERIFY(OpenChart());
    OpenToolbar();
    // The loaded library's class is not the one the test links: found by name.
    QObject* element
        = m_module->GetGraphToolBarWidget()->findChild<QObject*>(QStringLiteral("addIndicatorElement"));
    QVERIFY(element);
    QCOMPARE(element->metaObject()->className(), "GraphGui::SelectIndicatorCombobox");
    // A qobject_cast compares meta-objects and would fail between the library's class and the
    // linked one. The class name is compared instead, and the static cast rests on that check.
    auto* list = static_cast<GraphGui::SelectIndicatorCombobox*>(element);
    SetLevel(4);
    QTRY_VERIFY(Group("Indicators"));
    QVERIFY(Manager()->IsGroupHighlight(QStringLiteral("Indicators")));
    // Name in the group, index and action id, and the message the first choice requests: MACD is
    // row 3 and asks for 155.
    const struct
    {
        const char* name;
        int row;
        int message;
    } rows[] = { { "AlligatorIndicatorModel", 0, 161 }, { "ATRIndicatorModel", 1, 154 },
        { "IchimokuIndicatorModel", 2, 160 }, { "MACDIndicatorModel", 3, 155 },
        { "PriceChannelIndicatorModel", 4, 159 }, { "RSIIndicatorModel", 5, 158 },
        { "SMAIndicatorModel", 6, 156 }, { "StochasticIndicatorModel", 7, 157 } };
    zq_common::HighlightGroup* indicators = Group("Indicators");
    for (const auto& row : rows) {
        zq_common::HighlightItem* item = indicators->FindItem(QString::fromLatin1(row.name));
        QVERIFY2(item, row.name);
        QCOMPARE(item->Index(), row.row);
    }
    for (const auto& row : rows) {
        QAction* action = list->FindActionForId(row.row);
        QVERIFY2(action, row.name);
        // Emptied for every row, so that the single load expected after two triggers belongs to
        // this row.
        m_core.log().clear();
        action->trigger();
        action->trigger();
        const std::vector<ZqTest::StoreLoad> loads = ZqTest::StoreLoads(m_core.messages());
        QCOMPARE(int(loads.size()), 1);
        QCOMPARE(loads.front().store, m_store);
        QCOMPARE(loads.front().id, row.message);
        QCOMPARE(loads.front().type, 1);
    }
    QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("Indicators")));
}

void tst_ChartHighlightRun::otherLevelsRegisterNothing_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("1") << 1;
    QTest::newRow("3") << 3;
    QTest::newRow("5") << 5;
}

void tst_ChartHighlightRun::otherLevelsRegisterNothing()
{
    QFETCH(int, level);
    Login(QTest::currentDataTag());
    // The chart starts at the level, as a chart opened there does.
    SetLevel(level);
    // The signal is named as text so that it is looked up in the object's own meta-object. A
    // member pointer would refer to the class linked into the test, not to the loaded library's.
    QSignalSpy done(Manager(), SIGNAL(ItemPressed()));
    QVERIFY(OpenChart());
    OpenToolbar();
    QTRY_VERIFY(done.count() >= 1);
    QCOMPARE(Manager()->GetProperties()->LevelIndex(), level - 1);
    QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
    QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("Indicators")));
    // The user is new for each row, so the group must be missing altogether and not merely
    // switched off.
    QVERIFY(!Group("Indicators"));
    QVERIFY(ZqTest::StoreLoads(m_core.messages()).empty());
}

// The core's mode events stop at the chart module; the manager's own handling disables and
// enables every group. A logout through the core clears the account.
void tst_ChartHighlightRun::gameModeAndLogout()
{
    Login("player");
    QVERIFY(OpenChart());
    SetLevel(2);
    QTRY_VERIFY(Group("TimeFrame"));
    QVERIFY(Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
    Emit(ZQ_GAME_MODE_EVENT, ZQ_GAME_MODE_ON);
    QVERIFY(m_module->IsGameMode());
    // The mode event reached the module but not the manager, so the group is still enabled.
    QVERIFY(Group("TimeFrame")->IsEnabled());
    Emit(ZQ_GAME_MODE_EVENT, ZQ_GAME_MODE_OFF);
    QVERIFY(!m_module->IsGameMode());

    ZQEvent record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    // The manager takes only events addressed to its own module's interface, so the handmade
    // record has to carry it.
    record.receiverInterface = m_module->GetEventInterface();
    record.receiverObject = m_module;
    std::strncpy(record.text, ZQ_GAME_MODE_EVENT, sizeof record.text - 1);
    record.code = ZQ_GAME_MODE_ON;
    QCOMPARE(Manager()->ProcessEvent(&record), 0);
    QVERIFY(!Group("TimeFrame")->IsEnabled());
    QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
    // The same record is used again with only its code changed, which undoes the step before.
    record.code = ZQ_GAME_MODE_OFF;
    QCOMPARE(Manager()->ProcessEvent(&record), 0);
    QVERIFY(Group("TimeFrame")->IsEnabled());
    QVERIFY(Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));

    // The logout names the same account that logged in. Afterwards the user is empty and the
    // highlight is gone, although the level is still 2.
    zqdDealAccount account;
    std::memset(static_cast<void*>(&account), 0, sizeof account);
    std::strncpy(account.name, "player", sizeof account.name - 1);
    Emit(ZQ_DEALING_EVENT_NAME, ZqDealingDelAccount, &account, int(sizeof account));
    QCOMPARE(Manager()->GetProperties()->User(), QString());
    QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
}

QTEST_MAIN(tst_ChartHighlightRun)
#include "tst_charthighlightrun.moc"
