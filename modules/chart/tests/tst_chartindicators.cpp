// Indicators over a chart line through a real core of this process: the price owner fixture gives
// the base instrument, the indicator fixture owns items whose placement codes it writes.

#include "core/api/coremessages.h"
#include "core/api/corerecords.h"
#include "core/api/dataitemmessages.h"
#include "core/api/dataitemrecords.h"
#include "core/api/eventmessages.h"
#include "core/api/mainwindowrecords.h"
#include "framework/api/frameworkmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/dialogs/cchooselayerdialog.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/module/clevelcheck.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/shell/api/levelcheck.h"
#include "modules/shell/api/windowcomponentmessages.h"
#include "testsupport/inprocesscore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr unsigned FIXTURE_DIALOG_ANSWER = 4992;

struct Sent
{
    unsigned message = 0;
    ZQ_WPARAM p1 = 0;
};
std::vector<Sent> g_sent;

int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    g_sent.push_back({ message, p1 });
    return ZqTest::InProcessCore::Send(object, message, p1, p2);
}

std::vector<ZQ_WPARAM> Taken(unsigned message)
{
    std::vector<ZQ_WPARAM> out;
    for (const Sent& s : g_sent) {
        if (s.message == message)
            out.push_back(s.p1);
    }
    return out;
}

} // namespace

class tst_ChartIndicators : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void placement_data();
    void placement();
    void maskPicksOutputs();
    void pasteFromUndo();
    void ownPaneShares_data();
    void ownPaneShares();
    void tickBaseTakesOnlyNews_data();
    void tickBaseTakesOnlyNews();
    void propertyDialogOutsideTheLevels_data();
    void propertyDialogOutsideTheLevels();
    void toolbarButtons_data();
    void toolbarButtons();
    void hiddenWindowTakesNoButton();
    void levelCheck_data();
    void levelCheck();
    void levelTable_data();
    void levelTable();
    void delayedLevelReply();

private:
    void SetLevel(int level);
    CRGraphWidget* NewChart(int minutes = 60);
    QStringList Log() const;
    // The tool bar's request reaches the window the way the module connected it.
    void Press(int button) { emit m_chart->GetToolbarModel()->CreateIndicator(button); }

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    void* m_chartInterface = nullptr;
    void* m_indicators = nullptr;
    std::unique_ptr<QWidget> m_host;
    CRGraphWidget* m_chart = nullptr;
    CRPrimitive* m_base = nullptr;
};

void tst_ChartIndicators::initTestCase()
{
    qputenv("ZQ_FIXTURE_LOG", QFile::encodeName(m_prefix.filePath(QStringLiteral("fixture.log"))));
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_INDICATORS_FIXTURE),
                            QStringLiteral(ZQ_CHART_MODULE) },
                &RecordingSend)
        >= 0);
    m_core.StartObjects();
    m_chartInterface = m_core.Interface("Windowcomponent", "QUORVEL", "Graphics Vantor");
    m_indicators = m_core.Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    QVERIFY(m_chartInterface);
    QVERIFY(m_indicators);
    // Every new layer asked for by name is a new one.
    CChooseLayerDialog::SetChooser(
        [](const CRGraphArea*, int, const QString&) { return std::optional<int>(-1); });
}

void tst_ChartIndicators::init()
{
    SetLevel(3);
    ZqTest::InProcessCore::Send(m_indicators, FIXTURE_DIALOG_ANSWER, 1, 0);
    QFile::remove(m_prefix.filePath(QStringLiteral("fixture.log")));
    g_sent.clear();
}

void tst_ChartIndicators::cleanup()
{
    if (m_chart)
        ZqTest::InProcessCore::Send(
            m_chartInterface, ZQ_WINDOW_COMPONENT_DELETE, reinterpret_cast<ZQ_WPARAM>(m_chart), 0);
    m_chart = nullptr;
    m_base = nullptr;
    m_host.reset();
}

void tst_ChartIndicators::cleanupTestCase()
{
    CChooseLayerDialog::SetChooser(nullptr);
    m_core.Stop();
}

void tst_ChartIndicators::SetLevel(int level)
{
    mwiLevelChanged change { level, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_chartInterface, MWI_LEVEL_CHANGED, reinterpret_cast<ZQ_WPARAM>(&change), 0),
        0);
}

// A chart of EURUSD from the price fixture, its close line the base line.
CRGraphWidget* tst_ChartIndicators::NewChart(int minutes)
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(500, 400);
    zqwcCreateComponent create { m_host.get(), nullptr, nullptr, 0 };
    if (ZqTest::InProcessCore::Send(
            m_chartInterface, ZQ_WINDOW_COMPONENT_CREATE, reinterpret_cast<ZQ_WPARAM>(&create), 0)
        != 0)
        return nullptr;
    m_chart = static_cast<CRGraphWidget*>(create.component);
    if (!m_chart->AddPrimaryPrimitive(
            u"EURUSD", "Bid", namePeriod { 'I', minutes, 0 }, "QUORVEL", 3, nullptr))
        return nullptr;
    m_base = (*m_chart->GetIndicator(0))[0];
    g_sent.clear();
    return m_chart;
}

QStringList tst_ChartIndicators::Log() const
{
    QFile file(m_prefix.filePath(QStringLiteral("fixture.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void tst_ChartIndicators::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("layersInFirst");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("baseLayer");
    QTest::newRow("0 base line's layer") << "Overlay" << 1 << 1 << 0 << true;
    QTest::newRow("1 new layer") << "OwnLayer" << 1 << 2 << 0 << false;
    QTest::newRow("3 new area") << "OwnArea" << 2 << 1 << 1 << false;
}

// The owner's placement code decides where the output goes; the input is the base line's array.
void tst_ChartIndicators::placement()
{
    QFETCH(QString, name);
    QFETCH(int, areas);
    QFETCH(int, layersInFirst);
    QFETCH(int, area);
    QFETCH(bool, baseLayer);
    QVERIFY(NewChart());
    m_chart->SetCurrentArea(-1);
    const std::u16string text = name.toStdU16String();
    void* item = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, text.c_str(), m_base, 0, nullptr, nullptr, false);
    QVERIFY(item);
    CRIndicator* group = m_chart->FindIndicator(item);
    QVERIFY(group);
    QVERIFY(!group->IsRoot());
    QCOMPARE(group->GetCount(), 1);
    QCOMPARE(m_chart->GetAreaCount(), areas);
    QCOMPARE(m_chart->GetArea(0)->GetLayerCount(), layersInFirst);
    CRPrimitive* line = (*group)[0];
    QCOMPARE(m_chart->FindArea(line->GetLayer()->GetArea()), area);
    QCOMPARE(line->GetLayer() == m_base->GetLayer(), baseLayer);
    QVERIFY(line->GetDpa());
    QCOMPARE(Log().filter(QStringLiteral("ind 3046")),
        QStringList(QStringLiteral("ind 3046 %1 EURUSD").arg(name)));
    QCOMPARE(int(Taken(CORE_ADD_WINDOW_COMPONENT).size()), 1);
}

void tst_ChartIndicators::maskPicksOutputs()
{
    QVERIFY(NewChart());
    void* item = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"Three", m_base, 5, nullptr, nullptr, false);
    CRIndicator* group = m_chart->FindIndicator(item);
    QVERIFY(group);
    QCOMPARE(group->GetCount(), 2);
    QCOMPARE((*group)[0]->GetLineNumber(), 0);
    QCOMPARE((*group)[1]->GetLineNumber(), 2);
    // TypeSimpleShow 0 and 2: a line and dots, in the layer of the group's first line.
    QCOMPARE((*group)[0]->GetType(), PRIMITIVE_INDICATOR);
    QCOMPARE((*group)[1]->GetType(), PRIMITIVE_DOTS);
    QCOMPARE((*group)[1]->GetLayer(), m_base->GetLayer());
}

// A pasted item attaches no inputs; its line goes into the given layer with its external name.
void tst_ChartIndicators::pasteFromUndo()
{
    QVERIFY(NewChart());
    m_chart->SetCurrentArea(-1);
    auto* target = new CRGraphLayer(m_chart->GetArea(0), QStringLiteral("target"));
    m_chart->GetArea(0)->AddGraphLayer(target);
    void* item = CIndicatorCreator(m_chart).CreateIndicatorPasteFromUndo(
        m_indicators, u"OwnArea", m_base, nullptr, nullptr, target);
    QVERIFY(item);
    QVERIFY(Log().filter(QStringLiteral("ind 3046")).isEmpty());
    CRPrimitive* line = (*m_chart->FindIndicator(item))[0];
    QCOMPARE(line->GetLayer(), target);
    QCOMPARE(QString::fromUtf16(line->GetExData().name), QStringLiteral("OwnArea 0"));
    // The area its placement made stays empty.
    QCOMPARE(m_chart->GetAreaCount(), 2);
    QCOMPARE(m_chart->GetAreaPrimitivesCount(m_chart->GetArea(1), true), 0);
}

void tst_ChartIndicators::ownPaneShares_data()
{
    QTest::addColumn<int>("areasBefore");
    QTest::addColumn<QList<float>>("shares");
    QTest::newRow("one area") << 1 << QList<float> { 0.66f, 0.34f };
    QTest::newRow("two areas") << 2 << QList<float> { 0.43f, 0.285f, 0.285f };
    QTest::newRow("five areas") << 5 << QList<float> { 0.09f, 0.182f, 0.182f, 0.182f, 0.182f, 0.182f };
}

// An own-layer indicator with the own-pane flag opens a new area and resets the shares.
void tst_ChartIndicators::ownPaneShares()
{
    QFETCH(int, areasBefore);
    QFETCH(QList<float>, shares);
    QVERIFY(NewChart());
    while (m_chart->GetAreaCount() < areasBefore)
        m_chart->CreateArea(-1);
    void* item
        = CIndicatorCreator(m_chart).AddSecondaryPrimitive(u"OwnLayer", m_indicators, m_base, nullptr, true);
    QVERIFY(item);
    QCOMPARE(m_chart->GetAreaCount(), shares.size());
    for (int i = 0; i < shares.size(); ++i)
        QVERIFY2(qAbs(m_chart->GetArea(i)->GetHeightFraction() - shares[i]) < 0.001f,
            qPrintable(QStringLiteral("area %1: %2").arg(i).arg(m_chart->GetArea(i)->GetHeightFraction())));
    CRPrimitive* line = (*m_chart->FindIndicator(item))[0];
    QCOMPARE(m_chart->FindArea(line->GetLayer()->GetArea()), shares.size() - 1);
}

void tst_ChartIndicators::tickBaseTakesOnlyNews_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("added");
    QTest::newRow("news") << "Dow Jones (English)" << true;
    QTest::newRow("average") << "SMA" << false;
    QTest::newRow("oscillator") << "RSI" << false;
}

void tst_ChartIndicators::tickBaseTakesOnlyNews()
{
    QFETCH(QString, name);
    QFETCH(bool, added);
    QVERIFY(NewChart(0));
    QVERIFY(m_base->IsTickTimeFrame());
    const std::u16string text = name.toStdU16String();
    void* item = CIndicatorCreator(m_chart).AddSecondaryPrimitive(
        text.c_str(), m_indicators, m_base, nullptr, false);
    QCOMPARE(item != nullptr, added);
    QCOMPARE(m_chart->GetIndicatorCount(), added ? 2 : 1);
    // Refused before the core is asked for anything.
    if (!added)
        QVERIFY(Taken(CORE_CREATE_DPA_ITEM).empty());
    else
        QCOMPARE((*m_chart->FindIndicator(item))[0]->GetType(), PRIMITIVE_NEWS);
}

void tst_ChartIndicators::propertyDialogOutsideTheLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("added");
    QTest::newRow("level 3") << 3 << 0 << false << true;
    QTest::newRow("level 5") << 5 << 0 << false << true;
    QTest::newRow("level 6 accepted") << 6 << 1 << true << true;
    QTest::newRow("level 6 cancelled") << 6 << 0 << true << false;
    QTest::newRow("level 0 cancelled") << 0 << 0 << true << false;
}

void tst_ChartIndicators::propertyDialogOutsideTheLevels()
{
    QFETCH(int, level);
    QFETCH(int, answer);
    QFETCH(bool, dialog);
    QFETCH(bool, added);
    QVERIFY(NewChart());
    SetLevel(level);
    ZqTest::InProcessCore::Send(m_indicators, FIXTURE_DIALOG_ANSWER, ZQ_WPARAM(answer), 0);
    g_sent.clear();
    void* item
        = CIndicatorCreator(m_chart).AddSecondaryPrimitive(u"SMA", m_indicators, m_base, nullptr, false);
    QCOMPARE(item != nullptr, added);
    QCOMPARE(Log().contains(QStringLiteral("ind 3152 SMA")), dialog);
    QCOMPARE(m_chart->GetIndicatorCount(), added ? 2 : 1);
    std::vector<CRPrimitive*> lines;
    QCOMPARE(m_chart->GetAllPrimitives(lines, true), added ? 2 : 1);
    if (!added) {
        // The window leaves the item and the core drops it as unused.
        QCOMPARE(int(Taken(CORE_DEL_WINDOW_COMPONENT).size()), 1);
        QCOMPARE(int(Taken(CORE_CHECK_EMPTY_DATA_ITEM).size()), 1);
        QVERIFY(Log().contains(QStringLiteral("ind 3050 SMA")));
    }
}

void tst_ChartIndicators::toolbarButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("areas");
    QTest::newRow("0") << 0 << "Alligator" << 7 << 1;
    QTest::newRow("1") << 1 << "ATR" << 0 << 2;
    QTest::newRow("2") << 2 << "Ichimoku" << 6 << 1;
    QTest::newRow("3") << 3 << "MACD" << 1 << 2;
    QTest::newRow("4") << 4 << "Price Channel" << 5 << 1;
    QTest::newRow("5") << 5 << "RSI" << 4 << 2;
    QTest::newRow("6") << 6 << "SMA" << 2 << 1;
    QTest::newRow("7") << 7 << "Stochastic" << 3 << 2;
}

// At level 4 every button adds its indicator on the instrument and reports its event.
void tst_ChartIndicators::toolbarButtons()
{
    QFETCH(int, button);
    QFETCH(QString, name);
    QFETCH(int, event);
    QFETCH(int, areas);
    QVERIFY(NewChart());
    SetLevel(4);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    g_sent.clear();
    Press(button);
    QCOMPARE(m_chart->GetIndicatorCount(), 2);
    CRIndicator* group = m_chart->GetIndicator(1);
    QCOMPARE(Log().filter(QStringLiteral("ind 3040")), QStringList(QStringLiteral("ind 3040 ") + name));
    QCOMPARE(Log().filter(QStringLiteral("ind 3046")),
        QStringList(QStringLiteral("ind 3046 %1 EURUSD").arg(name)));
    QCOMPARE(m_chart->GetAreaCount(), areas);
    QVERIFY(group->GetCount() > 0);
    QCOMPARE(Taken(MWI_AUTO_LEVEL_SWITCH), std::vector<ZQ_WPARAM> { ZQ_WPARAM(14 + event) });
}

// Hidden, the window adds nothing and reports nothing; without an instrument it only reports.
void tst_ChartIndicators::hiddenWindowTakesNoButton()
{
    QVERIFY(NewChart());
    SetLevel(4);
    g_sent.clear();
    Press(6);
    QCOMPARE(m_chart->GetIndicatorCount(), 1);
    QVERIFY(Taken(MWI_AUTO_LEVEL_SWITCH).empty());

    m_chart->ClearAll();
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    Press(6);
    QCOMPARE(m_chart->GetIndicatorCount(), 0);
    QVERIFY(Taken(CORE_CREATE_DPA_ITEM).empty());
    QCOMPARE(Taken(MWI_AUTO_LEVEL_SWITCH), std::vector<ZQ_WPARAM> { ZQ_WPARAM(14 + 2) });
}

void tst_ChartIndicators::levelCheck_data()
{
    QTest::addColumn<QString>("indicator");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("requested");
    QTest::addColumn<bool>("refused");
    QTest::newRow("average 4 to 3") << "SMA" << 60 << 4 << 3 << true;
    QTest::newRow("news only 4 to 3") << "Dow Jones (English)" << 0 << 4 << 3 << false;
    QTest::newRow("average 5 to 1") << "SMA" << 60 << 5 << 1 << false;
    QTest::newRow("average 3 to 4") << "SMA" << 60 << 3 << 4 << false;
    QTest::newRow("instrument only 4 to 1") << QString() << 60 << 4 << 1 << false;
}

// 3570 through the chart module: a refusal calls the reply with the requested level and 4.
void tst_ChartIndicators::levelCheck()
{
    QFETCH(QString, indicator);
    QFETCH(int, minutes);
    QFETCH(int, current);
    QFETCH(int, requested);
    QFETCH(bool, refused);
    QVERIFY(NewChart(minutes));
    if (!indicator.isEmpty()) {
        const std::u16string text = indicator.toStdU16String();
        QVERIFY(CIndicatorCreator(m_chart).AddSecondaryPrimitive(
            text.c_str(), m_indicators, m_base, nullptr, false));
    }
    QStringList replies;
    LevelCheckCallback reply = [&replies](const QString& text, CallbackStatus status) {
        replies << QStringLiteral("%1|%2").arg(text).arg(int(status));
    };
    mwiCheckItemLevel record { &reply, current, requested };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_chartInterface, MWI_CHECK_LEVEL_CHANGE, reinterpret_cast<ZQ_WPARAM>(&record), 0),
        0);
    const QStringList expected = refused
        ? QStringList(m_chart->GetModule()->tr("G0214") + QStringLiteral(" %1.|4").arg(requested))
        : QStringList();
    QCOMPARE(replies, expected);
    if (refused) {
        // Without a reply to take the refusal the message fails.
        LevelCheckCallback empty;
        mwiCheckItemLevel bare { &empty, current, requested };
        QCOMPARE(ZqTest::InProcessCore::Send(
                     m_chartInterface, MWI_CHECK_LEVEL_CHANGE, reinterpret_cast<ZQ_WPARAM>(&bare), 0),
            1);
        mwiCheckItemLevel none { nullptr, current, requested };
        QCOMPARE(ZqTest::InProcessCore::Send(
                     m_chartInterface, MWI_CHECK_LEVEL_CHANGE, reinterpret_cast<ZQ_WPARAM>(&none), 0),
            1);
    }
}

void tst_ChartIndicators::levelTable_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("requested");
    QTest::addColumn<QString>(
        "found"); // n news, i other indicators, u unsupported drawings, h horizontal lines
    QTest::addColumn<bool>("allowed");
    QTest::newRow("2-1 clean") << 2 << 1 << "" << true;
    QTest::newRow("2-1 news") << 2 << 1 << "n" << false;
    QTest::newRow("2-1 lines") << 2 << 1 << "h" << false;
    QTest::newRow("2-1 indicators") << 2 << 1 << "iu" << true;
    QTest::newRow("3-1 drawings") << 3 << 1 << "u" << false;
    QTest::newRow("3-2 drawings and a line") << 3 << 2 << "uh" << true;
    QTest::newRow("3-2 drawings alone") << 3 << 2 << "u" << false;
    QTest::newRow("3-2 line alone") << 3 << 2 << "h" << true;
    QTest::newRow("4-1 indicators") << 4 << 1 << "i" << false;
    QTest::newRow("4-1 clean") << 4 << 1 << "" << true;
    QTest::newRow("4-2 indicators") << 4 << 2 << "i" << false;
    QTest::newRow("4-2 drawings alone") << 4 << 2 << "u" << false;
    QTest::newRow("4-2 news and a line") << 4 << 2 << "nh" << true;
    QTest::newRow("4-3 news") << 4 << 3 << "nuh" << true;
    QTest::newRow("4-3 indicators") << 4 << 3 << "i" << false;
    QTest::newRow("5-1 everything") << 5 << 1 << "niuh" << true;
    QTest::newRow("1-4 everything") << 1 << 4 << "niuh" << true;
}

void tst_ChartIndicators::levelTable()
{
    QFETCH(int, current);
    QFETCH(int, requested);
    QFETCH(QString, found);
    QFETCH(bool, allowed);
    ChangeLevelValidateParameters parameters;
    parameters.newsShown = found.contains(QLatin1Char('n'));
    parameters.otherIndicatorsShown = found.contains(QLatin1Char('i'));
    parameters.unsupportedDrawings = found.contains(QLatin1Char('u'));
    parameters.horizontalLines = found.contains(QLatin1Char('h'));
    QCOMPARE(CLevelCheck::IsPossibleToChangeLevel(current, requested, parameters), allowed);
}

// The delayed check through the core's event: the chart agrees at once and names the level.
void tst_ChartIndicators::delayedLevelReply()
{
    QVERIFY(NewChart());
    QStringList replies;
    void* replier = nullptr;
    DelayedLevelCheckCallback reply = [&](const QString& text, CallbackStatus status, void* object) {
        replies << QStringLiteral("%1|%2").arg(text).arg(int(status));
        replier = object;
    };
    mwiCheckItemLevel record { &reply, 4, 2 };
    coreGetEvents get;
    std::memset(&get, 0, sizeof get);
    std::strncpy(get.name, ZQ_DELAY_CHANGE_LEVEL_EVENT_NAME, sizeof get.name - 1);
    QCOMPARE(
        ZqTest::InProcessCore::Send(m_core.get(), CORE_EVENT_GET, reinterpret_cast<ZQ_WPARAM>(&get), 0), 0);
    ZQEvent event;
    std::memset(&event, 0, sizeof event);
    event.event = get.event;
    event.code = ZQ_DELAY_CHANGE_LEVEL_EVENT;
    event.data = &record;
    event.length = int32_t(sizeof record);
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_EMIT_EVENT,
                 reinterpret_cast<ZQ_WPARAM>(get.event), reinterpret_cast<ZQ_LPARAM>(&event)),
        0);
    QCOMPARE(replies, QStringList(m_chart->GetModule()->tr("G0214") + QStringLiteral(" 2.|1")));
    QCOMPARE(replier, static_cast<void*>(m_chart->GetModule()));
    // A payload without a reply reaches nothing and breaks nothing.
    mwiCheckItemLevel bare { nullptr, 4, 2 };
    event.data = &bare;
    QCOMPARE(ZqTest::InProcessCore::Send(m_core.get(), CORE_EMIT_EVENT,
                 reinterpret_cast<ZQ_WPARAM>(get.event), reinterpret_cast<ZQ_LPARAM>(&event)),
        0);
    QCOMPARE(replies.size(), 1);
}

QTEST_MAIN(tst_ChartIndicators)
#include "tst_chartindicators.moc"
