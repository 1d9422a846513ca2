// The level-5 worksheets in a real core of this process with the real chart, quotes and news
// modules and the fixture dealing module: the switch to level 5 spreads the charts over six
// worksheets by instrument, the switch back brings the default desk with the same dealing panel,
// the add-component mode shows the navigator over the worksheets, and the worksheets are saved
// into the account's desktop and restored at the next login.

#include "api/coremessages.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "api/folderrecords.h"
#include "api/mainwindowmessages.h"
#include "core/host/ccore.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProcess>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// A dealing instrument with its identifier and the name the charts are placed by.
zqdInstrum Instrument(const char* identifier, const char* alias, uint8_t id)
{
    zqdInstrum record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    std::memcpy(record.identifier, identifier, std::min(std::strlen(identifier), sizeof record.identifier));
    record.precision = 5;
    record.id = id;
    const QString name = QString::fromUtf8(alias);
    std::memcpy(reinterpret_cast<char*>(&record) + offsetof(zqdInstrum, alias), name.utf16(),
        size_t(name.size()) * sizeof(char16_t));
    return record;
}

// An XPath query over a file with xmllint; empty when it finds nothing.
QString XPath(const QString& file, const QString& query)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), query, file });
    if (!xmllint.waitForFinished(30000) || xmllint.exitCode() != 0)
        return QString();
    return QString::fromUtf8(xmllint.readAllStandardOutput()).trimmed();
}

const QString kMain = QStringLiteral("Main");
const QString kCross = QStringLiteral("CHF \u2013 JPY - CAD");
const QString kUsd = QStringLiteral("EUR \u2013 GBP \u2013 NZD - AUD");
const QString kMetals = QStringLiteral("Metals");
const QString kOther = QStringLiteral("Other");
const QString kNews = QStringLiteral("News");

} // namespace

class tst_WorkSheetsRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void levelFiveSpreadsTheCharts();
    void navigatorPlacesANewFrame();
    void levelFourBringsTheDefaultDeskBack();
    void savedWorkSheetsComeBack();

private:
    QMainWindow* Window() const { return m_window; }
    QTabWidget* WorkSheets() const;
    QStringList Titles() const;
    QWidget* Frame(const QString& name, QWidget* under = nullptr) const;
    QObject* LoginForm() const;
    QWidget* DealingPanel() const;
    void SwitchLevel(int level);
    void LogInAsGuestAtFive();
    void LogOut();

    QTemporaryDir m_home;
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    void* m_shell = nullptr;
    void* m_dealing = nullptr;
    QMainWindow* m_window = nullptr;
};

void tst_WorkSheetsRun::initTestCase()
{
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("ZQ_FIXTURE_STAY", "1");
    m_core = std::make_unique<ZqTest::InProcessCore>();
    m_core->get()->folders().manager().SetPreffix(m_home.path());
    m_core->get()->folders().setCurrentDir();
    QCOMPARE(m_core->Load({ QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_DEALING_FIXTURE),
                 QStringLiteral(ZQ_CHART_MODULE), QStringLiteral(ZQ_QUOTES_MODULE),
                 QStringLiteral(ZQ_NEWS_MODULE) }),
        0);
    m_core->StartObjects();
    QVERIFY(m_core->StartMainWindow());
    m_shell = m_core->Interface("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
    m_dealing = m_core->Interface("DEALING", "QUORVEL", "VantorDealingQuorvel");
    QVERIFY(m_shell && m_dealing);
    QWidget* window = nullptr;
    QCOMPARE(ZqTest::InProcessCore::Send(m_shell, MWI_GET_WINDOW_HANDLE, P(&window), 0), 0);
    m_window = qobject_cast<QMainWindow*>(window);
    QVERIFY(m_window);
    m_window->resize(1600, 900);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Sorted by the instrument order, a name of no group comes first; every group has its names.
    const zqdInstrum instruments[] = { Instrument("XPT", "Platinum", 40), Instrument("EUR", "EUR/USD", 1),
        Instrument("GBP", "GBP/USD", 2), Instrument("JPY", "USD/JPY", 3), Instrument("CHF", "USD/CHF", 0),
        Instrument("XAU", "Gold", 27), Instrument("XAG", "Silver", 26), Instrument("AUD", "AUD/USD", 11),
        Instrument("NZD", "NZD/USD", 9), Instrument("CADJPY", "CAD/JPY", 21),
        Instrument("CHFJPY", "CHF/JPY", 14), Instrument("EURCHF", "EUR/CHF", 5),
        Instrument("EURJPY", "EUR/JPY", 4) };
    ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_SET_INSTRUMENTS, P(instruments),
        ZQ_LPARAM(sizeof instruments / sizeof instruments[0]));
    // The fixture's login service logs a real-money account in at level 1.
    QObject* form = nullptr;
    QTRY_VERIFY((form = LoginForm()));
    QTRY_COMPARE(form->property("status").toInt(), 0);
    QVERIFY(QMetaObject::invokeMethod(
        form, "LoginClicked", Q_ARG(QString, QStringLiteral("alpha")), Q_ARG(QString, QStringLiteral("pw"))));
    QTRY_VERIFY(!LoginForm() && Frame(QStringLiteral("bottomFrameElement")));
    QTRY_VERIFY(DealingPanel());
    DealingPanel()->setProperty("mark", 7);
}

void tst_WorkSheetsRun::cleanupTestCase()
{
    if (m_core)
        m_core->Stop();
}

QTabWidget* tst_WorkSheetsRun::WorkSheets() const
{
    for (auto* tabs : m_window->findChildren<QTabWidget*>())
        if (tabs->tabPosition() == QTabWidget::South)
            return tabs;
    return nullptr;
}

QStringList tst_WorkSheetsRun::Titles() const
{
    QStringList titles;
    QTabWidget* tabs = WorkSheets();
    for (int i = 0; tabs && i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

QWidget* tst_WorkSheetsRun::Frame(const QString& name, QWidget* under) const
{
    const QList<QWidget*> found = (under ? under : m_window)->findChildren<QWidget*>(name);
    for (QWidget* widget : found)
        if (widget->inherits("Marigane::MariganeWidget"))
            return widget;
    return nullptr;
}

QObject* tst_WorkSheetsRun::LoginForm() const
{
    // The shell's classes live in its own library: they are found by class name.
    for (QWidget* child : m_window->findChildren<QWidget*>())
        if (child->inherits("MainGui::FormAuthorization") && child->isVisible())
            return child;
    return nullptr;
}

QWidget* tst_WorkSheetsRun::DealingPanel() const
{
    for (QLabel* label : m_window->findChildren<QLabel*>())
        if (label->text() == QLatin1String("dealing panel"))
            return label;
    return nullptr;
}

void tst_WorkSheetsRun::SwitchLevel(int level)
{
    QCOMPARE(ZqTest::InProcessCore::Send(m_shell, MWI_SWITCH_TO_LEVEL, level, 0), 0);
}

void tst_WorkSheetsRun::LogInAsGuestAtFive()
{
    QObject* form = nullptr;
    QTRY_VERIFY((form = LoginForm()));
    QTRY_COMPARE(form->property("status").toInt(), 0);
    QVERIFY(QMetaObject::invokeMethod(form, "LoginWithoutRegistration", Q_ARG(int, 5)));
    QTRY_VERIFY(!LoginForm() && WorkSheets() && WorkSheets()->isVisible());
}

void tst_WorkSheetsRun::LogOut()
{
    ZqTest::InProcessCore::Send(m_dealing, FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingDelAccount, 0);
    QTRY_VERIFY(LoginForm());
}

void tst_WorkSheetsRun::levelFiveSpreadsTheCharts()
{
    // The chart page is shown at levels 3 and 4 first: its time-frame bar is rebuilt each time.
    QWidget* chartPage = m_window->findChild<QWidget*>(QStringLiteral("graphTabButton"));
    QVERIFY(chartPage);
    const auto barShown = [&] {
        for (QWidget* widget : chartPage->findChildren<QWidget*>())
            if (widget->inherits("NativeTimeframeBar") && widget->isVisible())
                return true;
        return false;
    };
    for (int level : { 3, 4 }) {
        SwitchLevel(level);
        QTRY_VERIFY(chartPage->isVisible());
        QTRY_VERIFY(barShown());
    }
    SwitchLevel(5);
    QTRY_COMPARE(Titles(), QStringList({ kMain, kCross, kUsd, kMetals, kOther, kNews }));
    QTabWidget* tabs = WorkSheets();
    QVERIFY(tabs->isVisible());
    QCOMPARE(tabs->currentIndex(), 0);
    // The main desk: the quotes table, the dealing panel and the single EUR chart.
    QWidget* main = tabs->widget(0);
    QVERIFY(Frame(QStringLiteral("QuoteVantorTable"), main));
    QVERIFY(Frame(QStringLiteral("DealingVantor"), main));
    QWidget* single = Frame(QStringLiteral("bottomFrameElement"), main);
    QVERIFY(single);
    QVERIFY(single->findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    QVERIFY(!main->findChild<QWidget*>(QStringLiteral("graphTabButton")));
    QVERIFY(main->isAncestorOf(DealingPanel()));
    QCOMPARE(DealingPanel()->property("mark").toInt(), 7);
    // The quotes table module's own table, no longer the tables card.
    QVERIFY(!main->findChild<QWidget*>(QStringLiteral("tableWidget")));
    // The tabs below the page stand on their own strip: its dividing line on top, the light
    // end of its gradient at the bottom.
    QVERIFY(!QPixmap(QStringLiteral(":/backgroundHeaderBottomTabBar.png")).isNull());
    const QImage strip = tabs->grab().toImage();
    const int right = strip.width() - 2;
    QCOMPARE(QColor(strip.pixel(right, strip.height() - 30)), QColor(0xa6, 0xa6, 0xa6));
    QVERIFY(qGray(strip.pixel(right, strip.height() - 1)) > 235);

    // Charts by instrument name: USD/JPY and USD/CHF side by side, the USD majors 2 x 2 with
    // rows of half the page height, the metals one below the other.
    const auto rect = [](QWidget* frame, QWidget* desk) {
        return QRect(frame->mapTo(desk, QPoint(0, 0)), frame->size());
    };
    tabs->setCurrentIndex(1);
    QWidget* cross = tabs->widget(1);
    QTRY_VERIFY(
        Frame(QStringLiteral("USD/JPY"), cross) && Frame(QStringLiteral("USD/JPY"), cross)->isVisible());
    QVERIFY(Frame(QStringLiteral("USD/CHF"), cross));
    QCOMPARE(rect(Frame(QStringLiteral("USD/JPY"), cross), cross).y(),
        rect(Frame(QStringLiteral("USD/CHF"), cross), cross).y());

    tabs->setCurrentIndex(2);
    QWidget* usd = tabs->widget(2);
    QStringList names { QStringLiteral("EUR/USD"), QStringLiteral("GBP/USD"), QStringLiteral("AUD/USD"),
        QStringLiteral("NZD/USD") };
    for (const QString& name : names)
        QTRY_VERIFY2(Frame(name, usd) && Frame(name, usd)->isVisible(), qPrintable(name));
    QList<QRect> grid;
    for (const QString& name : names)
        grid << rect(Frame(name, usd), usd);
    QCOMPARE(grid[0].y(), grid[1].y());
    QCOMPARE(grid[2].y(), grid[3].y());
    QVERIFY(grid[2].y() > grid[0].bottom());
    QVERIFY(grid[1].x() > grid[0].right());
    QVERIFY(grid[3].x() > grid[2].right());
    auto* rows = usd->findChild<QSplitter*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(rows && rows->orientation() == Qt::Vertical && rows->count() == 2);
    QVERIFY2(std::abs(rows->sizes()[0] - rows->sizes()[1]) <= 1,
        qPrintable(QStringLiteral("%1 %2").arg(rows->sizes()[0]).arg(rows->sizes()[1])));

    tabs->setCurrentIndex(3);
    QWidget* metals = tabs->widget(3);
    QTRY_VERIFY(Frame(QStringLiteral("Gold"), metals) && Frame(QStringLiteral("Gold"), metals)->isVisible());
    QVERIFY(rect(Frame(QStringLiteral("Silver"), metals), metals).y()
        > rect(Frame(QStringLiteral("Gold"), metals), metals).bottom());
    QWidget* other = tabs->widget(4);
    for (const char* name : { "CAD/JPY", "CHF/JPY", "EUR/CHF", "EUR/JPY" })
        QVERIFY2(Frame(QLatin1String(name), other), name);
    // A name of no group is placed nowhere.
    QVERIFY(!Frame(QStringLiteral("Platinum")));
    QVERIFY(Frame(QStringLiteral("NewsElement"), tabs->widget(5)));
    if (qEnvironmentVariableIsSet("ZQ_WORKSHEETS_SHOTS")) {
        tabs->setCurrentIndex(2);
        QCoreApplication::processEvents();
        m_window->grab().save(
            qEnvironmentVariable("ZQ_WORKSHEETS_SHOTS") + QStringLiteral("/worksheets.png"));
    }

    // A new instrument at level 5 gets its chart on its worksheet; one of no group gets none.
    const auto charts = [&] {
        int count = 0;
        for (QWidget* widget : m_window->findChildren<QWidget*>())
            count += widget->inherits("Gui::GraphModuleWidget") ? 1 : 0;
        return count;
    };
    const int chartsBefore = charts();
    const zqdInstrum more[] = { Instrument("XPT", "Platinum", 40), Instrument("EUR", "EUR/USD", 1),
        Instrument("GBP", "GBP/USD", 2), Instrument("JPY", "USD/JPY", 3), Instrument("CHF", "USD/CHF", 0),
        Instrument("XAU", "Gold", 27), Instrument("XAG", "Silver", 26), Instrument("AUD", "AUD/USD", 11),
        Instrument("NZD", "NZD/USD", 9), Instrument("CAD", "USD/CAD", 8), Instrument("CADJPY", "CAD/JPY", 21),
        Instrument("CHFJPY", "CHF/JPY", 14), Instrument("EURCHF", "EUR/CHF", 5),
        Instrument("EURJPY", "EUR/JPY", 4), Instrument("XPD", "Palladium", 41) };
    ZqTest::InProcessCore::Send(
        m_dealing, FIXTURE_DEALING_SET_INSTRUMENTS, P(more), ZQ_LPARAM(sizeof more / sizeof more[0]));
    QTRY_VERIFY(Frame(QStringLiteral("USD/CAD"), cross));
    QVERIFY(!Frame(QStringLiteral("Palladium")));
    QCOMPARE(charts(), chartsBefore + 1);
    tabs->setCurrentIndex(1);
    QTRY_VERIFY(Frame(QStringLiteral("USD/CAD"), cross)->isVisible());
    QVERIFY(rect(Frame(QStringLiteral("USD/CAD"), cross), cross).y()
        > rect(Frame(QStringLiteral("USD/JPY"), cross), cross).bottom());
    tabs->setCurrentIndex(0);
}

void tst_WorkSheetsRun::navigatorPlacesANewFrame()
{
    QTabWidget* tabs = WorkSheets();
    QVERIFY(tabs);
    tabs->setCurrentIndex(4);
    QWidget* other = tabs->widget(4);
    const int before = other->findChildren<QWidget*>(QString()).size();
    // The user picks a component from the add-component button's menu.
    auto* button = m_window->findChild<QToolButton*>(QStringLiteral("addComponentButton"));
    QVERIFY(button && button->menu());
    QTRY_VERIFY(button->isVisible());
    bool picked = false;
    QTimer::singleShot(0, this, [&] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(!menu->actions().isEmpty());
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        picked = true;
    });
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 4, button->height() / 2));
    QTRY_VERIFY(picked);
    QWidget* navigator = nullptr;
    for (QWidget* child : m_window->findChildren<QWidget*>())
        if (child->inherits("Marigane::MariganeNavigator"))
            navigator = child;
    QVERIFY(navigator);
    QTRY_VERIFY(navigator->isVisible());
    // A child of the window over the worksheet, not a window of its own.
    QVERIFY(!navigator->isWindow());
    QCOMPARE(navigator->parentWidget(), static_cast<QWidget*>(m_window));
    QCOMPARE(navigator->mapToGlobal(QPoint(0, 0)), other->mapToGlobal(QPoint(0, 0)));
    if (qEnvironmentVariableIsSet("ZQ_WORKSHEETS_SHOTS")) {
        QTest::mouseMove(navigator, navigator->rect().center());
        QCoreApplication::processEvents();
        m_window->grab().save(qEnvironmentVariable("ZQ_WORKSHEETS_SHOTS") + QStringLiteral("/navigator.png"));
    }
    // The right arrow puts the new frame beside the whole worksheet and ends the mode.
    QList<QAbstractButton*> arrows;
    for (auto* child : navigator->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        arrows << child;
    QCOMPARE(arrows.size(), 4);
    QAbstractButton* right = *std::max_element(
        arrows.begin(), arrows.end(), [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    QTest::mouseClick(right, Qt::LeftButton);
    QTRY_VERIFY(!navigator->isVisible());
    auto* top = other->findChild<QSplitter*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(top && top->orientation() == Qt::Horizontal && top->count() == 2);
    QVERIFY(other->findChildren<QWidget*>(QString()).size() > before);
    tabs->setCurrentIndex(0);
}

void tst_WorkSheetsRun::levelFourBringsTheDefaultDeskBack()
{
    // A frame maximized in its worksheet's tab goes with the worksheets as well.
    QTabWidget* tabs = WorkSheets();
    tabs->setCurrentIndex(3);
    QWidget* silver = Frame(QStringLiteral("Silver"), tabs->widget(3));
    QVERIFY(silver);
    auto* maximize = silver->findChild<QAbstractButton*>(QStringLiteral("maximizeButton"));
    QTRY_VERIFY(maximize && maximize->isVisible());
    QTest::mouseClick(maximize, Qt::LeftButton);
    QTRY_COMPARE(tabs->currentWidget(), silver);
    SwitchLevel(4);
    QTRY_VERIFY(!WorkSheets() || WorkSheets()->count() == 0);
    QVERIFY(!WorkSheets() || !WorkSheets()->isVisible());
    QTRY_VERIFY(Frame(QStringLiteral("bottomFrameElement")));
    QWidget* bottom = Frame(QStringLiteral("bottomFrameElement"));
    QVERIFY(bottom->findChild<QWidget*>(QStringLiteral("graphTabButton")));
    QVERIFY(Frame(QStringLiteral("QuoteVantorTable"))->findChild<QWidget*>(QStringLiteral("tableWidget")));
    QTRY_VERIFY(!Frame(QStringLiteral("USD/JPY")) && !Frame(QStringLiteral("NewsElement")));
    // The same dealing panel, in the default desk's frame.
    QVERIFY(DealingPanel());
    QCOMPARE(DealingPanel()->property("mark").toInt(), 7);
    QVERIFY(Frame(QStringLiteral("DealingVantor"))->isAncestorOf(DealingPanel()));
    QTRY_VERIFY(DealingPanel()->isVisible());
    // The chart frame maximized with its corner button at level 4 goes back into the desk before
    // the desk becomes the first worksheet.
    auto* corner = Frame(QStringLiteral("bottomFrameElement"))
                       ->findChild<QAbstractButton*>(QStringLiteral("maximizeButton"));
    QTRY_VERIFY(corner && corner->isVisible());
    QTest::mouseClick(corner, Qt::LeftButton);
    QTRY_VERIFY(!Frame(QStringLiteral("QuoteVantorTable"))->isVisible());
    // A logout from the worksheets leaves none behind; the level stays for the next login.
    SwitchLevel(5);
    QTRY_COMPARE(Titles().size(), 6);
    QCOMPARE(WorkSheets()->currentIndex(), 0);
    QTRY_VERIFY(Frame(QStringLiteral("QuoteVantorTable"), WorkSheets()->widget(0))->isVisible());
    QVERIFY(Frame(QStringLiteral("bottomFrameElement"), WorkSheets()->widget(0)));
    QVERIFY(WorkSheets()->isVisible());
    LogOut();
    QTRY_VERIFY(!WorkSheets());
    QVERIFY(!Frame(QStringLiteral("QuoteVantorTable")));
}

void tst_WorkSheetsRun::savedWorkSheetsComeBack()
{
    LogInAsGuestAtFive();
    QTRY_COMPARE(Titles(), QStringList({ kMain, kCross, kUsd, kMetals, kOther, kNews }));
    QTabWidget* tabs = WorkSheets();
    // The metals worksheet in front, its Gold chart maximized with its frame's button.
    tabs->setCurrentIndex(3);
    QWidget* gold = Frame(QStringLiteral("Gold"), tabs->widget(3));
    QVERIFY(gold);
    QTRY_VERIFY(gold->isVisible());
    auto* maximize = gold->findChild<QAbstractButton*>(QStringLiteral("maximizeButton"));
    QVERIFY(maximize);
    QTRY_VERIFY(maximize->isVisible());
    QTest::mouseClick(maximize, Qt::LeftButton);
    QTRY_COMPARE(tabs->currentWidget(), gold);
    QCOMPARE(tabs->tabText(3), kMetals);
    QCOMPARE(ZqTest::InProcessCore::Send(m_shell, MWI_SAVE_ACCOUNT_DESKTOP, 0, 0), 0);

    coreGetTypeFolder users {};
    users.kind = ZqFoldUsers;
    QCOMPARE(ZqTest::InProcessCore::Send(m_core->get(), CORE_GET_TYPE_FOLDER, P(&users), 0), 0);
    const QString file = QString::fromUtf16(users.path) + QStringLiteral("/guest/userdesktop.xml");
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QCOMPARE(
        XPath(file, QStringLiteral("count(/MainWindow/Level5Desktop/RootMarigane)")), QStringLiteral("6"));
    QCOMPARE(
        XPath(file, QStringLiteral("string(/MainWindow/Level5Desktop/RootMarigane[4]/@TabName)")), kMetals);
    QCOMPARE(
        XPath(file, QStringLiteral("string(/MainWindow/Level5Desktop/RootMarigane[1]/@TabName)")), kMain);
    QCOMPARE(
        XPath(file, QStringLiteral("string(/MainWindow/Level5Desktop/RootMarigane[5]/@TabName)")), kOther);
    QCOMPARE(
        XPath(file, QStringLiteral("string(/MainWindow/Level5Desktop/@ActivePage)")), QStringLiteral("3"));
    QCOMPARE(XPath(file,
                 QStringLiteral(
                     "count(/MainWindow/Level5Desktop/RootMarigane[4]//MariganeWidget[@Maximized='1'])")),
        QStringLiteral("1"));
    LogOut();

    // The next login at level 5 shows the saved worksheets, the saved tab and the saved frame.
    LogInAsGuestAtFive();
    QTRY_COMPARE(Titles(), QStringList({ kMain, kCross, kUsd, kMetals, kOther, kNews }));
    tabs = WorkSheets();
    QTRY_COMPARE(tabs->currentIndex(), 3);
    QTRY_VERIFY(tabs->currentWidget()->inherits("Marigane::MariganeWidget"));
    // A loaded frame is named after its component's instrument.
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("XAU"));
    QVERIFY(Frame(QStringLiteral("EUR"), tabs->widget(2)));
    // The news worksheet has its news frame again (a loaded frame without instrument is unnamed).
    QVERIFY(Frame(QString(), tabs->widget(5)));
    QTRY_VERIFY(DealingPanel() && tabs->widget(0)->isAncestorOf(DealingPanel()));
    // The information pages stand beside Home as after a login to the default desk (the fixture's
    // accounts are of type 0, real money).
    QStringList pages;
    for (auto* pageTabs : m_window->findChildren<QTabWidget*>())
        if (pageTabs->count() && pageTabs->tabText(0) == QLatin1String("Home"))
            for (int i = 0; i < pageTabs->count(); ++i)
                pages << pageTabs->tabText(i);
    QCOMPARE(pages,
        QStringList({ QStringLiteral("Home"), QStringLiteral("Analytics"),
            QStringLiteral("Prospects for the development") }));
    // The maximize button once more puts the frame back into its worksheet, which is its tab again.
    QWidget* restored = tabs->currentWidget();
    auto* restore = restored->findChild<QAbstractButton*>(QStringLiteral("maximizeButton"));
    QTRY_VERIFY(restore && restore->isVisible() && restore->isChecked());
    QTest::mouseClick(restore, Qt::LeftButton);
    QTRY_VERIFY(tabs->currentWidget()->inherits("Marigane::RootMariganeSplitter"));
    QCOMPARE(tabs->currentIndex(), 3);
    QCOMPARE(tabs->tabText(3), kMetals);
    QVERIFY(tabs->currentWidget()->isAncestorOf(restored));
    QTRY_VERIFY(restored->isVisible());
    QCOMPARE(tabs->count(), 6);
    LogOut();
}

QTEST_MAIN(tst_WorkSheetsRun)
#include "tst_worksheetsrun.moc"
