// The chart's guidance for new users on the kit's fake core with the real module: the highlight
// store's registrations by level (timeframe bar, indicator list rows and the messages their
// first choice downloads), the level-switch reports to the dealing desk and the onboarding tip
// at the active chart's timeframe bar.

#include "chartfixture.h"

#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "framework/highlight/highlightgroup.h"
#include "framework/highlight/highlightitem.h"
#include "framework/highlight/highlightproperties.h"
#include "framework/highlight/messagestorerecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/tips/msgstoretipwindow.h"
#include "modules/chart/highlight/highlightmanager.h"
#include "modules/chart/highlight/highlightmodel.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timeframe/timeframemodel.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"
#include "modules/chart/toolbar/selectindicatorcombobox.h"

#include <QAction>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

#include <cstring>

namespace {

// Runs the external xmllint tool on the file and returns its standard output without the trailing
// line break. A tool that cannot start or takes more than ten seconds gives the marker text, which
// equals no expected value, so the comparison fails with a readable reason.
QString XPath(const QString& file, const QString& expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, file });
    if (!lint.waitForFinished(10000))
        return QStringLiteral("<xmllint did not finish>");
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

// Asked from the module on each call and never kept, because the manager goes away when the module
// stops and pressedBarIsSaved relies on seeing null then.
GraphGui::HighlightManager* Manager()
{
    return ChartFixture::module()->GetHighlightManager();
}

// Null means nothing has registered the name yet. The cases use that as a state of its own, so a
// caller waits for the group or checks it before using it.
zq_common::HighlightGroup* Group(const char* name)
{
    return Manager()->GetProperties()->FindGroup(QString::fromLatin1(name));
}

// Goes through the module's levels manager, so whatever follows the level reacts as well. Calling
// ChangeLevel on the highlight manager, as noTimeframeModelOnlyMovesTheLevel does, moves only the
// highlighting.
void SetLevel(int level)
{
    ChartFixture::module()->GetProvider<levels::LevelsManager>()->ChangeLevel(level);
}

// One tip window request as the store saw it.
struct Tip
{
    int number = 0;
    QString text;
    // Held only to compare addresses with the expected widget; it is not dereferenced.
    const void* pointed = nullptr;
    int pointer = -1;
    QPoint shift;
};

} // namespace

// One module serves all the cases, while charts live for a single case. What the store registered
// or saw pressed is kept per user, so a case that needs an untouched store logs in under a name of
// its own.
class tst_ChartHighlight : public QObject
{
    Q_OBJECT
private slots:
    // The two peers, the record copying and the tip answer are set up before the module starts, so
    // that they are in place for whatever it looks up or sends while starting.
    void initTestCase()
    {
        m_dealing = m_chart.core().addPeer("Windowcomponent", "QUORVEL", "DealingVantor");
        m_store = m_chart.core().addPeer("MessageStoreComponent", "QUORVEL", "MessageStore");
        // The request is read only after the sender has returned, so the core has to keep the
        // record's bytes and not just its address.
        m_chart.core().copyRecord(MSG_PROVIDER_LOAD_MSG, sizeof(MsgMessageToLoad));
        // The fields are copied out during the call, text included, so the recorded tips do not
        // depend on how long the sender keeps its window record.
        m_chart.core().answer(m_store, MSG_STORE_SHOW_HINT_WINDOW, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* window = reinterpret_cast<const MsgStoreTipWindow*>(p1);
            // The length includes the terminating zero, which is left out of the string: a text of
            // four characters arrives with length 5 and four are converted. A null text becomes an
            // empty string.
            m_tips.push_back({ window->number,
                window->text ? QString::fromUtf16(window->text, window->textLength - 1) : QString(),
                window->pointed, int(window->pointer), QPoint(window->shiftX, window->shiftY) });
            return 0;
        });
        QVERIFY(m_chart.start());
        QVERIFY(Manager());
        // The host widget owns the layout through the parent argument. The cases that need a
        // toolbar pass this host with the create message.
        new QVBoxLayout(&m_toolbarHost);
        m_toolbarHost.resize(900, 40);
        m_toolbarHost.show();
    }
    // Each case starts at level 5, where neither group is highlighted, with the same user. The
    // recorders are cleared last so that the messages and tips of this preparation are not
    // counted.
    void init()
    {
        SetLevel(5);
        Login("trader");
        m_chart.core().clear();
        m_tips.clear();
    }
    void cleanup()
    {
        CloseChart();
        // Level changes finish from the event loop, so work still queued runs here and does not
        // reach into the next case.
        QCoreApplication::processEvents();
    }

    // With a scroll bar the bar's level update registers the model, without one the window does.
    void levelTwoHighlightsTheTimeframeBarUntilItChanges_data()
    {
        QTest::addColumn<bool>("scrollBar");
        QTest::newRow("no scroll bar") << false;
        QTest::newRow("scroll bar") << true;
    }
    void levelTwoHighlightsTheTimeframeBarUntilItChanges()
    {
        QFETCH(bool, scrollBar);
        // A user of its own: the store keeps what an earlier row registered.
        Login(scrollBar ? "trader with a scroll bar" : "trader");
        CRGraphWidget* chart = OpenChart();
        if (scrollBar)
            QVERIFY(chart->CreateScrollBar());
        // Made before the level changes, so that the spy sees the signal of the registration
        // itself.
        GraphGui::HighlightModel model(*Manager());
        QSignalSpy state(&model, &GraphGui::HighlightModel::StateChanged);
        SetLevel(2);
        // Registered once the level change has finished, from the event loop.
        QVERIFY(!Group("TimeFrame"));
        QTRY_VERIFY(Group("TimeFrame"));
        QVERIFY(model.GetTimeFrame());
        QCOMPARE(model.property("TimeFrame").toBool(), true);
        QVERIFY(state.count() >= 1);
        QVERIFY(!Group("Indicators"));
        TimeframeModel* timeframes = chart->GetTimeframeBar()->GetModel();
        // Forgets the signals of the registration, so that the count of one below belongs to the
        // timeframe change alone.
        state.clear();
        // Chooses a value that surely differs from the current one: from the day it goes to the
        // hour, from anything else to the day. Setting the same timeframe again would not be a
        // change.
        timeframes->SetTimeframe(timeframes->GetTimeframe() == TimeframeModel::TimeframeType_EDay
                ? TimeframeModel::TimeframeType_EHour
                : TimeframeModel::TimeframeType_EDay);
        QVERIFY(!model.GetTimeFrame());
        QCOMPARE(state.count(), 1);
        // The group stays registered after the change; what ends the highlight is its item being
        // marked as pressed.
        QVERIFY(Group("TimeFrame")->FindItem(QStringLiteral("timeframeModel"))->IsPressed());
        // The bar downloads nothing.
        QCOMPARE(m_chart.core().count(MSG_PROVIDER_LOAD_MSG), 0);
    }

    void levelFourHighlightsTheIndicatorList()
    {
        OpenChart();
        QCOMPARE(ChartFixture::send(GRAPH_MWI_CREATE_MODULE_TOOLBAR, P(&m_toolbarHost)), 0);
        // The combo box is found by object name below the toolbar widget, so the toolbar has to be
        // created first.
        auto* list
            = ChartFixture::module()->GetGraphToolBarWidget()->findChild<GraphGui::SelectIndicatorCombobox*>(
                QStringLiteral("addIndicatorElement"));
        QVERIFY(list);
        SetLevel(4);
        QTRY_VERIFY(Group("Indicators"));
        zq_common::HighlightGroup* indicators = Group("Indicators");
        QVERIFY(indicators->IsEnabled());
        QVERIFY(Manager()->IsGroupHighlight(QStringLiteral("Indicators")));
        // Registered for level 2, the bar's group stays out at level 4.
        QVERIFY(Group("TimeFrame") == nullptr || !Group("TimeFrame")->IsEnabled());
        // The row is both the item's index in the group and the action's id in the list; the
        // message is the one asked for at the first choice. ATR, for example, is row 1 and asks
        // for message 154.
        const struct
        {
            const char* name;
            int row;
            int message;
        } rows[] = { { "AlligatorIndicatorModel", 0, 161 }, { "ATRIndicatorModel", 1, 154 },
            { "IchimokuIndicatorModel", 2, 160 }, { "MACDIndicatorModel", 3, 155 },
            { "PriceChannelIndicatorModel", 4, 159 }, { "RSIIndicatorModel", 5, 158 },
            { "SMAIndicatorModel", 6, 156 }, { "StochasticIndicatorModel", 7, 157 } };
        for (const auto& row : rows) {
            zq_common::HighlightItem* item = indicators->FindItem(QString::fromLatin1(row.name));
            QVERIFY2(item, row.name);
            QCOMPARE(item->Index(), row.row);
        }
        for (const auto& row : rows) {
            QAction* action = list->FindActionForId(row.row);
            QVERIFY(action);
            // Chosen twice on purpose: only the first choice may ask for the message, so exactly
            // one load is expected. Taking the loads also removes them, which lets every row count
            // from zero.
            action->trigger();
            action->trigger();
            const auto loads = m_chart.core().take(MSG_PROVIDER_LOAD_MSG);
            QCOMPARE(int(loads.size()), 1);
            QCOMPARE(loads.front().object, m_store);
            const auto request = loads.front().as<MsgMessageToLoad>();
            QCOMPARE(request.id, row.message);
            QCOMPARE(request.type, 1);
        }
        // The highlight seen before the loop is gone once all eight rows have been chosen.
        QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("Indicators")));
    }

    void otherLevelsHighlightNothing_data()
    {
        QTest::addColumn<int>("level");
        QTest::newRow("1") << 1;
        QTest::newRow("3") << 3;
        QTest::newRow("5") << 5;
    }
    void otherLevelsHighlightNothing()
    {
        QFETCH(int, level);
        // The row's name serves as the user, so each level starts with a store that no other case
        // has filled.
        Login(QTest::currentDataTag());
        SetLevel(level);
        // The signal tells that the manager has worked through the level. Without waiting for it,
        // the negative checks below could pass merely because nothing had run yet.
        QSignalSpy done(Manager(), &GraphGui::HighlightManager::ItemPressed);
        OpenChart();
        QCOMPARE(ChartFixture::send(GRAPH_MWI_CREATE_MODULE_TOOLBAR, P(&m_toolbarHost)), 0);
        QTRY_VERIFY(done.count() >= 1);
        QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
        QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("Indicators")));
        // The store counts levels from zero, so level 3 is index 2.
        QCOMPARE(Manager()->GetProperties()->LevelIndex(), level - 1);
    }

    // A chart shown with its time-frame bar at levels 3 and 4 moves up to 5: the bar rebuilds
    // its buttons and separators each time, and the separators' looks go with their widgets.
    void shownChartMovesUpToFive()
    {
        SetLevel(3);
        CRGraphWidget* chart = OpenChart();
        chart->show();
        QVERIFY(chart->CreateScrollBar());
        chart->ShowTimeframeBar(true);
        NativeTimeframeBar* bar = chart->GetTimeframeBar();
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        // Read before the loop, while the bar still has the smaller set of buttons.
        const int levelThree = bar->actions().size();
        for (int level : { 4, 5 }) {
            SetLevel(level);
            // Qt destroys widgets given to deleteLater only when the event loop gets to it.
            // Forcing it here makes sure the old buttons and separators are really gone when the
            // bar is painted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTRY_VERIFY(bar->isVisible());
            bar->repaint();
        }
        // Nine buttons and eight separators at levels 4 and 5, six and five below.
        QCOMPARE(levelThree, 11);
        QCOMPARE(bar->actions().size(), 17);
        // The picture is dropped; rendering the bar with its children once more is the point.
        bar->grab();
    }

    // Without a timeframe model, or with the chart closed before the loop runs, only the store's
    // level moves.
    void noTimeframeModelOnlyMovesTheLevel()
    {
        Login("modelless");
        QSignalSpy done(Manager(), &GraphGui::HighlightManager::ItemPressed);
        // The null model leaves nothing to register, yet the change still has to be completed and
        // signalled.
        Manager()->ChangeLevel(3, nullptr);
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(Manager()->GetProperties()->LevelIndex(), 2);
        QVERIFY(!Group("TimeFrame"));
        CRGraphWidget* chart = OpenChart();
        // The change is only queued here. The chart, and the model with it, is closed before the
        // event loop runs, so the pending work must cope with a model that no longer exists.
        Manager()->ChangeLevel(2, chart->GetTimeframeBar()->GetModel());
        CloseChart();
        QTRY_VERIFY(done.count() >= 2);
        QCOMPARE(Manager()->GetProperties()->LevelIndex(), 1);
        QVERIFY(!Group("TimeFrame"));
    }

    // The module keeps the mode events to itself; the manager's own handling disables and
    // enables every group, and a logout clears the account.
    void logoutAndGameMode()
    {
        Login("player");
        OpenChart();
        SetLevel(2);
        QTRY_VERIFY(Group("TimeFrame"));
        QVERIFY(Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
        SendEvent(1001, "Quorvel Game Mode");
        QVERIFY(ChartFixture::module()->IsGameMode());
        // The module is in game mode by now, but the group is untouched because the manager was
        // not told.
        QVERIFY(Group("TimeFrame")->IsEnabled());
        SendEvent(1002, "Quorvel Game Mode");
        ZQEvent record = Event(1001, "Quorvel Game Mode");
        // Zero means the manager took the event; the foreign record further down gets 1.
        QCOMPARE(Manager()->ProcessEvent(&record), 0);
        QVERIFY(!Group("TimeFrame")->IsEnabled());
        QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
        record = Event(1002, "Quorvel Game Mode");
        QCOMPARE(Manager()->ProcessEvent(&record), 0);
        QVERIFY(Group("TimeFrame")->IsEnabled());
        QVERIFY(Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
        // An event for another module's interface is not the manager's.
        record = Event(1001, "Quorvel Game Mode");
        // The code and name stay those that disabled the groups above, so only the receiver can be
        // the reason for the refusal.
        record.receiverInterface = m_store;
        QCOMPARE(Manager()->ProcessEvent(&record), 1);
        QVERIFY(Group("TimeFrame")->IsEnabled());
        // Sent without account data: the event's code and name alone are enough to clear the user.
        SendEvent(ZqDealingDelAccount, ZQ_DEALING_EVENT_NAME);
        QCOMPARE(Manager()->GetProperties()->User(), QString());
        QVERIFY(!Manager()->IsGroupHighlight(QStringLiteral("TimeFrame")));
    }

    // Reports go to the dealing desk only at the level that introduces the feature.
    void levelSwitchReports_data()
    {
        QTest::addColumn<int>("feature");
        QTest::addColumn<int>("reportLevel");
        QTest::addColumn<int>("value");
        QTest::newRow("horizontal line") << 0 << 2 << 11;
        QTest::newRow("trend line") << 1 << 3 << 13;
        QTest::newRow("RSI") << 2 << 4 << 18;
        QTest::newRow("Alligator") << 3 << 4 << 21;
    }
    void levelSwitchReports()
    {
        QFETCH(int, feature);
        QFETCH(int, reportLevel);
        QFETCH(int, value);
        CRGraphWidget* chart = OpenChart();
        GraphGui::GraphToolBarModel* model = chart->GetToolbarModel();
        for (int level = 1; level <= 5; ++level) {
            SetLevel(level);
            // Cleared after the level change, so that only messages caused by the signal below are
            // counted.
            m_chart.core().clear();
            switch (feature) {
            case 0:
                emit model->CreateHorizontalLineChanged(true);
                break;
            case 1:
                emit model->CreateArbitraryLineChanged(true);
                break;
            case 2:
                // The argument is the row in the indicator list, as in
                // levelFourHighlightsTheIndicatorList: 5 is RSI and 0 is Alligator.
                emit model->CreateIndicator(5);
                break;
            default:
                emit model->CreateIndicator(0);
                break;
            }
            const auto sent = m_chart.core().take(3581);
            // For the trend line the counts over levels 1 to 5 are 0, 0, 1, 0, 0.
            QCOMPARE(int(sent.size()), level == reportLevel ? 1 : 0);
            if (!sent.empty()) {
                QCOMPARE(sent.front().object, m_dealing);
                QCOMPARE(int(sent.front().p1), value);
            }
        }
    }

    // A hidden chart draws no horizontal line, so the mode reports nothing.
    void hiddenChartReportsNoHorizontalLine()
    {
        CRGraphWidget* chart = OpenChart();
        m_host->hide();
        // Level 2 is where a visible chart reports the line, so a count of zero here comes from
        // the hidden host and not from the level.
        SetLevel(2);
        m_chart.core().clear();
        emit chart->GetToolbarModel()->CreateHorizontalLineChanged(true);
        QCOMPARE(m_chart.core().count(3581), 0);
    }

    // Number 0 stands for no tip, and the text is then not compared. The last row repeats level 2,
    // which otherwise shows a tip, so the inactive chart alone makes the difference.
    void tipsAtTheTimeframeBar_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << true << 0 << QString();
        QTest::newRow("2") << 2 << true << 4
                           << QStringLiteral(
                                  "To choose the optimal trading timeframe, use the Switch Panel.");
        QTest::newRow("3") << 3 << true << 0 << QString();
        QTest::newRow("4") << 4 << true << 3 << QStringLiteral("Use the modernized Timeframe Switch Panel.");
        QTest::newRow("5") << 5 << true << 0 << QString();
        QTest::newRow("2 without an active chart") << 2 << false << 0 << QString();
    }
    void tipsAtTheTimeframeBar()
    {
        QFETCH(int, level);
        QFETCH(bool, active);
        QFETCH(int, number);
        QFETCH(QString, text);
        CRGraphWidget* chart = OpenChart();
        if (!chart->GetScrollBar())
            QVERIFY(chart->CreateScrollBar());
        chart->SetActiveChart(active);
        SetLevel(level);
        // Drops tips shown while the level changed, leaving only those the event asks for.
        m_tips.clear();
        SendEvent(3003, "Tips window event");
        QCOMPARE(int(m_tips.size()), number ? 1 : 0);
        if (!number)
            return;
        QCOMPARE(m_tips.front().number, number);
        QCOMPARE(m_tips.front().text, text);
        QCOMPARE(m_tips.front().pointed, static_cast<const void*>(chart->GetTimeframeBar()));
        QCOMPARE(m_tips.front().pointer, int(BottomLeft));
        QCOMPARE(m_tips.front().shift, QPoint(0, 0));
        // Other codes of the event show nothing.
        m_tips.clear();
        SendEvent(3005, "Tips window event");
        QVERIFY(m_tips.empty());
    }

    // Writing the model's property presses the bar whatever the value; the stop saves the store.
    void pressedBarIsSaved()
    {
        // Checked before anything else, so that a missing tool fails the case with a clear message
        // and not as a wrong value in the file.
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            QFAIL("xmllint is not installed (package libxml2-utils)");
        Login("saver");
        OpenChart();
        SetLevel(2);
        QTRY_VERIFY(Group("TimeFrame"));
        GraphGui::HighlightModel model(*Manager());
        QVERIFY(model.setProperty("TimeFrame", false));
        QVERIFY(!model.GetTimeFrame());
        CloseChart();
        // The file is read only after the stop, since that is when the store is written.
        QCOMPARE(ChartFixture::send(CORE_STOP_MODULE), 0);
        QVERIFY(!Manager());
        const QString file
            = m_chart.core().folder(ZqFoldUsers) + QStringLiteral("/saver/HighlightProperties.qvd");
        // The file numbers levels from zero as LevelIndex does, so what was registered at level 2
        // is found under level 1.
        QCOMPARE(XPath(file,
                     QStringLiteral("string(/File/level[@level='1']/group[@name='TimeFrame']/@IsHighlight)")),
            QStringLiteral("false"));
        QCOMPARE(XPath(file,
                     QStringLiteral("string(/File/level[@level='1']/group[@name='TimeFrame']"
                                    "/item[@name='timeframeModel']/@pressed)")),
            QStringLiteral("true"));
        // The module has to run again because cleanup sends it messages and asks it for its
        // charts.
        QCOMPARE(ChartFixture::send(CORE_START_MODULE), 0);
        QVERIFY(Manager());
    }

private:
    // The cleared record and the copy of one byte less than the field keep the name terminated. A
    // longer name is cut, and the comparison at the end then fails. The account lives on the
    // stack, so it is valid only while the event is being sent.
    void Login(const char* name)
    {
        zqdDealAccount account;
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        std::strncpy(account.name, name, sizeof account.name - 1);
        SendEvent(ZqDealingAddAccount, ZQ_DEALING_EVENT_NAME, &account, sizeof account);
        QCOMPARE(Manager()->GetProperties()->User(), QString::fromLatin1(name));
    }
    // Addresses the record to the chart module, which is what lets the manager accept it. A case
    // can alter single fields before handing it over.
    static ZQEvent Event(int code, const char* name, void* data = nullptr, int length = 0)
    {
        ZQEvent record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.receiverInterface = ChartFixture::module()->GetModuleInterface();
        record.receiverObject = ChartFixture::module();
        record.code = code;
        record.length = length;
        record.data = data;
        std::strncpy(record.text, name, sizeof record.text - 1);
        return record;
    }
    void SendEvent(int code, const char* name, void* data = nullptr, int length = 0)
    {
        ZQEvent record = Event(code, name, data, length);
        QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&record)), 0);
    }
    // A new host replaces the one before, which is destroyed with everything in it, so a case has
    // one host at a time. The chart is reached through the module's messages and needs no deleting
    // by the caller.
    CRGraphWidget* OpenChart()
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(500, 300);
        m_host->show();
        CRGraphWidget* chart = m_chart.create(m_host.get());
        return chart;
    }
    // The toolbar and the charts go through the module's messages before their host is destroyed.
    // Cases that close the chart themselves run this a second time from cleanup, when no charts
    // are left and the host is already null.
    void CloseChart()
    {
        ChartFixture::send(GRAPH_MWI_DELETE_MODULE_TOOLBAR);
        // Walks over a copy, because deleting a chart changes the module's own list.
        for (CRGraphWidget* chart : std::vector<CRGraphWidget*>(ChartFixture::module()->GetWidgets()))
            ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart));
        m_host.reset();
    }

    // Declared first and so destroyed last, after the host widgets below.
    ChartFixture m_chart;
    void* m_dealing = nullptr;
    void* m_store = nullptr;
    std::unique_ptr<QWidget> m_host;
    QWidget m_toolbarHost;
    std::vector<Tip> m_tips;
};

QTEST_MAIN(tst_ChartHighlight)
#include "tst_charthighlight.moc"
