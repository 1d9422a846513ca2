/*
 * Loads the trade table's QML in a real widget and checks it from outside: items are looked up by
 * object name in the visual tree, then their properties are compared or mouse events are sent to
 * them. One fixture is started for the whole run and given four instruments. A test that needs a
 * table calls show() first, which builds a new host and table, and cleanup() takes both down
 * again. Requests sent by the cards collect in the fixture and notices are fed back through it, so
 * a deal can be played from double click to confirmation.
 */
#include "modules/tradetable/tests/tradetablefixture.h"

#include "gui/combo/qmlcombobox.h"
#include "gui/models/fontmodel.h"
#include "gui/quick/qmltypes.h"
#include "gui/validators/int.h"
#include "testsupport/qmllint.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QRegularExpression>
#include <QStyleHints>
#include <QtTest>

namespace {

// The nth item of that object name in the visual tree below the root, depth first.
QQuickItem* FindItem(QQuickItem* root, const QString& name, int& nth)
{
    // A null root is allowed, so a lookup chained on a card that was not found gives null instead
    // of crashing here.
    if (!root)
        return nullptr;
    // The counter is shared by the whole walk and drops only on items of that name. With nth 1 the
    // first match sees 1, leaves 0 and has its children searched; the second match sees 0 and is
    // returned.
    if (root->objectName() == name && nth-- == 0)
        return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = FindItem(child, name, nth))
            return found;
    }
    return nullptr;
}

// nth counts from 0 in the walk order of FindItem(), starting at the root of the loaded QML.
QQuickItem* Find(components::Table* table, const QString& name, int nth = 0)
{
    return FindItem(table->rootObject(), name, nth);
}

// The card delegate that shows the instrument's name.
QQuickItem* Card(components::Table* table, const QString& description)
{
    // The label may carry markup, so the tags are cut out and only the visible name is compared.
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    // Each round walks the tree again from the root for the card of the next index. The first
    // index without a card ends the loop, so an unknown name gives null.
    for (int nth = 0;; ++nth) {
        QQuickItem* card = Find(table, QStringLiteral("tradeTableItemModel"), nth);
        if (!card)
            return nullptr;
        // FindItem() counts down in the caller's variable, so every lookup needs a new one that
        // starts at 0.
        int first = 0;
        QQuickItem* text = FindItem(card, QStringLiteral("description"), first);
        if (text && text->property("text").toString().remove(tags) == description)
            return card;
    }
}

// Searches only below the given card, since all cards use the same object names for their parts.
QQuickItem* Part(QQuickItem* card, const char* name)
{
    int nth = 0;
    return FindItem(card, QLatin1String(name), nth);
}

// Scene coordinates are what the mouse events below are sent with: an item of 100 x 20 whose
// corner is at (10, 30) gives (60, 40).
QPoint Centre(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

// The table's QML offscreen: the grid, the card's states, the picker, the close image and the lot.
class tst_TradeTableQml : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A failure here makes Qt Test skip all the test functions, so none runs on a fixture that
        // did not start.
        QVERIFY(m_fixture.start());
        m_fixture.addInstrument(DealingRecord("EUR", "USD", "EUR/USD", 5), "EURUSD");
        m_fixture.addInstrument(DealingRecord("USD", "JPY", "USD/JPY", 3), "USDJPY");
        m_fixture.addInstrument(DealingRecord("GBP", "USD", "GBP/USD", 5), "GBPUSD");
        m_fixture.addInstrument(DealingRecord("XAU", "USD", "Gold", 1, 10, 1000, 10), "XAUUSD");
        // This price comes back in doubleClickOnBuyDeals() as 110234 points.
        m_fixture.quote("EURUSD", 1.10234);
    }
    void cleanup()
    {
        // Runs after every test function and every data row, also after a failed one, so sessions
        // do not leak into the next table.
        m_fixture.logoutAll();
        // The table is a child of the host, so it is dropped while the host still exists. The
        // pointer stays null when a test built no table, and is cleared afterwards so that nothing
        // is dropped twice.
        if (m_table)
            m_fixture.drop(m_table);
        m_table = nullptr;
        m_host.reset();
        QCoreApplication::processEvents();
        // processEvents() does not deliver the deletions asked for with deleteLater() at this
        // level, so they are sent explicitly before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void qmllintIsClean()
    {
        // A missing linter is a failure and not a skip, so the check cannot drop out of a run
        // unnoticed.
        if (ZqTest::QmlLint::Program().isEmpty())
            QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
        Gui::QmlTypes::RegisterComponents();
        const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
            { &model::Item::staticMetaObject, "ItemModel", "QObject", false },
            { &Gui::QmlBaseComboBox::staticMetaObject, "QmlBaseComboBox", "QQuickPaintedItem", false },
            { &Gui::QmlComboBox::staticMetaObject, "QmlComboBox", "Gui::QmlBaseComboBox", true },
            { &Validator::Int::staticMetaObject, "QmlIntValidator", "QObject", true } });
        const QString source = QStringLiteral(ZQ_TRADETABLE_QML_DIR);
        const QStringList files = ZqTest::QmlLint::Documents(source);
        // With no documents found the run below would have nothing to report and prove nothing.
        QVERIFY(!files.isEmpty());
        QByteArray output;
        // The linter's output is the failure message, so the log names what it objected to.
        QVERIFY2(lint.Run(files, { source }, &output), output.constData());
    }

    void cardStates_data()
    {
        // The values of each row follow the order of these columns. processState is the number
        // that the test casts to the item's enum, and name is the QML state expected for it.
        QTest::addColumn<int>("processState");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("cardEnabled");
        QTest::addColumn<bool>("buttonsEnabled");
        QTest::addColumn<bool>("lotEnabled");
        QTest::addColumn<double>("headerOpacity");
        QTest::addColumn<double>("buttonsOpacity");
        QTest::addColumn<bool>("squares");
        QTest::addColumn<bool>("line");
        QTest::newRow("enabled") << 0 << "Enabled" << true << true << true << 1.0 << 1.0 << false << false;
        // Processed keeps the card itself enabled and turns off only the buttons and the lot. It
        // is the one row that shows the squares.
        QTest::newRow("processed") << 1 << "Processed" << true << false << false << 0.5 << 0.3 << true
                                   << false;
        // Requote and Transaction keep the buttons live, because the user has to answer, but lock
        // the lot. They differ only in the progress line.
        QTest::newRow("requote") << 2 << "Requote" << true << true << false << 1.0 << 1.0 << false << false;
        QTest::newRow("transaction") << 3 << "Transaction" << true << true << false << 1.0 << 1.0 << false
                                     << true;
        // The only row where the card as a whole is off.
        QTest::newRow("disabled") << 4 << "Disabled" << false << false << false << 0.5 << 0.3 << false
                                  << false;
    }
    void cardStates()
    {
        QFETCH(int, processState);
        QVERIFY(show(QSize(500, 400), 0));
        model::Item* item = m_table->GetTableItemModel(QStringLiteral("EURUSD"));
        // The direction decides which button stays when the card asks for a decision. The checks
        // at the end count on Buy: the sell side gives way to the question.
        item->setDealDirection(QStringLiteral("Buy"));
        item->setProcessState(model::Item::ProcessStates(processState));
        QQuickItem* card = Card(m_table, QStringLiteral("EUR/USD"));
        QVERIFY(card);
        // QTEST compares with the column of that name in the current data row.
        QTEST(card->state(), "name");
        QTEST(card->isEnabled(), "cardEnabled");
        // isEnabled() of an item includes its parents, so a disabled card also reports its buttons
        // and its lot as disabled.
        QTEST(Part(card, "buttonsRow")->isEnabled(), "buttonsEnabled");
        QTEST(Part(card, "lotBox")->isEnabled(), "lotEnabled");
        QTEST(double(Part(card, "header")->opacity()), "headerOpacity");
        QTEST(double(Part(card, "buttonsRow")->opacity()), "buttonsOpacity");
        QTEST(Part(card, "progressSquares")->isVisible(), "squares");
        QTEST(Part(card, "progressLine")->isVisible(), "line");
        // Asking for a decision leaves only the deal's button and a question beside it.
        const bool asking = processState == 2 || processState == 3;
        QCOMPARE(Part(card, "sellButton")->isVisible(), !asking);
        QCOMPARE(Part(card, "sellQuestion")->isVisible(), asking);
        QCOMPARE(Part(card, "buyButton")->isVisible(), true);
        QCOMPARE(Part(card, "spreadBox")->isVisible(), !asking);
    }

    void gridFollowsWidthCountAndMode_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("quoteMode");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cellHeight");
        QTest::addColumn<bool>("scrollBar");
        // Four cards in three columns need two rows: 2 * 103 + 4 = 210, which fits into 300, so no
        // scroll bar.
        QTest::newRow("three columns") << QSize(500, 300) << 1 << 3 << 103 << false;
        // The same 210 pixels do not fit into a height of 200, so the bar appears.
        QTest::newRow("two columns, scrolled") << QSize(330, 200) << 1 << 2 << 103 << true;
        QTest::newRow("request for quote") << QSize(700, 200) << 0 << 4 << 121 << false;
        // One column means four rows: 4 * 121 + 4 = 488 against a height of 400.
        QTest::newRow("one column") << QSize(170, 400) << 0 << 1 << 121 << true;
    }
    void gridFollowsWidthCountAndMode()
    {
        QFETCH(QSize, size);
        QFETCH(int, quoteMode);
        QFETCH(int, columns);
        QFETCH(int, cellHeight);
        QFETCH(bool, scrollBar);
        QVERIFY(show(size, quoteMode));
        QQuickItem* grid = Find(m_table, QStringLiteral("cardsGrid"));
        QVERIFY(grid);
        QCOMPARE(grid->property("columnsCount").toInt(), columns);
        QCOMPARE(grid->property("cellHeight").toInt(), cellHeight);
        // Rounds up for the four instruments of initTestCase(): three columns give 6 / 3 = 2 rows,
        // four columns give 7 / 4 = 1.
        const int rows = (4 + columns - 1) / columns;
        QCOMPARE(grid->property("contentHeightValue").toInt(), cellHeight * rows + 4);
        QCOMPARE(grid->property("scrollBarShown").toBool(), scrollBar);
        QQuickItem* area = Find(m_table, QStringLiteral("cardsArea"));
        // The bar takes its 18 pixels from the grid, on top of the 4 that are always left free.
        QCOMPARE(int(grid->width()), int(area->width()) - 4 - (scrollBar ? 18 : 0));
        // A card is 4 pixels lower than its cell, which leaves the gap between rows: 99 in a cell
        // of 103, 117 in one of 121.
        QCOMPARE(int(Card(m_table, QStringLiteral("EUR/USD"))->height()), cellHeight - 4);
        // The middle row is shown only outside mode 1, where the cell is also the higher one.
        QCOMPARE(Part(Card(m_table, QStringLiteral("EUR/USD")), "middleRow")->isVisible(), quoteMode != 1);
    }

    void pickerTogglesACard()
    {
        QVERIFY(show(QSize(500, 300), 1));
        QQuickItem* picker = Find(m_table, QStringLiteral("addInstrumentElement"));
        QVERIFY(picker);
        QCOMPARE(m_table->List()->rowCount(), 4);
        // Index 1 is USD/JPY, the second instrument added to the fixture. Its card is there, so
        // choosing it takes the card away.
        picker->setProperty("indexSelected", 1);
        QCOMPARE(m_table->List()->rowCount(), 3);
        QVERIFY(!m_table->IsExistInstrument(QStringLiteral("USD/JPY")));
        // The same index must work twice in a row. QML signals no change for an equal value, so
        // the picker may not keep 1 after a choice.
        picker->setProperty("indexSelected", 1);
        QCOMPARE(m_table->List()->rowCount(), 4);
        // A card that is added again goes to the end, row 3, and not back to its old row 1.
        QCOMPARE(m_table->List()->item(3)->description(), QStringLiteral("USD/JPY"));
        // While a deal runs the picker is off.
        m_table->SetProcessState(model::Item::ProcessState_Disabled);
        // The picker follows isAddInstrumentEnabled, which the table turns on only for the Enabled
        // state.
        QVERIFY(!picker->isEnabled());
        m_table->SetProcessState(model::Item::ProcessState_Enabled);
        QVERIFY(picker->isEnabled());
    }

    void closeImageActsOnlyWhenEnabled()
    {
        QVERIFY(show(QSize(500, 300), 1));
        model::Item* item = m_table->GetTableItemModel(QStringLiteral("GBPUSD"));
        // The state is set on this one item, so the table and the other cards stay enabled and
        // only the card's own state can stop the click.
        item->setProcessState(model::Item::ProcessState_Requote);
        QQuickItem* close = Part(Card(m_table, QStringLiteral("GBP/USD")), "closeImage");
        QVERIFY(close);
        QTest::mouseClick(m_table, Qt::LeftButton, {}, Centre(close));
        QCOMPARE(m_table->List()->rowCount(), 4);
        item->setProcessState(model::Item::ProcessState_Enabled);
        QTest::mouseClick(m_table, Qt::LeftButton, {}, Centre(close));
        // Waits, because the removal may need a turn of the event loop after the click.
        QTRY_COMPARE(m_table->List()->rowCount(), 3);
        QVERIFY(!m_table->GetTableItemModel(QStringLiteral("GBPUSD")));
    }

    void lotAboveTheMaximumBecomesTheMaximum()
    {
        QVERIFY(show(QSize(500, 300), 1));
        QQuickItem* lot = Part(Card(m_table, QStringLiteral("EUR/USD")), "lotBox");
        QVERIFY(lot);
        // The starting lot is also the maximum here, which is why the oversized value below ends
        // at the same text.
        QCOMPARE(lot->property("text").toString(), QStringLiteral("100000"));
        lot->setProperty("text", QStringLiteral("250000000"));
        // Setting the property from C++ is not an edit by the user and sends no textEdited, so the
        // signal is raised by hand to run the QML handler.
        QVERIFY(QMetaObject::invokeMethod(lot, "textEdited"));
        QCOMPARE(lot->property("text").toString(), QStringLiteral("100000"));
        model::Item* item = m_table->GetTableItemModel(QStringLiteral("EURUSD"));
        // The cut value must reach the model as well as the box, since the model is what other
        // code reads.
        QCOMPARE(item->lotValue(), QStringLiteral("100000"));
        lot->setProperty("text", QStringLiteral("3000"));
        QVERIFY(QMetaObject::invokeMethod(lot, "textEdited"));
        QCOMPARE(item->lotValue(), QStringLiteral("3000"));
        // A lot typed into the box marks the item as having a lot of the user's own.
        QVERIFY(item->HasUserLot());
        // A lot set by the table shows in the box.
        item->setLotValue(QStringLiteral("7000"));
        QCOMPARE(lot->property("text").toString(), QStringLiteral("7000"));
    }

    void doubleClickOnBuyDeals()
    {
        // The fixture knows the session by this variable's address; its value is not used in the
        // test.
        char session = 0;
        m_fixture.login(&session);
        QVERIFY(show(QSize(500, 300), 1));
        QQuickItem* card = Card(m_table, QStringLiteral("EUR/USD"));
        QQuickItem* buy = Part(card, "buyButton");
        QTest::mouseDClick(m_table, Qt::LeftButton, {}, Centre(buy));
        QTRY_COMPARE(m_fixture.requests.size(), size_t(1));
        QCOMPARE(m_fixture.requests.front().type, int32_t(DealingRequestTypes::MakeDeal));
        DealingMakeDealData block;
        // Copied into a record instead of cast, since the bytes of the block need not be aligned
        // for it. The fields then go to plain locals, because QCOMPARE takes references and a
        // packed field cannot give one.
        std::memcpy(&block, m_fixture.requests.front().block.constData(), sizeof block);
        const long long lot = block.lot;
        const int32_t direction = block.direction;
        const int32_t points = block.pricePoints;
        QCOMPARE(lot, 100000LL);
        QCOMPARE(direction, int32_t(DealBuy));
        // 1.10234 quoted in initTestCase(), with its five decimals, is 110234 points.
        QCOMPARE(points, 110234);
        // The fixture outlives the test, and the next one counts its requests from zero.
        m_fixture.requests.clear();
    }

    // The deal's notices turn every card off and this one to Processed, then the confirmation
    // turns them back: both buttons deal again.
    void cardDealsAgainAfterItsDeal()
    {
        char session = 0;
        m_fixture.login(&session);
        QVERIFY(show(QSize(500, 300), 1));
        QQuickItem* card = Card(m_table, QStringLiteral("EUR/USD"));
        QQuickItem* buy = Part(card, "buyButton");
        QTest::mouseDClick(m_table, Qt::LeftButton, {}, Centre(buy));
        QTRY_COMPARE(m_fixture.requests.size(), size_t(1));
        DealingProcessData process;
        // Zeroing also ends the identifier, of which only the six letters are copied below.
        std::memset(&process, 0, sizeof process);
        process.lot = 100000;
        std::memcpy(process.identifier, "EURUSD", 6);
        process.direction = DealBuy;
        process.withoutProfitLimit = process.withoutLossLimit = 1;
        m_fixture.notify(DealingRequestTypes::Process, &session, &process);
        QCOMPARE(card->state(), QStringLiteral("Processed"));
        QVERIFY(!Part(card, "buttonsRow")->isEnabled());
        // The same record confirms the deal, so session, instrument and direction match those of
        // the Process notice.
        m_fixture.notify(DealingRequestTypes::Confirm, &session, &process);
        QCOMPARE(card->state(), QStringLiteral("Enabled"));
        QVERIFY(Part(card, "buttonsRow")->isEnabled());
        QVERIFY(buy->isEnabled());
        QVERIFY(Part(card, "lotBox")->isEnabled());
        // A second deal of each direction, clear of the last double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        QTest::mouseDClick(m_table, Qt::LeftButton, {}, Centre(buy));
        QTRY_COMPARE(m_fixture.requests.size(), size_t(2));
        m_fixture.notify(DealingRequestTypes::Process, &session, &process);
        m_fixture.notify(DealingRequestTypes::Confirm, &session, &process);
        // Without the pause the clicks on Sell could be joined to the double click just before.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100);
        QTest::mouseDClick(m_table, Qt::LeftButton, {}, Centre(Part(card, "sellButton")));
        QTRY_COMPARE(m_fixture.requests.size(), size_t(3));
        DealingMakeDealData block;
        // The requests have piled up since the start of the test, so the sell deal is the last one
        // and not the first.
        std::memcpy(&block, m_fixture.requests.back().block.constData(), sizeof block);
        const int32_t direction = block.direction;
        QCOMPARE(direction, int32_t(DealSell));
        m_fixture.requests.clear();
    }

private:
    // A table of the module's four instruments in a shown host of that size.
    bool show(const QSize& size, int quoteMode)
    {
        m_host = std::make_unique<QWidget>();
        m_host->resize(size);
        m_table = m_fixture.create(m_host.get());
        // Covers three failures: no table, QML that did not load, and QML that loaded with errors.
        // The errors go to the log, as the caller only sees false.
        if (!m_table || m_table->status() != QQuickWidget::Ready || !m_table->errors().isEmpty()) {
            for (const QQmlError& error : m_table ? m_table->errors() : QList<QQmlError>())
                qWarning() << error.toString();
            return false;
        }
        // The QML is already loaded here, so its bindings must follow the mode when it changes.
        m_table->SetQuoteMode(quoteMode);
        m_table->resize(size);
        m_host->show();
        // Finding a card proves that the grid has created its delegates; an exposed window alone
        // does not.
        return QTest::qWaitForWindowExposed(m_host.get()) && Card(m_table, QStringLiteral("EUR/USD"));
    }

    // Declared before the host, so it is destroyed after it.
    TradeTableFixture m_fixture;
    std::unique_ptr<QWidget> m_host;
    components::Table* m_table = nullptr;
};

QTEST_MAIN(tst_TradeTableQml)
#include "tst_tradetableqml.moc"
