/*
 * Passes request blocks to the dealing request handler and checks the returned code, the messages
 * shown and the frames sent. Fixture ties a recording session to an instant client and a quote
 * client; a request reaches a client through the session's pointers, and what the client sends
 * lands in the session's sent list. Most tests build a block with Block, hand it to
 * Fixture::Handle and then read the session and the client's deal record. Nothing goes over a
 * network, so a result can be checked as soon as the call returns.
 */
#include "api/dealingrecords.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/deal/requests/idealingrequest.h"
#include "modules/dealing/deal/tests/dealtestkit.h"

#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>

namespace {

struct Fixture
{
    // An instant account serves make-deal requests; passing false gives the account that price
    // requests and deals at a price need.
    explicit Fixture(bool instantAccount = true)
    {
        session.instant = instantAccount;
        DealTest::Lots lots;
        lots.min = 1000000;
        lots.maxDeal = 5000000;
        lots.step = 1000000;
        session.instruments.push_back(DealTest::Instrument(QStringLiteral("EUR/USD"), 1, 10000, lots));
        // The same Lots value is reused, so the second instrument keeps the largest lot of 5000000
        // but has a minimum of 0 and a step of 1000. With that minimum a lot of 0 gets through the
        // check, which makeDeal relies on.
        lots.min = 0;
        lots.step = 1000;
        // An identifier of all 20 bytes: the block holds it without a terminator.
        session.instruments.push_back(
            DealTest::Instrument(QStringLiteral("ABCDEFGHIJKLMNOPQRST"), 2, 100, lots));
        this->instant = std::make_unique<ExInstantClient>(&session);
        quote = std::make_unique<ExQuoteRequestClient>(&session);
        // The session gets plain pointers while the fixture keeps ownership. Both must be set
        // before Handle is called, as the requests act on these clients.
        session.instantClient = instant.get();
        session.quoteClient = quote.get();
    }
    // Returns 0 for an accepted request and 1 for a refused one. A 0 does not prove that a deal
    // was sent: a request of the wrong kind for the account, or one that opens the deal form, also
    // gives 0, so tests look at the sent list too.
    int Handle(DealingRequestTypes kind, void* data)
    {
        CommonDealingRequest request {};
        request.type = int32_t(kind);
        request.account = &session;
        request.data = data;
        return Ids::IDealingRequest::Handle(&session, request);
    }
    // Declared before the clients because members are destroyed in reverse order: the clients hold
    // a pointer to the session and have to go first.
    DealTest::RecordingSession session;
    std::unique_ptr<ExInstantClient> instant;
    std::unique_ptr<ExQuoteRequestClient> quote;
};

template <class T> T Block(const char* identifier, long long lot, int direction)
{
    // Zeroing the block matters for short names: "EUR/USD" fills 7 bytes and the zeros after it
    // end the name. A name of the full width leaves no zero behind, and the std::min below keeps a
    // longer one from running into the next fields.
    T block {};
    block.lot = lot;
    std::memcpy(
        block.identifier, identifier, std::min<size_t>(std::strlen(identifier), kDealingIdentifierSize));
    block.direction = direction;
    // A flag of 1 means no limit, so a test that wants one must clear the flag as well as set the
    // value.
    block.withoutProfitLimit = 1;
    block.withoutLossLimit = 1;
    return block;
}

} // namespace

// Deal requests of other modules: the module's checks, and the deal each kind starts on the
// window's clients.
class tst_DealingRequests : public QObject
{
    Q_OBJECT

private slots:
    // Xerces has to be initialised before its first use and terminated after the last one, hence
    // once around the whole run and not per test.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void kindsAndBlocks();
    void lotChecks_data();
    void lotChecks();
    void accountSize_data();
    void accountSize();
    void makeDeal();
    void makeDealWithOpenPosition();
    void priceRequestAndDealAtPrice();
    void identifierWithinItsWidth();
};

void tst_DealingRequests::kindsAndBlocks()
{
    DealingMakeDealData block {};
    CommonDealingRequest request {};
    request.data = &block;
    for (int kind = 0; kind <= 11; ++kind) {
        request.type = kind;
        // Kinds 0, 1 and 2 give a request object, 3 to 11 give none. The block is present
        // throughout, so the kind alone decides here; the null block is tried separately below.
        QCOMPARE(bool(Ids::IDealingRequest::Create(request)), kind <= 2);
    }
    request.type = 0;
    request.data = nullptr;
    QVERIFY(!Ids::IDealingRequest::Create(request));

    Fixture f;
    // Three refusals that stay silent: a kind with no request object, a missing block and an
    // instrument the session does not have. Unlike a wrong lot, they leave neither a message nor a
    // frame.
    QCOMPARE(f.Handle(DealingRequestTypes::Confirm, &block), 1);
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDeal, nullptr), 1);
    auto unknown = Block<DealingMakeDealData>("GBP/USD", 1000000, DealBuy);
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDeal, &unknown), 1);
    QVERIFY(f.session.messages.empty());
    QVERIFY(f.session.sent.empty());
}

void tst_DealingRequests::lotChecks_data()
{
    QTest::addColumn<long long>("lot");
    QTest::addColumn<bool>("correct");
    QTest::newRow("one step") << 1000000LL << true;
    QTest::newRow("two steps") << 2000000LL << true;
    // Lies between the minimum and the maximum, so the step alone refuses it: 1500000 leaves
    // 500000 over after one step of 1000000.
    QTest::newRow("not a multiple") << 1500000LL << false;
    QTest::newRow("below the minimum") << 0LL << false;
    // Six whole steps, so it is the limit of 5000000 per deal that refuses it.
    QTest::newRow("above the largest per deal") << 6000000LL << false;
    // The direction has its own field in the block, so a negative lot is not a way to ask for a
    // sell.
    QTest::newRow("negative") << -1000000LL << false;
}

void tst_DealingRequests::lotChecks()
{
    QFETCH(long long, lot);
    QFETCH(bool, correct);
    Fixture f;
    auto block = Block<DealingMakeDealData>("EUR/USD", lot, DealBuy);
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDeal, &block), correct ? 0 : 1);
    QCOMPARE(f.session.sent.size(), size_t(correct ? 1 : 0));
    QCOMPARE(f.session.messages.size(), size_t(correct ? 0 : 1));
    if (!correct) {
        // The number in the text is 1000000 for every refused row, whichever bound was broken.
        QCOMPARE(f.session.messages[0].text, QStringLiteral("id0010 1000000"));
        QCOMPARE(f.session.messages[0].code, -104);
    }
    // The arguments are the lot, the largest lot, the smallest lot and the step. The static check
    // must agree with what the whole request path decided above.
    QCOMPARE(Ids::IDealingRequest::IsLotCorrected(lot, 5000000, 1000000, 1000000), correct);
    // A step of 0 is no step.
    QCOMPARE(Ids::IDealingRequest::IsLotCorrected(1500000, 5000000, 1000000, 0), true);
}

void tst_DealingRequests::accountSize_data()
{
    QTest::addColumn<int>("accountType");
    QTest::addColumn<QString>("text");
    // The account type changes the text alone: 1 gives the plain message, 0 gives one with an
    // address added to it. The code and the refusal are the same for both.
    QTest::newRow("demo account") << 1 << QStringLiteral("id1451");
    QTest::newRow("real account") << 0 << QStringLiteral("id1453 https://funding.example/");
}

void tst_DealingRequests::accountSize()
{
    QFETCH(int, accountType);
    QFETCH(QString, text);
    Fixture f;
    f.session.noFunds = true;
    f.session.accountType = accountType;
    // One valid step of EUR/USD, so the lot check passes and the refusal can come from the account
    // size alone.
    auto block = Block<DealingMakeDealData>("EUR/USD", 1000000, DealBuy);
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDeal, &block), 1);
    QCOMPARE(f.session.messages.size(), size_t(1));
    QCOMPARE(f.session.messages[0].text, text);
    QCOMPARE(f.session.messages[0].code, -123);
    QVERIFY(f.session.sent.empty());
}

void tst_DealingRequests::makeDeal()
{
    Fixture f;
    // The sell direction turns up as the sign of the lot in the deal record: lot 0 becomes one
    // step of 1000 and is stored as -1000.
    auto block = Block<DealingMakeDealData>("ABCDEFGHIJKLMNOPQRST", 0, DealSell);
    block.pricePoints = 13751;
    block.withoutProfitLimit = 1;
    block.profitLimit = 777; // flagged as none: not sent
    block.withoutLossLimit = 0;
    block.lossLimit = 2500;
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDeal, &block), 0);
    QCOMPARE(f.session.formsClosed, 1);
    const Deal::Properties& deal = f.instant->GetDealParams();
    QCOMPARE(deal.GetLot(), -1000LL); // a lot of 0 goes as one step
    QCOMPARE(deal.GetRate(), 13751);
    QCOMPARE(int(deal.GetRange()), 5);
    QCOMPARE(deal.GetProcessId(), 101);
    QVERIFY(!deal.IsProfitLimitSet());
    QVERIFY(deal.IsLossLimitSet());
    QCOMPARE(f.session.sent.size(), size_t(1));
    const QByteArray body = f.session.sent[0].body;
    // In the instant body the profit limit is a flag at byte 20 with eight bytes of value from 21,
    // and the loss limit a flag at 29 with its value from 30. The 777 of the block must not leak
    // out: both its flag and its value are 0.
    QCOMPARE(int(body[20]), 0);
    QCOMPARE(qFromLittleEndian<qint64>(body.constData() + 21), 0);
    QCOMPARE(int(body[29]), 1);
    QCOMPARE(qFromLittleEndian<qint64>(body.constData() + 30), 2500);

    // The answer to a requote goes under the deal's process id, past the one-deal rule.
    block.isRequote = 1;
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDeal, &block), 0);
    // Without the requote mark a second deal would meet the one-deal rule, as the first is still
    // unanswered.
    QCOMPARE(f.session.sent.size(), size_t(2));
    QCOMPARE(qFromLittleEndian<qint32>(f.session.sent[1].body.constData()), 101);

    // Kinds 1 and 2 need a request-for-quote account.
    auto price = Block<DealingPriceRequestData>("EUR/USD", 1000000, DealBuy);
    QCOMPARE(f.Handle(DealingRequestTypes::PriceRequest, &price), 0);
    // The price request was answered with 0, yet the count stays at 2: on an instant account it is
    // accepted and dropped.
    QCOMPARE(f.session.sent.size(), size_t(2));
}

void tst_DealingRequests::makeDealWithOpenPosition()
{
    Fixture f;
    // 1 is the id of EUR/USD in the fixture, so the deal below meets an open position on its own
    // instrument.
    f.session.positions.insert(1);
    auto block = Block<DealingMakeDealData>("EUR/USD", 1000000, DealBuy);
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDeal, &block), 0);
    QVERIFY(f.session.sent.empty());
    // Instead of sending the deal, the request opens the deal form for that instrument and still
    // reports success.
    QCOMPARE(f.session.dealDialogs.size(), 1);
    QCOMPARE(f.session.dealDialogs[0]->GetId(), 1);
}

void tst_DealingRequests::priceRequestAndDealAtPrice()
{
    Fixture f(false);
    auto price = Block<DealingPriceRequestData>("EUR/USD", 2000000, DealBuy);
    QCOMPARE(f.Handle(DealingRequestTypes::PriceRequest, &price), 0);
    QCOMPARE(f.quote->GetStatus(), ExQuoteRequestClient::PriceRequested);
    QCOMPARE(f.session.sent.back().type, 146);
    // Kept for the comparison after the next request, when the client's record has been filled
    // anew.
    const int quoteProcess = f.quote->GetDealParams().GetProcessId();

    // While the quote is out the deal at its price keeps the quote's process id.
    auto deal = Block<DealingMakeDealByPriceData>("EUR/USD", 2000000, DealBuy);
    deal.pricePoints = 13755;
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDealByPrice, &deal), 0);
    QCOMPARE(f.session.sent.back().type, 174);
    QCOMPARE(f.quote->GetDealParams().GetProcessId(), quoteProcess);
    QCOMPARE(f.quote->GetDealParams().GetRate(), 13755);
    QCOMPARE(int(f.quote->GetDealParams().GetOperationType()), int(Deal::OpenPosition));

    // With a position open the price request opens the deal form; the deal at a price goes on.
    f.session.positions.insert(1);
    QCOMPARE(f.Handle(DealingRequestTypes::PriceRequest, &price), 0);
    QCOMPARE(f.session.dealDialogs.size(), 1);
    // Taken after the price request, which opened a form and sent nothing, so the deal at a price
    // must add exactly one frame.
    const size_t sent = f.session.sent.size();
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDealByPrice, &deal), 0);
    QCOMPARE(f.session.sent.size(), sent + 1);
    // The same block gave OpenPosition earlier; the operation follows from the session's
    // positions, not from the request.
    QCOMPARE(int(f.quote->GetDealParams().GetOperationType()), int(Deal::ChangePosition));

    // A make-deal request on this account does nothing.
    auto instant = Block<DealingMakeDealData>("EUR/USD", 1000000, DealBuy);
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDeal, &instant), 0);
    QCOMPARE(f.session.sent.size(), sent + 1);
}

void tst_DealingRequests::identifierWithinItsWidth()
{
    Fixture f;
    // 20 bytes of identifier followed by the direction: no terminator to stop at.
    auto block = Block<DealingMakeDealData>("ABCDEFGHIJKLMNOPQRST", 1000, DealBuy);
    QCOMPARE(f.Handle(DealingRequestTypes::MakeDeal, &block), 0);
    // Id 2 shows that the name was matched in its full 20 bytes. The lot of 1000 is one step of
    // this instrument, so the lot check does not get in the way.
    QCOMPARE(f.instant->GetDealParams().GetInstrumentId(), 2);
}

QTEST_GUILESS_MAIN(tst_DealingRequests)
#include "tst_dealingrequests.moc"
