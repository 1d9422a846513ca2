/*
 * Checks the chart tool bar in three settings: the model alone, the tool bar widget with hand-made
 * models, and the widget with charts that the fixture creates. A request goes from a button or a
 * setter into GraphToolBarModel, which weighs it against its availability flags and answers with
 * change and error signals, and the buttons follow those signals. A chart that takes the focus
 * binds its model to the tool bar, and level, game mode and time frame decide what that model and
 * the buttons allow. The tests share one running module, so init() sets the level again and
 * cleanup() stops the module, ends game mode and drops the recorded messages around each test and
 * data row.
 */
#include "chartfixture.h"
#include "chartseries.h"

#include "api/xmlrecords.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/toolbar/graphtoolbarelement.h"
#include "modules/chart/toolbar/graphtoolbarindicatorsmodel.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/toolbar/graphtoolbarstatemanager.h"
#include "modules/chart/toolbar/graphtoolbarwidget.h"
#include "modules/chart/toolbar/indicatorsmodelitem.h"
#include "modules/chart/toolbar/selectindicatorcombobox.h"
#include "modules/chart/widget/formmessage.h"
#include "testsupport/serializerfile.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>
#include <QtTest>

using GraphGui::GraphToolBarModel;
using GraphGui::GraphToolBarWidget;

namespace {

// Every signal of a model, in the order it came, with its argument.
class SignalLog
{
public:
    // Connects each signal with m_context as the receiver. The slots run inside the emitting call,
    // so the list keeps the order of emission.
    explicit SignalLog(GraphToolBarModel* model)
    {
        using M = GraphToolBarModel;
        // Makes a slot that logs the signal's name and its argument as a digit: true from
        // ShowNewsPanelChanged gives "ShowNewsPanelChanged(1)". The slot keeps just the pointer to
        // the name, so the name has to be a string literal.
        auto flag = [this](const char* name) {
            return
                [this, name](bool on) { log << QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(on); };
        };
        // For signals logged by name alone. Qt lets a slot take fewer arguments than its signal.
        auto plain = [this](const char* name) { return [this, name]() { log << QLatin1String(name); }; };
        QObject::connect(model, &M::ShowNewsOnChartChanged, &m_context, flag("ShowNewsOnChartChanged"));
        QObject::connect(model, &M::ShowNewsPanelChanged, &m_context, flag("ShowNewsPanelChanged"));
        QObject::connect(model, &M::ShowGraphTypeChanged, &m_context, plain("ShowGraphTypeChanged"));
        QObject::connect(
            model, &M::CreateHorizontalLineChanged, &m_context, flag("CreateHorizontalLineChanged"));
        QObject::connect(
            model, &M::CreateArbitraryLineChanged, &m_context, flag("CreateArbitraryLineChanged"));
        QObject::connect(model, &M::EnalbeAutoScaleChanged, &m_context, flag("EnalbeAutoScaleChanged"));
        QObject::connect(model, &M::ShowNewsPanelError, &m_context, plain("ShowNewsPanelError"));
        QObject::connect(model, &M::ShowNewsOnChartError, &m_context, plain("ShowNewsOnChartError"));
        QObject::connect(model, &M::ShowGraphTypeError, &m_context, plain("ShowGraphTypeError"));
        QObject::connect(model, &M::ShowCandleGraphError, &m_context, plain("ShowCandleGraphError"));
        QObject::connect(
            model, &M::CreateHorizontalLineError, &m_context, plain("CreateHorizontalLineError"));
        QObject::connect(model, &M::CreateArbitraryLineError, &m_context, plain("CreateArbitraryLineError"));
    }

    // Tests compare the whole list, so a signal too many fails as surely as a missing one.
    QStringList log;

private:
    // Receiver of the connections, which end when it is destroyed. It is declared after the list
    // and so goes first, and no slot can write into a list that is gone.
    QObject m_context;
};

// "news=1", "panel=0", "filled", "line", "candle", "hline=1", "trend=1", "auto=1".
void Apply(GraphToolBarModel& model, const QString& step)
{
    // "panel=0" splits into "panel" and "0" and means off, while "filled" has no second part and
    // means on. A value other than "1" also counts as off.
    const QStringList parts = step.split(QLatin1Char('='));
    const bool on = parts.size() < 2 || parts[1] == QLatin1String("1");
    const QString what = parts[0];
    // A name outside this chain matches no branch and leaves the model as it is.
    if (what == QLatin1String("news"))
        model.SetShowNewsOnChart(on);
    else if (what == QLatin1String("panel"))
        model.SetShowNewsPanel(on);
    else if (what == QLatin1String("filled"))
        model.SetShowBloombergGraph(on);
    else if (what == QLatin1String("line"))
        model.SetShowVantorGraph(on);
    else if (what == QLatin1String("candle"))
        model.SetShowCandleGraph(on);
    else if (what == QLatin1String("hline"))
        model.SetCreateHorizontalLine(on);
    else if (what == QLatin1String("trend"))
        model.SetCreateArbitraryLine(on);
    else if (what == QLatin1String("auto"))
        model.SetEnableAutoScale(on);
}

// Sets the flag that the model weighs a later request against, under the same short names as
// Apply(). There is no branch for "auto", since auto scale is accepted without availability.
void MakeAvailable(GraphToolBarModel& model, const QString& what, bool available)
{
    if (what == QLatin1String("news"))
        model.SetShowNewsOnChartAvailable(available);
    else if (what == QLatin1String("panel"))
        model.SetShowNewsPanelAvailable(available);
    else if (what == QLatin1String("filled"))
        model.SetShowBloombergGraphAvailable(available);
    else if (what == QLatin1String("line"))
        model.SetShowVantorGraphAvailable(available);
    else if (what == QLatin1String("candle"))
        model.SetShowCandleGraphAvailable(available);
    else if (what == QLatin1String("hline"))
        model.SetCreateHorizontalLineAvailable(available);
    else if (what == QLatin1String("trend"))
        model.SetCreateArbitraryLineAvailable(available);
}

// The texts a test gives the module for keys, beside the chart's own.
class TestTexts : public QTranslator
{
public:
    // Filled before the translator is installed; the keys are the module's text keys.
    QMap<QByteArray, QString> texts;
    // The base class answers by its loaded translation data, of which there is none here.
    // installTranslator() treats an empty translator as a failure, so the answer has to come from
    // the map.
    bool isEmpty() const override { return texts.isEmpty(); }
    // Looks at the key alone and ignores context, disambiguation and count. A key that is not in
    // the map gives a null string, which makes Qt go on to the next translator.
    QString translate(const char*, const char* key, const char*, int) const override
    {
        return texts.value(QByteArray(key));
    }
};

// Expected texts are asked from the running module, so those comparisons hold for whatever words
// it has under the key.
QString Tr(const char* key)
{
    return ChartFixture::module()->tr(key);
}

} // namespace

// QtTest runs the private slots in the order they are declared. A "_data" slot fills the table for
// the slot of the same name, which then runs once for each row.
class tst_ChartToolbar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modelSignalOrder_data();
    void modelSignalOrder();
    void indicatorRequestNeedsTheToolbar();
    void desktopSavesToolbarKeys();
    void desktopLoadReannounces_data();
    void desktopLoadReannounces();

    void indicatorList();
    void choosingAnIndicator();

    void controls_data();
    void controls();
    void toolTipsFollowTheEnabledState();
    void bindingMovesEveryConnection();
    void refusedTypeFallsBack();
    void elementsByName();

    void toolbarMessages();
    void activeChartBindsItsModel();
    void needShowNews_data();
    void needShowNews();

    void stateRules_data();
    void stateRules();
    void gameModeDrawsTheFilledLine();
    void chartTypeButtonsSwitchTheLines_data();
    void chartTypeButtonsSwitchTheLines();
    void focusDrawsTheChartsOwnType();
    void absentPropertyHidesItsControls();
    void onlyTheActiveChartWritesTheToolbar();
    void indicatorReports_data();
    void indicatorReports();

private:
    GraphToolBarWidget* CreateToolbar();
    void SetLevel(int level);
    void SetGameMode(int code);

    // Declared first and so destroyed last: the host widgets and the timer below go before it.
    ChartFixture m_chart;
    // Parent of the charts that the tests create.
    QWidget m_host;
    // Its layout takes the tool bar when CreateToolbar() hands it to the module.
    QWidget m_toolbarHost;
    // Handle of the peer that indicatorReports() expects as the receiver of the level reports.
    void* m_dealing = nullptr;
    // Closes the chart's error boxes that refused requests open.
    QTimer m_closer;
    int m_boxes = 0;
};

// Runs once, before the first test. What it sets up stays for the whole run.
void tst_ChartToolbar::initTestCase()
{
    // The peer is in the core before the module starts, so the module can find it from the
    // beginning.
    m_dealing = m_chart.core().addPeer("Windowcomponent", "QUORVEL", "DealingVantor");
    QVERIFY(m_chart.start());
    m_host.resize(400, 300);
    m_host.show();
    // A layout built with a widget as its parent installs itself on that widget and is owned by
    // it.
    new QVBoxLayout(&m_toolbarHost);
    // Without margins the tool bar gets the host's full width, which controls() compares.
    m_toolbarHost.layout()->setContentsMargins(0, 0, 0, 0);
    m_toolbarHost.resize(900, 40);
    m_toolbarHost.show();
    // A modal box that runs an event loop of its own would hold the test at the request that
    // opened it. The timer still fires inside such a loop and closes the box from there.
    m_closer.setInterval(20);
    connect(&m_closer, &QTimer::timeout, this, [this] {
        QWidget* modal = QApplication::activeModalWidget();
        // With no modal widget the form is null and the tick does nothing. A modal window without
        // a FormMessage inside is left open.
        if (auto* form = modal ? modal->findChild<GraphGui::FormMessage*>() : nullptr) {
            ++m_boxes;
            form->CloseForm();
        }
    });
    m_closer.start();
}

// Runs before each test and each data row, so a row that went down to level 1 does not decide what
// the next one may use. In the tables, level 5 with minute bars allows all controls.
void tst_ChartToolbar::init()
{
    SetLevel(5);
}

// Runs after each test and row, also after a failed one. The messages are cleared last, so that
// whatever the stop and the end of game mode send is dropped too.
void tst_ChartToolbar::cleanup()
{
    ChartFixture::send(CORE_STOP_MODULE);
    // 1002 ends the game mode that tests start with 1001. It is sent whether or not the test had
    // started it.
    SetGameMode(1002);
    m_chart.core().clear();
}

// Asks for the tool bar by message, as a host window does, and takes the widget from the module. A
// non-zero answer gives null, so callers check the result before using it. The module keeps the
// widget and replaces it on the next call.
GraphToolBarWidget* tst_ChartToolbar::CreateToolbar()
{
    if (ChartFixture::send(GRAPH_MWI_CREATE_MODULE_TOOLBAR, P(&m_toolbarHost)) != 0)
        return nullptr;
    return ChartFixture::module()->GetGraphToolBarWidget();
}

// Goes straight to the module's levels manager, which the charts share, so open charts are
// affected as well as later ones.
void tst_ChartToolbar::SetLevel(int level)
{
    ChartFixture::module()->GetProvider<levels::LevelsManager>()->ChangeLevel(level);
}

// Delivers the mode as a core event addressed to the module: 1001 starts game mode, 1002 ends it.
// A failed comparison here is recorded but returns just from this helper, so the calling test goes
// on.
void tst_ChartToolbar::SetGameMode(int code)
{
    ZQEvent event;
    // Clears the fields that are not set below, so the module reads zeros there and not leftovers
    // from the stack.
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = ChartFixture::module()->GetModuleInterface();
    event.receiverObject = ChartFixture::module();
    event.code = code;
    QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&event)), 0);
}

// A row gives the controls made available, the steps taken before the log starts, the request, the
// signals it must raise and the graph type held afterwards. The types are 11 for the filled line,
// 3 for the line and 5 for candles; a fresh model holds 11.
void tst_ChartToolbar::modelSignalOrder_data()
{
    QTest::addColumn<QStringList>("available");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("type");

    const QStringList none;
    // The type stays 11, yet the change signal still follows the error. It lets a button that has
    // already moved go back to the stored type.
    QTest::newRow("fresh model refuses candles")
        << none << none << "candle=1" << QStringList { "ShowCandleGraphError", "ShowGraphTypeChanged" } << 11;
    // A type ends when another one is chosen. Switching the current one off is no request, so
    // there is neither a change nor an error.
    QTest::newRow("filled line off does nothing")
        << QStringList { "filled" } << none << "filled=0" << none << 11;
    QTest::newRow("the current type again does nothing")
        << QStringList { "filled" } << none << "filled=1" << none << 11;
    QTest::newRow("line chart refused")
        << none << none << "line=1" << QStringList { "ShowGraphTypeError", "ShowGraphTypeChanged" } << 11;
    QTest::newRow("line chart") << QStringList { "line" } << none << "line=1"
                                << QStringList { "ShowGraphTypeChanged" } << 3;
    QTest::newRow("candles") << QStringList { "candle" } << none << "candle=1"
                             << QStringList { "ShowGraphTypeChanged" } << 5;
    // The mode that ends is reported first, so a listener does not see both drawing modes on
    // between the two signals.
    QTest::newRow("horizontal line ends the trend line")
        << QStringList { "hline", "trend" } << QStringList { "trend=1" } << "hline=1"
        << QStringList { "CreateArbitraryLineChanged(0)", "CreateHorizontalLineChanged(1)" } << 11;
    QTest::newRow("trend line ends the horizontal line")
        << QStringList { "hline", "trend" } << QStringList { "hline=1" } << "trend=1"
        << QStringList { "CreateHorizontalLineChanged(0)", "CreateArbitraryLineChanged(1)" } << 11;
    QTest::newRow("horizontal line refused")
        << none << none << "hline=1"
        << QStringList { "CreateHorizontalLineError", "CreateHorizontalLineChanged(0)" } << 11;
    // Availability is checked before the other mode is ended: the log has no
    // CreateHorizontalLineChanged(0), so the horizontal line stays on.
    QTest::newRow("trend line refused keeps the horizontal line")
        << QStringList { "hline" } << QStringList { "hline=1" } << "trend=1"
        << QStringList { "CreateArbitraryLineError", "CreateArbitraryLineChanged(0)" } << 11;
    QTest::newRow("news labels refused")
        << none << none << "news=1" << QStringList { "ShowNewsOnChartError", "ShowNewsOnChartChanged(0)" }
        << 11;
    QTest::newRow("news labels") << QStringList { "news" } << none << "news=1"
                                 << QStringList { "ShowNewsOnChartChanged(1)" } << 11;
    // The panel is made available and switched on, then "-panel" takes the availability away. The
    // request to switch it off is now answered with an error, and the change signal after it
    // carries 0.
    QTest::newRow("news panel off while unavailable")
        << QStringList { "panel", "-panel" } << QStringList { "panel=1" } << "panel=0"
        << QStringList { "ShowNewsPanelError", "ShowNewsPanelChanged(0)" } << 11;
    QTest::newRow("auto scale needs no availability")
        << none << none << "auto=1" << QStringList { "EnalbeAutoScaleChanged(1)" } << 11;
    // A fresh model has auto scale off, so asking for off changes nothing and stays silent.
    QTest::newRow("auto scale unchanged") << none << none << "auto=0" << none << 11;
}

// A refusal's error comes before its change signal, and the drawing modes are never on together.
void tst_ChartToolbar::modelSignalOrder()
{
    QFETCH(QStringList, available);
    QFETCH(QStringList, before);
    QFETCH(QString, request);
    QFETCH(QStringList, expected);
    QFETCH(int, type);
    GraphToolBarModel model;
    // "-x" takes availability away again after the steps before the request.
    for (const QString& what : available) {
        // The first pass grants the plain names, so that the steps in "before" are accepted.
        if (!what.startsWith(QLatin1Char('-')))
            MakeAvailable(model, what, true);
    }
    for (const QString& step : before)
        Apply(model, step);
    for (const QString& what : available) {
        if (what.startsWith(QLatin1Char('-')))
            MakeAvailable(model, what.mid(1), false);
    }
    // Made after the preparation, so the log holds the signals of the tested request alone.
    SignalLog log(&model);
    Apply(model, request);
    // Compares order, arguments and number of signals in one go.
    QCOMPARE(log.log, expected);
    QCOMPARE(model.GetShowGraphType(), type);
    QVERIFY(!(model.GetCreateHorizontalLine() && model.GetCreateArbitraryLine()));
}

// The model is not bound to a tool bar here. What counts is whether the module has one at all: the
// first request is dropped in silence, and the same request passes with its id 3 once the tool bar
// exists.
void tst_ChartToolbar::indicatorRequestNeedsTheToolbar()
{
    GraphToolBarModel model;
    QSignalSpy created(&model, &GraphToolBarModel::CreateIndicator);
    model.OnCreateIndicator(3);
    QCOMPARE(created.count(), 0);
    QVERIFY(CreateToolbar());
    model.OnCreateIndicator(3);
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).toInt(), 3);
}

void tst_ChartToolbar::desktopSavesToolbarKeys()
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    GraphToolBarModel* model = chart->GetToolbarModel();
    // Availability is granted before each value, or the setter would refuse it and the old value
    // would be saved.
    model->SetShowNewsOnChartAvailable(true);
    model->SetShowNewsOnChart(true);
    model->SetShowCandleGraphAvailable(true);
    model->SetShowCandleGraph(true);
    model->SetCreateHorizontalLineAvailable(true);
    // Switched on to show that a drawing mode is not saved. The expected 13 entries are 4 tool bar
    // keys, 6 of the chart and 3 children, which leaves no place for it.
    model->SetCreateHorizontalLine(true);
    model->SetEnableAutoScale(true);

    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/desk.xml"));
    QVERIFY(file.isOpen());
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    coreSzNode node {};
    // Puts the node's handles into the plain record that the save message carries.
    root->fillNodeData(node);
    QCOMPARE(ChartFixture::send(CORE_SAVE_DESKTOP, P(chart), reinterpret_cast<ZQ_LPARAM>(&node)), 0);

    // Opens the node again through the handles in the record, so the values come from what the
    // chart wrote and not from its model.
    CXMLWorkData saved(m_chart.core().handle(), node.serializer, node.node, m_chart.core().send());
    // Has to come before the count and the reads, which answer from the parameters loaded here.
    saved.readParameters();
    // The four tool bar keys beside the chart's six, its "TimeScale", level and trade settings' children.
    QCOMPARE(saved.getCountParamsInTag(), 13);
    // Each default differs from the expected value, so a key that was not written fails the
    // comparison. "ShowNews" shows this best: the panel was left off, and its false has to be in
    // the node because the default is true.
    QCOMPARE(saved.readInteger("ShowType", -1), 5);
    QCOMPARE(saved.readBool("ShowNewsLabels", false), true);
    QCOMPARE(saved.readBool("ShowNews", true), false);
    QCOMPARE(saved.readBool("AutoScale", false), true);
}

// A row says whether the node gets attributes, which type is stored or expected, and the signals
// of the load. All rows expect six signals in the same order, whether or not a value changed.
void tst_ChartToolbar::desktopLoadReannounces_data()
{
    QTest::addColumn<bool>("attributes");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("saved values") << true << 3
                                  << QStringList { "ShowNewsOnChartChanged(1)", "ShowNewsPanelChanged(1)",
                                         "ShowGraphTypeChanged", "CreateHorizontalLineChanged(0)",
                                         "CreateArbitraryLineChanged(0)", "EnalbeAutoScaleChanged(1)" };
    // Type 7 is taken from the node as it stands, though none of the three type getters then
    // answers true.
    QTest::newRow("a type of no button")
        << true << 7
        << QStringList { "ShowNewsOnChartChanged(1)", "ShowNewsPanelChanged(1)", "ShowGraphTypeChanged",
               "CreateHorizontalLineChanged(0)", "CreateArbitraryLineChanged(0)",
               "EnalbeAutoScaleChanged(1)" };
    // The 11 and the zeros are the values of a fresh model, which a node without attributes does
    // not touch.
    QTest::newRow("empty node keeps the values")
        << false << 11
        << QStringList { "ShowNewsOnChartChanged(0)", "ShowNewsPanelChanged(0)", "ShowGraphTypeChanged",
               "CreateHorizontalLineChanged(0)", "CreateArbitraryLineChanged(0)",
               "EnalbeAutoScaleChanged(0)" };
}

// Loading stores without availability checks, then re-announces all six states.
void tst_ChartToolbar::desktopLoadReannounces()
{
    QFETCH(bool, attributes);
    QFETCH(int, type);
    QFETCH(QStringList, expected);
    CXMLWorkData node;
    // The same four keys that desktopSavesToolbarKeys() reads back.
    if (attributes) {
        node.writeInteger("ShowType", type);
        node.writeBool("ShowNewsLabels", true);
        node.writeBool("ShowNews", true);
        node.writeBool("AutoScale", true);
    }
    GraphToolBarModel model;
    SignalLog log(&model);
    // The second argument chooses the direction, and true loads. No availability was granted to
    // this model, so a setter's check would have refused type 3.
    model.Serialize(&node, true);
    QCOMPARE(log.log, expected);
    QCOMPARE(model.GetShowGraphType(), type);
    // Counts the type getters that answer true: 1 for types 3 and 11, 0 for type 7.
    const int shown
        = int(model.GetShowBloombergGraph()) + model.GetShowVantorGraph() + model.GetShowCandleGraph();
    QCOMPARE(shown, type == 7 ? 0 : 1);
}

void tst_ChartToolbar::indicatorList()
{
    const std::shared_ptr<GraphGui::GraphToolBarIndicatorsModel> model
        = GraphToolBarWidget::CreateIndicatorsModel();
    // Checks the model's consistency by itself and reports a breach as a test failure. It has no
    // parent, so it does not show up among the model's children counted below.
    QAbstractItemModelTester tester(model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->rowCount(), 8);
    const QStringList names { "AlligatorIndicatorModel", "ATRIndicatorModel", "IchimokuIndicatorModel",
        "MACDIndicatorModel", "PriceChannelIndicatorModel", "RSIIndicatorModel", "SMAIndicatorModel",
        "StochasticIndicatorModel" };
    // findChildren() gives the items in the order they were added, which has to be the order of
    // the rows. elementsByName() turns a position in this list into an index and depends on it.
    const QList<QObject*> items = model->findChildren<QObject*>();
    QCOMPARE(items.size(), 8);
    for (int row = 0; row < 8; ++row) {
        const QModelIndex index = model->index(row, 0);
        QCOMPARE(model->data(index, GraphGui::GraphToolBarIndicatorsModel::IdRole).toInt(), row);
        QCOMPARE(
            model->data(index, GraphGui::GraphToolBarIndicatorsModel::ObjectNameRole).toString(), names[row]);
        // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
        QCOMPARE(model->data(index, Qt::TextAlignmentRole).toInt(), 129);
        QCOMPARE(model->GetIndicatorId(row), row);
        QCOMPARE(items[row]->objectName(), names[row]);
        // The qualified call reads the name that QObject itself holds, so the property has to
        // agree with it even where an item class brings an objectName of its own.
        QCOMPARE(items[row]->property("objectName").toString(), items[row]->QObject::objectName());
    }
    QCOMPARE(model->data(model->index(5, 0), Qt::DisplayRole).toString(), Tr("gr0205"));
    // Row 8 is one past the end. Data for it, like data for a role the model does not serve, is an
    // invalid QVariant.
    QVERIFY(!model->data(model->index(8, 0), Qt::DisplayRole).isValid());
    QVERIFY(!model->data(model->index(0, 0), Qt::UserRole).isValid());
    // Rows outside 0 to 7 answer 0, which is also the id of the first row. The id alone does not
    // tell a caller that the row was wrong.
    QCOMPARE(model->GetIndicatorId(-1), 0);
    QCOMPARE(model->GetIndicatorId(8), 0);
    QCOMPARE(model->roleNames().value(GraphGui::GraphToolBarIndicatorsModel::NameRole), QByteArray("name"));
}

void tst_ChartToolbar::choosingAnIndicator()
{
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    auto* list
        = toolbar->findChild<GraphGui::SelectIndicatorCombobox*>(QStringLiteral("addIndicatorElement"));
    QVERIFY(list);
    QCOMPARE(list->Title(), QStringLiteral("Add indicator"));
    QStringList order;
    // Both slots run during trigger(), so the list records the order in which the combo box sends
    // its two signals.
    connect(list, &Gui::BaseComboBox::Activated, this, [&order](int id) { order << QString::number(id); });
    connect(
        list, &Gui::BaseComboBox::EditingFinished, this, [&order]() { order << QStringLiteral("finished"); });
    QAction* rsi = list->FindActionForId(5);
    QVERIFY(rsi);
    QCOMPARE(rsi->text(), QStringLiteral("RSI"));
    // Triggers the entry's action directly, without opening the menu.
    rsi->trigger();
    // The id is sent first and the end of the editing after it.
    QCOMPARE(order, QStringList({ "5", "finished" }));
    // The box works as a menu and not as a selection: after a choice it shows its caption and has
    // no current entry (-1).
    QCOMPARE(list->Title(), Tr("gr0161"));
    QCOMPARE(list->GetDefaultCurrentItem(), -1);
}

// Widths in pixels by object name. The checkable controls stand for a state; the indicator list
// and the two zoom buttons just start an action.
void tst_ChartToolbar::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("checkable");
    QTest::newRow("indicators") << "addIndicatorElement" << 158 << false;
    QTest::newRow("news labels") << "showNewsLabelsElement" << 27 << true;
    QTest::newRow("news panel") << "showNewsElement" << 27 << true;
    QTest::newRow("filled line") << "showBloombergGraphElement" << 27 << true;
    QTest::newRow("line") << "showVantorGraphElement" << 26 << true;
    QTest::newRow("candles") << "showCandleGraphElement" << 27 << true;
    QTest::newRow("horizontal line") << "createHLineElement" << 28 << true;
    QTest::newRow("trend line") << "createLineElement" << 28 << true;
    QTest::newRow("zoom out") << "zoomOutElement" << 27 << false;
    QTest::newRow("zoom in") << "zoomInElement" << 27 << false;
    QTest::newRow("auto scale") << "autoScaleElement" << 28 << true;
}

void tst_ChartToolbar::controls()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(bool, checkable);
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    // Positions and sizes are final once the window is shown and laid out.
    QVERIFY(QTest::qWaitForWindowExposed(&m_toolbarHost));
    auto* control = toolbar->findChild<QPushButton*>(name);
    QVERIFY(control);
    QCOMPARE(control->width(), width);
    // The indicator list is left out of the height check and of the check that a control sits at
    // its minimum size.
    if (name != QLatin1String("addIndicatorElement")) {
        QCOMPARE(control->height(), 26);
        QCOMPARE(control->size(), control->minimumSize());
    }
    QCOMPARE(control->isCheckable(), checkable);
    QCOMPARE(toolbar->height(), 30);
    // The stretch puts every control at the right end, before the right margin of 26.
    m_toolbarHost.layout()->activate();
    // The outer layout was activated first, since it gives the tool bar the width that the inner
    // layout then shares out.
    toolbar->layout()->activate();
    QCOMPARE(toolbar->width(), m_toolbarHost.width());
    const QPoint at = control->mapTo(toolbar, QPoint(0, 0));
    // With the host at 900 pixels the limit is 900 - 26 = 874. Each control ends there or before
    // it, and auto scale, the last one, ends exactly there.
    QVERIFY(at.x() + control->width() <= toolbar->width() - 26);
    if (name == QLatin1String("autoScaleElement"))
        QCOMPARE(at.x() + control->width(), toolbar->width() - 26);
}

void tst_ChartToolbar::toolTipsFollowTheEnabledState()
{
    TestTexts texts;
    // The text holds a backslash followed by the letter n, two characters. The tool tip checked
    // further down has a real line break, so the tool bar converts the pair.
    texts.texts.insert("gr0166", QStringLiteral("Horizontal\\nline"));
    QCoreApplication::installTranslator(&texts);
    GraphToolBarWidget* toolbar = CreateToolbar();
    // The translator is installed just while the tool bar is built. The horizontal line's tip
    // still shows its text later, so the tips are read at construction.
    QCoreApplication::removeTranslator(&texts);
    QVERIFY(toolbar);
    auto* candle = toolbar->findChild<QPushButton*>(QStringLiteral("showCandleGraphElement"));
    // The first flag of these setters says whether the control is shown. With either of the other
    // two false the candle button's tip changes to the reason why candles are not on offer; with
    // both true it names the control again.
    toolbar->SetShowCandleGraphState(true, false, true);
    QCOMPARE(candle->toolTip(), Tr("gr0235"));
    QVERIFY(candle->toolTip().contains(QStringLiteral("\"tick\" periodicity")));
    toolbar->SetShowCandleGraphState(true, true, true);
    QCOMPARE(candle->toolTip(), QStringLiteral("Candlestick diagram"));
    toolbar->SetShowCandleGraphState(true, true, false);
    QVERIFY(!candle->isEnabled());
    QCOMPARE(candle->toolTip(), Tr("gr0235"));
    auto* news = toolbar->findChild<QPushButton*>(QStringLiteral("showNewsLabelsElement"));
    // The news button keeps its usual tip when the second flag is false, unlike the candle button
    // and the indicator list.
    toolbar->SetShowNewsOnChartState(true, false, true);
    QCOMPARE(news->toolTip(), Tr("gr0164"));
    QCOMPARE(toolbar->findChild<QPushButton*>(QStringLiteral("zoomOutElement"))->toolTip(), QString());
    QCOMPARE(toolbar->findChild<QPushButton*>(QStringLiteral("zoomInElement"))->toolTip(), QString());
    QCOMPARE(toolbar->findChild<QPushButton*>(QStringLiteral("createHLineElement"))->toolTip(),
        QStringLiteral("Horizontal\nline"));
    auto* list = toolbar->findChild<QPushButton*>(QStringLiteral("addIndicatorElement"));
    toolbar->SetCreateIndicatorsState(true, false, true);
    QCOMPARE(list->toolTip(), Tr("gr0235"));
    // A hidden list has its usual tip, because the tip follows the other two flags.
    toolbar->SetCreateIndicatorsState(false, true, true);
    QVERIFY(list->isHidden());
    QCOMPARE(list->toolTip(), Tr("gr0231"));
}

// Rebinding moves every connection: one per signal to the new model, none to the old one.
void tst_ChartToolbar::bindingMovesEveryConnection()
{
    // No chart exists in this test, so the new tool bar has no model until the test sets one.
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    auto button
        = [toolbar](const char* name) { return toolbar->findChild<QPushButton*>(QLatin1String(name)); };
    QPushButton* news = button("showNewsLabelsElement");
    QPushButton* candle = button("showCandleGraphElement");
    QPushButton* zoomOut = button("zoomOutElement");

    // Unbound, the buttons change nothing and the type buttons stay unchecked.
    QVERIFY(!button("showBloombergGraphElement")->isChecked());

    auto first = std::make_shared<GraphToolBarModel>();
    auto second = std::make_shared<GraphToolBarModel>();
    // Both models need the availability, or a click would end in a refusal and the counts below
    // would say nothing about the connections.
    for (GraphToolBarModel* model : { first.get(), second.get() }) {
        model->SetShowNewsOnChartAvailable(true);
        model->SetShowCandleGraphAvailable(true);
    }
    // The second model holds candles and the first the filled line, so the checked type button
    // shows which model is bound. It is set before the spies are made and is not counted.
    second->SetShowCandleGraph(true);
    QSignalSpy firstNews(first.get(), &GraphToolBarModel::ShowNewsOnChartChanged);
    QSignalSpy firstZoom(first.get(), &GraphToolBarModel::ZoomOut);
    QSignalSpy secondNews(second.get(), &GraphToolBarModel::ShowNewsOnChartChanged);
    QSignalSpy secondZoom(second.get(), &GraphToolBarModel::ZoomOut);
    QSignalSpy secondType(second.get(), &GraphToolBarModel::ShowGraphTypeChanged);

    toolbar->SetToolbarModel(first);
    // Binding the same model again must not connect it twice. If it did, the one click on each
    // button below would count 2.
    toolbar->SetToolbarModel(first);
    QVERIFY(button("showBloombergGraphElement")->isChecked());
    news->click();
    zoomOut->click();
    QCOMPARE(firstNews.count(), 1);
    QCOMPARE(firstZoom.count(), 1);
    QCOMPARE(firstZoom.at(0).at(0).toBool(), false);
    QVERIFY(first->GetShowNewsOnChart());

    toolbar->SetToolbarModel(second);
    // The buttons take the new model's values during the binding: its news labels are off, though
    // the first model has them on.
    QVERIFY(!news->isChecked());
    QVERIFY(candle->isChecked());
    news->click();
    zoomOut->click();
    candle->click();
    QCOMPARE(firstNews.count(), 1);
    QCOMPARE(firstZoom.count(), 1);
    QCOMPARE(secondNews.count(), 1);
    QCOMPARE(secondZoom.count(), 1);
    QVERIFY(first->GetShowNewsOnChart());
    QVERIFY(second->GetShowNewsOnChart());
    // A click on the checked type button leaves it checked; the model is asked nothing new.
    QVERIFY(candle->isChecked());
    QCOMPARE(secondType.count(), 0);

    // The model's own changes reach the buttons once.
    second->SetShowNewsOnChart(false);
    QVERIFY(!news->isChecked());
    first->SetShowNewsOnChart(false);
    QVERIFY(!news->isChecked());
    second->SetShowNewsOnChart(true);
    QVERIFY(news->isChecked());

    // An empty binding disconnects and leaves the buttons as they were.
    toolbar->SetToolbarModel(nullptr);
    QVERIFY(!toolbar->GetToolbarModel());
    news->click();
    // The three are the click while bound and the two calls that set false and true. The click
    // after the unbinding adds none.
    QCOMPARE(secondNews.count(), 3);
    second->SetShowNewsOnChart(false);
    // Without a model the button toggles by itself, so it was the click that cleared it and not
    // the model's change.
    QVERIFY(!news->isChecked());
    QVERIFY(candle->isChecked());
}

// A refused chart type puts the exclusive buttons back on the stored type.
void tst_ChartToolbar::refusedTypeFallsBack()
{
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    auto model = std::make_shared<GraphToolBarModel>();
    // The line is the one type granted. Candles stay refused, and the filled line is the type the
    // model starts with.
    model->SetShowVantorGraphAvailable(true);
    toolbar->SetToolbarModel(model);
    QSignalSpy refused(model.get(), &GraphToolBarModel::ShowCandleGraphError);
    auto* filled = toolbar->findChild<QPushButton*>(QStringLiteral("showBloombergGraphElement"));
    auto* line = toolbar->findChild<QPushButton*>(QStringLiteral("showVantorGraphElement"));
    auto* candle = toolbar->findChild<QPushButton*>(QStringLiteral("showCandleGraphElement"));
    // The click moves the exclusive check mark to candles before the model refuses. The type is
    // still 11, so the mark has to return to the filled line; without that step the tool bar would
    // show a type the chart does not draw.
    candle->click();
    QCOMPARE(refused.count(), 1);
    QVERIFY(filled->isChecked() && !line->isChecked() && !candle->isChecked());
    line->click();
    QCOMPARE(model->GetShowGraphType(), 3);
    QVERIFY(!filled->isChecked() && line->isChecked() && !candle->isChecked());
}

// How the highlighting finds the controls: a child by its name, an entry by its item's name.
void tst_ChartToolbar::elementsByName()
{
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    // Made without an element but with an index and a rectangle, so it describes a part inside a
    // control.
    MainGui::GraphToolBarElement element(nullptr, 3, QRect(1, 2, 3, 4));
    QVERIFY(element.IsSubelement());
    auto* list = toolbar->findChild<Gui::BaseComboBox*>(QStringLiteral("addIndicatorElement"));
    // Setting an element drops the part described before: the rectangle is null afterwards, and
    // the object stands for the whole control.
    element.SetElement(list);
    QVERIFY(!element.IsSubelement());
    QVERIFY(element.GetRegion().isNull());
    const QList<QObject*> items = list->model()->findChildren<QObject*>(QStringLiteral("RSIIndicatorModel"));
    QCOMPARE(items.size(), 1);
    // The index is the item's position among the model's children. These are in row order, so the
    // RSI item gives 5.
    element.SetIndex(int(list->model()->findChildren<QObject*>().indexOf(items.first())));
    QCOMPARE(element.GetIndex(), 5);
    QCOMPARE(element.GetElement(), list);
}

void tst_ChartToolbar::toolbarMessages()
{
    QWidget host;
    new QVBoxLayout(&host);
    // A minimum smaller than the tool bar's shows that the module raises it: the height goes from
    // 10 to 30.
    host.setMinimumSize(10, 10);
    QCOMPARE(ChartFixture::send(GRAPH_MWI_CREATE_MODULE_TOOLBAR, P(&host)), 0);
    QPointer<GraphToolBarWidget> first = ChartFixture::module()->GetGraphToolBarWidget();
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), &host);
    // The tool bar is in the host's layout and not merely its child, so it follows the host's
    // width.
    QCOMPARE(host.layout()->indexOf(first), 0);
    QCOMPARE(first->height(), 30);
    QVERIFY(host.minimumHeight() >= first->minimumSize().height());
    QVERIFY(host.minimumWidth() >= first->minimumSize().width());
    QCOMPARE(host.minimumHeight(), 30);

    QCOMPARE(ChartFixture::send(GRAPH_MWI_CREATE_MODULE_TOOLBAR, P(&host)), 0);
    // The event loop does not run between the message and this check, so the old tool bar is
    // deleted during the call. Pointers to it are invalid as soon as the message returns.
    QVERIFY(!first);
    QPointer<GraphToolBarWidget> second = ChartFixture::module()->GetGraphToolBarWidget();
    QVERIFY(second);
    QCOMPARE(host.findChildren<GraphToolBarWidget*>().size(), 1);

    QCOMPARE(ChartFixture::send(GRAPH_MWI_DELETE_MODULE_TOOLBAR, P(&host)), 0);
    QVERIFY(!second);
    QVERIFY(!ChartFixture::module()->GetGraphToolBarWidget());
    // A null host is refused with 1.
    QCOMPARE(ChartFixture::send(GRAPH_MWI_CREATE_MODULE_TOOLBAR, 0), 1);
}

void tst_ChartToolbar::activeChartBindsItsModel()
{
    CRGraphWidget* first = m_chart.create(&m_host);
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    // A tool bar that is created after the chart is bound to the active chart's model at once.
    QCOMPARE(toolbar->GetToolbarModel(), first->GetSharedToolbarModel());
    CRGraphWidget* second = m_chart.create(&m_host);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(second)), 0);
    QCOMPARE(toolbar->GetToolbarModel(), second->GetSharedToolbarModel());
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(first)), 0);
    // The repeated focus must not add connections, which the single ZoomIn below confirms.
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(first)), 0);
    QCOMPARE(toolbar->GetToolbarModel(), first->GetSharedToolbarModel());

    QSignalSpy firstZoom(first->GetToolbarModel(), &GraphToolBarModel::ZoomIn);
    QSignalSpy secondZoom(second->GetToolbarModel(), &GraphToolBarModel::ZoomIn);
    toolbar->findChild<QPushButton*>(QStringLiteral("zoomInElement"))->click();
    QCOMPARE(firstZoom.count(), 1);
    QCOMPARE(secondZoom.count(), 0);
}

void tst_ChartToolbar::needShowNews_data()
{
    QTest::addColumn<bool>("bound");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<bool>("panel");
    QTest::addColumn<int>("wanted");
    // Both kinds of news are on, but without a bound model the answer is 0.
    QTest::newRow("no model") << false << true << true << 0;
    QTest::newRow("nothing on") << true << false << false << 0;
    QTest::newRow("labels") << true << true << false << 1;
    QTest::newRow("panel") << true << false << true << 1;
}

void tst_ChartToolbar::needShowNews()
{
    QFETCH(bool, bound);
    QFETCH(bool, labels);
    QFETCH(bool, panel);
    QFETCH(int, wanted);
    CRGraphWidget* chart = m_chart.create(&m_host);
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    GraphToolBarModel* model = chart->GetToolbarModel();
    // No availability is granted here. The news flags are set in every row of stateRules_data(),
    // so the chart's model accepts both calls at the level set by init().
    model->SetShowNewsOnChart(labels);
    model->SetShowNewsPanel(panel);
    // A second chart's news do not count while the first is bound.
    CRGraphWidget* other = m_chart.create(&m_host);
    {
        // Switched through the model, the viewer switch would reach every chart.
        QSignalBlocker quiet(other->GetToolbarModel());
        other->GetToolbarModel()->SetShowNewsPanel(true);
    }
    // Focus binds the first chart again. It has to come before the unbinding in the "no model"
    // row, which it would undo.
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(chart)), 0);
    if (!bound)
        toolbar->SetToolbarModel(nullptr);
    // Starts at a value that is no answer, so a message that leaves it alone is noticed.
    int32_t answer = -1;
    QCOMPARE(ChartFixture::send(GRAPH_NEED_SHOW_NEWS, P(&answer)), 0);
    QCOMPARE(answer, wanted);
    // Without a place for the answer the message is refused.
    QCOMPARE(ChartFixture::send(GRAPH_NEED_SHOW_NEWS, 0), 1);
    // A chart that goes takes its binding along.
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart)), 0);
    QVERIFY(!toolbar->GetToolbarModel());
    // The other chart still has its news panel on, yet the answer is 0 because it is not bound.
    QCOMPARE(ChartFixture::send(GRAPH_NEED_SHOW_NEWS, P(&answer)), 0);
    QCOMPARE(answer, 0);
}

void tst_ChartToolbar::stateRules_data()
{
    // Per control, in the setters' order (indicators, news label, news labels, news panel,
    // filled line, line, candles, horizontal line, trend line): visible, enabled; then the
    // model's availability in its order (indicators, news labels, news panel, filled line,
    // line, candles, horizontal line, trend line); last a level property taken away (group 1).
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("game");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("visible");
    QTest::addColumn<QString>("enabled");
    QTest::addColumn<QString>("available");
    QTest::addColumn<int>("absent");
    // Hidden does not mean unavailable: no control is shown at level 1, yet the model accepts
    // news, the filled line, the line and the horizontal line. The availability string has 8
    // digits against 9, as the news label is a caption that requests nothing.
    QTest::newRow("level 1 minutes") << 1 << false << false << "000000000"
                                     << "010010000"
                                     << "01111010" << 0;
    QTest::newRow("level 1 ticks") << 1 << false << true << "000000000"
                                   << "010010000"
                                   << "01111010" << 0;
    // Read digit by digit, "011100010" shows the news label, both news buttons and the horizontal
    // line, and hides the indicators, the three chart types and the trend line.
    QTest::newRow("level 2 minutes") << 2 << false << false << "011100010"
                                     << "011110010"
                                     << "01111010" << 0;
    QTest::newRow("level 3 minutes") << 3 << false << false << "011111111"
                                     << "011111111"
                                     << "01111111" << 0;
    // Against the minutes row, ticks take away candles (seventh digit) and the trend line (ninth).
    // Both stay visible and are just disabled.
    QTest::newRow("level 3 ticks") << 3 << false << true << "011111111"
                                   << "011111010"
                                   << "01111010" << 0;
    QTest::newRow("level 4 minutes") << 4 << false << false << "111111111"
                                     << "111111111"
                                     << "11111111" << 0;
    // At level 4 ticks disable the indicator list as well, so three controls change against the
    // minutes row.
    QTest::newRow("level 4 ticks") << 4 << false << true << "111111111"
                                   << "011111010"
                                   << "01111010" << 0;
    QTest::newRow("level 5 minutes") << 5 << false << false << "111111111"
                                     << "111111111"
                                     << "11111111" << 0;
    // Game mode leaves the news controls and the horizontal line usable. The enabled and available
    // strings are the same in all three game rows, so level and time frame do not matter there;
    // the visible controls still follow the level.
    QTest::newRow("level 5 game") << 5 << true << false << "111111111"
                                  << "011100010"
                                  << "01100010" << 0;
    QTest::newRow("level 2 game") << 2 << true << false << "011100010"
                                  << "011100010"
                                  << "01100010" << 0;
    QTest::newRow("level 4 game ticks") << 4 << true << true << "111111111"
                                        << "011100010"
                                        << "01100010" << 0;
    // A missing property hides its controls but changes neither the enabled state nor the
    // availability. 16 hides the indicator list, 15 the news label with both news buttons, and 12
    // the horizontal line.
    QTest::newRow("level 5 without 16") << 5 << false << false << "011111111"
                                        << "111111111"
                                        << "11111111" << 16;
    QTest::newRow("level 4 without 15") << 4 << false << false << "100011111"
                                        << "111111111"
                                        << "11111111" << 15;
    QTest::newRow("level 3 without 12") << 3 << false << false << "011111101"
                                        << "011111111"
                                        << "01111111" << 12;
}

void tst_ChartToolbar::stateRules()
{
    QFETCH(int, level);
    QFETCH(bool, game);
    QFETCH(bool, tick);
    QFETCH(QString, visible);
    QFETCH(QString, enabled);
    QFETCH(QString, available);
    QFETCH(int, absent);
    CRGraphWidget* chart = m_chart.create(&m_host);
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    // The level is set before a property is erased, so that the entry is taken from the list of
    // the level under test.
    SetLevel(level);
    if (absent)
        ChartFixture::module()
            ->GetProvider<levels::LevelsManager>()
            ->GetProvider()
            ->GetProperties()
            .GetPropertyList()
            .erase({ 1, absent });
    // Comes after the level, so that the chart works out its state with the row's level in place.
    if (game)
        SetGameMode(1001);
    // EHour gives the tick rows and EDay the minute rows. In the rows with a missing property this
    // is the one step after the erasure, so it is what brings the erased entry to the controls.
    chart->GetTimeframeBar()->GetModel()->SetTimeframe(
        tick ? TimeframeModel::TimeframeType_EHour : TimeframeModel::TimeframeType_EDay);

    // In the order of the digits. The news caption is found by type, as the first QLabel in the
    // tool bar.
    const QList<QWidget*> controls { toolbar->findChild<QWidget*>(QStringLiteral("addIndicatorElement")),
        toolbar->findChild<QLabel*>(), toolbar->findChild<QWidget*>(QStringLiteral("showNewsLabelsElement")),
        toolbar->findChild<QWidget*>(QStringLiteral("showNewsElement")),
        toolbar->findChild<QWidget*>(QStringLiteral("showBloombergGraphElement")),
        toolbar->findChild<QWidget*>(QStringLiteral("showVantorGraphElement")),
        toolbar->findChild<QWidget*>(QStringLiteral("showCandleGraphElement")),
        toolbar->findChild<QWidget*>(QStringLiteral("createHLineElement")),
        toolbar->findChild<QWidget*>(QStringLiteral("createLineElement")) };
    QString shown;
    QString usable;
    for (QWidget* control : controls) {
        QVERIFY(control);
        // isHidden() tells whether the control itself was hidden. isVisible() would also depend on
        // its parents being on screen.
        shown += control->isHidden() ? '0' : '1';
        usable += control->isEnabled() ? '1' : '0';
    }
    QCOMPARE(shown, visible);
    QCOMPARE(usable, enabled);

    // The model answers by its flags: a refused request says so with its error signal.
    GraphToolBarModel* model = chart->GetToolbarModel();
    GraphGui::GraphToolBarStateManager* manager = chart->GetToolbarStateManager();
    // The same order as the "available" column.
    const bool flags[] = { manager->GetCreateIndicatorsAvailable(), manager->GetShowNewsOnChartAvailable(),
        manager->GetShowNewsPanelAvailable(), manager->GetShowBloombergGraphAvailable(),
        manager->GetShowVantorGraphAvailable(), manager->GetShowCandleGraphAvailable(),
        manager->GetCreateHorizontalLineAvailable(), manager->GetCreateArbitraryLineAvailable() };
    QString flagText;
    for (bool flag : flags)
        flagText += flag ? '1' : '0';
    QCOMPARE(flagText, available);
    QSignalSpy candleError(model, &GraphToolBarModel::ShowCandleGraphError);
    QSignalSpy lineError(model, &GraphToolBarModel::CreateArbitraryLineError);
    QSignalSpy newsError(model, &GraphToolBarModel::ShowNewsPanelError);
    QSignalSpy hlineError(model, &GraphToolBarModel::CreateHorizontalLineError);
    // The signals must agree with the flags. A refused request may open an error box, which
    // m_closer shuts.
    model->SetShowCandleGraph(true);
    model->SetCreateArbitraryLine(true);
    model->SetShowNewsPanel(true);
    model->SetCreateHorizontalLine(true);
    // Digit 5 stands for candles and digit 7 for the trend line. With "01111010" both are 0, so
    // each request raises one error.
    QCOMPARE(candleError.count(), available[5] == '1' ? 0 : 1);
    QCOMPARE(lineError.count(), available[7] == '1' ? 0 : 1);
    // News panel and horizontal line are available in all rows, so neither may be refused.
    QCOMPARE(newsError.count(), 0);
    QCOMPARE(hlineError.count(), 0);
    QCOMPARE(model->GetShowCandleGraph(), available[5] == '1');
}

void tst_ChartToolbar::gameModeDrawsTheFilledLine()
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    // Minute bars, since candles are refused on ticks.
    chart->GetTimeframeBar()->GetModel()->SetTimeframe(TimeframeModel::TimeframeType_EDay);
    chart->GetToolbarModel()->SetShowCandleGraph(true);
    QVERIFY(toolbar->findChild<QPushButton*>(QStringLiteral("showCandleGraphElement"))->isChecked());
    QSignalSpy refused(chart->GetToolbarModel(), &GraphToolBarModel::ShowGraphTypeError);
    SetGameMode(1001);
    // The chart changes the type itself, from 5 to 11, and the line type's error stays silent
    // because nobody made a request.
    QCOMPARE(chart->GetToolbarModel()->GetShowGraphType(), 11);
    QCOMPARE(refused.count(), 0);
    auto* filled = toolbar->findChild<QPushButton*>(QStringLiteral("showBloombergGraphElement"));
    QVERIFY(filled->isChecked());
    // The button shows the type that is drawn but cannot be clicked: game mode leaves no type to
    // choose.
    QVERIFY(!filled->isEnabled());
}

void tst_ChartToolbar::chartTypeButtonsSwitchTheLines_data()
{
    // The buttons clicked in turn; "game" starts game mode between them.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("type");
    QTest::newRow("line") << QStringList { "showVantorGraphElement" } << 3 << int(PRIMITIVE_CLOSE_LINE);
    QTest::newRow("candles") << QStringList { "showCandleGraphElement" } << 1 << int(PRIMITIVE_CANDLES);
    QTest::newRow("filled line after candles")
        << QStringList { "showCandleGraphElement", "showBloombergGraphElement" } << 11 << int(PRIMITIVE_AREA);
    // Game mode draws the filled line, and its buttons refuse the others.
    QTest::newRow("game mode") << QStringList { "showCandleGraphElement", "game", "showVantorGraphElement" }
                               << 11 << int(PRIMITIVE_AREA);
}

// A chart-type button draws every price series of the chart in its type and writes the type's view
// into the series; an indicator keeps its own look.
void tst_ChartToolbar::chartTypeButtonsSwitchTheLines()
{
    QFETCH(QStringList, steps);
    QFETCH(int, view);
    QFETCH(int, type);
    CRGraphWidget* chart = m_chart.create(&m_host);
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    chart->GetTimeframeBar()->GetModel()->SetTimeframe(TimeframeModel::TimeframeType_EDay);
    CRGraphLayer* layer = chart->GetArea(0)->GetLayers().front();
    ChartSeries price(QStringLiteral("EURUSD"), FlatBars(20, 1.5), 4);
    ChartSeries average(QStringLiteral("MA"), FlatBars(20, 1.5), 4);
    // Starts from a view that no row expects, so the check passes just when the button has written
    // a new one. PRIMITIVE_OHLC below plays the same part for the type.
    price.array.typeShowDataPoint = 2;
    average.array.typeShowDataPoint = 4;
    CRPrimitive* instrument = AddChartLine(chart, layer, &price, PRIMITIVE_OHLC, true);
    CRPrimitive* indicator = AddChartLine(chart, layer, &average, PRIMITIVE_INDICATOR);
    // In the game row the candles are drawn first, game mode puts the filled line in their place,
    // and the click on the disabled line button changes nothing.
    for (const QString& step : steps) {
        if (step == QLatin1String("game"))
            SetGameMode(1001);
        else
            QTest::mouseClick(toolbar->findChild<QPushButton*>(step), Qt::LeftButton);
    }
    QCOMPARE(price.array.typeShowDataPoint, view);
    QCOMPARE(int(instrument->GetType()), type);
    // The indicator has the same number of bars as the price, yet its view and type are left
    // alone.
    QCOMPARE(average.array.typeShowDataPoint, 4);
    QCOMPARE(indicator->GetType(), PRIMITIVE_INDICATOR);
    // The chart was given the two series by address. It is deleted here, while they still exist.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart));
}

// A chart that takes the focus binds its state to the tool bar and draws the type it holds, also
// on a line that came in drawn otherwise.
void tst_ChartToolbar::focusDrawsTheChartsOwnType()
{
    CRGraphWidget* first = m_chart.create(&m_host);
    CRGraphWidget* second = m_chart.create(&m_host);
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    // Minute bars make candles available to the second chart, so the click below is accepted.
    second->GetTimeframeBar()->GetModel()->SetTimeframe(TimeframeModel::TimeframeType_EDay);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(second)), 0);
    QTest::mouseClick(
        toolbar->findChild<QPushButton*>(QStringLiteral("showCandleGraphElement")), Qt::LeftButton);
    QCOMPARE(second->GetToolbarModel()->GetShowGraphType(), 5);
    // Moves the focus away, so that the line below is added to a chart in the background.
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(first)), 0);
    ChartSeries price(QStringLiteral("EURUSD"), FlatBars(20, 1.5), 4);
    price.array.typeShowDataPoint = 3;
    // The line comes in as a close line with view 3, while its chart's model holds candles.
    CRPrimitive* line
        = AddChartLine(second, second->GetArea(0)->GetLayers().front(), &price, PRIMITIVE_CLOSE_LINE, true);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(second)), 0);
    QCOMPARE(toolbar->GetToolbarModel(), second->GetSharedToolbarModel());
    QVERIFY(toolbar->findChild<QPushButton*>(QStringLiteral("showCandleGraphElement"))->isChecked());
    // Taking the focus draws the line anew in the chart's own type: the view goes from 3 to 1,
    // with no button clicked.
    QCOMPARE(line->GetType(), PRIMITIVE_CANDLES);
    QCOMPARE(price.array.typeShowDataPoint, 1);
    // Both charts go before the series that the second one draws from.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(second));
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(first));
}

void tst_ChartToolbar::absentPropertyHidesItsControls()
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    auto levels = ChartFixture::module()->GetProvider<levels::LevelsManager>();
    levels->GetProvider()->GetProperties().GetPropertyList().erase({ 1, 14 });
    // Erasing the entry tells nobody. The chart has to work out its state again before the buttons
    // change.
    chart->UpdateToolButtonState();
    // Property 14 covers the chart type buttons; the trend line button does not depend on it.
    QVERIFY(toolbar->findChild<QWidget*>(QStringLiteral("showBloombergGraphElement"))->isHidden());
    QVERIFY(toolbar->findChild<QWidget*>(QStringLiteral("showCandleGraphElement"))->isHidden());
    QVERIFY(!toolbar->findChild<QWidget*>(QStringLiteral("createLineElement"))->isHidden());
    QVERIFY(!chart->GetToolbarStateManager()->IsPropertyEnabled(14));
    QVERIFY(chart->GetToolbarStateManager()->IsPropertyEnabled(13));
}

// A background chart's level and timeframe changes stay in its own model.
void tst_ChartToolbar::onlyTheActiveChartWritesTheToolbar()
{
    CRGraphWidget* background = m_chart.create(&m_host);
    CRGraphWidget* active = m_chart.create(&m_host);
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(active)), 0);
    // Minute bars for the active chart, so the candle button starts out enabled.
    active->GetTimeframeBar()->GetModel()->SetTimeframe(TimeframeModel::TimeframeType_EDay);
    QWidget* candle = toolbar->findChild<QWidget*>(QStringLiteral("showCandleGraphElement"));
    QVERIFY(candle->isEnabled());
    // Ticks would disable candles, but the change belongs to a chart in the background and must
    // not reach the shared button.
    background->GetTimeframeBar()->GetModel()->SetTimeframe(TimeframeModel::TimeframeType_EHour);
    QVERIFY(candle->isEnabled());
    background->GetToolbarModel()->SetShowCandleGraph(true);
    // The background model refuses candles by its own time frame, although the button on screen is
    // enabled for the active chart.
    QVERIFY(!background->GetToolbarModel()->GetShowCandleGraph());
    // Both charts work out their state on a level change. At level 4 the background chart on ticks
    // has neither candles nor indicators, so these buttons stay enabled just as long as the active
    // chart alone writes them.
    SetLevel(4);
    QVERIFY(candle->isEnabled());
    QVERIFY(toolbar->findChild<QWidget*>(QStringLiteral("addIndicatorElement"))->isEnabled());
}

// "row" is the indicator's id in the list and "value" the number the report must carry. A value of
// -1 means that no report may be sent.
void tst_ChartToolbar::indicatorReports_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("value");
    QTest::newRow("RSI") << 4 << 5 << 18;
    QTest::newRow("Alligator") << 4 << 0 << 21;
    QTest::newRow("ATR") << 4 << 1 << 14;
    QTest::newRow("Stochastic") << 4 << 7 << 17;
    QTest::newRow("level 5 reports nothing") << 5 << 5 << -1;
}

// Choosing an indicator in the list reaches the bound chart, which reports it at level 4.
void tst_ChartToolbar::indicatorReports()
{
    QFETCH(int, level);
    QFETCH(int, row);
    QFETCH(int, value);
    CRGraphWidget* chart = m_chart.create(&m_host);
    GraphToolBarWidget* toolbar = CreateToolbar();
    QVERIFY(toolbar);
    SetLevel(level);
    // On ticks the list would be disabled at level 4 and the entry could not stand for a real
    // choice.
    chart->GetTimeframeBar()->GetModel()->SetTimeframe(TimeframeModel::TimeframeType_EDay);
    QSignalSpy created(chart->GetToolbarModel(), &GraphToolBarModel::CreateIndicator);
    auto* list
        = toolbar->findChild<GraphGui::SelectIndicatorCombobox*>(QStringLiteral("addIndicatorElement"));
    QVERIFY(list->isEnabled());
    // Drops what the preparation sent, so that the count below belongs to the choice alone.
    m_chart.core().clear();
    list->FindActionForId(row)->trigger();
    // The model passes the request on at level 5 as well; just the report is missing there.
    QCOMPARE(created.count(), 1);
    QCOMPARE(created.at(0).at(0).toInt(), row);
    const std::vector<ZqTest::FakeCore::Message> reports = m_chart.core().take(MWI_AUTO_LEVEL_SWITCH);
    QCOMPARE(int(reports.size()), value < 0 ? 0 : 1);
    if (value >= 0) {
        QCOMPARE(int(reports[0].p1), value);
        // The report has to go to the dealing peer registered in initTestCase().
        QCOMPARE(reports[0].object, m_dealing);
    }
}

// Starts the test with a QApplication, which the widgets need. The generated source is included
// after it because the Q_OBJECT class is defined here and not in a header.
QTEST_MAIN(tst_ChartToolbar)
#include "tst_charttoolbar.moc"
