// The desk panes offscreen on the kit's fake core: the chart frame with its instrument bar, the
// chart page with the news viewer, the tables card, the bottom frame and the instrument models,
// with peer window components that build a label in every host they are given.

#include "api/chartmessages.h"
#include "api/corerecords.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "api/quotesmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/levels/levelsmanager.h"
#include "framework/module/moduleexports.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/dealing/api/positionrecords.h"
#include "modules/shell/accounts/accounts.h"
#include "modules/shell/charts/graphframewidgetbodypart.h"
#include "modules/shell/charts/graphframewidgetheadpart.h"
#include "modules/shell/charts/graphwithnewsframewidget.h"
#include "modules/shell/charts/qtgraphframewidget.h"
#include "modules/shell/desks/mariganewidget.h"
#include "modules/shell/desks/rootmariganesplitter.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/hosts/graphmodulewidget.h"
#include "modules/shell/mainwindow/widgets/mainwindowsplitter.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/models/indicatoritem.h"
#include "modules/shell/models/indicatorsmenumodel.h"
#include "modules/shell/models/instrumentslist.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/module/shellmoduleeventhandler.h"
#include "modules/shell/pages/cornerwidget.h"
#include "modules/shell/pages/maintabpage.h"
#include "modules/shell/pages/nativeframewidget.h"
#include "modules/shell/tables/simplemoduleqmlwidget.h"
#include "modules/shell/tables/tablescontroller.h"
#include "modules/shell/tables/tablewidget.h"
#include "modules/shell/tables/tradetablewidget.h"
#include "services/instruments/storage/commoninstrument.h"
#include "shelltexts.h"
#include "testsupport/fakecore.h"
#include "testsupport/quickitems.h"
#include "testsupport/serializerfile.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QQuickItem>
#include <QSignalSpy>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include <cstring>
#include <map>

// Starts one shell module with its main window inside the test process and drives it against a
// fake core whose peers answer with plain labels. Some tests build a desk widget on their own,
// others use the main window's page; both read back widget state and the messages the core
// recorded. Module, window, core and current level are shared by the whole run, so each test
// begins at level 1 with an empty record. Level changes made through the main window also reach
// widgets a test built itself. Tests that fill the page end with a logout and flush the deferred
// deletions.
ZQ_DECLARE_MODULE(ShellModule)

namespace {

// An instrument as the storage would give it, named by its key.
class TestInstrument : public Common::CommonInstrument
{
public:
    TestInstrument(int id, const QString& name)
        : CommonInstrument(id)
        , m_name(name)
    {
    }
    int Precision() const override { return 4; }
    QString Type() const override { return QStringLiteral("FX"); }
    QString GetIdentifier() const override { return m_name; }
    QString GetAlias() const override { return m_name; }
    // The names have the form "EUR/USD", so the left three characters give EUR and the right three
    // give USD.
    QString LeftName() const override { return m_name.left(3); }
    QString RightName() const override { return m_name.right(3); }
    qint64 MinLot() const override { return 1; }
    qint64 MaxLot() const override { return 100; }
    qint64 MaxLotDeal() const override { return 100; }
    // The key carries a daily period of kind 'D' with 5 and 7. The chart frame test expects 'I', 0
    // and 0 on the page it opens, so a frame that passed this key on unchanged would fail there.
    coreNameInstrument GetInstrumentName() const override
    {
        coreNameInstrument key;
        // Clears the whole record first, because just the name and the period are set below; the
        // alias and any other field would otherwise hold stack garbage.
        std::memset(&key, 0, sizeof key);
        Common::SetFixedUtf16Text(key.name, m_name);
        key.period = { 'D', 5, 7 };
        return key;
    }
    std::vector<long long> GenerateLots() const override { return { 1 }; }
    void UpdateInformation() override { }

private:
    QString m_name;
};

// How many nodes of a saved file the XPath expression counts.
int CountNodes(const QString& path, const QString& expression)
{
    // Runs the external xmllint tool, which has to be on the PATH. Output that is not a number, an
    // empty one included, becomes 0 through toInt().
    QProcess lint;
    // The expression is wrapped in count(), so "//Component" on a file with three such nodes
    // prints 3 instead of the nodes themselves.
    lint.start(QStringLiteral("xmllint"),
        { QStringLiteral("--xpath"), QStringLiteral("count(%1)").arg(expression), path });
    // Blocks until the tool has ended; read earlier, the output could still be empty.
    lint.waitForFinished();
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed().toInt();
}

} // namespace

// QtTest runs the slots in the order they are declared, with init() before each test and before
// each data row. The members outlive the single tests, so whatever a test leaves in them, such as
// m_order or a count, is there for the next one unless it is reset.
class tst_DeskPanes : public QObject
{
    Q_OBJECT

private:
    // Declared before the other members and so destroyed last, after the instruments and the names
    // that its answers refer to.
    ZqTest::FakeCore m_core;
    ShellTexts m_texts;
    // The peer handles, filled by initTestCase(). A test gives one to a host as the interface of
    // its component and uses the same pointer to count the messages that peer was sent.
    void* m_chart = nullptr;
    void* m_quotes = nullptr;
    void* m_trade = nullptr;
    void* m_news = nullptr;
    void* m_viewer = nullptr;
    void* m_other = nullptr;
    void* m_dealingWindow = nullptr;
    // A peer without create and delete answers, because no host shows it. It turns up as the price
    // source in the record sent to the news viewer.
    void* m_prices = nullptr;
    // The order of the component messages as the peers received them: "<peer> <message>".
    QStringList m_order;
    // Name of each component peer by its handle; the create and delete answers read it for the
    // label's text and for the entries of m_order.
    std::map<void*, QString> m_names;
    // What 3597 handed over, checked again when 3598 names it.
    QPointer<QWidget> m_toolBarArea;
    // Counts the 3598 requests that named a widget already destroyed, or another one than 3597
    // handed over. It stays 0 as long as the area is still alive when the chart module is told to
    // leave it.
    int m_toolBarAreaGone = 0;
    // Owns the instruments for the whole run, since frames and models are given raw pointers.
    // Holding them by unique_ptr keeps their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<TestInstrument>> m_instruments;

    // Dereferences the instance without a check, so it may be used from the point where
    // initTestCase() has started the module until cleanupTestCase() stops it.
    ShellModule& Shell() { return *ShellModule::Instance(); }
    // Goes through the main window's own level command instead of calling one widget, so every
    // host listening at that moment takes part, those built locally by a test included.
    void SetLevel(int level) { Shell().GetMainWindow()->LevelChangedCommand(level); }
    // Positions follow the list in initTestCase(): 0 EUR/USD, 1 GBP/USD, 2 USD/JPY, 3 AUD/USD, 4
    // USD/CHF. An index beyond that throws from at() instead of reading past the end.
    const TestInstrument* Instrument(int i) { return m_instruments.at(size_t(i)).get(); }

    // Registers a window component peer and gives it the two answers a host needs: create builds a
    // label under the host's parent window, delete destroys it. Both append to m_order, which
    // shows the order across peers that separate message counts cannot.
    void AddComponentPeer(void*& handle, const char* name)
    {
        handle = m_core.addPeer("Windowcomponent", "QUORVEL", name);
        m_names[handle] = QLatin1String(name);
        // The answers capture the pointer's value, so they keep naming this peer independently of
        // the reference parameter.
        void* peer = handle;
        m_core.answer(handle, ZQ_WINDOW_COMPONENT_CREATE, [this, peer](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* record = reinterpret_cast<zqwcCreateComponent*>(p1);
            // The label becomes a child of the host's window and is returned through the record.
            // The host later sends the same pointer back in the delete message.
            auto* label = new QLabel(m_names[peer], record->parentWindow);
            record->component = label;
            m_order << m_names[peer] + QStringLiteral(" 5003");
            return 0;
        });
        m_core.answer(handle, ZQ_WINDOW_COMPONENT_DELETE, [this, peer](ZQ_WPARAM p1, ZQ_LPARAM) {
            m_order << m_names[peer] + QStringLiteral(" 5004");
            // Deleting the label also takes it out of its parent's child list, so the parent does
            // not delete it a second time when it goes.
            delete reinterpret_cast<QLabel*>(p1);
            return 0;
        });
    }

    int Count(unsigned message, void* handle) const { return m_core.count(message, handle); }

private slots:
    void initTestCase()
    {
        // Installed before the module starts, so texts translated while the main window is being
        // built already pass through it.
        QCoreApplication::installTranslator(&m_texts);
        // The peers have to be registered before the module starts: the checks at the end of the
        // start expect the shell to hold the chart and news panel handles already.
        AddComponentPeer(m_chart, "Graphics Vantor");
        AddComponentPeer(m_quotes, "QuoteVantorTable");
        AddComponentPeer(m_trade, "TradeTable");
        AddComponentPeer(m_news, "zqNewsVantor");
        AddComponentPeer(m_viewer, "NewsPanel");
        AddComponentPeer(m_other, "OtherVantor");
        AddComponentPeer(m_dealingWindow, "DealingVantor");
        m_prices = m_core.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
        // This message carries a pointer to the sender's record. The tests read the record after
        // the call has returned, when the original may be gone, so the core has to keep a copy of
        // its full size.
        m_core.copyRecord(ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS, sizeof(zqwcShowNews), true);
        // The QPointer turns null by itself when the widget is destroyed, which lets the delete
        // answer below tell a live area from a dead one without touching it.
        m_core.answer(m_chart, GRAPH_MWI_CREATE_MODULE_TOOLBAR, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            m_toolBarArea = reinterpret_cast<QWidget*>(p1);
            return 0;
        });
        m_core.answer(m_chart, GRAPH_MWI_DELETE_MODULE_TOOLBAR, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            if (!m_toolBarArea || m_toolBarArea.data() != reinterpret_cast<QWidget*>(p1))
                ++m_toolBarAreaGone;
            return 0;
        });
        // The core relays broadcasts to every module, the sender included.
        m_core.answer(CORE_BROADCAST_MESSAGE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* broadcast = reinterpret_cast<const coreBroadcastMessage*>(p1);
            ::ReceiveMessage(nullptr, broadcast->message, broadcast->p1, broadcast->p2);
            return 0;
        });
        // Peers and answers are in place by now, since the start may already send messages. If a
        // check fails in this function, QtTest runs none of the tests.
        QVERIFY(m_core.start<ShellModule>());
        QCOMPARE(::ReceiveMessage(nullptr, CORE_START_MAIN_WINDOW, 0, 0), 0);
        QVERIFY(Shell().GetMainWindow());
        QCOMPARE(Shell().m_chart, m_chart);
        QCOMPARE(Shell().m_newsPanel, m_viewer);
        // The id is the vector's size before the insertion, so id and position agree: EUR/USD gets
        // 0 and USD/CHF gets 4.
        for (const char* name : { "EUR/USD", "GBP/USD", "USD/JPY", "AUD/USD", "USD/CHF" })
            m_instruments.push_back(
                std::make_unique<TestInstrument>(int(m_instruments.size()), QLatin1String(name)));
    }

    void init()
    {
        // The level goes back first and the record is cleared afterwards. In the other order,
        // components deleted by the step down to level 1 would count towards the next test.
        SetLevel(1);
        m_core.clear();
        m_order.clear();
    }

    void cleanupTestCase()
    {
        ::ReceiveMessage(nullptr, CORE_STOP_MODULE, 0, 0);
        // No event loop runs after this point, so objects the stop handed to deleteLater() are
        // destroyed here, while the fake core still exists to answer their messages.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void instrumentsListModel()
    {
        Model::InstrumentsList list;
        // Watches the model's signals during all the steps below and reports a broken model
        // contract, such as a row count that does not match the announced insertion, as a test
        // failure.
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The empty qOverload picks the currentIndexChanged signal without arguments, so the spy
        // counts emissions and the index is read from the model.
        QSignalSpy current(&list, qOverload<>(&Model::InstrumentsList::currentIndexChanged));
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&list, &QAbstractItemModel::rowsRemoved);
        list.InsertInstrument(0, Instrument(0));
        list.InsertInstrument(7, Instrument(1));
        // Inserting at 0 pushes the others down: the rows are now USD/JPY, EUR/USD, GBP/USD. The
        // current index is 0 afterwards, so it names a position and does not follow EUR/USD to row
        // 1.
        list.InsertInstrument(0, Instrument(2));
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(inserted.at(1).at(1).toInt(), 1); // beyond the end: appended
        QCOMPARE(list.roleNames().value(Qt::UserRole + 1), QByteArray("name"));
        QCOMPARE(list.roleNames().value(Qt::UserRole + 2), QByteArray("priceDirection"));
        QCOMPARE(list.data(list.index(0), Qt::UserRole + 1).toString(), QStringLiteral("USD/JPY"));
        QCOMPARE(list.data(list.index(2), Qt::UserRole + 1).toString(), QStringLiteral("GBP/USD"));
        // The texts are offered under the named roles alone. The display role, and a row past the
        // end, give an invalid variant instead of an empty string.
        QVERIFY(!list.data(list.index(0), Qt::DisplayRole).isValid());
        QVERIFY(!list.data(list.index(3), Qt::UserRole + 1).isValid());
        QCOMPARE(list.currentIndex(), 0);

        // One action with the number of signals it may cause and the current index it must leave.
        // The counts belong to that step, while the model keeps its state from step to step.
        struct Step
        {
            const char* what;
            std::function<void()> act;
            int current, changed, removed, currentIndex;
        };
        // The steps build on each other, so their order matters. Repeating a value or naming an
        // unknown instrument must stay silent. The last step removes USD/JPY from row 0: two rows
        // remain, yet the current index still reads 2, because the model does not move the
        // selection on a removal; the chart frame test checks that the frame does.
        const std::vector<Step> steps {
            { "activate the current row", [&] { list.Activate(QStringLiteral("USD/JPY")); }, 0, 0, 0, 0 },
            { "activate another row", [&] { list.Activate(QStringLiteral("GBP/USD")); }, 1, 0, 0, 2 },
            { "activate an unknown row", [&] { list.Activate(QStringLiteral("XAU/USD")); }, 0, 0, 0, 2 },
            { "same index", [&] { list.setCurrentIndex(2); }, 0, 0, 0, 2 },
            { "direction up",
                [&] {
                    list.SetPriceChangeDirection(
                        QStringLiteral("EUR/USD"), Model::InstrumentsListItem::UpDirection);
                },
                0, 1, 0, 2 },
            { "direction up again",
                [&] {
                    list.SetPriceChangeDirection(
                        QStringLiteral("EUR/USD"), Model::InstrumentsListItem::UpDirection);
                },
                0, 0, 0, 2 },
            { "direction of an unknown row",
                [&] {
                    list.SetPriceChangeDirection(
                        QStringLiteral("XAU/USD"), Model::InstrumentsListItem::DownDirection);
                },
                0, 0, 0, 2 },
            { "remove an unknown row", [&] { list.RemoveInstrument(Instrument(3)); }, 0, 0, 0, 2 },
            { "remove a row", [&] { list.RemoveInstrument(Instrument(2)); }, 0, 0, 1, 2 },
        };
        for (const Step& step : steps) {
            // Spies accumulate, so they are emptied before each action; the numbers in the table
            // are then this step's own.
            current.clear();
            changed.clear();
            removed.clear();
            step.act();
            // QVERIFY2 is used for the text it takes: a failure names the step, which a plain
            // comparison inside a loop would not.
            QVERIFY2(current.count() == step.current, step.what);
            QVERIFY2(changed.count() == step.changed, step.what);
            QVERIFY2(removed.count() == step.removed, step.what);
            QVERIFY2(list.currentIndex() == step.currentIndex, step.what);
        }
        QCOMPARE(list.rowCount(), 2);
        // EUR/USD moved from row 1 to row 0 with the removal and kept the direction set on it, so
        // the direction belongs to the item and not to the row number.
        QCOMPARE(
            list.data(list.index(0), Qt::UserRole + 2).toInt(), int(Model::InstrumentsListItem::UpDirection));
        // The result must differ from the plain name and still hold "USD" as an unbroken run, so
        // the highlighting goes around the currency and not between its letters.
        QVERIFY(list.HightlightUSD(QStringLiteral("EUR/USD")).contains(QLatin1String("USD")));
        QVERIFY(list.HightlightUSD(QStringLiteral("EUR/USD")) != QStringLiteral("EUR/USD"));
    }

    void indicatorsMenuModel()
    {
        Model::IndicatorsMenuModel menu;
        QAbstractItemModelTester tester(&menu, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(&menu, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&menu, &QAbstractItemModel::rowsRemoved);
        // Clearing an empty menu must not announce a removal, since there is no valid row range to
        // report.
        menu.Clear();
        QCOMPARE(removed.count(), 0);
        menu.AddItem(11, QStringLiteral("Moving Average"), QStringLiteral("ma"));
        menu.AddItem(12, QStringLiteral("MACD"), QStringLiteral("macd"));
        // Repeats the object name of the first entry on purpose of the lookup: both rows are kept,
        // and GetIndicatorIndex("ma") below answers 0, the first match.
        menu.AddItem(13, QStringLiteral("Second MA"), QStringLiteral("ma"));
        QCOMPARE(inserted.count(), 3);
        QCOMPARE(inserted.at(2).at(1).toInt(), 2);
        const QHash<int, QByteArray> roles = menu.roleNames();
        QCOMPARE(roles.value(Qt::UserRole + 1), QByteArray("id"));
        QCOMPARE(roles.value(Qt::UserRole + 4), QByteArray("objectName"));
        const QModelIndex second = menu.index(1);
        QCOMPARE(second.data().toString(), QStringLiteral("MACD"));
        QCOMPARE(second.data(Qt::TextAlignmentRole).toInt(), 129);
        QCOMPARE(second.data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
        QCOMPARE(second.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QCOMPARE(second.data(Qt::UserRole + 3).toInt(), 0);
        QCOMPARE(menu.GetIndicatorId(1), 12);
        QCOMPARE(menu.GetIndicatorName(1), QStringLiteral("MACD"));
        QCOMPARE(menu.GetIndicatorObjectName(1), QStringLiteral("macd"));
        QCOMPARE(menu.GetIndicatorIndex(QStringLiteral("ma")), 0);
        QCOMPARE(menu.GetIndicatorIndex(QStringLiteral("rsi")), -1);
        // Outside the list: empty texts and identifier 0.
        QCOMPARE(menu.GetIndicatorId(3), 0);
        QCOMPARE(menu.GetIndicatorName(-1), QString());
        QCOMPARE(menu.GetIndicatorObjectName(3), QString());
        // The entries are QObject children of the model, found by their object name. The QPointer
        // follows this one so that the last check can see it destroyed by Clear() itself, without
        // an event loop.
        QPointer<QObject> row(menu.findChild<Model::IndicatorItem*>(QStringLiteral("macd")));
        QVERIFY(row);
        QCOMPARE(row->property("id").toInt(), 12);
        menu.Clear();
        // One signal covers the whole range: the third argument is the last removed row, 2 for the
        // three entries.
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(2).toInt(), 2);
        QCOMPARE(menu.rowCount(), 0);
        QVERIFY(row.isNull());
    }

    void chartFrameAppendAndRemove_data()
    {
        // Columns: the selected position, the position removed, the selection afterwards and the
        // instrument then in front. With EUR/USD, GBP/USD, USD/JPY and 2 selected, removing 0
        // moves the selection to 1 and USD/JPY stays in front. Removing the selected page brings
        // its left neighbour forward, or, for the first page, the one that slides into position 0.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("selectedAfter");
        QTest::addColumn<QString>("frontAfter");
        QTest::newRow("current first removed") << 0 << 0 << 0 << QStringLiteral("GBP/USD");
        QTest::newRow("current second removed") << 1 << 1 << 0 << QStringLiteral("EUR/USD");
        QTest::newRow("current third removed") << 2 << 2 << 1 << QStringLiteral("GBP/USD");
        QTest::newRow("another page removed") << 2 << 0 << 1 << QStringLiteral("USD/JPY");
    }
    void chartFrameAppendAndRemove()
    {
        QFETCH(int, current);
        QFETCH(int, removed);
        QFETCH(int, selectedAfter);
        QFETCH(QString, frontAfter);
        Gui::QtGraphFrameWidget frame(m_chart);
        QSignalSpy changed(&frame, &Gui::QtGraphFrameWidget::currentChanged);
        for (int i = 0; i < 3; ++i)
            frame.AppendInstrument(i, Instrument(i));
        // Three insertions cause a single change signal: the first instrument becomes current, and
        // the later ones leave it in front.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        QCOMPARE(frame.InstrumentCount(), 3);
        Gui::GraphFrameWidgetBodyPart* body = frame.GetStackedWidget();
        QCOMPARE(body->count(), 3);
        QCOMPARE(body->currentIndex(), 0);
        // Each appended instrument asks the chart peer for its component at once, not when its
        // page is first shown.
        QCOMPARE(Count(ZQ_WINDOW_COMPONENT_CREATE, m_chart), 3);
        // Each chart opens on the intraday series of its instrument.
        auto* first = qobject_cast<Gui::GraphModuleWidget*>(body->widget(0));
        QVERIFY(first);
        QCOMPARE(first->GetCoreNameInstrument().period.kind, 'I');
        QCOMPARE(first->GetCoreNameInstrument().period.lenPeriod, 0);
        QCOMPARE(first->GetCoreNameInstrument().period.startTimePeriod, 0);
        QCOMPARE(first->windowTitle(), QStringLiteral("EUR/USD"));

        // The selection is made in the head part and read from the body, which proves that the bar
        // drives the stacked pages.
        frame.GetHeadPart()->SetCurrentIndex(current);
        QCOMPARE(body->currentIndex(), current);
        m_core.clear();
        // Instruments were appended in their own order, so the position to remove is also the
        // instrument's number.
        frame.RemoveInstrument(Instrument(removed));
        QCOMPARE(Count(ZQ_WINDOW_COMPONENT_DELETE, m_chart), 1);
        QCOMPARE(frame.InstrumentCount(), 2);
        QCOMPARE(body->count(), 2);
        QCOMPARE(frame.GetHeadPart()->GetModel()->rowCount(), 2);
        QCOMPARE(frame.GetHeadPart()->GetModel()->currentIndex(), selectedAfter);
        coreNameInstrument front;
        // The front page is checked by the instrument name as well as by its index; after a
        // removal the index alone could be right while the wrong page is shown.
        QVERIFY(frame.GetCurrentInstrument(front));
        QCOMPARE(Common::FixedUtf16Text(front.name), frontAfter);

        // An instrument the frame does not show changes nothing.
        frame.RemoveInstrument(Instrument(4));
        QCOMPARE(frame.InstrumentCount(), 2);
    }

    void instrumentBar()
    {
        Gui::QtGraphFrameWidget frame(m_chart);
        frame.resize(900, 300);
        frame.show();
        // The bar is a Qt Quick scene; its layout and the click further down need a window that is
        // really exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        Gui::GraphFrameWidgetHeadPart* head = frame.GetHeadPart();
        QCOMPARE(head->height(), 34);
        QCOMPARE(head->status(), QQuickWidget::Ready);
        for (int i = 0; i < 3; ++i)
            frame.AppendInstrument(i, Instrument(i));
        QQuickItem* root = head->rootObject();
        // The buttons are created from the model by the scene and may appear a little later than
        // the insertion, so the test waits for the last of them before it looks at the others.
        QTRY_VERIFY(ZqTest::FindQuickItem(root, QStringLiteral("instrumentButton2")));
        QQuickItem* scroll = ZqTest::FindQuickItem(root, QStringLiteral("scrollGroup"));
        QVERIFY(scroll);
        QVERIFY(!scroll->isVisible());
        for (int i = 0; i < 3; ++i) {
            // Searched in two steps: the inner item has the same name "button" in each instrument
            // button, so the outer one has to be found first.
            QQuickItem* button = ZqTest::FindQuickItem(
                ZqTest::FindQuickItem(root, QStringLiteral("instrumentButton%1").arg(i)),
                QStringLiteral("button"));
            QVERIFY(button);
            QCOMPARE(button->property("pressed").toBool(), i == 0);
        }

        // The last P/L direction shows as an arrow, the current button's in its own colours.
        frame.SetPriceChangeDirection(QStringLiteral("GBP/USD"), Model::InstrumentsListItem::DownDirection);
        frame.SetPriceChangeDirection(QStringLiteral("EUR/USD"), Model::InstrumentsListItem::UpDirection);
        // Gives the picture's address as text. A button without a direction has an empty source,
        // which reads as an empty string.
        auto arrow = [&](int i) {
            return ZqTest::FindQuickItem(
                ZqTest::FindQuickItem(root, QStringLiteral("instrumentButton%1").arg(i)),
                QStringLiteral("directionArrow"))
                ->property("source")
                .toUrl()
                .toString();
        };
        QTRY_COMPARE(arrow(1), QStringLiteral("qrc:/arrowDown.png"));
        QCOMPARE(arrow(0), QStringLiteral("qrc:/arrowCurentUp.png"));
        QCOMPARE(arrow(2), QString());

        // A click on a button brings its chart to the front and gives it the focus once.
        QQuickItem* third = ZqTest::FindQuickItem(
            ZqTest::FindQuickItem(root, QStringLiteral("instrumentButton2")), QStringLiteral("button"));
        m_core.clear();
        // The click is sent to the widget and not to the item, so the button's centre is converted
        // into scene coordinates first.
        const QPointF centre = third->mapToScene(QPointF(third->width() / 2, third->height() / 2));
        QTest::mouseClick(head, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTRY_COMPARE(frame.GetStackedWidget()->currentIndex(), 2);
        QCOMPARE(third->property("pressed").toBool(), true);

        // Too many buttons for the width: the scroll group appears, the back button at its end.
        frame.AppendInstrument(3, Instrument(3));
        frame.AppendInstrument(4, Instrument(4));
        frame.resize(260, 300);
        QTRY_VERIFY(scroll->isVisible());
        QQuickItem* back = ZqTest::FindQuickItem(root, QStringLiteral("scrollBack"));
        QQuickItem* next = ZqTest::FindQuickItem(root, QStringLiteral("scrollNext"));
        QVERIFY(back && next);
        QCOMPARE(back->property("isEnabled").toBool(), false);
        QCOMPARE(next->property("isEnabled").toBool(), true);
        frame.resize(900, 300);
        QTRY_VERIFY(!scroll->isVisible());
    }

    void chartFrameSaveClearsHiddenInstruments()
    {
        const QString path = m_core.root() + QStringLiteral("/frame.xml");
        {
            // The serializer, its node and the frame live in this block, so they are gone before
            // xmllint opens the file.
            ZqTest::SerializerFile file(m_core, path);
            std::unique_ptr<CXMLWorkData> root = file.node("Desk");
            QVERIFY(root);
            Gui::QtGraphFrameWidget frame(m_chart);
            for (int i = 0; i < 3; ++i)
                frame.AppendInstrument(i, Instrument(i));
            frame.Save(*root);
            root->writeParameters();
            // The desk saved before, as the next save finds it.
            root = file.node("Desk");
            // The second save writes two instruments over a node that still holds three. Three
            // Component nodes remain, but just two carry the Instrument attribute and none names
            // GBP/USD, so the removed chart does not survive in the file.
            frame.RemoveInstrument(Instrument(1));
            frame.Save(*root);
            root->writeParameters();
        }
        QCOMPARE(CountNodes(path, QStringLiteral("//Component")), 3);
        QCOMPARE(CountNodes(path, QStringLiteral("//Component[@Instrument]")), 2);
        QCOMPARE(CountNodes(path, QStringLiteral("//Component[@Instrument='GBP/USD']")), 0);
    }

    void chartWithNews()
    {
        Gui::GraphWithNewsFrameWidget host(m_chart);
        host.resize(900, 400);
        host.show();
        for (int i = 0; i < 2; ++i)
            host.AppendInstrument(i, Instrument(i));
        // At level 1 the request is refused and answers false, but the host remembers that the
        // switch is on.
        QVERIFY(!host.ShowNews(true));
        QVERIFY(!host.GetNewsViewer());

        // The switch the level refused brings the viewer once the level offers it.
        m_core.clear();
        SetLevel(2);
        QVERIFY(host.GetNewsViewer());
        // The viewer is there already, so asking again answers true without creating a second
        // component; the count below stays at 1.
        QVERIFY(host.ShowNews(true));
        QCOMPARE(Count(ZQ_WINDOW_COMPONENT_CREATE, m_viewer), 1);
        std::vector<ZqTest::FakeCore::Message> news = m_core.take(ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS);
        QCOMPARE(int(news.size()), 1);
        QCOMPARE(news.front().object, m_viewer);
        auto record = news.front().as<zqwcShowNews>();
        // The first pair names the price source and the instrument of the current chart, the
        // second pair the news source and its feed. The feed has no series, so its period kind is
        // zero.
        QCOMPARE(record.firstSource, m_prices);
        QCOMPARE(Common::FixedUtf16Text(record.firstInstrument.name), QStringLiteral("EUR/USD"));
        QCOMPARE(record.secondSource, m_news);
        QCOMPARE(Common::FixedUtf16Text(record.secondInstrument.name), QStringLiteral("Dow Jones (English)"));
        QCOMPARE(record.secondInstrument.period.kind, '\0');
        // The host is 900 wide: the chart keeps at least two thirds, 600, and the viewer may take
        // at most one third, 300.
        QCOMPARE(host.GetFrame()->minimumWidth(), 600);
        QCOMPARE(host.GetNewsViewer()->maximumWidth(), 300);
        // The splitter asks for 200; the viewer keeps its minimum width.
        QTRY_COMPARE(host.GetSplitter()->sizes().value(1), 238);

        // A chart switch: one record for the viewer and one focus request for the chart.
        m_core.clear();
        host.GetFrame()->GetHeadPart()->SetCurrentIndex(1);
        news = m_core.take(ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS);
        QCOMPARE(int(news.size()), 1);
        QCOMPARE(Common::FixedUtf16Text(news.front().as<zqwcShowNews>().firstInstrument.name),
            QStringLiteral("GBP/USD"));
        QCOMPARE(Count(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, m_chart), 1);
        auto* page = qobject_cast<Gui::GraphModuleWidget*>(host.GetStackedWidget()->widget(1));
        // The focus request names the chart's component, here the label the peer built, and not
        // the page widget around it.
        QCOMPARE(m_core.take(ZQ_WINDOW_COMPONENT_TAKE_FOCUS).front().p1,
            reinterpret_cast<ZQ_WPARAM>(page->GetComponent()));

        // Level 1 drops the viewer and level 2 brings it back while the switch stays on; turned
        // off meanwhile, it stays away.
        m_core.clear();
        SetLevel(1);
        QVERIFY(!host.GetNewsViewer());
        QCOMPARE(Count(ZQ_WINDOW_COMPONENT_DELETE, m_viewer), 1);
        SetLevel(2);
        QVERIFY(host.GetNewsViewer());
        SetLevel(1);
        // The answer tells whether the level allows the request, not whether news is visible:
        // switching off gives false here at level 1 and true further down at level 2.
        QVERIFY(!host.ShowNews(false));
        SetLevel(2);
        QVERIFY(!host.GetNewsViewer());
        QVERIFY(host.ShowNews(true));
        QVERIFY(host.ShowNews(false));
        QVERIFY(!host.GetNewsViewer());
    }

    void chartWithNewsSplitter()
    {
        SetLevel(2);
        Gui::GraphWithNewsFrameWidget host(m_chart);
        host.show();
        // The module-wide counter allows three automatic sizings of hosts wider than 640; the
        // tests before may have used some.
        int sizings = Gui::GraphWithNewsFrameWidget::AutomaticSizings();
        const int start = sizings;
        for (int width : { 600, 640, 700, 800, 900, 1000 }) {
            host.resize(width, 300);
            QCOMPARE(host.width(), width);
            // From 0, the widths 600 and 640 leave the counter alone, 700, 800 and 900 raise it to
            // 3, and 1000 finds it used up. The bound of 640 itself does not count.
            const bool automatic = width > 640 && sizings <= 2;
            QCOMPARE(Gui::GraphWithNewsFrameWidget::AutomaticSizings(), sizings + (automatic ? 1 : 0));
            sizings = Gui::GraphWithNewsFrameWidget::AutomaticSizings();
        }
        // If earlier tests have already pushed the counter past 3, no width raises it and it keeps
        // its starting value; hence the larger of the two.
        QCOMPARE(sizings, std::max(start, 3));
        struct Step
        {
            int width;
            bool showNews;
            // The counter's expected value after the step, not an increase. Both steps name the
            // same number, since the viewer added in the first raises it once and the resize in
            // the second does not.
            int sizings;
            // The exact width is checked when this is positive; -1 leaves it open, and the viewer
            // then just has to be visible.
            int viewerWidth;
        };
        // A viewer being added sizes the splitter whatever the counter; resizes no longer do.
        for (const Step& step :
            { Step { 900, true, sizings + 1, 238 }, Step { 1200, false, sizings + 1, -1 } }) {
            host.resize(step.width, 300);
            if (step.showNews)
                QVERIFY(host.ShowNews(true));
            QCOMPARE(host.width(), step.width);
            QCOMPARE(Gui::GraphWithNewsFrameWidget::AutomaticSizings(), step.sizings);
            QTRY_VERIFY(host.GetSplitter()->sizes().value(1) > 0);
            if (step.viewerWidth > 0)
                QCOMPARE(host.GetSplitter()->sizes().value(1), step.viewerWidth);
            // The limits are rounded to the nearest whole pixel: 900 gives 600 and 300, 1200 gives
            // 800 and 400. They follow each resize, even when the splitter is no longer sized
            // automatically.
            const double third = step.width / 3.0;
            QCOMPARE(host.GetFrame()->minimumWidth(), int(std::trunc(2 * third + 0.5)));
            QCOMPARE(host.GetNewsViewer()->maximumWidth(), int(std::trunc(third + 0.5)));
        }
    }
    void tablesCard()
    {
        // The level is set before the card exists and the record is cleared after it, so the
        // counts below come from building the card alone.
        SetLevel(2);
        m_core.clear();
        Gui::TablesController tables;
        tables.resize(400, 300);
        tables.show();
        QCOMPARE(Count(ZQ_WINDOW_COMPONENT_CREATE, m_quotes), 1);
        QCOMPARE(Count(MWI_FILL_DEFAULT_INSTRUMENTS, nullptr), 1);
        QCOMPARE(tables.GetTableWidget()->objectName(), QStringLiteral("tableWidget"));
        QVERIFY(!tables.isTradeTableExist());
        QVERIFY(!tables.GetTradeTableWidget());
        // The button exists without a trade table and is merely hidden, so it can be looked up at
        // any level. A value outside the two known elements gives null.
        QVERIFY(!tables.GetElementByType(Gui::MainTableTradeButton)->isVisible());
        QCOMPARE(
            tables.GetElementByType(Gui::MainTableTradeButton)->objectName(), QStringLiteral("buttonTrade"));
        QCOMPARE(tables.GetElementByType(Gui::MainTableSimpleTradeButton)->objectName(),
            QStringLiteral("buttonSimpleTrade"));
        QVERIFY(!tables.GetElementByType(Gui::MainTableElement(2)));

        // Level 3: the trade table behind the quotes table, the card not turned.
        QSignalSpy exist(&tables, &Gui::TablesController::isTradeTableExistChanged);
        SetLevel(3);
        QCOMPARE(exist.count(), 1);
        QVERIFY(tables.GetTradeTableWidget());
        QCOMPARE(Count(ZQ_WINDOW_COMPONENT_CREATE, m_trade), 1);
        QVERIFY(!tables.ShowsBack());
        QVERIFY(tables.GetElementByType(Gui::MainTableTradeButton)->isVisible());
        // The table is already there, so going from level 3 to 4 must neither build it again nor
        // repeat the signal.
        SetLevel(4);
        QCOMPARE(exist.count(), 1);

        // The switch turns the card in half a second; the pressed button changes nothing.
        auto* trade = qobject_cast<QToolButton*>(tables.GetElementByType(Gui::MainTableTradeButton));
        auto* quotes = qobject_cast<QToolButton*>(tables.GetElementByType(Gui::MainTableSimpleTradeButton));
        QVERIFY(quotes->isChecked() && !trade->isChecked());
        // A checkable button would normally switch itself off on a second click. Here it has to
        // stay checked, and no turn may start.
        quotes->click();
        QVERIFY(!tables.IsTurning() && !tables.ShowsBack() && quotes->isChecked());
        trade->click();
        QVERIFY(tables.IsTurning());
        QVERIFY(trade->isChecked() && !quotes->isChecked());
        QTRY_VERIFY(!tables.IsTurning());
        QVERIFY(tables.ShowsBack());

        // Down to level 2 with the trade table in front: the card turns back, then it goes.
        m_core.clear();
        m_order.clear();
        // There is no waiting here: the card shows its front as soon as the level call returns,
        // unlike the animated turn after a click.
        SetLevel(2);
        QVERIFY(!tables.ShowsBack());
        QVERIFY(!tables.GetTradeTableWidget());
        QCOMPARE(Count(ZQ_WINDOW_COMPONENT_DELETE, m_trade), 1);
        // The list holds the trade table's deletion and nothing else, so the quotes component was
        // neither deleted nor built again while the card turned back.
        QCOMPARE(m_order, QStringList { QStringLiteral("TradeTable 5004") });
        QVERIFY(quotes->isChecked());
    }

    void proxyHostReplacesItsComponent()
    {
        // A host without an interface is valid: its handle is null, and saving it writes no
        // Component node.
        Gui::SimpleModuleQmlWidget empty;
        QCOMPARE(empty.GetInterfaceHandle(), nullptr);
        const QString path = m_core.root() + QStringLiteral("/empty.xml");
        {
            ZqTest::SerializerFile file(m_core, path);
            std::unique_ptr<CXMLWorkData> root = file.node("Desk");
            QVERIFY(root);
            empty.Save(*root);
            root->writeParameters();
        }
        QCOMPARE(CountNodes(path, QStringLiteral("//Component")), 0);

        Gui::SimpleModuleQmlWidget holder(m_quotes);
        QCOMPARE(holder.GetInterfaceHandle(), m_quotes);
        m_order.clear();
        // The old component must be deleted before the new one is created; m_order shows this
        // order across the two peers.
        holder.SetInterfaceHandle(m_other);
        QCOMPARE(m_order,
            (QStringList { QStringLiteral("QuoteVantorTable 5004"), QStringLiteral("OtherVantor 5003") }));
        QCOMPARE(holder.GetInterfaceHandle(), m_other);
        m_order.clear();
        // Setting the same interface again is not skipped: the component is deleted and built
        // anew.
        holder.SetInterfaceHandle(m_other);
        QCOMPARE(m_order,
            (QStringList { QStringLiteral("OtherVantor 5004"), QStringLiteral("OtherVantor 5003") }));
    }

    void bottomFrame()
    {
        m_toolBarAreaGone = 0;
        {
            MainGui::NativeFrameWidget frame;
            frame.resize(800, 400);
            frame.show();
            QVERIFY(m_toolBarArea);
            // The frame hands its corner widget to the chart module as the place for tool bar
            // buttons. The cast gives both sides of the comparison the same pointer type.
            QCOMPARE(m_toolBarArea.data(), static_cast<QWidget*>(frame.GetCornerWidget()));
            QCOMPARE(frame.count(), 0);
            // The frame has no tabs until it is told a level. Level 1 was set by init() before the
            // frame existed, so it is reported to it directly here.
            frame.GlobalLevelChanged(1, 1);
            QCOMPARE(frame.count(), 1);
            QCOMPARE(frame.tabText(0), QStringLiteral("Chart"));
            QCOMPARE(frame.GraphTabIndex(), 0);
            QVERIFY(frame.GetCornerWidget()->isVisible());
            QVERIFY(!frame.GetToolBarElement(QStringLiteral("newsTabButton")));

            SetLevel(2);
            QCOMPARE(frame.count(), 2);
            QCOMPARE(frame.tabText(1), QStringLiteral("News"));
            QCOMPARE(frame.widget(1)->objectName(), QStringLiteral("newsTabButton"));
            QCOMPARE(frame.FindWidget(m_news), frame.widget(1));
            QVERIFY(qobject_cast<Gui::GraphWithNewsFrameWidget*>(frame.FindWidget(m_chart)));
            QRect rect;
            // A tab has no widget of its own, so its name leads to the tab bar, and the rectangle
            // gives the tab's place inside it.
            QCOMPARE(frame.GetToolBarElement(QStringLiteral("newsTabButton"), &rect), frame.GetTabBar());
            QCOMPARE(rect, frame.GetTabBar()->tabRect(1));
            QVERIFY(!frame.GetToolBarElement(QStringLiteral("nothingOfThatName")));
            QVERIFY(frame.GetToolBarElement(frame.GetCornerWidget()->GetButton()->objectName()));
            // The corner widget belongs to the chart tab: it hides while the news tab is in front
            // and returns with the chart.
            frame.setCurrentIndex(1);
            QVERIFY(!frame.GetCornerWidget()->isVisible());
            frame.setCurrentIndex(0);
            QVERIFY(frame.GetCornerWidget()->isVisible());

            m_core.clear();
            SetLevel(1);
            QCOMPARE(frame.count(), 1);
            QCOMPARE(Count(ZQ_WINDOW_COMPONENT_DELETE, m_news), 1);
            // Not inside a desk frame: the maximize button does nothing.
            frame.OnMaximizePressed(true);
            QVERIFY(frame.isVisible());
        }
        // Leaving the block destroyed the frame, which sends the delete request once. The second
        // check shows that the corner widget was still alive when the request named it.
        QCOMPARE(Count(GRAPH_MWI_DELETE_MODULE_TOOLBAR, m_chart), 1);
        QCOMPARE(m_toolBarAreaGone, 0);
    }

    void autoLevelSwitchReports_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 5; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void autoLevelSwitchReports()
    {
        QFETCH(int, level);
        Gui::MainWindow* window = Shell().GetMainWindow();
        Gui::MainTabPage* page = window->GetMainTabPage();
        page->CreateDefaultSplitters();
        for (int i = 0; i < 3; ++i)
            window->AppendInstrument(i, Instrument(i));
        MainGui::NativeFrameWidget* bottom = page->BottomFrameWidget();
        auto* chart = qobject_cast<Gui::GraphWithNewsFrameWidget*>(bottom->FindWidget(m_chart));
        chart->GetFrame()->GetHeadPart()->SetCurrentIndex(2);
        // The chart module's tool bar buttons in the corner area.
        auto* candle = new QPushButton(bottom->GetCornerWidget());
        candle->setObjectName(QStringLiteral("showCandleGraphElement"));
        candle->setCheckable(true);
        auto* news = new QPushButton(bottom->GetCornerWidget());
        news->setObjectName(QStringLiteral("showNewsElement"));
        news->setCheckable(true);
        QCOMPARE(window->GetToolBarElement(5), candle);
        QCOMPARE(window->GetToolBarElement(2), news);
        QVERIFY(!window->GetToolBarElement(14));
        ShellModuleEventHandler* handler = Shell().GetEventHandler();
        handler->ConnectStudyActionOnClicked(ToolBarElementType(5), SLOT(SlotOnDrawCandleGraphics(bool)));
        handler->ConnectStudyActionOnClicked(ToolBarElementType(2), SLOT(SlotOnShowNewsOnGraphics(bool)));
        SetLevel(level);
        // Building the desk and changing the level send messages too; they are dropped before the
        // uses are counted.
        m_core.clear();

        // One user action, the level at which it must be reported and the value the report
        // carries. Level 0 never occurs in the rows, so those uses must stay silent throughout.
        struct Use
        {
            std::function<void()> act;
            int level;
            int value;
        };
        const std::vector<Use> uses {
            { [&] { news->click(); }, 2, 2 },
            { [&] { news->click(); }, 0, 0 }, // switched off: nothing
            { [&] { candle->click(); }, 3, 12 },
            { [&] { candle->click(); }, 0, 0 },
            { [&] { handler->SlotOnAddComponent(nullptr); }, 5, 22 },
        };
        // The whole list runs at each level, and a report is expected where the levels match. At
        // level 3, for instance, the first click on the candle button sends 12 to the dealing
        // window, while the news click sends nothing.
        for (const Use& use : uses) {
            m_core.clear();
            use.act();
            const std::vector<ZqTest::FakeCore::Message> sent = m_core.take(3581);
            QCOMPARE(int(sent.size()), use.level == level ? 1 : 0);
            if (!sent.empty()) {
                QCOMPARE(sent.front().object, m_dealingWindow);
                QCOMPARE(int(sent.front().p1), use.value);
            }
        }
        page->LogoutProcess();
        // Widgets the logout leaves to deleteLater() are destroyed here, before the next row
        // builds its own desk.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void mainWindowChartRequests()
    {
        Gui::MainWindow* window = Shell().GetMainWindow();
        Gui::MainTabPage* page = window->GetMainTabPage();
        QVERIFY(page);
        // Before the default desk is built there is no chart to show news on, so the request is
        // refused.
        QVERIFY(!window->ShowNewsOnChart(true));
        page->CreateDefaultSplitters();
        QVERIFY(page->TableController());
        MainGui::NativeFrameWidget* bottom = page->BottomFrameWidget();
        QVERIFY(bottom);
        QCOMPARE(bottom->count(), 1);
        for (int i = 0; i < 3; ++i)
            window->AppendInstrument(i, Instrument(i));
        auto* chart = qobject_cast<Gui::GraphWithNewsFrameWidget*>(bottom->FindWidget(m_chart));
        QVERIFY(chart);
        QCOMPARE(chart->GetStackedWidget()->count(), 3);
        QVERIFY(window->SetActiveGraphPage(QStringLiteral("GBP/USD")));
        QCOMPARE(chart->GetFrame()->GetHeadPart()->GetModel()->currentIndex(), 1);
        window->RemoveInstrument(Instrument(2));
        QCOMPARE(chart->GetStackedWidget()->count(), 2);
        QVERIFY(!window->ShowNewsOnChart(true));
        SetLevel(2);
        QVERIFY(window->ShowNewsOnChart(true));
        QVERIFY(chart->GetNewsViewer());

        // Area 1 is the chart's corner area: the call answers 0 and fills in the window. For area
        // 2 it answers 1 and the window stays null.
        mwiMainWindowToolbar record { 1, nullptr };
        QCOMPARE(window->CreateModuleArea(&record), 0);
        QCOMPARE(record.window, static_cast<QWidget*>(bottom->GetCornerWidget()));
        mwiMainWindowToolbar other { 2, nullptr };
        QCOMPARE(window->CreateModuleArea(&other), 1);
        QCOMPARE(other.window, nullptr);

        // The maximize button of the bottom frame maximizes the frame around it.
        auto* frame = qobject_cast<Marigane::MariganeWidget*>(bottom->parentWidget());
        QVERIFY(frame);
        bottom->OnMaximizePressed(true);
        QVERIFY(frame->IsMaximized());
        bottom->OnMaximizePressed(false);
        QVERIFY(!frame->IsMaximized());
        // A position's P/L direction shows on its instrument's button until the position goes.
        auto position = std::make_unique<zqdPosition>();
        // Zeroes the record because just two fields are set below. This also ends the identifier,
        // as the copy takes the seven characters of "GBP/USD" without a terminator.
        std::memset(static_cast<void*>(position.get()), 0, sizeof(zqdPosition));
        position->dealingInterface = m_other;
        std::memcpy(position->instrument.identifier, "GBP/USD", 7);
        dealing::Accounts& accounts = Shell().GetAccounts();
        accounts.AppendPositionToList(position.get());
        QCOMPARE(int(accounts.GetPositions().size()), 1);
        // The event is a copy of the one the list keeps for the position. It carries the
        // subscription by which the position is recognised, so with a new direction it counts as
        // news about that same position.
        zqdOutPlEvent event = accounts.GetPositions().front();
        event.direction = Model::InstrumentsListItem::DownDirection;
        Model::InstrumentsList* buttons = chart->GetFrame()->GetHeadPart()->GetModel();
        QCOMPARE(accounts.GetInstrumentsWidget(), chart->GetFrame()->GetHeadPart());
        QCOMPARE(accounts.PositionProfitLossChanged(std::any(event)), 0);
        QCOMPARE(buttons->data(buttons->index(1), Model::InstrumentsList::PriceDirectionRole).toInt(),
            int(Model::InstrumentsListItem::DownDirection));
        // An event for a position the list does not hold changes nothing.
        zqdOutPlEvent stranger = event;
        // Any address other than the real session will do: the subscription then matches no
        // position in the list, and the button must keep its down arrow.
        stranger.subscription.session = &stranger;
        stranger.direction = Model::InstrumentsListItem::UpDirection;
        accounts.PositionProfitLossChanged(std::any(stranger));
        QCOMPARE(buttons->data(buttons->index(1), Model::InstrumentsList::PriceDirectionRole).toInt(),
            int(Model::InstrumentsListItem::DownDirection));
        // Removing the position also resets the direction on its instrument's button, so no arrow
        // stays behind for a deal that is gone.
        accounts.RemovePositionToList(position.get());
        QCOMPARE(buttons->data(buttons->index(1), Model::InstrumentsList::PriceDirectionRole).toInt(),
            int(Model::InstrumentsListItem::NoDirection));

        page->LogoutProcess();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The accounts refer to the chart's head part, so the reference has to be empty once the
        // desk and that widget are destroyed.
        QVERIFY(!accounts.GetInstrumentsWidget());
    }

    // The worksheets take at most four charts (two metals) each, in a grid they made themselves;
    // a name of no group, or a worksheet the user rearranged, takes none.
    void workSheetPlacement()
    {
        Gui::MainTabPage* page = Shell().GetMainWindow()->GetMainTabPage();
        page->CreateDefaultSplitters();
        SetLevel(5);
        QVERIFY(page->IsConstructorModeOn());
        QCOMPARE(page->GetWorkSheetsTab()->count(), 6);
        const auto place = [&](const char* name) {
            coreNameInstrument key {};
            // The size is passed in characters and not in bytes, hence the division; a name too
            // long for the field is cut.
            Common::SetFixedUtf16Text(key.alias, sizeof key.alias / sizeof(char16_t), QLatin1String(name),
                Common::FixedOverflow::Cut);
            auto* chart = new Gui::GraphModuleWidget(m_chart, key, QLatin1String(name), page);
            // On success the worksheet takes the chart over. On refusal it stays with the caller,
            // which is why it is deleted right after.
            const bool placed = page->InsertInstrumentWidget5(chart, QLatin1String(name));
            if (!placed)
                delete chart;
            return placed;
        };
        // Four currency charts fill worksheet 2, so the fifth is refused. The metals go to
        // worksheet 3 and are refused from the third on, while Platinum belongs to no group.
        for (const char* name : { "EUR/USD", "GBP/USD", "AUD/USD", "NZD/USD" })
            QVERIFY2(place(name), name);
        QVERIFY(!place("EUR/USD"));
        QCOMPARE(page->GetWorkSheetDesk(2)->GetWidgetsCount(), 4);
        QVERIFY(place("Gold"));
        QVERIFY(place("Silver"));
        QVERIFY(!place("Gold"));
        QCOMPARE(page->GetWorkSheetDesk(3)->GetWidgetsCount(), 2);
        QVERIFY(!place("Platinum"));
        Marigane::RootMariganeSplitter* cross = page->GetWorkSheetDesk(1);
        // Adds a widget past the page's own placement, as a user would. The worksheet then no
        // longer counts as the page's own grid: USD/JPY is refused, and the single widget stays.
        cross->addWidget(new Marigane::MariganeWidget(new QWidget, cross, QStringLiteral("mine"), true));
        QVERIFY(!place("USD/JPY"));
        QCOMPARE(cross->GetWidgetsCount(), 1);

        // Leaving level 5 removes the worksheets and brings the bottom frame back, so the
        // worksheet pointer taken above must not be used from here on.
        SetLevel(1);
        QVERIFY(!page->IsConstructorModeOn());
        QCOMPARE(page->GetWorkSheetsTab()->count(), 0);
        QVERIFY(!page->GetWorkSheetDesk(2));
        QVERIFY(page->BottomFrameWidget());
        page->LogoutProcess();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Widgets need a full QApplication, which this macro creates. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_DeskPanes)
#include "tst_deskpanes.moc"
