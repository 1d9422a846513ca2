/*
 * Drives trade tables by clicks on their cards and by dealing notices, then checks what leaves and
 * what changes: the request blocks handed to the dealing desk, and the states of cards, tables and
 * the active account. One fixture with three instruments and their quotes serves the whole run,
 * while accounts and tables are made inside a test and removed after it. A typical test logs a
 * session in, creates a table, clicks or raises a notice, and reads the cards back. Qt Test runs
 * the slots in the order they are declared, which matters once: requestBlocks stores its blocks
 * and expectations, and requestBlocksDecodeAsLaidOut decodes them afterwards.
 */
#include "modules/tradetable/tests/tradetablefixture.h"

#include "api/corerecords.h"
#include "api/logmessages.h"
#include "common/numbers/moneysystemstring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QtTest>

namespace {

// The request blocks as the decoder script reads them from their byte layouts, in order.
QList<QJsonObject> Decode(const std::vector<TradeTableFixture::Request>& requests)
{
    // The script's path comes first, followed by two arguments for each request, its type number
    // and its block in hex, so the order of the arguments is the order of the results.
    QStringList arguments { QStringLiteral(ZQ_BLOCK_DECODER) };
    for (const TradeTableFixture::Request& request : requests)
        arguments << QString::number(request.type) << QString::fromLatin1(request.block.toHex());
    QProcess python;
    python.start(QStringLiteral("python3"), arguments);
    QList<QJsonObject> decoded;
    // A script that does not finish within 30 seconds or exits with an error gives a single object
    // with the key "error". It matches no expected block, so the caller's comparison fails and no
    // partial result is used.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return { { { QStringLiteral("error"), QString::fromUtf8(python.readAll()) } } };
    // The script prints one JSON object a line. Splitting leaves an empty piece after the last
    // newline, which must not become a result of its own.
    for (const QByteArray& line : python.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty())
            decoded << QJsonDocument::fromJson(line).object();
    }
    return decoded;
}

// Turns the bytes of a request back into its record. The record is cleared first and the copy is
// limited to the shorter of the two, so a short block leaves the remaining fields zero.
DealingMakeDealData MakeDealBlock(const TradeTableFixture::Request& request)
{
    DealingMakeDealData block;
    std::memset(&block, 0, sizeof block);
    std::memcpy(
        &block, request.block.constData(), std::min<size_t>(sizeof block, size_t(request.block.size())));
    return block;
}

// Makes the data that Process and Confirm notices carry. Its limits differ on purpose: the profit
// limit is on with 150 and the loss limit is off, so processThenConfirm can tell values taken from
// the notice from the cards' own, which have no profit limit.
DealingProcessData ProcessBlock(const char* identifier, long long lot, int32_t direction)
{
    DealingProcessData block;
    std::memset(&block, 0, sizeof block);
    block.lot = lot;
    // strnlen stops at the size of the field, so a longer name is cut. A name that fills the field
    // gets no terminator.
    std::memcpy(block.identifier, identifier, strnlen(identifier, sizeof block.identifier));
    block.direction = direction;
    block.withoutProfitLimit = 0;
    block.profitLimit = 150;
    block.withoutLossLimit = 1;
    return block;
}

} // namespace

// Deals of the cards: the request blocks sent with 16051 and what the notices of 16052 do.
class tst_TradeTableDeals : public QObject
{
    Q_OBJECT
private slots:
    // Instruments and quotes are set once here and stay for all tests, so a test that moves a
    // quote has to put it back.
    void initTestCase()
    {
        QVERIFY(m_fixture.start());
        // Keeps the text of a log message as its record, which refusedRequestIsLogged searches.
        m_fixture.core().copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            return QByteArray(reinterpret_cast<const coreLogMessage*>(p1)->text);
        });
        // The order of these calls gives the rows the tests use: 0 for EURUSD, 1 for USDJPY, 2 for
        // the long name. The last argument is the number of decimals by which prices become
        // points: 1.23456 with 5 is 123456, 150.25 with 3 is 150250, and 10.5 with 2 is 1050.
        m_fixture.addInstrument(DealingRecord("EUR", "USD", "EUR/USD", 5), "EURUSD");
        m_fixture.addInstrument(DealingRecord("USD", "JPY", "USD/JPY", 3), "USDJPY");
        m_fixture.addInstrument(DealingRecord("ABC", "DEF", "Long", 2), "ABCDEFGHIJKLMNOPQRST");
        m_fixture.quote("EURUSD", 1.23456);
        m_fixture.quote("USDJPY", 150.25);
        m_fixture.quote("ABCDEFGHIJKLMNOPQRST", 10.5);
    }

    // Undoes what single tests change in the shared fixture: refusedRequestIsLogged sets
    // requestAnswer to 1 and processThenConfirm sets defaultLotAnswer to 0. Old requests must go
    // too, since the tests count them from zero.
    void init()
    {
        m_fixture.requests.clear();
        m_fixture.requestAnswer = 0;
        m_fixture.defaultLotAnswer = 1;
    }
    // Accounts go first, while the tables still exist to follow the logout. The list is emptied
    // after the drops so that the next cleanup does not drop the same pointers again.
    void cleanup()
    {
        m_fixture.logoutAll();
        for (components::Table* table : m_tables)
            m_fixture.drop(table);
        m_tables.clear();
        // Objects released with deleteLater are destroyed only when their event is delivered, and
        // no event loop runs between tests, so the events are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void requestBlocks_data()
    {
        QTest::addColumn<int>("quoteMode");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<bool>("buy");
        QTest::addColumn<int>("before"); // the notice the card had: -1 none
        QTest::addColumn<QJsonObject>("expected");
        // The keys depend on the kind: 0 is a deal with price and requote flag, 1 a price request
        // without either, 2 a deal at a received price without the flag. Whole objects are
        // compared later, so a key too many fails as surely as a wrong value.
        auto fields = [](int kind, const char* id, int direction, int price, int requote) {
            QJsonObject o { { "lot", 20000 }, { "identifier", id }, { "direction", direction },
                { "withoutProfit", 1 }, { "profit", 0 }, { "withoutLoss", 1 }, { "loss", 0 },
                { "terminated", true } };
            if (kind != 1)
                o.insert("price", price);
            if (kind == 0)
                o.insert("requote", requote);
            return o;
        };
        QTest::newRow("fresh deal, buy") << 1 << "EURUSD" << true << -1 << fields(0, "EURUSD", 1, 123456, 0);
        QTest::newRow("fresh deal, sell")
            << 1 << "USDJPY" << false << -1 << fields(0, "USDJPY", 2, 150250, 0);
        // The price must come from the requote and not from the live quote: 1.235 gives 123500,
        // where the quote of 1.23456 would give 123456.
        QTest::newRow("accepted requote") << 1 << "EURUSD" << true << int(DealingRequestTypes::Requote)
                                          << fields(0, "EURUSD", 1, 123500, 1);
        QTest::newRow("price request") << 0 << "EURUSD" << false << -1 << fields(1, "EURUSD", 2, 0, 0);
        // In quote mode 0 a click on a card that holds a received price makes the deal: 1.2345
        // becomes 123450 points.
        QTest::newRow("deal at the received price")
            << 0 << "EURUSD" << true << int(DealingRequestTypes::PriceReceived)
            << fields(2, "EURUSD", 1, 123450, 0);
        // Twenty characters leave no room for a terminator in the identifier, so this row alone
        // expects "terminated" to be false.
        QJsonObject full = fields(0, "ABCDEFGHIJKLMNOPQRST", 2, 1050, 0);
        full.insert("terminated", false);
        QTest::newRow("20-character identifier") << 1 << "ABCDEFGHIJKLMNOPQRST" << false << -1 << full;
    }
    void requestBlocks()
    {
        QFETCH(int, quoteMode);
        QFETCH(QString, identifier);
        QFETCH(bool, buy);
        QFETCH(int, before);
        QFETCH(QJsonObject, expected);
        // The address of this byte serves as the session handle: login registers it, notices carry
        // it, and the request must bring the same address back.
        char session = 0;
        m_fixture.login(&session, quoteMode);
        components::Table* table = create();
        model::Item* card = table->GetTableItemModel(identifier);
        QVERIFY(card);
        const QByteArray id = identifier.toLatin1();
        // Brings the card into the state named by the row before the click. The records are
        // cleared first, so the identifier copied without its terminator is still followed by
        // zeros.
        if (before == int(DealingRequestTypes::Requote)) {
            DealingRequoteData requote;
            std::memset(&requote, 0, sizeof requote);
            requote.price = 1.235;
            std::memcpy(requote.identifier, id.constData(), size_t(id.size()));
            requote.direction = DealBuy;
            m_fixture.notify(DealingRequestTypes::Requote, &session, &requote);
        } else if (before == int(DealingRequestTypes::PriceReceived)) {
            DealingPriceReceivedData received;
            std::memset(&received, 0, sizeof received);
            std::memcpy(received.identifier, id.constData(), size_t(id.size()));
            received.price = 1.2345;
            received.lifeTime = 3000;
            m_fixture.notify(DealingRequestTypes::PriceReceived, &session, &received);
        }
        // Clicks are given by row, while the lookup above returned the card itself, so its row is
        // found by comparing pointers.
        for (int i = 0; i < table->List()->rowCount(); ++i) {
            if (table->List()->item(i) == card) {
                if (buy)
                    table->List()->BuyClicked(i, 20000);
                else
                    table->List()->SellClicked(i, 20000);
            }
        }
        QCOMPARE(m_fixture.requests.size(), size_t(1));
        const TradeTableFixture::Request& request = m_fixture.requests.front();
        QCOMPARE(request.session, static_cast<void*>(&session));
        // The last message the core recorded must have gone to the dealing desk.
        QCOMPARE(m_fixture.core().messages().back().object, m_fixture.dealing());
        // Reached only if the checks above passed, since QCOMPARE leaves the function on a
        // failure. Block and expectation are added together, so equal indexes in the two lists
        // belong to the same row.
        m_sent.push_back(request);
        m_expected << expected;
    }

    // The blocks of every row above, read by the decoder script from their byte layouts.
    void requestBlocksDecodeAsLaidOut()
    {
        // Run alone, this test has no blocks to decode, so it fails with a message that says why.
        QVERIFY2(!m_sent.empty(), "needs the blocks sent by requestBlocks in the same run");
        const QList<QJsonObject> decoded = Decode(m_sent);
        // Sizes are compared first because the loop uses one index for both lists.
        QCOMPARE(decoded.size(), m_expected.size());
        for (int i = 0; i < decoded.size(); ++i)
            QCOMPARE(decoded[i], m_expected[i]);
    }

    // Instant execution: Process greys every card and marks the dealt one; Confirm frees them and
    // resets the lots the user did not choose.
    void processThenConfirm()
    {
        char session = 0;
        m_fixture.login(&session);
        components::Table* table = create();
        model::List* list = table->List();
        // Stands for a lot chosen by the user on row 1. Confirm must leave it at 3000 while the
        // other rows go back to the default.
        list->SetLotValue(1, QStringLiteral("3000"));
        list->BuyClicked(0, 20000);
        QCOMPARE(m_fixture.requests.size(), size_t(1));
        const DealingProcessData process = ProcessBlock("EURUSD", 20000, DealBuy);
        m_fixture.notify(DealingRequestTypes::Process, &session, &process);
        QCOMPARE(m_fixture.module()->ActiveAccount()->GetState(), accounts::DealBlocked);
        model::Item* dealt = table->GetTableItemModel(QStringLiteral("EURUSD"));
        QCOMPARE(dealt->processState(), model::Item::ProcessState_Processed);
        QCOMPARE(dealt->dealDirection(), QStringLiteral("Buy"));
        // The lot now comes from the notice, so the dealt card shows 20000 in the same formatting
        // as any money text.
        QCOMPARE(dealt->lotValue(),
            Common::MoneySystemString(20000LL, Common::MoneyString::ZeroUnsigned).toString());
        QVERIFY(dealt->IsProcessedItem());
        QCOMPARE(dealt->WithoutProfitLimit(), false);
        QCOMPARE(dealt->ProfitLimit(), 150LL);
        // A card that is not being dealt is disabled, and its deal state follows the account.
        QCOMPARE(list->item(1)->processState(), model::Item::ProcessState_Disabled);
        QCOMPARE(list->item(1)->DealState(), accounts::DealBlocked);
        QVERIFY(!table->isAddInstrumentEnabled());
        // A click meanwhile is ignored.
        list->SellClicked(1, 1000);
        QCOMPARE(m_fixture.requests.size(), size_t(1));

        // The count is taken before the notice, so the check below sees just what Confirm asks:
        // one question for the whole table, not one for each of the three cards.
        const int asked = m_fixture.defaultLotAsked;
        // With the answer 0 the default lot {1, 2} is taken over and the cards show it as 2000.
        // init() sets the answer back to 1.
        m_fixture.defaultLotAnswer = 0;
        m_fixture.defaultLot = { 1, 2 };
        m_fixture.notify(DealingRequestTypes::Confirm, &session, &process);
        QCOMPARE(m_fixture.defaultLotAsked, asked + 1);
        QCOMPARE(m_fixture.module()->ActiveAccount()->GetState(), accounts::DealAllowed);
        for (int i = 0; i < list->rowCount(); ++i) {
            QCOMPARE(list->item(i)->processState(), model::Item::ProcessState_Enabled);
            QCOMPARE(list->item(i)->DealState(), accounts::DealAllowed);
            QVERIFY(list->item(i)->WithoutProfitLimit());
        }
        QVERIFY(table->isAddInstrumentEnabled());
        QVERIFY(!dealt->IsProcessedItem());
        // The 20000 on this card was written by Process and not by the user, so it is reset like
        // the untouched row 2.
        QCOMPARE(dealt->lotValue(), QStringLiteral("2000"));
        QCOMPARE(list->item(1)->lotValue(), QStringLiteral("3000"));
        QCOMPARE(list->item(2)->lotValue(), QStringLiteral("2000"));
    }

    // A requote changes just the card it names: the other cards stay enabled and the account stays
    // allowed, so the user can accept the new price with a click. That click must send the deal
    // with the requote flag set.
    void requoteOffersThePrice()
    {
        char session = 0;
        m_fixture.login(&session);
        components::Table* table = create();
        DealingRequoteData requote;
        std::memset(&requote, 0, sizeof requote);
        requote.price = 1.2401;
        std::memcpy(requote.identifier, "EURUSD", 6);
        requote.direction = DealSell;
        m_fixture.notify(DealingRequestTypes::Requote, &session, &requote);
        model::Item* card = table->GetTableItemModel(QStringLiteral("EURUSD"));
        QCOMPARE(card->processState(), model::Item::ProcessState_Requote);
        QCOMPARE(card->dealDirection(), QStringLiteral("Sell"));
        // The price is shown in parts; joined, they give 1.2401 with the instrument's five
        // decimals, 1.24010.
        QCOMPARE(card->quoteLeftPart() + card->quoteMiddlePart(), QStringLiteral("1.24010"));
        QCOMPARE(table->List()->item(1)->processState(), model::Item::ProcessState_Enabled);
        QCOMPARE(m_fixture.module()->ActiveAccount()->GetState(), accounts::DealAllowed);
        table->List()->SellClicked(0, 1000);
        QCOMPARE(m_fixture.requests.size(), size_t(1));
        // QCOMPARE takes its arguments by reference, so the field is first copied into an ordinary
        // variable.
        const uint8_t isRequote = MakeDealBlock(m_fixture.requests.front()).isRequote;
        QCOMPARE(isRequote, uint8_t(1));
    }

    // Request for quote: the price request, the quoted price for its life time, the deal at it.
    void priceRequestThenDealAtThePrice()
    {
        char session = 0;
        m_fixture.login(&session, 0);
        components::Table* table = create();
        QVERIFY(!table->IsInstantMode());
        model::List* list = table->List();
        list->BuyClicked(0, 1000);
        const DealingProcessData process = ProcessBlock("EURUSD", 1000, DealBuy);
        m_fixture.notify(DealingRequestTypes::Process, &session, &process);
        QCOMPARE(list->item(0)->processState(), model::Item::ProcessState_Processed);
        DealingPriceReceivedData received;
        std::memset(&received, 0, sizeof received);
        std::memcpy(received.identifier, "EURUSD", 6);
        received.price = 1.2222;
        received.lifeTime = 4500;
        m_fixture.notify(DealingRequestTypes::PriceReceived, &session, &received);
        QCOMPARE(list->item(0)->processState(), model::Item::ProcessState_Transaction);
        QCOMPARE(list->item(0)->priceLifeTime(), 4500);
        QCOMPARE(list->item(0)->Price(), 1.2222);
        // The account allows deals again once the price is there, yet the other cards stay
        // disabled until the deal is confirmed.
        QCOMPARE(list->item(1)->processState(), model::Item::ProcessState_Disabled);
        QCOMPARE(m_fixture.module()->ActiveAccount()->GetState(), accounts::DealAllowed);
        // A live quote does not move the received price.
        m_fixture.quote("EURUSD", 1.3);
        QCOMPARE(list->item(0)->Price(), 1.2222);
        list->BuyClicked(0, 1000);
        QCOMPARE(m_fixture.requests.size(), size_t(2));
        QCOMPARE(m_fixture.requests[0].type, int32_t(DealingRequestTypes::PriceRequest));
        QCOMPARE(m_fixture.requests[1].type, int32_t(DealingRequestTypes::MakeDealByPrice));
        DealingMakeDealByPriceData byPrice;
        std::memcpy(&byPrice, m_fixture.requests[1].block.constData(), sizeof byPrice);
        const int32_t points = byPrice.pricePoints;
        // 1.2222 with five decimals is 122220 points; the live 1.3 would have given 130000.
        QCOMPARE(points, 122220);
        m_fixture.notify(DealingRequestTypes::Confirm, &session, &process);
        QCOMPARE(list->item(0)->processState(), model::Item::ProcessState_Enabled);
        QCOMPARE(list->item(0)->priceLifeTime(), 0);
        // The quote that arrived while the price was held was not lost: the card shows 1.3 as soon
        // as Confirm releases it.
        QCOMPARE(list->item(0)->Price(), 1.3);
        // Later tests share this quote, so the starting value is restored.
        m_fixture.quote("EURUSD", 1.23456);
    }

    // Both expected states are the plain numbers of the enums: "state" for the cards' process
    // state, "accountState" for the account and the cards' deal state. A state of 0 also means
    // that instruments can be added.
    void tableWideNotices_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("accountState");
        QTest::newRow("reject") << int(DealingRequestTypes::Reject) << 0 << 0;
        QTest::newRow("time-out") << int(DealingRequestTypes::DealTimeout) << 0 << 0;
        QTest::newRow("enabled") << int(DealingRequestTypes::DealEnabled) << 0 << 0;
        QTest::newRow("disabled") << int(DealingRequestTypes::DealDisabled) << 4 << 1;
        QTest::newRow("busy") << int(DealingRequestTypes::DealingIsBusy) << 4 << 1;
    }
    void tableWideNotices()
    {
        QFETCH(int, kind);
        QFETCH(int, state);
        QFETCH(int, accountState);
        char session = 0;
        m_fixture.login(&session);
        components::Table* table = create();
        // Starting from a deal in progress gives each notice something to change: the first three
        // rows must free all cards, and the last two must turn even the dealt USDJPY card into a
        // disabled one.
        const DealingProcessData process = ProcessBlock("USDJPY", 1000, DealSell);
        m_fixture.notify(DealingRequestTypes::Process, &session, &process);
        // These notices come without data; their kind and session are enough.
        m_fixture.notify(DealingRequestTypes(kind), &session, nullptr);
        QCOMPARE(int(m_fixture.module()->ActiveAccount()->GetState()), accountState);
        for (int i = 0; i < table->List()->rowCount(); ++i) {
            QCOMPARE(int(table->List()->item(i)->processState()), state);
            QCOMPARE(int(table->List()->item(i)->DealState()), accountState);
        }
        QCOMPARE(table->isAddInstrumentEnabled(), state == 0);
    }

    void oneInstrumentOnTwoTables()
    {
        char session = 0;
        m_fixture.login(&session);
        components::Table* first = create();
        components::Table* second = create();
        // Adding an instrument that the table already shows takes its card away, as the next check
        // confirms. Only the second table then has the USDJPY card.
        first->AddInstrument(QStringLiteral("USD/JPY"));
        QVERIFY(!first->GetTableItemModel(QStringLiteral("USDJPY")));
        const DealingProcessData process = ProcessBlock("USDJPY", 5000, DealSell);
        m_fixture.notify(DealingRequestTypes::Process, &session, &process);
        QCOMPARE(second->GetTableItemModel(QStringLiteral("USDJPY"))->processState(),
            model::Item::ProcessState_Processed);
        QCOMPARE(
            second->GetTableItemModel(QStringLiteral("USDJPY"))->dealDirection(), QStringLiteral("Sell"));
        // A table without the card takes only the table-wide state.
        QCOMPARE(first->GetTableItemModel(QStringLiteral("EURUSD"))->processState(),
            model::Item::ProcessState_Disabled);
    }

    // Sessions are told apart by address, so a notice from a session that never logged in must
    // leave the account and the cards as they were.
    void noticeOfAnUnknownSessionChangesNothing()
    {
        char session = 0, stranger = 0;
        m_fixture.login(&session);
        components::Table* table = create();
        const DealingProcessData process = ProcessBlock("EURUSD", 1000, DealBuy);
        m_fixture.notify(DealingRequestTypes::Process, &stranger, &process);
        QCOMPARE(table->List()->item(0)->processState(), model::Item::ProcessState_Enabled);
        QCOMPARE(m_fixture.module()->ActiveAccount()->GetState(), accounts::DealAllowed);
    }

    void withoutAccountTheBoxShowsAndNothingIsSent()
    {
        components::Table* table = create();
        QString title, text;
        // The message box is modal and holds BuyClicked until it is closed. The timer is therefore
        // set before the click, fires inside the box's own event loop, reads the texts and presses
        // Ok.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without a box both strings stay unset and the comparisons below fail.
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        table->List()->BuyClicked(0, 1000);
        QCOMPARE(title, QStringLiteral("Warning"));
        QCOMPARE(text, QStringLiteral("To access this information please login to the platform"));
        QVERIFY(m_fixture.requests.empty());
    }

    void blockedDealingIgnoresTheClick()
    {
        char session = 0;
        m_fixture.login(&session);
        components::Table* table = create();
        // The 0 blocks one-click dealing for this session, so the click must end before a request
        // is made.
        zqNotifyTradeTable blocked { &session, 0 };
        m_fixture.raiseEvent(ZQDEALING_EVENT_NOTIFY_TRADE_TABLE, &blocked, int(sizeof blocked));
        table->List()->BuyClicked(0, 1000);
        QVERIFY(m_fixture.requests.empty());
    }

    void refusedRequestIsLogged()
    {
        char session = 0;
        m_fixture.login(&session);
        components::Table* table = create();
        m_fixture.requestAnswer = 1;
        // Removes the log lines gathered so far, so that the one counted below belongs to the
        // refused request.
        m_fixture.core().take(CORE_OUT_TO_LOGFILE);
        table->List()->SellClicked(1, 1000);
        const auto lines = m_fixture.core().take(CORE_OUT_TO_LOGFILE);
        QCOMPARE(lines.size(), size_t(1));
        QVERIFY(lines.front().record.contains("USDJPY"));
        QVERIFY(lines.front().record.contains(" 0 "));
    }

private:
    // The host is kept in m_hosts for the life of the test object, so it outlives the table made
    // in it. The table is noted in m_tables for cleanup to drop.
    components::Table* create()
    {
        m_hosts.push_back(std::make_unique<QWidget>());
        components::Table* table = m_fixture.create(m_hosts.back().get());
        m_tables.push_back(table);
        return table;
    }

    TradeTableFixture m_fixture;
    // Filled by requestBlocks in step with m_expected, and not cleared between tests, because the
    // decoding test needs the blocks of all rows.
    std::vector<TradeTableFixture::Request> m_sent;
    QList<QJsonObject> m_expected;
    std::vector<std::unique_ptr<QWidget>> m_hosts;
    std::vector<components::Table*> m_tables;
};

// Widgets need a QApplication, which this macro creates in a program built with Qt Widgets. The
// .moc file is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_TradeTableDeals)
#include "tst_tradetabledeals.moc"
