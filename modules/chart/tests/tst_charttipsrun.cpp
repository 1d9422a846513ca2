// The onboarding tips end to end in a real core of this process: the shell, the fixture dealing
// module, the message store and the chart. A click on the status bar's tips switch reaches the
// chart, whose tip the store shows over the chart's time-frame bar; closing it turns the switch
// back, and the switch hides open tips.

#include "api/dealingmessages.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/tests/chartcorerun.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// The store's tip windows on screen.
std::vector<QWidget*> OpenTips()
{
    std::vector<QWidget*> tips;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->inherits("MsgGui::TooltipWidget") && widget->isVisible())
            tips.push_back(widget);
    return tips;
}

// The status bar's form and its tips switch.
QQuickWidget* StatusView(QWidget* window, QQuickItem** hints)
{
    for (auto* view : window->findChildren<QQuickWidget*>()) {
        QQuickItem* item = view->rootObject()
            ? view->rootObject()->findChild<QQuickItem*>(QStringLiteral("showHintsWidget"))
            : nullptr;
        if (item) {
            *hints = item;
            return view;
        }
    }
    return nullptr;
}

} // namespace

class tst_ChartTipsRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void switchShowsTheChartTipFromTheStore();

private:
    void ClickSwitch();
    int HintStatus() const { return m_view->property("hintStatus").toInt(); }

    QTemporaryDir m_home;
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    std::unique_ptr<ChartCoreRun> m_run;
    QWidget* m_window = nullptr;
    QQuickWidget* m_view = nullptr;
    QQuickItem* m_hints = nullptr;
};

void tst_ChartTipsRun::initTestCase()
{
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("ZQ_FIXTURE_STAY", "1");
    m_core = std::make_unique<ZqTest::InProcessCore>();
    m_core->SetDataPrefix(m_home.filePath(QStringLiteral("prefix")));
    QVERIFY(m_core->Load({ QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_DEALING_FIXTURE),
                QStringLiteral(ZQ_MAILBOX_MODULE), QStringLiteral(ZQ_CHART_MODULE) })
        >= 0);
    m_core->StartObjects();
    QVERIFY(m_core->StartMainWindow());
    m_run = std::make_unique<ChartCoreRun>(*m_core);
    void* shell = m_core->Interface("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    QVERIFY(shell && m_run->ChartInterface());
    QCOMPARE(ZqTest::InProcessCore::Send(shell, MWI_GET_WINDOW_HANDLE, P(&m_window), 0), 0);
    QVERIFY(qobject_cast<QMainWindow*>(m_window));
    m_window->resize(1022, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_view = StatusView(m_window, &m_hints);
    QVERIFY(m_view);
    QTRY_VERIFY(m_hints->width() > 0);
    // Tips belong to an account: the fixture's logs in.
    void* dealing = m_core->Interface("DEALING", "QUORVEL", "VantorDealingQuorvel");
    QVERIFY(dealing);
    ZqTest::InProcessCore::Send(dealing, FIXTURE_DEALING_LOGIN, 1, 0);
    ZqTest::InProcessCore::Send(dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingAddAccount, 0);
}

void tst_ChartTipsRun::cleanupTestCase()
{
    m_run.reset();
    if (m_core)
        m_core->Stop();
}

void tst_ChartTipsRun::ClickSwitch()
{
    const QPoint centre = m_hints->mapToScene(QPointF(m_hints->width() / 2, m_hints->height() / 2)).toPoint();
    QTest::mouseClick(m_view, Qt::LeftButton, {}, centre);
}

void tst_ChartTipsRun::switchShowsTheChartTipFromTheStore()
{
    QWidget host;
    host.resize(700, 400);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    CRGraphWidget* chart = m_run->CreateChart(&host);
    QVERIFY(chart);
    chart->show();
    QTRY_VERIFY(chart->IsActiveChart());
    // The time scroll bar places the time-frame bar.
    QVERIFY(chart->CreateScrollBar());
    chart->ShowTimeframeBar(true);
    NativeTimeframeBar* bar = chart->GetTimeframeBar();
    QVERIFY(bar && chart->GetScrollBar());
    QTRY_VERIFY(bar->isVisible());
    // The shell's last level has no tips of its own; the chart then has its time-frame tip at
    // level 2, as the shell sends levels.
    void* shell = m_core->Interface("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    QCOMPARE(ZqTest::InProcessCore::Send(shell, MWI_SWITCH_TO_LEVEL, 5, 0), 0);
    mwiLevelChanged change { 2, 1 };
    QCOMPARE(ZqTest::InProcessCore::Send(m_run->ChartInterface(), MWI_LEVEL_CHANGED, P(&change), 0), 0);
    QVERIFY(OpenTips().empty());

    ClickSwitch();
    // The chart's own words for its time-frame tip.
    const QString text = chart->GetModule()->tr("G0230");
    QVERIFY(text != QLatin1String("G0230"));
    QWidget* mine = nullptr;
    for (QWidget* tip : OpenTips()) {
        auto* label = tip->findChild<QLabel*>();
        if (label && label->text() == text)
            mine = tip;
    }
    QVERIFY2(mine, qPrintable(QString::number(int(OpenTips().size()))));
    // The tip window keeps its own width and takes the height its text needs.
    QCOMPARE(mine->width(), 288);
    QCOMPARE(mine->height(), mine->heightForWidth(288));
    // It points at the bar: the bar's rectangle and the tip's touch or overlap.
    const QRect barRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    const QRect tipRect(mine->mapToGlobal(QPoint(0, 0)), mine->size());
    QVERIFY2(barRect.adjusted(-30, -30, 30, 30).intersects(tipRect),
        qPrintable(QStringLiteral("bar %1,%2 %3x%4 tip %5,%6")
                       .arg(barRect.x())
                       .arg(barRect.y())
                       .arg(barRect.width())
                       .arg(barRect.height())
                       .arg(tipRect.x())
                       .arg(tipRect.y())));
    QCOMPARE(HintStatus(), 1);

    // Closing every tip turns the switch back to "Activate tips".
    for (QWidget* tip : OpenTips())
        QTest::mouseClick(tip->findChild<QPushButton*>(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(OpenTips().empty());
    QTRY_COMPARE(HintStatus(), 0);

    // The switch brings them back, and hides them again.
    ClickSwitch();
    QVERIFY(!OpenTips().empty());
    ClickSwitch();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(OpenTips().empty());
    QCOMPARE(HintStatus(), 0);

    QVERIFY(m_run->DeleteChart(chart));
}

QTEST_MAIN(tst_ChartTipsRun)
#include "tst_charttipsrun.moc"
