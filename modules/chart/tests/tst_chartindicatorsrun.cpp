// Indicators over a chart line with the real indicators module in a real core of this process:
// the chart's catalogue is the module's, an indicator made by name or by a tool bar button goes
// where the module's placement code asks, and a colour or period saved in a property form reaches
// the chart's line.

#include "api//dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "api/windowcomponentmessages.h"
#include "framework/api/frameworkmessages.h"
#include "gui/palette/palette.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/dialogs/cchooselayerdialog.h"
#include "modules/chart/dialogs/cselectprimitivewidget.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/tests/chartcorerun.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/widget/globalindicator.h"
#include "modules/indicators/api/indicatormessages.h"
#include "testsupport/fixtures/priceowner/priceownermessages.h"
#include "testsupport/inprocesscore.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Pixels of the colour in the picture.
int Pixels(const QImage& image, const QColor& colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            count += QColor(rgb.pixel(x, y)) == colour ? 1 : 0;
    }
    return count;
}

// The computed points of a chart line, as the chart holds them.
QByteArray Points(CRPrimitive* line)
{
    const zqDataPointArray* array = line->GetDpa();
    return array && array->points
        ? QByteArray(reinterpret_cast<const char*>(array->points), array->pointSize * array->count)
        : QByteArray();
}

} // namespace

class tst_ChartIndicatorsRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void catalogueIsTheModules();
    void placement_data();
    void placement();
    void toolbarButtons_data();
    void toolbarButtons();
    void savedColourReachesTheLine_data();
    void savedColourReachesTheLine();
    void panelChoicePutsTheSourceOnTheLine();
    void renamedChartKeepsItsIndicator();
    void catalogueMenusAddTheChosenIndicator_data();
    void catalogueMenusAddTheChosenIndicator();
    void quickAddPutsTheInstrumentOnTheChart();

private:
    void SetLevel(int level, int old);
    // A shown chart of the price fixture's hourly EURUSD with that many bars.
    bool NewChart(int bars = 200);
    // The indicator of the tool bar's button on the instrument; its group, or null.
    CRIndicator* Press(int button);

    QTemporaryDir m_prefix;
    ZqTest::InProcessCore m_core;
    std::unique_ptr<ChartCoreRun> m_run;
    void* m_indicators = nullptr;
    std::unique_ptr<QWidget> m_host;
    CRGraphWidget* m_chart = nullptr;
    CRPrimitive* m_base = nullptr;
};

void tst_ChartIndicatorsRun::initTestCase()
{
    m_core.SetDataPrefix(m_prefix.path());
    QVERIFY(m_core.Load({ QStringLiteral(ZQ_PRICE_FIXTURE), QStringLiteral(ZQ_INDICATORS_MODULE),
                QStringLiteral(ZQ_CHART_MODULE) })
        >= 0);
    m_core.StartObjects();
    m_run = std::make_unique<ChartCoreRun>(m_core);
    m_indicators = m_core.Interface("ZQINDICATORS", "QUORVEL", "BinIndicators");
    QVERIFY(m_run->ChartInterface() && m_run->PriceInterface() && m_indicators);
    // The tool bar's buttons add indicators from level 4 on.
    SetLevel(4, 1);
}

void tst_ChartIndicatorsRun::cleanup()
{
    if (m_chart)
        QVERIFY(m_run->DeleteChart(m_chart));
    m_chart = nullptr;
    m_base = nullptr;
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_ChartIndicatorsRun::cleanupTestCase()
{
    m_core.Stop();
}

void tst_ChartIndicatorsRun::SetLevel(int level, int old)
{
    mwiLevelChanged change { level, old };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_run->ChartInterface(), MWI_LEVEL_CHANGED, reinterpret_cast<ZQ_WPARAM>(&change), 0),
        0);
}

bool tst_ChartIndicatorsRun::NewChart(int bars)
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(700, 450);
    m_host->show();
    if (!QTest::qWaitForWindowExposed(m_host.get()))
        return false;
    m_chart = m_run->CreateChart(m_host.get());
    m_base = m_chart ? m_run->AddInstrument(m_chart, bars) : nullptr;
    return m_base;
}

CRIndicator* tst_ChartIndicatorsRun::Press(int button)
{
    const int before = m_chart->GetIndicatorCount();
    emit m_chart->GetToolbarModel()->CreateIndicator(button);
    return m_chart->GetIndicatorCount() == before + 1 ? m_chart->GetIndicator(before) : nullptr;
}

// Every entry of the module's list, in its order, under the module's interface.
void tst_ChartIndicatorsRun::catalogueIsTheModules()
{
    QVERIFY(NewChart());
    int32_t count = 0;
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_indicators, IND_GET_COUNT_INDICATORS, reinterpret_cast<ZQ_WPARAM>(&count), 0),
        0);
    QCOMPARE(count, 33);
    std::vector<indDescriptIndicator> entries(static_cast<size_t>(count));
    indListIndicators list { count, entries.data() };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_indicators, IND_GET_LIST_INDICATORS, reinterpret_cast<ZQ_WPARAM>(&list), 0),
        0);
    QCOMPARE(list.count, count);

    const std::vector<GlobalIndicator>& shown = m_chart->GetGlobalIndicators();
    QCOMPARE(int(shown.size()), count);
    QList<int> groups;
    for (size_t i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i].interfaceHandle, m_indicators);
        QCOMPARE(QString::fromUtf16(shown[i].entry.name), QString::fromUtf16(entries[i].name));
        QCOMPARE(QString::fromUtf16(shown[i].entry.title), QString::fromUtf16(entries[i].title));
        // Packed records: their fields are read through copies.
        const int group = shown[i].entry.group;
        const int listed = entries[i].group;
        QCOMPARE(group, listed);
        if (!groups.contains(group))
            groups.append(group);
    }
    std::sort(groups.begin(), groups.end());
    QCOMPARE(groups, QList<int>({ 0, 1, 2, 3 }));
}

void tst_ChartIndicatorsRun::placement_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("areas");
    QTest::addColumn<int>("layersInFirst");
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("baseLayer");
    QTest::newRow("SMA: the base line's layer") << "SMA" << 1 << 1 << 0 << true;
    QTest::newRow("MACD: a new layer") << "MACD" << 1 << 2 << 0 << false;
    QTest::newRow("Volume: a new area") << "Volume" << 2 << 1 << 1 << false;
}

// Made by name as a desk or a template does, the module's placement code decides where the
// outputs go, over the base line's bars.
void tst_ChartIndicatorsRun::placement()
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
    QVERIFY(group->GetCount() > 0);
    QCOMPARE(m_chart->GetAreaCount(), areas);
    QCOMPARE(m_chart->GetArea(0)->GetLayerCount(), layersInFirst);
    for (int i = 0; i < group->GetCount(); ++i) {
        CRPrimitive* line = (*group)[i];
        QCOMPARE(m_chart->FindArea(line->GetLayer()->GetArea()), area);
        QCOMPARE(line->GetLayer() == m_base->GetLayer(), baseLayer);
        QVERIFY(line->GetDpa() && line->GetDpa()->count > 0);
    }
}

void tst_ChartIndicatorsRun::toolbarButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("areas"); // after the indicator came
    QTest::addColumn<int>("lines");
    QTest::newRow("Alligator") << 0 << 1 << 3;
    QTest::newRow("ATR") << 1 << 2 << 1;
    QTest::newRow("Ichimoku") << 2 << 1 << 5;
    QTest::newRow("MACD") << 3 << 2 << 2;
    QTest::newRow("Price Channel") << 4 << 1 << 2;
    QTest::newRow("RSI") << 5 << 2 << 1;
    QTest::newRow("SMA") << 6 << 1 << 1;
    QTest::newRow("Stochastic") << 7 << 2 << 2;
}

// An overlay goes into the instrument's layer, an oscillator into a new area below it; every
// line is the module's computed output over the instrument's bars.
void tst_ChartIndicatorsRun::toolbarButtons()
{
    QFETCH(int, button);
    QFETCH(int, areas);
    QFETCH(int, lines);
    QVERIFY(NewChart());
    CRIndicator* group = Press(button);
    QVERIFY(group);
    QVERIFY(!group->IsRoot());
    QCOMPARE(m_chart->GetAreaCount(), areas);
    QCOMPARE(group->GetCount(), lines);
    for (int i = 0; i < lines; ++i) {
        CRPrimitive* line = (*group)[i];
        const int area = m_chart->FindArea(line->GetLayer()->GetArea());
        QCOMPARE(area, areas - 1);
        QCOMPARE(line->GetLayer() == m_base->GetLayer(), areas == 1);
        QVERIFY(line->GetDpa());
        QVERIFY2(line->GetDpa()->count > 0, qPrintable(QStringLiteral("line %1 is empty").arg(i)));
    }
}

void tst_ChartIndicatorsRun::savedColourReachesTheLine_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("combo");  // the form's colour row
    QTest::addColumn<int>("line");       // the chart line it colours
    QTest::addColumn<QString>("spin");   // a period field given 5 as well; empty: none
    QTest::addColumn<bool>("barsLater"); // the instrument's bars come after the save
    QTest::newRow("MACD signal") << 3 << "indexColor2Combo" << 1 << "" << false;
    QTest::newRow("MACD main") << 3 << "indexColor1Combo" << 0 << "" << false;
    QTest::newRow("MACD signal and fast period") << 3 << "indexColor2Combo" << 1 << "period1Spin" << false;
    QTest::newRow("MACD signal before the bars") << 3 << "indexColor2Combo" << 1 << "" << true;
    QTest::newRow("RSI") << 5 << "indexColorCombo" << 0 << "" << false;
    QTest::newRow("RSI and period") << 5 << "indexColorCombo" << 0 << "periodSpin" << false;
}

// The caption's properties request (3211) opens the kind's form; a colour saved there is the
// colour the chart draws the line with; the kind's other line keeps its own; a period saved with
// it changes the line's points.
void tst_ChartIndicatorsRun::savedColourReachesTheLine()
{
    QFETCH(int, button);
    QFETCH(QString, combo);
    QFETCH(int, line);
    QFETCH(QString, spin);
    QFETCH(bool, barsLater);
    QVERIFY(NewChart(barsLater ? 0 : 200));
    CRIndicator* group = Press(button);
    QVERIFY(group);
    CRPrimitive* target = (*group)[line];
    // The colour of the kind's other line, which stays.
    CRPrimitive* other = group->GetCount() > 1 ? (*group)[(line + 1) % group->GetCount()] : nullptr;
    const QColor otherBefore = other ? other->GetColorUp() : QColor();
    const int index
        = (Model::GetOffsetForColor(target->GetColorUp()) + 3 + Model::PaletteSize) % Model::PaletteSize;
    const QColor wanted = QColor::fromRgb(QRgb(Model::GetColorForOffset(index)));
    QVERIFY(target->GetColorUp() != wanted);
    const int inkBefore = Pixels(m_chart->grab().toImage(), wanted);
    const QByteArray pointsBefore = Points(target);

    bool saved = false;
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        auto* form = dialog ? dialog->findChild<QQuickWidget*>() : nullptr;
        QQuickItem* root = form ? form->rootObject() : nullptr;
        QObject* colour = root ? root->findChild<QObject*>(combo) : nullptr;
        QObject* save = root ? root->findChild<QObject*>(QStringLiteral("saveButton")) : nullptr;
        QObject* period = root && !spin.isEmpty() ? root->findChild<QObject*>(spin) : nullptr;
        if (!colour || !save || (!spin.isEmpty() && !period)) {
            if (dialog)
                dialog->close();
            return;
        }
        if (period)
            period->setProperty("text", QStringLiteral("5"));
        colour->setProperty("indexSelected", index);
        saved = QMetaObject::invokeMethod(save, "clicked");
    });
    indShowPropertyDialog request { 0, group->GetHandle(), m_host.get() };
    QCOMPARE(ZqTest::InProcessCore::Send(
                 m_indicators, CORE_SHOW_PROPERTY_DIALOG, reinterpret_cast<ZQ_WPARAM>(&request), 0),
        0);
    QVERIFY(saved);
    if (barsLater)
        QCOMPARE(ZqTest::InProcessCore::Send(m_run->PriceInterface(), FIXTURE_PUSH_HISTORY, 0, 200), 0);
    QVERIFY(target->GetDpa()->count > 0);
    QCOMPARE(target->GetDpa()->colorUp & 0xFFFFFF, int32_t(Model::GetColorForOffset(index)));
    QCOMPARE(target->GetColorUp(), wanted);
    QCOMPARE(target->GetColorDown(), wanted);
    if (other)
        QCOMPARE(other->GetColorUp(), otherBefore);
    // A saved period is recalculated into the chart's line.
    if (!spin.isEmpty() && !barsLater)
        QVERIFY(Points(target) != pointsBefore);
    // The window drew the line anew in its colour.
    const int inkAfter = Pixels(m_chart->grab().toImage(), wanted);
    QVERIFY2(inkAfter > inkBefore + 20, qPrintable(QStringLiteral("%1 -> %2").arg(inkBefore).arg(inkAfter)));
}

// The select-object panel offers the chart's lines for a new data source; the one chosen is the
// input of the item the module makes.
void tst_ChartIndicatorsRun::panelChoicePutsTheSourceOnTheLine()
{
    QVERIFY(NewChart());
    void* average = CIndicatorCreator(m_chart).CreateIndicator(
        m_indicators, u"SMA", m_base, 0, nullptr, nullptr, false);
    QVERIFY(average);
    CRPrimitive* averageLine = (*m_chart->FindIndicator(average))[0];
    // The oscillator goes into a new layer rather than asking for one.
    CChooseLayerDialog::SetChooser(
        [](const CRGraphArea*, int, const QString&) { return std::optional<int>(-1); });
    struct ChooserReset
    {
        ~ChooserReset() { CChooseLayerDialog::SetChooser(nullptr); }
    } reset;
    m_chart->SelectPrimitive(
        QStringLiteral("Select data source"), QStringLiteral("RSI"), m_indicators, nullptr);
    CSelectPrimitiveWidget* panel = m_chart->GetSelectPanel();
    QVERIFY(panel);
    // The lines in group order: the instrument, then the average.
    QCOMPARE(panel->GetComboBox()->count(), 2);
    QCOMPARE(panel->GetComboBox()->itemText(1), averageLine->GetDisplayName());
    panel->GetComboBox()->setCurrentIndex(1);
    QTest::keyClick(panel, Qt::Key_Return);
    QVERIFY(!m_chart->GetSelectPanel());
    QCOMPARE(m_chart->GetIndicatorCount(), 3);
    CRIndicator* rsi = m_chart->GetIndicator(2);
    std::vector<void*> handles(16, nullptr);
    coreFullPathHandleDpa request { handles.data(), 16 };
    ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_FULL_PATH_HANDLE,
        reinterpret_cast<ZQ_WPARAM>(rsi->GetHandle()), reinterpret_cast<ZQ_LPARAM>(&request));
    QVERIFY(request.count > 0);
    QCOMPARE(handles.front(), average);
    QVERIFY((*rsi)[0]->GetDpa() && (*rsi)[0]->GetDpa()->count > 0);
}

// The shell's rename of the chart's data source: the instrument line and the moving average on it
// both show the new instrument.
void tst_ChartIndicatorsRun::renamedChartKeepsItsIndicator()
{
    QVERIFY(NewChart());
    CRIndicator* average = Press(6);
    QVERIFY(average);
    void* item = average->GetHandle();
    auto name = std::make_unique<coreNameInstrument>();
    std::memset(static_cast<void*>(name.get()), 0, sizeof *name);
    const char16_t gbp[] = u"GBPUSD";
    std::memcpy(name->name, gbp, sizeof gbp);
    std::memcpy(name->type, "Bid", 3);
    name->period = { 'I', 60, 0 };
    QCOMPARE(ZqTest::InProcessCore::Send(m_run->ChartInterface(), ZQ_WINDOW_COMPONENT_RENAME_DPA,
                 reinterpret_cast<ZQ_WPARAM>(m_chart), reinterpret_cast<ZQ_LPARAM>(name.get())),
        0);
    QCOMPARE(m_chart->GetIndicatorCount(), 2);
    QVERIFY(m_chart->FindIndicator(item));
    // The core's names: the instrument's item, and the item the average is computed on.
    auto nameOf = [this](void* of) {
        auto description = std::make_unique<coreFullNameDpa>();
        std::memset(static_cast<void*>(description.get()), 0, sizeof(coreFullNameDpa));
        if (ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_DPA_DESC, reinterpret_cast<ZQ_WPARAM>(of),
                reinterpret_cast<ZQ_LPARAM>(description.get()))
            != 0)
            return QString();
        char16_t text[255];
        std::memcpy(text, reinterpret_cast<const char*>(description.get()) + offsetof(coreFullNameDpa, name),
            sizeof text);
        return QString::fromUtf16(text);
    };
    QCOMPARE(nameOf(m_base->GetDpa()->item), QStringLiteral("GBPUSD"));
    void* handles[8] = {};
    coreFullPathHandleDpa path { handles, 8 };
    ZqTest::InProcessCore::Send(m_core.get(), CORE_GET_FULL_PATH_HANDLE, reinterpret_cast<ZQ_WPARAM>(item),
        reinterpret_cast<ZQ_LPARAM>(&path));
    QVERIFY(path.count >= 1);
    QCOMPARE(nameOf(handles[path.count - 1]), QStringLiteral("GBPUSD"));
}

void tst_ChartIndicatorsRun::catalogueMenusAddTheChosenIndicator_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("name");
    QTest::newRow("trend") << "OnMenuIndicatorAddTrend"
                           << "SMA";
    QTest::newRow("oscillators") << "OnMenuIndicatorAddOsci"
                                 << "RSI";
    QTest::newRow("volatility") << "OnMenuIndicatorAddVol"
                                << "ATR";
    QTest::newRow("other") << "OnMenuIndicatorAddUnk"
                           << "MACD";
    QTest::newRow("rules") << "OnMenuIndicatorAddRul"
                           << "Stochastic";
    // An action that names no entry adds nothing.
    QTest::newRow("no entry") << "OnMenuIndicatorAddTrend" << QString();
}

// A catalogue menu's action carries the entry's index; the chart adds that indicator.
void tst_ChartIndicatorsRun::catalogueMenusAddTheChosenIndicator()
{
    QFETCH(QString, slot);
    QFETCH(QString, name);
    QVERIFY(NewChart());
    const std::vector<GlobalIndicator>& catalogue = m_chart->GetGlobalIndicators();
    QAction action;
    for (size_t i = 0; i < catalogue.size(); ++i)
        if (!name.isEmpty() && QString::fromUtf16(catalogue[i].entry.name) == name)
            action.setData(int(i));
    QVERIFY(name.isEmpty() || action.data().isValid());
    const int before = m_chart->GetIndicatorCount();
    QVERIFY(QMetaObject::invokeMethod(m_chart, slot.toLatin1().constData(), Q_ARG(QAction*, &action)));
    QCOMPARE(m_chart->GetIndicatorCount(), before + (name.isEmpty() ? 0 : 1));
}

// The quick-add request: the instrument by the action's text, the period by its code.
void tst_ChartIndicatorsRun::quickAddPutsTheInstrumentOnTheChart()
{
    m_host = std::make_unique<QWidget>();
    m_host->resize(700, 450);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    m_chart = m_run->CreateChart(m_host.get());
    QVERIFY(m_chart);
    QCOMPARE(ZqTest::InProcessCore::Send(m_run->PriceInterface(), FIXTURE_PUSH_HISTORY, 0, 50), 0);
    QAction period;
    period.setData(4);
    QVERIFY(QMetaObject::invokeMethod(m_chart, "OnQuickAddGraphSelectedPeriod", Q_ARG(QAction*, &period)));
    QAction instrument(QStringLiteral("EURUSD"));
    QVERIFY(QMetaObject::invokeMethod(m_chart, "OnQuickAddGraphPressed", Q_ARG(QAction*, &instrument)));
    QCOMPARE(m_chart->GetIndicatorCount(), 1);
    const CRIndicator* group = m_chart->GetIndicator(0);
    QVERIFY(group->IsRoot() && group->GetCount() == 1);
    const zqDataPointArray* array = (*group)[0]->GetDpa();
    QVERIFY(array);
    QCOMPARE(QString::fromUtf16(array->name.name), QStringLiteral("EURUSD"));
    QCOMPARE(array->name.period.kind, 'I');
    QCOMPARE(int(array->name.period.lenPeriod), 60);
}

QTEST_MAIN(tst_ChartIndicatorsRun)
#include "tst_chartindicatorsrun.moc"
