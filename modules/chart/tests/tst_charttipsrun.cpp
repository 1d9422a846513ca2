// The onboarding tips end to end in a real core of this process: the shell, the fixture dealing
// module, the message store and the chart. A click on the status bar's tips switch reaches the
// chart, whose tip the store shows over the chart's time-frame bar; closing it turns the switch
// back, and the switch hides open tips. The shell's own tips, one of them on a QML item of the
// status bar, come the same way, and in game mode the switch shows its notice instead.

#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/eventmessages.h"
#include "api/gamemoderecords.h"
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

#include <QTimer>

#include <cstring>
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

// The open tip showing this text.
QWidget* TipWithText(const QString& text)
{
    for (QWidget* tip : OpenTips()) {
        auto* label = tip->findChild<QLabel*>();
        if (label && label->text() == text)
            return tip;
    }
    return nullptr;
}

// The texts shown by the QML items of a dialog.
QStringList QuickTexts(QWidget* dialog)
{
    QStringList texts;
    for (auto* view : dialog->findChildren<QQuickWidget*>()) {
        if (!view->rootObject())
            continue;
        for (auto* item : view->rootObject()->findChildren<QQuickItem*>()) {
            const QVariant text = item->property("text");
            if (text.isValid() && !text.toString().isEmpty())
                texts << text.toString();
        }
    }
    return texts;
}

// The shell's login form while it is shown; the shell's classes are found by class name.
QObject* LoginForm(QWidget* window)
{
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->inherits("MainGui::FormAuthorization") && child->isVisible())
            return child;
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
    void shellTipsAndTheGameModeNotice();

private:
    void ClickSwitch();
    void Emit(const char* name, int code);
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
    // Tips belong to an account: the fixture's login service logs one in at level 1 through the
    // form, which shows the tool bar and the status bar.
    QObject* form = nullptr;
    QTRY_VERIFY((form = LoginForm(m_window)));
    QTRY_COMPARE(form->property("status").toInt(), 0);
    QVERIFY(QMetaObject::invokeMethod(
        form, "LoginClicked", Q_ARG(QString, QStringLiteral("alpha")), Q_ARG(QString, QStringLiteral("pw"))));
    QTRY_VERIFY(!LoginForm(m_window));
    m_view = StatusView(m_window, &m_hints);
    QVERIFY(m_view);
    QTRY_VERIFY(m_view->isVisible() && m_hints->width() > 0);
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

void tst_ChartTipsRun::Emit(const char* name, int code)
{
    coreGetEvents get;
    std::memset(&get, 0, sizeof get);
    std::strncpy(get.name, name, sizeof get.name - 1);
    QCOMPARE(ZqTest::InProcessCore::Send(m_core->get(), CORE_EVENT_GET, P(&get), 0), 0);
    QVERIFY(get.event);
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    event.event = get.event;
    std::strncpy(event.text, name, sizeof event.text - 1);
    event.code = code;
    QCOMPARE(ZqTest::InProcessCore::Send(m_core->get(), CORE_EMIT_EVENT, P(get.event), P(&event)), 0);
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
    const QString text = chart->Context()->tr("G0230");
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

// Level 1 has the shell's three tips: the deal button and the support button are widgets, the tips
// switch is an item of the status bar's QML form. Each tip sits where its pointer side puts it.
void tst_ChartTipsRun::shellTipsAndTheGameModeNotice()
{
    void* shell = m_core->Interface("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    QCOMPARE(ZqTest::InProcessCore::Send(shell, MWI_SWITCH_TO_LEVEL, 1, 0), 0);
    for (QWidget* tip : OpenTips())
        QTest::mouseClick(tip->findChild<QPushButton*>(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_COMPARE(HintStatus(), 0);
    QVERIFY(OpenTips().empty());

    ClickSwitch();
    QCOMPARE(HintStatus(), 1);
    QWidget* deal = m_window->findChild<QWidget*>(QStringLiteral("dealButton"));
    QWidget* support = m_window->findChild<QWidget*>(QStringLiteral("supportButton"));
    QVERIFY(deal && support);
    const QPointF scene = m_hints->mapToScene(QPointF(0, 0));
    const QPoint hintsOrigin = m_view->mapToGlobal(QPoint(qRound(scene.x()), qRound(scene.y())));
    const QSize hintsFrame(qRound(m_hints->width()), qRound(m_hints->height()));
    const QPoint dealOrigin = deal->mapToGlobal(QPoint(0, 0));
    const QPoint supportOrigin = support->mapToGlobal(QPoint(0, 0));
    QCOMPARE(int(OpenTips().size()), 3);
    QWidget* dealTip
        = TipWithText(QStringLiteral("<p>Make your first trade!</p><p>You can open a trade by:<ol><li>"
                                     "Clicking on the Trade button;</li><li>Double clicking on the "
                                     "instrument in the Quotes section;</li><li>Double clicking "
                                     "anywhere on the chart.</li></ol>Good luck!</p>"));
    QWidget* hintsTip = TipWithText(QStringLiteral("Activate / deactivate tips"));
    QWidget* supportTip = TipWithText(
        QStringLiteral("Should you have any questions, please contact our Client Support Department."));
    QVERIFY(dealTip && hintsTip && supportTip);
    for (QWidget* tip : { dealTip, hintsTip, supportTip }) {
        QCOMPARE(tip->width(), 288);
        QCOMPARE(tip->height(), tip->heightForWidth(288));
    }
    // Below the deal button, the pointer at its top left.
    QCOMPARE(dealTip->mapToGlobal(QPoint(0, 0)),
        QPoint(dealOrigin.x() + deal->frameSize().width() / 2 - 31,
            dealOrigin.y() + deal->frameSize().height() - 5));
    // Above the switch, the pointer at its bottom left, moved as the tip asks.
    QCOMPARE(hintsTip->mapToGlobal(QPoint(0, 0)),
        QPoint(hintsOrigin.x() + hintsFrame.width() / 2 - 31, hintsOrigin.y() + 5 - hintsTip->height())
            + QPoint(13, 1));
    // Below the support button, the pointer at its top right.
    QCOMPARE(supportTip->mapToGlobal(QPoint(0, 0)),
        QPoint(supportOrigin.x() + support->frameSize().width() / 2 + 22 - 288,
            supportOrigin.y() + support->frameSize().height() - 5)
            + QPoint(-3, -3));

    // ZQ_TIPS_SHOTS names a folder for a picture of the window with its tips.
    if (qEnvironmentVariableIsSet("ZQ_TIPS_SHOTS"))
        m_window->grab().save(qEnvironmentVariable("ZQ_TIPS_SHOTS") + QStringLiteral("/shell-tips.png"));

    // The switch hides them; the last one closed by hand turns it back as well.
    ClickSwitch();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(OpenTips().empty());
    QCOMPARE(HintStatus(), 0);
    ClickSwitch();
    QCOMPARE(int(OpenTips().size()), 3);
    for (QWidget* tip : OpenTips())
        QTest::mouseClick(tip->findChild<QPushButton*>(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(OpenTips().empty());
    QTRY_COMPARE(HintStatus(), 0);

    // In game mode the switch shows its notice and no tip.
    Emit(ZQ_GAME_MODE_EVENT, ZQ_GAME_MODE_ON);
    QStringList shown;
    QTimer::singleShot(0, [&shown] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            QTRY_VERIFY(!QuickTexts(dialog).isEmpty());
            shown = QuickTexts(dialog);
            dialog->close();
        }
    });
    ClickSwitch();
    QVERIFY(OpenTips().empty());
    QCOMPARE(HintStatus(), 0);
    QVERIFY2(shown.contains(QStringLiteral("The functional is not supported")), qPrintable(shown.join('|')));
    bool notice = false;
    for (const QString& text : shown)
        notice = notice || text.contains(QLatin1String("used in the week-end mode"));
    QVERIFY2(notice, qPrintable(shown.join('|')));

    // Out of game mode the tips come again.
    Emit(ZQ_GAME_MODE_EVENT, ZQ_GAME_MODE_OFF);
    ClickSwitch();
    QCOMPARE(int(OpenTips().size()), 3);
    ClickSwitch();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(OpenTips().empty());
}

QTEST_MAIN(tst_ChartTipsRun)
#include "tst_charttipsrun.moc"
