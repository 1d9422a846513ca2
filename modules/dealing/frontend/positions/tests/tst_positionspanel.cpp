/*
 * Builds the positions panel, Gui::FormPosition, in a fixture window and checks its QML texts and
 * sizes, its painted pixels, its answers to mouse and keys, and the requests that arrive in the
 * window. init feeds a fresh session with 10,000 EUR bought at 1.2345 and 5,000 GBP sold at 1.5012
 * and makes the form over it. Quotes go to the session first, and ChangeQuote then tells the form.
 * Levels and settings belong to the module, which lives for the whole run, so they are put back
 * after use. The last test uses the real dealing window instead of the fixture.
 */
#include "api/coremessages.h"
#include "framework/levels/levelsmanager.h"
#include "framework/levels/propertymanager.h"
#include "framework/module/cmodule.h"
#include "gui/combo/qmlcontextmenu.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/forms/models/positionfunctions.h"
#include "modules/dealing/frontend/positions/formposition.h"
#include "modules/dealing/frontend/positions/item.h"
#include "modules/dealing/frontend/positions/list.h"
#include "modules/dealing/frontend/positions/positionseparatorwidget.h"
#include "modules/dealing/frontend/positions/tests/positionstestkit.h"
#include "modules/dealing/frontend/positions/tests/positionswindow.h"
#include "modules/dealing/frontend/sidepanel/forminformation.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/window/cwidgetidsstandart.h"
#include "modules/dealing/session/settings/component.h"
#include "testsupport/fakecore.h"
#include "testsupport/qmllint.h"
#include "testsupport/quickitems.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <xercesc/util/PlatformUtils.hpp>

using Model::ConversionModel;
using namespace PositionsTest;

namespace {

// Works once initTestCase has loaded the module and installed its texts.
QString Text(const char* key)
{
    return GetModule()->tr(key);
}

// One position as the XML the session takes. The price is a whole number to be read with
// NumDigits, so 15012 with 4 digits is 1.5012; a negative lot is a sold position.
QByteArray Item(int id, long long lot, int price, const char* date)
{
    return QByteArray("<PositionsItem InstrId=\"") + QByteArray::number(id) + "\" Lot=\""
        + QByteArray::number(lot) + "\" Price=\"" + QByteArray::number(price) + "\" NumDigits=\""
        + (id == 2 ? "2" : "4") + "\" DateLastChange=\"" + date + "\"/>";
}

} // namespace

// The positions panel offscreen in a fixture dealing window: the header money, hidden figures,
// column widths and the scroll bar, totals and footer, the menus by level and while busy, and
// every action reaching the window.
class tst_PositionsPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void init();
    void cleanup();
    void qmllintIsClean();
    void headerTotalsAndFooter();
    void hiddenFigures();
    void savedSettingShowsAtOnce();
    void columnWidths_data();
    void columnWidths();
    void rowsArePainted();
    void rowMenuByLevel_data();
    void rowMenuByLevel();
    void actionsReachTheWindow_data();
    void actionsReachTheWindow();
    void rowClicksAndButtons();
    void emptySpaceMenuCreatesAPosition_data();
    void emptySpaceMenuCreatesAPosition();
    void resultSignalsOnlyOnChange();
    void separatorPaintsItsStrip();
    void dealingWindowHoldsThePanels();

private:
    // Searches the form's QML scene from its root. The names are those given in the QML, so an
    // item renamed there has to be renamed in these tests as well.
    QQuickItem* Find(const char* name) const
    {
        return ZqTest::FindQuickItem(m_form->rootObject(), QLatin1String(name));
    }
    // A missing item gives a marker text, so the compare fails with a readable message instead of
    // reading through null.
    QString TextOf(const char* name) const
    {
        QQuickItem* item = Find(name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    // The point of a row's cell in the widget.
    QPoint RowPoint(int row, int column = 1) const
    {
        QQuickItem* rows = Find("rows");
        // Rows are 20 pixels high, so row 1 has its middle at y 30. Column 1 gives x 100, which at
        // a width of 800 lies just past the first column's 92 pixels.
        const double x = m_form->GetPositionList() ? 20 + column * 80 : 0;
        return rows->mapToScene(QPointF(x, row * 20 + 10)).toPoint();
    }
    Gui::QmlContextMenu* Menu(const char* name) const
    {
        return qobject_cast<Gui::QmlContextMenu*>(Find(name));
    }
    void Show(int width);

    ZqTest::FakeCore m_core;
    DealingTranslator m_texts;
    std::unique_ptr<Property::Component> m_block;
    // Declared before the session, so that the session is destroyed first even when cleanup has
    // not run.
    std::unique_ptr<PositionsWindow> m_window;
    std::unique_ptr<CIdsObject> m_session;
    // Owned by m_window, which it gets as its parent; valid between init and cleanup.
    Gui::FormPosition* m_form = nullptr;
};

// Core, module, texts and settings block are set up once for all tests; window, session and form
// are new each time.
void tst_PositionsPanel::initTestCase()
{
    xercesc::XMLPlatformUtils::Initialize();
    // Passes the core's messages on to the module's entry point. It is set before the load, so a
    // message sent while the module loads already has a way in.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.load<CModule>());
    InstallTexts(m_texts);
    m_block = std::make_unique<Property::Component>();
}

// The form is made after the session has its account, instruments and positions, so it starts with
// two rows and the tests need not announce them.
void tst_PositionsPanel::init()
{
    m_window = std::make_unique<PositionsWindow>();
    m_window->setLayout(new QHBoxLayout);
    // Without margins the panel can take the window's full width, which Show waits for.
    m_window->layout()->setContentsMargins(0, 0, 0, 0);
    m_session = std::make_unique<CIdsObject>(m_window.get(), m_window.get());
    m_session->SetComponentProperties(m_block.get());
    Account(*m_session, "Virtuall=\"0\" Deposit=\"5000\" Margin=\"100\"");
    Instruments(*m_session);
    Positions(*m_session,
        Item(1, 10000, 12345, "2013-12-17 10:00:00.000") + Item(3, -5000, 15012, "2013-12-17 11:00:00.000"));
    m_form = new Gui::FormPosition(m_session.get(), m_window.get());
    // A QML document that fails to load ends the test here, before anything looks for its items.
    QCOMPARE(m_form->status(), QQuickWidget::Ready);
}

void tst_PositionsPanel::cleanup()
{
    // The session goes before its window, as the window's own session does.
    m_form = nullptr;
    m_session.reset();
    m_window.reset();
    // The level would carry over to the next test; rowMenuByLevel and actionsReachTheWindow raise
    // it up to 5.
    if (auto levels = GetModule()->GetProvider<levels::LevelsManager>())
        levels->ChangeLevel(1);
}

// Lays the panel out at a known size, always 240 high. The QML root may take its new width later
// than the window does, so the width is awaited and not read once.
void tst_PositionsPanel::Show(int width)
{
    m_window->resize(width, 240);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTRY_COMPARE(int(m_form->rootObject()->width()), width);
}

// Runs qmllint over the panel's QML. A missing tool fails the test instead of skipping it.
void tst_PositionsPanel::qmllintIsClean()
{
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    // QmlContextMenu is a C++ type, so it is described to the linter here; the QML document alone
    // does not define it.
    const ZqTest::QmlLint lint(
        { { &Gui::QmlContextMenu::staticMetaObject, "QmlContextMenu", "QQuickItem", true } });
    const QString source = QStringLiteral(ZQ_TEST_DATA_DIR "/../qml");
    const QStringList files = ZqTest::QmlLint::Documents(source);
    // One document is expected, so an empty or wrong folder cannot pass as a good result. Adding a
    // QML file there means changing this number.
    QCOMPARE(files.size(), 1);
    QByteArray output;
    QVERIFY2(lint.Run(files, { source }, &output), output.constData());
}

void tst_PositionsPanel::headerTotalsAndFooter()
{
    Show(800);
    Quote(*m_session, 1, 1.2445);
    Quote(*m_session, 3, 1.5112);
    // One call for EUR is enough: the total is worked out over the positions together, so the GBP
    // loss is in it too.
    m_form->ChangeQuote(m_session->getInstrumentForId(1));
    QCOMPARE(TextOf("title"), QStringLiteral("Trades"));
    QCOMPARE(TextOf("moneyLabel"), Text("id1003") + ":");
    QCOMPARE(TextOf("money"), ConversionModel::ToString(5000.0, 2));
    // 10,000 EUR gain 100, 5,000 GBP sold lose 50.
    QCOMPARE(m_form->traderResult(), 50.0);
    QCOMPARE(TextOf("totalLabel"), Text("id1013") + ":");
    QCOMPARE(TextOf("totalValue"), ConversionModel::ToColoredString(50.0, 2));
    QCOMPARE(TextOf("footerLabel"), Text("id1014") + ":");
    // The footer is the account's money plus the trades' result: 5,000 + 50.
    QCOMPARE(TextOf("footerValue"), ConversionModel::ToColoredString(5050.0, 2));
    QCOMPARE(Find("footerLabel")->property("toolTip").toString(), Text("id1023"));
    QCOMPARE(Find("depositButton")->property("toolTip").toString(), Text("id1020"));
    QCOMPARE(m_form->accountMoneyToolTip(), Text("id1021"));
    // A loss turns the total and footer into the loss colour.
    Quote(*m_session, 1, 1.2345);
    m_form->ChangeQuote(m_session->getInstrumentForId(1));
    // EUR is back at its opening price and adds 0, so the GBP loss of 50 remains and the footer
    // falls to 4,950.
    QCOMPARE(TextOf("totalValue"), ConversionModel::ToColoredString(-50.0, 2));
    // The footer takes its colour from the trades' result, not from the sum.
    QCOMPARE(TextOf("footerValue"),
        PositionFunctions::GetSystemDecimalValueWithSign(false, false, 4950, 2, true, true, true));
}

void tst_PositionsPanel::hiddenFigures()
{
    // An account that may use bonus money shows both amounts in the money tooltip.
    Feed(*m_session, 208, QByteArray(1, char(0x80)));
    // Makes the form rebuild its money texts after the option byte has reached the session.
    m_form->DepositChanged();
    QCOMPARE(m_form->accountMoneyToolTip(),
        Text("id1025").arg(ConversionModel::ToString(5000.0, 2)) + "\n"
            + Text("id1024").arg(ConversionModel::ToString(0.0, 2)));
    auto manager = GetModule()->GetProvider<levels::PropertyManager>();
    // Hides the figures for the reads below. The texts are copied and the setting is put back
    // before the first compare, because a failing QCOMPARE returns at once and would leave the
    // figures hidden for later tests.
    manager->SetProperty(levels::Property(0, 0, std::any(false)));
    m_form->DepositChanged();
    const QString money = TextOf("money");
    const QString total = TextOf("totalValue");
    const QString footer = TextOf("footerValue");
    const QString tip = m_form->accountMoneyToolTip();
    manager->SetProperty(levels::Property(0, 0, std::any(true)));
    QCOMPARE(money, QStringLiteral("*****"));
    // The totals are masked with three asterisks, the money with five.
    QCOMPARE(total, QStringLiteral("***"));
    QCOMPARE(footer, QStringLiteral("***"));
    QCOMPARE(tip, Text("id1025").arg("*****") + "\n" + Text("id1024").arg("*****"));
    // The money keeps its last value behind the asterisks.
    QCOMPARE(m_form->traderMoney(), 5000.0);
}

// The settings window hands the module its settings whole: the money, the totals and the rows'
// figures follow at once, hidden and shown again, with no deal or quote in between.
void tst_PositionsPanel::savedSettingShowsAtOnce()
{
    Show(800);
    Quote(*m_session, 1, 1.2445);
    Quote(*m_session, 3, 1.5112);
    m_form->ChangeQuote(m_session->getInstrumentForId(1));
    m_form->ChangeQuote(m_session->getInstrumentForId(3));
    // The visible texts are kept as the reference for the turns in which the figures come back.
    const QString money = TextOf("money");
    const QString footer = TextOf("footerValue");
    ViewModel::Item* row = m_form->GetPositionList()->item(0);
    QVERIFY(row);
    const QString pl = row->currentPL();
    QCOMPARE(money, ConversionModel::ToString(5000.0, 2));
    QVERIFY(pl != QStringLiteral("*****"));
    auto manager = GetModule()->GetProvider<levels::PropertyManager>();
    // Hides and shows twice, so a text that follows the first change alone is caught. The last
    // turn is true, which leaves the figures visible for later tests.
    for (const bool shown : { false, true, false, true }) {
        // The current settings are copied, one is changed and the whole set is sent, so the other
        // settings keep their values.
        levels::PropertyContainer saved = manager->GetProvider()->GetProperties();
        saved.SetProperty<bool>(0, 0, shown);
        QCOMPARE(
            ::ReceiveMessage(nullptr, CORE_SET_PROPERTY_CONTAINER, reinterpret_cast<ZQ_WPARAM>(&saved), 0),
            0);
        // Read without waiting: the texts must have changed by the time ReceiveMessage returns.
        QCOMPARE(TextOf("money"), shown ? money : QStringLiteral("*****"));
        QCOMPARE(TextOf("footerValue"), shown ? footer : QStringLiteral("***"));
        QCOMPARE(row->currentPL(), shown ? pl : QStringLiteral("*****"));
    }
}

// The expected widths are written out, not worked out by the test. For 708 the first column is
// 11.5 %, 81.42, and so 81; the first seven add up to 577, and 708 - 577 - 1 leaves 130 for the
// last.
void tst_PositionsPanel::columnWidths_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<bool>("scrollBar");
    // Floors of 11.5, 10.5, 12.5, 8.5, 13.5, 13.5 and 12 %; the last takes the rest minus 1.
    QTest::newRow("708") << 708 << QList<int> { 81, 74, 88, 60, 95, 95, 84, 130 } << false;
    QTest::newRow("1200") << 1200 << QList<int> { 138, 126, 150, 102, 162, 162, 144, 215 } << false;
    // The panel on a 1024 pixel screen: the table fits it whole.
    QTest::newRow("577") << 577 << QList<int> { 66, 60, 72, 49, 77, 77, 69, 106 } << false;
    QTest::newRow("519") << 519 << QList<int> { 59, 54, 64, 44, 70, 70, 62, 95 } << false;
    // Below 480 the table stops shrinking and the scroll bar appears. The widths are then shares
    // of 480: 11.5 % is 55.2, so 55, and the last column gets 480 - 390 - 1 = 89.
    QTest::newRow("460 keeps 480") << 460 << QList<int> { 55, 50, 60, 40, 64, 64, 57, 89 } << true;
}

void tst_PositionsPanel::columnWidths()
{
    QFETCH(int, width);
    QFETCH(QList<int>, columns);
    QFETCH(bool, scrollBar);
    Show(width);
    // x adds up the expected widths, so the start of a cell also depends on the columns before it.
    int x = 0;
    for (int i = 0; i < columns.size(); ++i) {
        QQuickItem* cell = Find(qPrintable(QStringLiteral("headerCell%1").arg(i)));
        QVERIFY(cell);
        QCOMPARE(int(cell->x()), x + 4);
        // The text keeps 4 pixels free on both sides of its section: a column of 81 leaves 73.
        QCOMPARE(int(cell->width()), columns.at(i) - 8);
        // The eight headings are the texts id1005 to id1012, in column order.
        QCOMPARE(cell->property("text").toString(), Text(qPrintable(QStringLiteral("id%1").arg(1005 + i))));
        // The header is whole within its section, however narrow.
        QVERIFY2(cell->property("contentWidth").toDouble() <= cell->width() + 0.5,
            qPrintable(cell->property("text").toString()));
        QVERIFY2(cell->property("contentHeight").toDouble() <= cell->height() + 0.5,
            qPrintable(cell->property("text").toString()));
        QVERIFY2(!cell->property("truncated").toBool(), qPrintable(cell->property("text").toString()));
        x += columns.at(i);
    }
    QCOMPARE(int(Find("table")->width()), std::max(width, 480));
    QCOMPARE(Find("hScrollBar")->isVisible(), scrollBar);
    // The parts must fill the window's 240 pixels exactly: the table area gets 176, or 162 when
    // the scroll bar takes its 14.
    QCOMPARE(int(Find("tableArea")->height()) + (scrollBar ? 14 : 0) + 36 + 28, 240);
    QVERIFY(Find("tableHeader")->height() >= 31);
}

// Looks at real pixels, because the items' properties could be right even if nothing were drawn.
void tst_PositionsPanel::rowsArePainted()
{
    Show(900);
    // At 1.2445 the EUR row is in profit, which gives the colour searched for below.
    Quote(*m_session, 1, 1.2445);
    m_form->ChangeQuote(m_session->getInstrumentForId(1));
    QCOMPARE(int(Find("rows")->property("count").toInt()), 2);
    const QImage image = m_form->grabFramebuffer();
    QVERIFY(!image.isNull());
    // The header strip, and the profit colour in the first row's P/L cell.
    QCOMPARE(QColor(image.pixel(400, 5)), QColor(QStringLiteral("#eef1f5")));
    QQuickItem* rows = Find("rows");
    // The first seven columns take 82 %, up to pixel 738 of 900, so a start at 88 % (792) lies
    // inside the last column.
    const QPoint topLeft = rows->mapToScene(QPointF(900 * 0.88, 0)).toPoint();
    bool green = false;
    for (int y = topLeft.y(); y < topLeft.y() + 20 && !green; ++y)
        for (int x = topLeft.x(); x < 890 && !green; ++x) {
            const QColor c(image.pixel(x, y));
            // Limits are used and not one exact colour, since the smoothed edges of letters mix
            // with the background.
            green = c.green() > 100 && c.red() < 80 && c.blue() < 80;
        }
    QVERIFY(green);
    // The free rows under the positions are painted as empty rows.
    QVERIFY(Find("emptyRows")->height() > 2 * 20);
}

// Level 3 adds id0801 in front, level 4 adds id1028 after it, and level 5 offers the same as level
// 4. Being busy removes no item; it disables them.
void tst_PositionsPanel::rowMenuByLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QStringList>("items");
    const QStringList basic { "id0852", "id1027", "EX0047" };
    QTest::newRow("level 1") << 1 << false << basic;
    QTest::newRow("level 2") << 2 << false << basic;
    QTest::newRow("level 3") << 3 << false << QStringList { "id0801", "id0852", "id1027", "EX0047" };
    QTest::newRow("level 4") << 4 << false
                             << QStringList { "id0801", "id1028", "id0852", "id1027", "EX0047" };
    QTest::newRow("level 5") << 5 << false
                             << QStringList { "id0801", "id1028", "id0852", "id1027", "EX0047" };
    QTest::newRow("busy") << 3 << true << QStringList { "id0801", "id0852", "id1027", "EX0047" };
}

void tst_PositionsPanel::rowMenuByLevel()
{
    QFETCH(int, level);
    QFETCH(bool, busy);
    QFETCH(QStringList, items);
    // Level and busy state have to be set before the click, because the items are read from the
    // menu that this click opens.
    GetModule()->GetProvider<levels::LevelsManager>()->ChangeLevel(level);
    m_window->busy = busy;
    Show(800);
    QTest::mouseClick(m_form, Qt::RightButton, Qt::NoModifier, RowPoint(1));
    QMenu* menu = Menu("dealMenu")->Menu();
    QTRY_VERIFY(menu->isVisible());
    // The right click also selects its row, so the selection matches the row the menu was opened
    // on.
    QCOMPARE(m_form->GetPositionList()->selectedItem(), 1);
    QStringList shown;
    for (QAction* action : menu->actions()) {
        shown << action->text();
        QCOMPARE(action->isEnabled(), !busy);
    }
    menu->hide();
    QStringList expected;
    for (const QString& key : items)
        expected << Text(key.toLatin1().constData());
    QCOMPARE(shown, expected);
    QCOMPARE(m_form->IsDealingBusy(), busy);
}

// Runs at level 5 because all five items are offered there.
void tst_PositionsPanel::actionsReachTheWindow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("request");
    // The second row at level 5 holds GBP (id 3).
    QTest::newRow("trade") << "id0801"
                           << "deal 3";
    QTest::newRow("change position") << "id1028"
                                     << "change 3";
    QTest::newRow("close") << "id0852"
                           << "close 3";
    QTest::newRow("limits") << "id1027"
                            << "limits 3";
    QTest::newRow("report") << "EX0047"
                            << "report";
}

void tst_PositionsPanel::actionsReachTheWindow()
{
    QFETCH(QString, key);
    QFETCH(QString, request);
    GetModule()->GetProvider<levels::LevelsManager>()->ChangeLevel(5);
    Show(800);
    QTest::mouseClick(m_form, Qt::RightButton, Qt::NoModifier, RowPoint(1));
    QMenu* menu = Menu("dealMenu")->Menu();
    QTRY_VERIFY(menu->isVisible());
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == Text(key.toLatin1().constData()))
            chosen = action;
    // A key that has no item in the menu leaves chosen null and stops the test here.
    QVERIFY(chosen);
    chosen->trigger();
    menu->hide();
    // The whole list is compared, so a second or stray request fails the test as well.
    QCOMPARE(m_window->requests, QStringList { request });
}

// Requests gather in m_window->requests over the whole test and are compared in order near its
// end, so the sequence of clicks matters.
void tst_PositionsPanel::rowClicksAndButtons()
{
    Show(800);
    QSignalSpy selected(m_form->GetPositionList(), &ViewModel::List::selectedItemChanged);
    QTest::mouseClick(m_form, Qt::LeftButton, Qt::NoModifier, RowPoint(0));
    QCOMPARE(m_form->GetPositionList()->selectedItem(), 0);
    QCOMPARE(m_form->SelectedPosition()->getInstrId(), 1);
    // Down stops at the last row, Up at the first.
    QTest::keyClick(m_form, Qt::Key_Down);
    QTest::keyClick(m_form, Qt::Key_Down);
    QCOMPARE(m_form->GetPositionList()->selectedItem(), 1);
    QTest::keyClick(m_form, Qt::Key_Up);
    QTest::keyClick(m_form, Qt::Key_Up);
    QCOMPARE(m_form->GetPositionList()->selectedItem(), 0);
    // The click, the first Down and the first Up each change the selection; the second presses
    // meet the end of the list.
    QVERIFY(selected.count() >= 3);
    // The list moves the selection; the table follows.
    m_form->SetActivePosition(QStringLiteral("GBP"));
    QTRY_COMPARE(Find("rows")->property("currentIndex").toInt(), 1);
    // A double click on a row and the close button ask for the close form of that row.
    QTest::mouseDClick(m_form, Qt::LeftButton, Qt::NoModifier, RowPoint(0));
    QQuickItem* rows = Find("rows");
    // Searched under row1 and not from the root, to get the button of the second row, GBP.
    QQuickItem* button = ZqTest::FindQuickItem(
        ZqTest::FindQuickItem(rows, QStringLiteral("row1")), QStringLiteral("closeButton"));
    QVERIFY(button);
    QCOMPARE(button->property("toolTip").toString(), Text("id1026"));
    QTest::mouseClick(m_form, Qt::LeftButton, Qt::NoModifier,
        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    QQuickItem* deposit = Find("depositButton");
    QTest::mouseClick(m_form, Qt::LeftButton, Qt::NoModifier,
        deposit->mapToScene(QPointF(deposit->width() / 2, deposit->height() / 2)).toPoint());
    // The double click gave close 1 and the button close 3. The plain click and the key presses
    // before them must have asked for nothing.
    QCOMPARE(m_window->requests, (QStringList { "close 1", "close 3", "deposit" }));
    // No row at the index: close and limits still ask, without a position; trade and change do not.
    m_window->requests.clear();
    m_form->ClosePosition(7);
    m_form->ChangeLimits(-1);
    m_form->DealPosition(7);
    m_form->ChangePosition(7);
    // The dash stands for no position: 7 lies past the two rows and -1 before them.
    QCOMPARE(m_window->requests, (QStringList { "close -", "limits -" }));
}

// The request has room for 20 characters of the name. The letters A to T fill it completely, so no
// closing zero fits; the short name and the empty one end with a zero.
void tst_PositionsPanel::emptySpaceMenuCreatesAPosition_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<bool>("terminated");
    QTest::newRow("short name") << "EUR/USD"
                                << "EUR/USD" << true;
    QTest::newRow("longer than 20") << "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                    << "ABCDEFGHIJKLMNOPQRST" << false;
    QTest::newRow("empty") << ""
                           << "" << true;
}

// Follows the menu item as far as the session, then has the form fill a request and checks its
// bytes with a Python script, apart from the C++ struct.
void tst_PositionsPanel::emptySpaceMenuCreatesAPosition()
{
    QFETCH(QString, instrument);
    QFETCH(QString, sent);
    QFETCH(bool, terminated);
    // A click on empty space has no row to take an instrument from, so the new position uses this
    // default.
    m_form->SetDefaultInstrument(instrument);
    Show(800);
    QQuickItem* empty = Find("emptySpaceArea");
    // 10 pixels above the lower edge of the area lies well below the two rows.
    QTest::mouseClick(m_form, Qt::RightButton, Qt::NoModifier,
        empty->mapToScene(QPointF(300, empty->height() - 10)).toPoint());
    QMenu* menu = Menu("emptySpaceMenu")->Menu();
    QTRY_VERIFY(menu->isVisible());
    QStringList shown;
    for (QAction* action : menu->actions())
        shown << action->text();
    QCOMPARE(shown, (QStringList { Text("id0801"), Text("EX0047") }));
    menu->actions().at(0)->trigger();
    menu->hide();
    // The request goes to the session, which has no login here: the window says so.
    QCOMPARE(m_window->requests, QStringList { "no login" });

    // The form is asked for the record directly, as without a login there is no sent request to
    // read.
    zqdChangePos request;
    m_form->FillCreateRequest(request);
    QTemporaryDir folder;
    QFile record(folder.filePath(QStringLiteral("changepos.bin")));
    QVERIFY(record.open(QIODevice::WriteOnly));
    // The struct is written as it lies in memory, so the script sees the real layout of 48 bytes.
    record.write(reinterpret_cast<const char*>(&request), qint64(sizeof request));
    // Closed first, so that buffered bytes are in the file before Python opens it.
    record.close();
    QProcess python;
    python.start(QStringLiteral("python3"),
        { QStringLiteral(ZQ_TEST_DATA_DIR "/read_changepos.py"), record.fileName() });
    // This is also false when python3 cannot be started.
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    const QStringList lines
        = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // Size and reserved bytes are compared along with the values, so a change to the struct's
    // layout shows up here.
    QCOMPARE(lines,
        (QStringList { "size 48", "module set", "session set", "instrument " + sent,
            QStringLiteral("terminated %1").arg(terminated ? "True" : "False"), "operation 0",
            "reserved 0000000000000000" }));

    // The report item of the same menu.
    m_window->requests.clear();
    // The report needs no row, so -1 will do as its index. An unknown item name is ignored, even
    // with a valid row.
    m_form->OnMenuItemClicked(QStringLiteral("buildReportMenuItem"), -1);
    m_form->OnMenuItemClicked(QStringLiteral("unknown"), 0);
    QCOMPARE(m_window->requests, QStringList { "report" });
}

// EUR gains 100 and GBP stands at its opening price, so the result starts at 100.
void tst_PositionsPanel::resultSignalsOnlyOnChange()
{
    Quote(*m_session, 1, 1.2445);
    Quote(*m_session, 3, 1.5012);
    m_form->ChangeQuote(m_session->getInstrumentForId(1));
    QCOMPARE(m_form->traderResult(), 100.0);
    QSignalSpy result(m_form, &Gui::FormPosition::traderResultChanged);
    m_form->UpdateTraderResult();
    QCOMPARE(result.count(), 0);
    // Within one double epsilon of the stored result: no signal.
    m_form->setTraderResult(100.0 + 1e-14);
    // Doubles near 100 lie about 1.42e-14 apart, so adding 1e-14 rounds up to the next one. The
    // value passed is therefore not equal to 100, and a plain inequality test would have
    // signalled.
    QCOMPARE(result.count(), 0);
    // A quote of an instrument no position depends on changes nothing.
    Quote(*m_session, 2, 110.5);
    m_form->ChangeQuote(m_session->getInstrumentForId(2));
    QCOMPARE(result.count(), 0);
    Quote(*m_session, 1, 1.2545);
    m_form->ChangeQuote(m_session->getInstrumentForId(1));
    // At 1.2545 the result goes from 100 to 200, and that gives one signal.
    QCOMPARE(result.count(), 1);
}

// The strip is placed between two plain widgets, as it stands between the panels in the dealing
// window.
void tst_PositionsPanel::separatorPaintsItsStrip()
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new QWidget);
    auto* separator = new Gui::PositionSeparatorWidget;
    layout->addWidget(separator);
    layout->addWidget(new QWidget);
    // The second size shows that the strip follows the window's height while its width stays 7.
    for (const QSize size : { QSize(400, 120), QSize(1300, 300) }) {
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(separator->height(), size.height());
        QCOMPARE(separator->width(), 7);
        const QImage strip = separator->grab().toImage();
        // This holds at a device pixel ratio of 1, where a grabbed image has the widget's own
        // size.
        QCOMPARE(strip.size(), QSize(7, size.height()));
        // Darker edges round a light middle, top to bottom.
        for (int y : { 0, size.height() / 2, size.height() - 1 }) {
            // Of the seven pixel columns, 0 is the left edge and 3 the middle.
            QCOMPARE(QColor(strip.pixel(0, y)), QColor(0xb8, 0xc2, 0xce));
            QCOMPARE(QColor(strip.pixel(3, y)), QColor(0xf2, 0xf4, 0xf7));
        }
    }
}

// Works on two windows in turn: the first builds its panels when it is shown, the second stays
// hidden and builds them on demand.
void tst_PositionsPanel::dealingWindowHoldsThePanels()
{
    auto window = std::make_unique<CWidgetIdsStandart>(nullptr, static_cast<CIdsModule*>(GetModule()));
    auto* layout = qobject_cast<QHBoxLayout*>(window->layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins());
    QCOMPARE(layout->spacing(), 0);
    // The panels' forms are made as the window first shows (it is made at start in a hidden
    // host), or when a caller needs one before.
    QCOMPARE(layout->count(), 0);
    QVERIFY(window->findChildren<QQuickWidget*>().isEmpty());
    window->resize(1100, 300);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(layout->count(), 3);
    QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget*>(window->GetFormPosition()));
    QVERIFY(dynamic_cast<Gui::PositionSeparatorWidget*>(layout->itemAt(1)->widget()));
    QCOMPARE(layout->itemAt(2)->widget(), static_cast<QWidget*>(window->GetFormInformation()));
    for (int i = 0; i < 3; ++i)
        QVERIFY(layout->itemAt(i)->widget()->isVisible());
    // The side panel takes 237 and the strip 7, so the positions panel gets the rest of the 1100
    // pixels, 856.
    QTRY_COMPARE(window->GetFormInformation()->width(), 237);
    QCOMPARE(layout->itemAt(1)->widget()->width(), 7);
    QCOMPARE(window->GetFormPosition()->width(), 1100 - 7 - 237);

    // The window's current position is the panel's selection; the window moves it by name.
    CIdsObject* session = window->GetIdsObject();
    // The window brings its own session, so the data has to go into that one and not into
    // m_session.
    Account(*session, "Virtuall=\"1\" Deposit=\"5000\"");
    Instruments(*session);
    Positions(*session,
        Item(1, 10000, 12345, "2013-12-17 10:00:00.000") + Item(3, -5000, 15012, "2013-12-17 11:00:00.000"));
    Gui::FormPosition* panel = window->GetFormPosition();
    // These positions arrived after the panel was built, so it has to be told to load them.
    panel->OnPositionsUpdated();
    QCOMPARE(panel->GetPositionList()->count(), 2);
    // Loading the rows selects none of them, so there is no current position yet.
    QCOMPARE(window->GetCurrentExPosition(), nullptr);
    window->SetActivePosition(QStringLiteral("GBP"));
    QVERIFY(window->GetCurrentExPosition());
    QCOMPARE(window->GetCurrentExPosition()->getInstrId(), 3);
    QCOMPARE(window->GetCurrentExInstr(), session->getInstrumentForId(3));
    // A quote of a held instrument reaches the panel through the session.
    Quote(*session, 1, 1.2445);
    QCOMPARE(panel->traderResult(), session->GetProfit());
    window.reset();

    // A window not shown yet makes its panels when a caller needs one, from the session as it is.
    auto hidden = std::make_unique<CWidgetIdsStandart>(nullptr, static_cast<CIdsModule*>(GetModule()));
    CIdsObject* held = hidden->GetIdsObject();
    Account(*held, "Virtuall=\"1\" Deposit=\"5000\"");
    Instruments(*held);
    Positions(*held,
        Item(1, 10000, 12345, "2013-12-17 10:00:00.000") + Item(3, -5000, 15012, "2013-12-17 11:00:00.000"));
    // Feeding the session must not bring the panels into being.
    QCOMPARE(hidden->layout()->count(), 0);
    hidden->SetActivePosition(QStringLiteral("GBP"));
    QCOMPARE(hidden->layout()->count(), 3);
    // Both rows are there without OnPositionsUpdated, because the panel was built over a session
    // that already held them.
    QCOMPARE(hidden->GetFormPosition()->GetPositionList()->count(), 2);
    QVERIFY(hidden->GetCurrentExPosition());
    // One call has to build the panels and then select by name; the GBP row did not exist when the
    // call began.
    QCOMPARE(hidden->GetCurrentExPosition()->getInstrId(), 3);
    hidden.reset();
}

// Widgets, menus and the QML panel need the QApplication that QTEST_MAIN sets up.
QTEST_MAIN(tst_PositionsPanel)
#include "tst_positionspanel.moc"
