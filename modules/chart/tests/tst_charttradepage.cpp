/*
 * Tests the trade settings page on its own and inside the module that hosts it. In the direct
 * tests a page is built over a TradeProp copy, or over none, its controls are read or worked, and
 * Get carries their state into a record. The hosted test drives the same page by property messages
 * and watches the module's live record instead. One started chart serves the whole class, and its
 * widget address is the key under which pages and records are matched. Colour dialogs hold up the
 * press that opens them, so a polling helper answers them from inside.
 */
#include "api/propertymessages.h"
#include "modules/chart/dialogs/cmyframe.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/ctradepropwidget.h"
#include "modules/chart/trade/tradeprop.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <optional>

// Lets a whole TradeProp travel in a QVariant, which addColumn and QFETCH need in the round-trip
// test. The macro has to stand at global scope, ahead of the first template use.
Q_DECLARE_METATYPE(TradeProp)

namespace {
// Every field the page binds, and the corridor fields it leaves alone, as one comparable text.
QString Fields(const TradeProp& s)
{
    QStringList f;
    for (bool b : { s.ShowPositionsOnChart, s.ShowOrdersOnChart, s.ShowOrderActive, s.ShowOrderStandby,
             s.ShowOrderCancelled, s.ShowOrderDone, s.ShowAccount, s.ShowInstr, s.ShowLot, s.ShowPrice })
        f << QString::number(b);
    for (int t : { s.ActiveOrderLineType, s.StandbyLineType, s.CancelledLineType, s.DoneLineType })
        f << QString::number(t);
    // name() gives #rrggbb, so QColor(1, 2, 3) becomes #010203 and alpha takes no part in the
    // comparison. The order is fixed and no value holds a space, so a difference in the joined
    // text points to one field.
    for (const QColor& c :
        { s.BuyColor, s.SellColor, s.ActiveColor, s.PendingColor, s.RemovedColor, s.DoneColor })
        f << c.name();
    return f.join(' ');
}

// Counterpart of Fields for the seven corridor values; roundTrip takes it before and after Get to
// prove that the page wrote none of them.
QString Corridor(const TradeProp& s)
{
    return QStringList(
        { QString::number(s.ShowCorridorOnChart), QString::number(s.ShowCor), QString::number(s.FillCor),
            s.CorridorLineColor.name(), s.CorridorLineUpColor.name(), s.CorridorLineDownColor.name(),
            s.CorridorFillColor.name() })
        .join(' ');
}

// Answers the next colour dialog: picks the colour, or cancels without one.
class ColourDialogAnswer : public QObject
{
public:
    explicit ColourDialogAnswer(std::optional<QColor> pick)
        : m_pick(pick)
    {
        // The press that opens the dialog does not return until the dialog closes, so the answer
        // has to come from a timer served by the dialog's own event loop. An instance must
        // therefore exist before the press.
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QColorDialog*>(w);
                // A dialog that is built but not yet shown, or already closed, is passed over; the
                // next tick looks again.
                if (!dialog || !dialog->isVisible())
                    continue;
                // Stopped before answering, so one instance answers one dialog and later ticks
                // cannot overwrite what was noted.
                m_timer.stop();
                nonNative = dialog->testOption(QColorDialog::DontUseNativeDialog);
                title = dialog->windowTitle();
                // Read before setCurrentColor below, which would replace the colour the dialog was
                // opened with.
                initial = dialog->currentColor();
                if (m_pick) {
                    dialog->setCurrentColor(*m_pick);
                    dialog->accept();
                } else {
                    dialog->reject();
                }
                // Leaves the loop at once: closing the dialog may delete widgets that the list
                // still points to.
                return;
            }
        });
        m_timer.start();
    }

    // Stays false when no dialog came, so checking this flag after the press also proves that one
    // was opened and found.
    bool nonNative = false;
    QString title;
    QColor initial;

private:
    std::optional<QColor> m_pick;
    QTimer m_timer;
};
} // namespace

// The "Chart trading" page over one chart's trade display settings, offscreen, and the trade
// overlay that hosts it for a chart.
class tst_ChartTradePage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void boundTexts();
    void ordersGroupFollowsShowOrders();
    void lineTypes_data();
    void lineTypes();
    void swatchColours_data();
    void swatchColours();
    void bareForm();
    void managerHostsThePage();

private:
    TradeProp Record() const { return TradeProp(ChartFixture::module()); }
    CTradeModule* Trade() const { return ChartFixture::module()->GetTradeModule(); }
    // The overlay keys a chart's record by its widget.
    void* Key() const { return static_cast<QWidget*>(m_widget); }

    // Members are destroyed in reverse order: the host widget goes before the chart fixture.
    ChartFixture m_chart;
    QWidget m_host;
    CRGraphWidget* m_widget = nullptr;
};

// A failure here makes QtTest skip the test functions, so they may use m_widget without checking
// it.
void tst_ChartTradePage::initTestCase()
{
    QVERIFY(m_chart.start());
    m_widget = m_chart.create(&m_host);
    QVERIFY(m_widget);
}

void tst_ChartTradePage::cleanup()
{
    m_chart.core().clear();
}

void tst_ChartTradePage::roundTrip_data()
{
    QTest::addColumn<TradeProp>("settings");
    TradeProp defaults = Record();
    QTest::newRow("defaults") << defaults;
    TradeProp flipped = defaults;
    // Each of the ten bound flags is the opposite of its default, so a flag the page forgets to
    // read or write shows up in Fields.
    flipped.ShowPositionsOnChart = false;
    flipped.ShowOrdersOnChart = false;
    flipped.ShowOrderActive = false;
    flipped.ShowOrderStandby = false;
    flipped.ShowOrderCancelled = true;
    flipped.ShowOrderDone = true;
    flipped.ShowAccount = true;
    flipped.ShowInstr = true;
    flipped.ShowLot = true;
    flipped.ShowPrice = true;
    QTest::newRow("every flag the other way") << flipped;
    TradeProp styled = defaults;
    // Four different types and six different colours: two controls wired to each other's fields
    // would change the joined text, which equal values would hide.
    styled.ActiveOrderLineType = 1;
    styled.StandbyLineType = 5;
    styled.CancelledLineType = 2;
    styled.DoneLineType = 4;
    styled.BuyColor = QColor(1, 2, 3);
    styled.SellColor = QColor(250, 251, 252);
    styled.ActiveColor = QColor(10, 20, 30);
    styled.PendingColor = QColor(40, 50, 60);
    styled.RemovedColor = QColor(70, 80, 90);
    styled.DoneColor = QColor(100, 110, 120);
    QTest::newRow("line types and colours") << styled;
}

// Applying an untouched page writes back what it was built from and leaves the corridor alone.
void tst_ChartTradePage::roundTrip()
{
    QFETCH(TradeProp, settings);
    CTradePropWidget page(&m_host, Key(), &settings, QColor(240, 240, 233));
    QCOMPARE(page.GetChart(), Key());
    // The page is built over settings with the module's own corridor values; the target gets
    // others, so a Get that copied the whole record would be caught.
    TradeProp target = Record();
    target.ShowCorridorOnChart = false;
    target.ShowCor = false;
    target.FillCor = false;
    target.CorridorLineColor = QColor(1, 1, 1);
    target.CorridorLineUpColor = QColor(2, 2, 2);
    target.CorridorLineDownColor = QColor(3, 3, 3);
    target.CorridorFillColor = QColor(4, 4, 4);
    const QString corridor = Corridor(target);
    page.Get(&target);
    QCOMPARE(Fields(target), Fields(settings));
    QCOMPARE(Corridor(target), corridor);
}

void tst_ChartTradePage::boundTexts()
{
    TradeProp settings = Record();
    CTradePropWidget page(&m_host, Key(), &settings, QColor(240, 240, 233));
    QCOMPARE(page.objectName(), QStringLiteral("TradePropDlg"));
    QCOMPARE(page.showPositions->text(), QStringLiteral("Show open positions"));
    QCOMPARE(page.showPositions->toolTip(), QStringLiteral("Show open position on chat"));
    QCOMPARE(page.pendingCheck->text(), QStringLiteral("Pending"));
    QCOMPARE(page.pendingCheck->toolTip(), QStringLiteral("Show orders with status Pending"));
    QCOMPARE(page.doneLineStyle->toolTip(), QStringLiteral("Type of line \"Done\""));
    QCOMPARE(page.statusGroup->title(), QStringLiteral("Status"));
    QCOMPARE(page.buyLabel->text(), QStringLiteral("for Buy"));
    QCOMPARE(page.sellSwatch->toolTip(), QStringLiteral("Line color \"Sell\""));
    QCOMPARE(page.removedSwatch->toolTip(), QStringLiteral("Color of Line \"for Removed\""));
    QCOMPARE(page.titlesGroup->title(), QStringLiteral("Show info"));
    QCOMPARE(page.priceCheck->toolTip(), QStringLiteral("Show on line the Price"));
    // Five entries for the line types 1 to 5, so entry 4 is type 5.
    QCOMPARE(page.activeLineStyle->count(), 5);
    QCOMPARE(page.activeLineStyle->itemText(4), QStringLiteral("Dash Dot Dot"));
    QCOMPARE(page.activeSwatch->geometry(), QRect(140, 235, 50, 15));
    QCOMPARE(page.palette().color(QPalette::Window), QColor(240, 240, 233));
    QCOMPARE(page.buySwatch->palette().color(QPalette::Window), settings.BuyColor);
    // A language change keeps the record's texts.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &change);
    QCOMPARE(page.showOrders->text(), QStringLiteral("Show orders"));
    // Without a record this box reads "checkBox9", so a handler that put the form's own texts back
    // would fail here.
    QCOMPARE(page.activeCheck->text(), QStringLiteral("Active"));
}

// The group follows user clicks on "Show orders", and its controls go with it.
void tst_ChartTradePage::ordersGroupFollowsShowOrders()
{
    TradeProp settings = Record();
    settings.ShowOrdersOnChart = false;
    CTradePropWidget page(&m_host, Key(), &settings, QColor(240, 240, 233));
    page.resize(205, 600);
    page.show();
    QVERIFY(!page.statusGroup->isEnabled());
    QVERIFY(!page.activeLineStyle->isEnabled());
    // Enabled relative to its group: the box is disabled only through its parent and comes back as
    // soon as the group is enabled.
    QVERIFY(page.activeLineStyle->isEnabledTo(page.statusGroup));
    QVERIFY(!page.doneCheck->isEnabled());
    // A check box takes clicks on its indicator and text, not on its whole width, so the click
    // lands near the left edge.
    QTest::mouseClick(page.showOrders, Qt::LeftButton, {}, QPoint(5, 10));
    QVERIFY(page.showOrders->isChecked());
    QVERIFY(page.statusGroup->isEnabled());
    QVERIFY(page.doneCheck->isEnabled());
    QTest::mouseClick(page.showOrders, Qt::LeftButton, {}, QPoint(5, 10));
    QVERIFY(!page.statusGroup->isEnabled());
    // A change from code is no click.
    page.showOrders->setChecked(true);
    QVERIFY(!page.statusGroup->isEnabled());
}

// A choose of -1 leaves the box alone; otherwise it is an item index. Type 2 shows item 1, and
// choosing item 4 writes type 5. Values outside 1 to 5 fall back to item 0, which Get writes as 1,
// so even an untouched page changes such a record.
void tst_ChartTradePage::lineTypes_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("choose");
    QTest::addColumn<int>("written");
    QTest::newRow("dash") << 2 << "Dash" << -1 << 2;
    QTest::newRow("dash, then dash dot dot") << 2 << "Dash" << 4 << 5;
    QTest::newRow("dot, then solid") << 3 << "Dot" << 0 << 1;
    QTest::newRow("0 shows solid and writes 1") << 0 << "Solid" << -1 << 1;
    QTest::newRow("6 shows solid and writes 1") << 6 << "Solid" << -1 << 1;
    QTest::newRow("negative shows solid") << -3 << "Solid" << -1 << 1;
}

// Item i is line type i + 1 on each of the four boxes.
void tst_ChartTradePage::lineTypes()
{
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, choose);
    QFETCH(int, written);
    TradeProp settings = Record();
    settings.ActiveOrderLineType = settings.StandbyLineType = settings.CancelledLineType
        = settings.DoneLineType = stored;
    CTradePropWidget page(&m_host, Key(), &settings, QColor(240, 240, 233));
    for (QComboBox* box :
        { page.activeLineStyle, page.pendingLineStyle, page.removedLineStyle, page.doneLineStyle }) {
        QCOMPARE(box->currentText(), shown);
        if (choose >= 0)
            box->setCurrentIndex(choose);
    }
    // Get may write into the very record the page was built from; both are the same object here.
    page.Get(&settings);
    QCOMPARE(settings.ActiveOrderLineType, written);
    QCOMPARE(settings.StandbyLineType, written);
    QCOMPARE(settings.CancelledLineType, written);
    QCOMPARE(settings.DoneLineType, written);
}

// Two rows for each swatch, twelve in all; the number is an index into the parallel arrays of
// swatchColours.
void tst_ChartTradePage::swatchColours_data()
{
    QTest::addColumn<int>("swatch");
    QTest::addColumn<bool>("picked");
    for (int i = 0; i < 6; ++i) {
        QTest::addRow("swatch %d picked", i) << i << true;
        QTest::addRow("swatch %d cancelled", i) << i << false;
    }
}

// A press opens the non-native colour dialog on the swatch's colour; the record changes only
// through Get, and only to the picked colour.
void tst_ChartTradePage::swatchColours()
{
    QFETCH(int, swatch);
    QFETCH(bool, picked);
    TradeProp settings = Record();
    const TradeProp before = settings;
    CTradePropWidget page(&m_host, Key(), &settings, QColor(240, 240, 233));
    // This array and the next run in the same order, so one index ties a swatch to its record
    // member. A swap in one of them would pair the press with the wrong field.
    CMyFrame* swatches[] = { page.buySwatch, page.sellSwatch, page.activeSwatch, page.pendingSwatch,
        page.removedSwatch, page.doneSwatch };
    QColor TradeProp::*fields[] = { &TradeProp::BuyColor, &TradeProp::SellColor, &TradeProp::ActiveColor,
        &TradeProp::PendingColor, &TradeProp::RemovedColor, &TradeProp::DoneColor };
    const QColor pick(12, 34, 56);
    ColourDialogAnswer answer(picked ? std::optional<QColor>(pick) : std::nullopt);
    QTest::mousePress(swatches[swatch], Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(answer.nonNative);
    QCOMPARE(answer.title, QStringLiteral("Color dialog"));
    QCOMPARE(answer.initial, before.*fields[swatch]);
    // The dialog has closed by now, yet even a picked colour is held by the page alone until Get.
    QCOMPARE(Fields(settings), Fields(before));
    page.Get(&settings);
    // Checks all six colours, since the picked one might also land in a neighbour's field. The
    // condition groups as (i == swatch && picked) ? pick : old value.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(settings.*fields[i], i == swatch && picked ? pick : before.*fields[i]);
}

// Without a record the page is the bare form; it deletes no swatch.
void tst_ChartTradePage::bareForm()
{
    // With a null record the form keeps its built-in texts and empty boxes, and no colour swatches
    // are made.
    auto page = std::make_unique<CTradePropWidget>(&m_host, Key(), nullptr, QColor(240, 240, 233));
    QVERIFY(!page->buySwatch);
    QCOMPARE(page->findChildren<CMyFrame*>().size(), 0);
    QCOMPARE(page->activeLineStyle->count(), 0);
    QVERIFY(page->statusGroup->isEnabled());
    QCOMPARE(page->activeCheck->text(), QStringLiteral("checkBox9"));
    QCOMPARE(page->showPositions->text(), QStringLiteral("Show positions"));
    QCOMPARE(page->titlesGroup->title(), QStringLiteral("Tittles"));
    QCOMPARE(page->size(), QSize(205, 600).expandedTo(page->minimumSizeHint()));
    QCOMPARE(page->activeLineStyle->parentWidget(), page->statusGroup);
    QCOMPARE(page->buyPlaceholder->parentWidget(), page.get());
    // Destroyed explicitly while the host lives, so the destructor runs over the null swatch
    // pointers inside this test.
    page.reset();
}

// The overlay builds the page in the widget item's host, applies it into the chart's record and
// forgets it on cancel.
void tst_ChartTradePage::managerHostsThePage()
{
    CTradeModule* trade = Trade();
    QVERIFY(trade);
    // Points at the module's live record, so later checks see what the page applies without asking
    // again.
    TradeProp* settings = trade->FindProperty(Key());
    QVERIFY(settings);
    *settings = Record();
    QWidget container;
    PROPERTY* item = nullptr;
    // Takes the first widget item among the first four of group 0; missing items are skipped.
    for (int i = 0; i < 4 && !item; ++i) {
        PROPERTY* candidate = trade->getPropertyItem(0, i);
        if (candidate && candidate->kind == PropertyKindWidget)
            item = candidate;
    }
    QVERIFY(item);
    // Until the host gives a window there is no page.
    trade->ShowPropertyPage(Key());
    QVERIFY(!trade->GetPage());
    // The request is still announced to the host window once, even though no page could be built.
    QCOMPARE(m_chart.core().count(PROP_SHOW_PROPERTY_PAGE, m_chart.window()), 1);
    static_cast<PROPERTY_WIDGET_VALUE*>(item->value)->window = &container;
    m_widget->OnShowTradeProperties();
    // Becomes null when the page object is destroyed, which the end of the test waits for.
    QPointer<CTradePropWidget> page = trade->GetPage();
    QVERIFY(page);
    QCOMPARE(page->parentWidget(), &container);
    QVERIFY(page->isVisibleTo(&container));
    // Asked again for the same chart, the page stays.
    trade->ShowPropertyPage(Key());
    QCOMPARE(trade->GetPage(), page.data());

    page->priceCheck->setChecked(true);
    page->doneLineStyle->setCurrentIndex(4);
    // The controls changed but nothing was applied, so the record still holds its default.
    QVERIFY(!settings->ShowPrice);
    // The host hands the applied page to its owner through the module.
    PROPERTY_CHANGE change { &trade->page(), trade, 1 };
    // Action 1 applies: 0 comes back when the module took the message, item 4 of the box is stored
    // as line type 5, and the page stays open.
    QCOMPARE(ChartFixture::send(PROP_PROPERTY_CHANGE_DATA, P(&change)), 0);
    QVERIFY(settings->ShowPrice);
    QCOMPARE(settings->DoneLineType, 5);
    QCOMPARE(trade->GetPage(), page.data());

    page->lotCheck->setChecked(true);
    change.action = 0;
    PROPERTY_CHANGE foreign { &trade->page(), &container, 0 };
    // The second field names the owner. With another owner, or with no change at all, the answer
    // is 1 and the page stays, even though the action would close it.
    QCOMPARE(ChartFixture::send(PROP_PROPERTY_CHANGE_DATA, P(&foreign)), 1);
    QCOMPARE(ChartFixture::send(PROP_PROPERTY_CHANGE_DATA, 0), 1);
    QVERIFY(trade->GetPage());
    // Action 0 cancels: the box ticked above is dropped without reaching the record.
    QCOMPARE(ChartFixture::send(PROP_PROPERTY_CHANGE_DATA, P(&change)), 0);
    QVERIFY(!settings->ShowLot);
    QVERIFY(!trade->GetPage());
    // The module forgets the page at once, but the object may be destroyed later from the event
    // loop, so this check retries.
    QTRY_VERIFY(!page);
    // container is a local variable; the item must not keep its address beyond this test.
    static_cast<PROPERTY_WIDGET_VALUE*>(item->value)->window = nullptr;
}

QTEST_MAIN(tst_ChartTradePage)
#include "tst_charttradepage.moc"
