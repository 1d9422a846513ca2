/*
 * Checks what cards and the list model show after quotes, dealing events and instrument changes.
 * One started module with four instruments serves the whole run, while init and cleanup give each
 * test its own table. A test that adds an instrument must therefore remove it, since others count
 * four rows. Tests on arrows send a starting quote first, so that an earlier test's price does not
 * decide the direction.
 */
#include "modules/tradetable/tests/tradetablefixture.h"

#include "common/numbers/moneysystemstring.h"
#include "gui/models/comboboxmodel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

// Cards of a table over the module's instruments: prices, arrows, lots and the list model.
class tst_TradeTableCards : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // The order matters: the list test expects EURUSD in row 0 and USDJPY in row 1.
        m_fixture.addInstrument(DealingRecord("EUR", "USD", "EUR/USD", 5), "EURUSD");
        m_fixture.addInstrument(DealingRecord("USD", "JPY", "USD/JPY", 3), "USDJPY");
        m_fixture.addInstrument(DealingRecord("XAU", "USD", "Gold", 1, 10, 1000, 10), "XAUUSD");
        // Without names or decimals, this record covers cards with no image and prices with no
        // fraction.
        m_fixture.addInstrument(DealingRecord("", "", "Index", 0, 1, 50, 1), "INDEX");
    }

    void init()
    {
        m_table = m_fixture.create(&m_host);
        QVERIFY(m_table);
    }
    void cleanup()
    {
        // Accounts leave while the table still exists, so it sees the logouts. The default lot
        // answer goes back to refusing, so the next table does not inherit it.
        m_fixture.logoutAll();
        m_fixture.defaultLotAnswer = 1;
        m_fixture.drop(m_table);
        // Objects given to deleteLater wait for an event loop; sending these events here destroys
        // them before the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void listModelHoldsUnderChanges()
    {
        model::List* list = m_table->List();
        // The tester watches the model's signals for the rest of the test and reports an
        // inconsistent insert, removal or change as a failure.
        QAbstractItemModelTester tester(list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list->rowCount(), 4);
        QCOMPARE(list->roleNames().value(33), QByteArray("leftImage"));
        QCOMPARE(list->roleNames().value(49), QByteArray("maximalLotValue"));
        QCOMPARE(list->data(list->index(0), 34).toString(), QStringLiteral("EUR/USD"));
        // Roles 50 and 32 lie just outside the named range that starts at 33 and ends at 49, so
        // they must give invalid values.
        QVERIFY(!list->data(list->index(0), 50).isValid());
        QVERIFY(!list->data(list->index(0), 32).isValid());
        QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
        QCOMPARE(m_fixture.quote("USDJPY", 150.123), 0);
        QVERIFY(!changed.isEmpty());
        // One quote may cause several signals, but each must concern row 1, the USDJPY card.
        for (const QList<QVariant>& change : changed)
            QCOMPARE(change.first().toModelIndex().row(), 1);
        m_fixture.addInstrument(DealingRecord("GBP", "USD", "GBP/USD", 5), "GBPUSD");
        QCOMPARE(list->rowCount(), 5);
        // AddInstrument works as a toggle on the description. The first call removes the shown
        // card, 5 to 4 rows, and the second puts it back at the end, in row 4.
        m_table->AddInstrument(QStringLiteral("GBP/USD"));
        QCOMPARE(list->rowCount(), 4);
        m_table->AddInstrument(QStringLiteral("GBP/USD"));
        QCOMPARE(list->rowCount(), 5);
        QCOMPARE(list->item(4)->description(), QStringLiteral("GBP/USD"));
        m_fixture.removeInstrument("GBPUSD");
        QCOMPARE(list->rowCount(), 4);
        // Out of range: nothing happens.
        list->CloseItemClicked(7);
        list->SellClicked(-1, 1000);
        // Valid rows are 0 to 3 here, so 4 is the first one past the end and gives null.
        QVERIFY(!list->GetLotsComboBoxModel(4));
        QCOMPARE(list->rowCount(), 4);
    }

    void priceSplitsAtPrecision_data()
    {
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("right");
        // The price is written with the instrument's precision and its last two decimals go to the
        // middle part: 1.23456 splits into 1.234 and 56.
        QTest::newRow("precision 5") << "EURUSD" << 1.23456 << "1.234"
                                     << "56"
                                     << "0";
        // Padding comes before the split: 150.5 becomes 150.500, so the left part is 150.5 and the
        // middle is 00.
        QTest::newRow("precision 3") << "USDJPY" << 150.5 << "150.5"
                                     << "00"
                                     << "0";
        // At one decimal 1934.26 rounds to 1934.3, which leaves one digit for the middle. The
        // metal also has an empty right part.
        QTest::newRow("precision 1, metal") << "XAUUSD" << 1934.26 << "1934."
                                            << "3"
                                            << "";
        // With no decimals 1234.4 is shown as 1234 and the middle stays empty.
        QTest::newRow("precision 0") << "INDEX" << 1234.4 << "1234"
                                     << ""
                                     << "0";
    }
    void priceSplitsAtPrecision()
    {
        QFETCH(QString, identifier);
        QFETCH(double, price);
        QCOMPARE(m_fixture.quote(identifier, price), 0);
        model::Item* card = m_table->GetTableItemModel(identifier);
        QVERIFY(card);
        QTEST(card->quoteLeftPart(), "left");
        QTEST(card->quoteMiddlePart(), "middle");
        QTEST(card->quoteRightPart(), "right");
        // Price() keeps the unrounded number: 1934.26 for the metal, although its parts read
        // 1934.3.
        QCOMPARE(card->Price(), price);
    }

    void namesFlagsAndLots()
    {
        model::Item* pair = m_table->GetTableItemModel(QStringLiteral("EURUSD"));
        QCOMPARE(pair->leftImage(), QStringLiteral("qrc:/EUR.png"));
        QCOMPARE(pair->rightImage(), QStringLiteral("qrc:/USD.png"));
        QCOMPARE(pair->minimalLotValue(), 1000LL);
        QCOMPARE(pair->maximalLotValue(), 100000LL);
        QCOMPARE(
            pair->spread(), Common::MoneySystemString(0.0, 1, Common::MoneyString::WholeNumber).toString());
        Model::ComboBoxModel* lots = pair->GetLotsComboBoxModel();
        const std::vector<long long> steps = m_fixture.instrument("EURUSD")->GenerateLots();
        QVERIFY(steps.size() > 2);
        QCOMPARE(lots->count(), int(steps.size()));
        // The entries must match the generated steps in order as well as in number.
        for (int i = 0; i < lots->count(); ++i)
            QCOMPARE(lots->GetText(i),
                Common::MoneySystemString(steps[size_t(i)], Common::MoneyString::ZeroUnsigned).toString());
        model::Item* metal = m_table->GetTableItemModel(QStringLiteral("XAUUSD"));
        QCOMPARE(metal->leftImage(), QStringLiteral("qrc:/XAU.png"));
        // The metal has a left image only, although its record names USD as the second currency.
        QCOMPARE(metal->rightImage(), QString());
        model::Item* unnamed = m_table->GetTableItemModel(QStringLiteral("INDEX"));
        QCOMPARE(unnamed->leftImage(), QString());
        QCOMPARE(model::update_instrument_helper(QString()), QString());
    }

    // The arrow and the buttons' colour by the quote's direction and the dealing state.
    void arrowByDirectionAndDealingState_data()
    {
        QTest::addColumn<double>("next");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("colour");
        QTest::newRow("unchanged") << 1.1 << false << "qrc:/TTNoDirection.png"
                                   << "Neutral";
        QTest::newRow("up") << 1.2 << false << "qrc:/TTUpDirection.png"
                            << "Up";
        QTest::newRow("down") << 1.0 << false << "qrc:/TTDownDirection.png"
                              << "Down";
        QTest::newRow("unchanged, blocked") << 1.1 << true << "qrc:/TTNoDirection.png"
                                            << "Neutral";
        // Blocking keeps the direction but switches to the disabled arrow, and the colour falls
        // back to Neutral.
        QTest::newRow("up, blocked") << 1.2 << true << "qrc:/TTUpDisabledDirection.png"
                                     << "Neutral";
        QTest::newRow("down, blocked") << 1.0 << true << "qrc:/TTDownDisabledDirection.png"
                                       << "Neutral";
    }
    void arrowByDirectionAndDealingState()
    {
        QFETCH(double, next);
        QFETCH(bool, blocked);
        // Only the address of this variable serves, as a session handle; its content is not used.
        char session = 0;
        m_fixture.login(&session);
        // The second field is 1 when dealing is allowed and 0 when it is blocked.
        zqNotifyTradeTable state { &session, uint8_t(blocked ? 0 : 1) };
        m_fixture.raiseEvent(ZQDEALING_EVENT_NOTIFY_TRADE_TABLE, &state, int(sizeof state));
        // The first quote sets the base of 1.1 that the second is compared with, so 1.2 is up, 1.0
        // is down and 1.1 is unchanged.
        m_fixture.quote("EURUSD", 1.1);
        m_fixture.quote("EURUSD", next);
        model::Item* card = m_table->GetTableItemModel(QStringLiteral("EURUSD"));
        QTEST(card->direction(), "arrow");
        QTEST(card->quoteDirection(), "colour");
    }

    void requoteHoldsThePriceWhileArrowsMove()
    {
        char session = 0;
        m_fixture.login(&session);
        m_fixture.quote("EURUSD", 1.1);
        DealingRequoteData requote;
        std::memset(&requote, 0, sizeof requote);
        requote.price = 1.15;
        // Six bytes suffice, as the zeroed block ends the identifier.
        std::memcpy(requote.identifier, "EURUSD", 6);
        requote.direction = DealBuy;
        m_fixture.notify(DealingRequestTypes::Requote, &session, &requote);
        model::Item* card = m_table->GetTableItemModel(QStringLiteral("EURUSD"));
        QVERIFY(card->IsRequote());
        QCOMPARE(card->Price(), 1.15);
        // 1.2 is above the last live quote of 1.1, so the arrow turns up, while the price stays at
        // the offered 1.15.
        m_fixture.quote("EURUSD", 1.2);
        QCOMPARE(card->direction(), QStringLiteral("qrc:/TTUpDirection.png"));
        QCOMPARE(card->Price(), 1.15);
        QCOMPARE(card->quoteMiddlePart(), QStringLiteral("00"));
        // The next state shows the live price again.
        card->setProcessState(model::Item::ProcessState_Enabled);
        // The quote of 1.2 that came during the requote was not lost; leaving that state brings it
        // up.
        QCOMPARE(card->Price(), 1.2);
    }

    void duplicateAppendChangesNothing()
    {
        model::List* list = m_table->List();
        QSignalSpy inserted(list, &QAbstractItemModel::rowsInserted);
        m_table->AppendToModelList(m_fixture.instrument("EURUSD").get());
        // The table and the list are each tried with an instrument already shown. The spy proves
        // that no row was inserted, not even for a moment.
        list->AppendItem(0, m_fixture.instrument("USDJPY").get(), accounts::DealAllowed);
        QCOMPARE(inserted.size(), 0);
        QCOMPARE(list->rowCount(), 4);
    }

    // The default lot in minimum lots: the dealing desk's answer, or 100.
    void defaultLot_data()
    {
        QTest::addColumn<bool>("account");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("flag");
        QTest::addColumn<qint64>("multiplier");
        QTest::addColumn<QString>("lot");
        // The desk would answer with 5 here, but no account is logged in, so the lot is 100 times
        // the minimum of 1000.
        QTest::newRow("no account") << false << 0 << 1 << qint64(5) << "100000";
        QTest::newRow("not answered") << true << 1 << 1 << qint64(5) << "100000";
        QTest::newRow("no multiplier") << true << 0 << 0 << qint64(5) << "100000";
        // A multiplier of 5 times the minimum lot of 1000 gives 5000.
        QTest::newRow("multiplier") << true << 0 << 1 << qint64(5) << "5000";
    }
    void defaultLot()
    {
        QFETCH(bool, account);
        QFETCH(int, answer);
        QFETCH(int, flag);
        QFETCH(qint64, multiplier);
        char session = 0;
        if (account)
            m_fixture.login(&session);
        m_fixture.defaultLotAnswer = answer;
        m_fixture.defaultLot = { flag, multiplier };
        QWidget host;
        // A second table is needed, because m_table was created in init, before this row's answer
        // was set. It is dropped while its host still exists.
        components::Table* table = m_fixture.create(&host);
        QTEST(table->GetTableItemModel(QStringLiteral("EURUSD"))->lotValue(), "lot");
        m_fixture.drop(table);
    }

    void toLongLongReadsBothForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qlonglong>("value");
        QTest::newRow("ungrouped") << "25000" << 25000LL;
        // The text comes from the formatter itself, so the test does not depend on which group
        // separator it writes.
        QTest::newRow("grouped")
            << Common::MoneySystemString(1250000LL, Common::MoneyString::ZeroUnsigned).toString()
            << 1250000LL;
        QTest::newRow("empty") << "" << 0LL;
    }
    void toLongLongReadsBothForms()
    {
        QFETCH(QString, text);
        QTEST(m_table->List()->ToLongLong(text), "value");
    }

    void hightlightUsd()
    {
        // Only the USD part is wrapped in the colour tag; the slash and the other currency stay
        // plain.
        QCOMPARE(m_table->List()->HightlightUSD(QStringLiteral("USD/JPY")),
            QStringLiteral("<font color=\"#325683\">USD</font>/JPY"));
    }

private:
    // Built with the test object, after QTEST_MAIN has created the application that the fixture's
    // constructor needs.
    TradeTableFixture m_fixture;
    QWidget m_host;
    // Valid from init to cleanup only, where it is dropped.
    components::Table* m_table = nullptr;
};

QTEST_MAIN(tst_TradeTableCards)
#include "tst_tradetablecards.moc"
