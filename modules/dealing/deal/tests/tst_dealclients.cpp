/*
 * Exercises the instant-deal client and the request-for-quote client against a recording session
 * that stands in for the servers. A test fills in a fixture, builds a client on its session, calls
 * a deal method, then emits the session's signals by hand as if an answer had come. The checks
 * read the client's state together with what the session recorded: sent frames, notices, messages,
 * refreshes and dialogs. Answers are paired with deals mainly by process id, 41 for deals built by
 * the fixture, so other ids serve as foreign answers. Signals must be connected before an emitted
 * answer can reach a client.
 */
#include "api/transportrecords.h"
#include "common/time/dates.h"
#include "modules/dealing/api/changeexposrecord.h"
#include "modules/dealing/core/deliverers/idsinstrumentsinfodeliverer.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/deal/clients/timeoutdetector.h"
#include "modules/dealing/deal/tests/dealtestkit.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>

namespace {

using Kinds = QList<int>;
// Notice kinds as the session records them. The last test also writes the kind into each file name
// and expects the decoded lines to begin with it.
constexpr int kProcess = 3, kReject = 4, kConfirm = 5, kRequote = 6, kPrice = 7, kEnabled = 9, kDisabled = 10;

// Lets price and position records look up instruments in the recording session through the
// deliverer interface they expect.
class Instruments : public IdsModule::IdsInstrumentsInfoDeliverer
{
public:
    // The session is held by reference, so it must outlive this object.
    explicit Instruments(const DealTest::RecordingSession& session)
        : m_session(session)
    {
    }
    instruments::Item* getInstrumentForId(int id) const override
    {
        // The interface hands out a pointer to a mutable item, so constness is cast away here. The
        // item stays the session's own, so a change made through the pointer would show in the
        // rest of the test.
        return const_cast<instruments::Item*>(m_session.GetInstrumentForId(id));
    }

private:
    const DealTest::RecordingSession& m_session;
};

// An XML deal confirmation (type 1) with its process id.
CChangePosNlf Confirmation(int processId, int instrumentId, long long lot)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    tree.SetAttribute(QStringLiteral("InstrumentId"), instrumentId);
    // The sign of the lot is the side of the deal: -1500000 is a sale of 1,500,000.
    tree.SetAttribute(QStringLiteral("Lot"), lot);
    return CChangePosNlf::FromXmlDeal(tree, processId);
}

// An XML order change with its process id.
CChangePosNlf OrderChange(int processId, int instrumentId)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
    tree.SetAttribute(QStringLiteral("InstrumentId"), instrumentId);
    return CChangePosNlf::FromXmlOrder(tree, processId);
}

// A binary 148/149 record: no process id, the request's sub-code.
CChangePosNlf BinaryChange(int instrumentId, int subCode)
{
    // The zero fill means that fields not set below read as 0, including the lot and the rate.
    QByteArray record(41, '\0');
    // A single byte is written, so the id has to fit in it; the tests pass 1.
    record[0] = char(instrumentId);
    // The cast keeps the low byte. 174 is stored as 0xAE, which is -82 when read as signed, and
    // -79 is stored as 0xB1, the same byte as 177. A test may therefore name a code in either
    // form.
    record[40] = char(subCode);
    return CChangePosNlf::FromMdAdd(reinterpret_cast<const unsigned char*>(record.constData()));
}

// Fills in just the two fields the tests compare, the process id for matching and the error code.
// No text is set, so checks on message text leave this form of reject out.
CReject RejectOf(int processId, int code)
{
    idsRejectEx record;
    record.processId = processId;
    record.code = code;
    return CReject(record);
}

// Builds a price answer from an XML tree. The mid is a plain rate such as 1.3755, not points; the
// client turns it into points through the instrument.
CPrice Price(const DealTest::RecordingSession& session, int instrumentId, double mid, int validTime)
{
    Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("Price"));
    tree.SetAttribute(QStringLiteral("InstrId"), instrumentId);
    tree.SetAttribute(QStringLiteral("Mid"), mid);
    tree.SetAttribute(QStringLiteral("ValidTime"), validTime);
    // A fixed commission, which quoteRoad later expects to find in the deal's parameters.
    tree.SetAttribute(QStringLiteral("Comission"), 2.5);
    const Instruments deliverer(session);
    return CPrice(&deliverer, tree);
}

// Turns a notice's raw bytes back into its struct. T has to be trivially copyable, because the
// bytes are copied straight over it.
template <class T> T Record(const QByteArray& bytes)
{
    // Value-initialised, so a record of the wrong size comes back as zeros. The field checks then
    // fail instead of reading past the end of the array.
    T out {};
    if (bytes.size() == int(sizeof out))
        std::memcpy(&out, bytes.constData(), sizeof out);
    return out;
}

// A packed field by value.
template <class T> T Value(T v)
{
    // QCOMPARE takes its arguments by reference, and a reference cannot be bound to a misaligned
    // packed field. Returning a copy gives it an ordinary temporary.
    return v;
}

// The identifier field has a fixed size. Stopping at the first zero byte or at the end of the
// field also copes with a name that fills it and leaves no room for a terminator.
QByteArray Name(const char* identifier)
{
    return QByteArray(identifier, int(strnlen(identifier, kDealingIdentifierSize)));
}

// A session with two instruments and one quote, plus a ready-made deal on the first of them. The
// flag picks an instant account (true) or a request-for-quote account (false).
struct Fixture
{
    Fixture(bool instant = true)
    {
        session.instant = instant;
        // EUR/USD has id 1 and 10000 points to the unit, so 1.3755 is 13755 points. USD/JPY has id
        // 3 and serves as the instrument nobody asked about.
        session.instruments.push_back(DealTest::Instrument(QStringLiteral("EUR/USD"), 1, 10000));
        session.instruments.push_back(DealTest::Instrument(QStringLiteral("USD/JPY"), 3, 100));
        zqtrUpdateQuote update {};
        // This quote's time is what instantConfirmation expects as the deal time.
        update.candle.time = 1387274400;
        update.candle.close = 1.3751;
        session.instruments[0]->SetQuote(&update);
    }
    // A positive lot buys and a negative one sells. The parameters point at an instrument owned by
    // the session, so they must not outlive the fixture.
    Deal::Properties Deal(long long lot = 1500000) const
    {
        Deal::Properties p;
        p.SetInstrument(session.GetInstrumentForId(1));
        p.SetLot(lot);
        // A fixed id lets a test write the matching answer by hand: 41 is this deal's, while 40
        // and 99 belong to others.
        p.SetProcessId(41);
        // The 1 marks the limit as set, so notices show withoutProfitLimit as 0 and the value
        // 5000. The loss limit is left unset and shows as withoutLossLimit 1.
        p.SetProfitLimit({ 1, 5000 });
        return p;
    }
    // Clients keep a pointer to this session. The tests declare the fixture before its client, so
    // the client is destroyed first.
    DealTest::RecordingSession session;
};

} // namespace

// The instant and request-for-quote clients: their states, notices, acknowledgements and
// dialogs as the session's signals arrive.
class tst_DealClients : public QObject
{
    Q_OBJECT

private slots:
    // Xerces has to be initialised before its classes are used, and each Initialize needs its own
    // Terminate. Doing it once here covers all tests and their data rows.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void instantUnavailableWithoutLogin();
    void instantConfirmation();
    void instantReject();
    void instantRequotes();
    void instantCancelTimesOut();
    void instantNotWorkingTime();
    // Qt Test pairs a slot with its _data slot by name and runs it once per row, so the two must
    // be renamed together.
    void instantDataLinkLoss_data();
    void instantDataLinkLoss();
    void instantBusyAndFreeServer();
    void instantReloginWhileInFlight();
    void instantFrameNotSent();
    void instantCancelDelay();
    void instantOneClickDeal();
    void quoteRoad();
    void quoteAnswersOfOtherRequests();
    void quoteRejects_data();
    void quoteRejects();
    void quoteChangeLimits();
    void quoteCancelAndLinks();
    void exactCloseAsksTemporaryAccountToRegister_data();
    void exactCloseAsksTemporaryAccountToRegister();
    void noticesDecodeWithStruct();
};

// Without a dealer login a deal is refused with a message and no frame is sent. The login signal
// alone brings the client back.
void tst_DealClients::instantUnavailableWithoutLogin()
{
    Fixture f;
    // Cleared before the client is built, because the state is expected to be Unavailable from the
    // start.
    f.session.loggedIn = false;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    QCOMPARE(client.GetState(), ExInstantClient::Unavailable);
    QVERIFY(!client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    QCOMPARE(f.session.messages.size(), size_t(1));
    QCOMPARE(f.session.messages[0].text, QStringLiteral("id0713"));
    QCOMPARE(f.session.messages[0].code, -129);
    QCOMPARE(f.session.messages[0].status, 2);
    QCOMPARE(f.session.messages[0].title, QStringLiteral("id1291"));
    QVERIFY(f.session.sent.empty());
    // The dealer link logged in again makes it ready.
    emit f.session.Signals()->DealerServerIsConnect();
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
    // The enabled notice stands alone, so the refused deal raised neither a process notice nor a
    // reject notice.
    QCOMPARE(f.session.notices, Kinds { kEnabled });
}

// Follows one instant sale from the request to its confirmation, with a foreign confirmation in
// between and a repeated one at the end.
void tst_DealClients::instantConfirmation()
{
    Fixture f;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    QSignalSpy started(&client, &ExInstantClient::MakeDealStarted);
    QSignalSpy confirmed(&client, &ExInstantClient::InstantConfirm);
    QVERIFY(client.MakeDeal(f.Deal(-1500000), WorkDealNewPosition, false, false));
    QCOMPARE(client.GetState(), ExInstantClient::InFlight);
    QCOMPARE(started.count(), 1);
    QCOMPARE(f.session.sent.size(), size_t(1));
    QCOMPARE(f.session.sent[0].type, 190);
    // The deal time is the instrument's last quote.
    QCOMPARE(client.GetDealParams().GetDealDateTime(), Common::UnixToDateTime(1387274400));
    QCOMPARE(f.session.notices, Kinds { kProcess });
    const auto process = Record<DealingProcessData>(f.session.noticeRecords[0]);
    // The notice splits the signed lot: -1500000 becomes a size of 1500000 here, and the sale
    // shows in the direction field.
    QCOMPARE(Value(process.lot), int64_t(1500000));
    QCOMPARE(Name(process.identifier), QByteArray("EUR/USD"));
    QCOMPARE(Value(process.direction), int32_t(DealSell));
    QCOMPARE(int(process.withoutProfitLimit), 0);
    QCOMPARE(Value(process.profitLimit), int64_t(5000));
    QCOMPARE(int(process.withoutLossLimit), 1);

    QVERIFY(!client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false)); // one deal at a time
    // Same instrument and same lot, but process id 40, so the deal has to stay in flight.
    emit f.session.Signals()->PositionChange(Confirmation(40, 1, -1500000));
    QCOMPARE(client.GetState(), ExInstantClient::InFlight);
    QCOMPARE(confirmed.count(), 0);

    emit f.session.Signals()->PositionChange(Confirmation(41, 1, -1500000));
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(f.session.refreshes, 1);
    QCOMPARE(f.session.processed, (QList<QPair<int, int>> { { 41, 1 } }));
    QCOMPARE(f.session.notices, (Kinds { kProcess, kConfirm }));
    // Pins the packed layout. The struct read below is filled only if its size equals the
    // record's, so padding on either side would show up as zeros.
    QCOMPARE(f.session.noticeRecords[1].size(), 37);
    const auto confirm = Record<DealingConfirmData>(f.session.noticeRecords[1]);
    QCOMPARE(Value(confirm.lot), int64_t(1500000));
    QCOMPARE(Name(confirm.identifier), QByteArray("EUR/USD"));
    QCOMPARE(int(confirm.direction), int(DealSell));
    // The confirmed lot of 1,500,000 gives 1500, a thousandth of its size with the sign dropped.
    QCOMPARE(f.session.defaultMultiplier, 1500LL);
    QCOMPARE(f.session.confirmations, QList<int> { int(Deal::ConfirmationForm::Deal) });
    // The new row is selected once the confirmation has been closed, not while it shows.
    QVERIFY(f.session.activePositions.isEmpty());
    f.session.CloseConfirmations();
    QCOMPARE(f.session.activePositions, QStringList { QStringLiteral("EUR/USD") });
    // The confirm notice leaves the extended state at the process notice.
    QCOMPARE(client.GetExtendedDealingState(), DealingRequestTypes::Process);

    // A confirmation with no deal in flight changes nothing.
    emit f.session.Signals()->PositionChange(Confirmation(41, 1, -1500000));
    QCOMPARE(confirmed.count(), 1);
}

// A reject is matched by process id just like a confirmation: 99 is passed over, 41 ends the deal.
void tst_DealClients::instantReject()
{
    Fixture f;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    QSignalSpy rejected(&client, &ExInstantClient::InstantReject);
    QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    emit f.session.Signals()->ServerRejectInstant(RejectOf(99, 17));
    QCOMPARE(client.GetState(), ExInstantClient::InFlight);
    emit f.session.Signals()->ServerRejectInstant(RejectOf(41, 17));
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(f.session.processed, (QList<QPair<int, int>> { { 41, 1 } }));
    QCOMPARE(f.session.messages.size(), size_t(1));
    QCOMPARE(f.session.messages[0].code, 17);
    QCOMPARE(f.session.messages[0].status, 0);
    QCOMPARE(f.session.notices, (Kinds { kProcess, kReject }));
    // Unlike a confirmation, which leaves the extended state at Process, a reject moves it on.
    QCOMPARE(client.GetExtendedDealingState(), DealingRequestTypes::Reject);
}

// An offer counts only while a deal is in flight and the process ids match. Three accepted rounds
// show the requote count building up, and a last offer is left unanswered.
void tst_DealClients::instantRequotes()
{
    Fixture f;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    QSignalSpy requoted(&client, &ExInstantClient::InstantRequote);
    QSignalSpy expired(&client, &ExInstantClient::QuoteTimeOutExpired);
    Deal::RequoteOffer offer;
    offer.processId = 41;
    // Offer rates are in points, so 13760 is 1.3760.
    offer.rate = 13760;
    offer.timeOut = 5000;

    emit f.session.Signals()->RequotePosition(offer); // nothing in flight
    QCOMPARE(requoted.count(), 0);
    QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    Deal::RequoteOffer other = offer;
    other.processId = 40;
    emit f.session.Signals()->RequotePosition(other);
    QCOMPARE(requoted.count(), 0);

    // Each round raises the rate by one point, so a stale rate or count from the previous round
    // would fail the comparison.
    for (int i = 1; i <= 3; ++i) {
        offer.rate = 13760 + i;
        emit f.session.Signals()->RequotePosition(offer);
        QCOMPARE(int(client.GetDealParams().GetRequoteCount()), i);
        QCOMPARE(client.GetDealParams().GetRate(), 13760 + i);
        QVERIFY(client.IsRequoteOfferStanding());
        // While an offer stands the user answers it, and cancelling is off.
        QVERIFY(!client.IsCancelEnabled());
        // The form accepts: the same process id, the count kept.
        Deal::Properties answer = client.GetDealParams();
        // The last argument marks this as the answer to an offer. It lets a second MakeDeal
        // through while the deal is in flight and keeps the requote count, where a fresh deal
        // would set it to 0.
        QVERIFY(client.MakeDeal(answer, WorkDealNewPosition, false, true));
    }
    // Three, so neither the offer before the deal nor the one with process id 40 was counted.
    QCOMPARE(requoted.count(), 3);
    const DealTest::Sent& last = f.session.sent.back();
    QCOMPARE(last.type, 190);
    // Positions in the frame body, little-endian: the process id at 0, the rate at 14 and the
    // two-byte requote count at 38.
    QCOMPARE(qFromLittleEndian<qint32>(last.body.constData()), 41);
    QCOMPARE(qFromLittleEndian<quint16>(last.body.constData() + 38), quint16(3));
    QCOMPARE(qFromLittleEndian<qint32>(last.body.constData() + 14), 13763);
    QCOMPARE(
        f.session.notices, (Kinds { kProcess, kRequote, kProcess, kRequote, kProcess, kRequote, kProcess }));
    // Process and requote notices alternate from index 0, so the offers sit at 1, 3 and 5, and 5
    // is the third one at 13763 points, or 1.3763.
    const auto requote = Record<DealingRequoteData>(f.session.noticeRecords[5]);
    QCOMPARE(Value(requote.price), 1.3763);
    QCOMPARE(Name(requote.identifier), QByteArray("EUR/USD"));
    QCOMPARE(Value(requote.direction), int32_t(DealBuy));

    // A fresh deal starts from 0; an offer left to run out says so.
    emit f.session.Signals()->PositionChange(Confirmation(41, 1, 1500000));
    QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    QCOMPARE(int(client.GetDealParams().GetRequoteCount()), 0);
    // Short enough to run out while the spy below spins the event loop.
    offer.timeOut = 10;
    emit f.session.Signals()->RequotePosition(offer);
    QVERIFY(expired.wait(2000));
    // Expiry is only announced. The deal stays in flight, because the server has not answered it
    // yet.
    QCOMPARE(client.GetState(), ExInstantClient::InFlight);
}

// The timeout guards a cancel, not the deal itself: it starts with CancelDeal and ends either by
// itself or with the server's answer.
void tst_DealClients::instantCancelTimesOut()
{
    Fixture f;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    QCOMPARE(client.GetTimeOutDetector()->GetInterval(), 30000);
    // Replaces the default of 30000 so the test need not wait that long. It has to come before the
    // cancel that starts the detector.
    client.GetTimeOutDetector()->SetInterval(20);
    QSignalSpy stopped(&client, &ExInstantClient::DealStopped);
    QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    // Without a cancel the deal waits for its answer.
    QVERIFY(!client.GetTimeOutDetector()->IsActive());
    client.CancelDeal();
    QCOMPARE(f.session.cancels, QList<int> { 41 });
    QVERIFY(stopped.wait(2000));
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
    // The closing notice is enabled rather than reject, since nobody has said what became of the
    // deal.
    QCOMPARE(f.session.notices, (Kinds { kProcess, kEnabled }));
    // The answer may be lost: the account is refreshed and the user sent to the report first.
    QCOMPARE(f.session.refreshes, 1);
    QCOMPARE(f.session.messages.size(), size_t(1));
    QCOMPARE(f.session.messages[0].text, QStringLiteral("EX0392"));

    // A cancel answered in time by a reject does not time out.
    QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    client.CancelDeal();
    emit f.session.Signals()->ServerRejectInstant(RejectOf(41, 3));
    // The reject must stop the detector, or it would fire later on a client that is already ready,
    // or on its next deal.
    QVERIFY(!client.GetTimeOutDetector()->IsActive());
}

// An answer that the market is closed ends the deal like a reject. In game mode the deal ends as
// well, but the dialog is not shown.
void tst_DealClients::instantNotWorkingTime()
{
    Fixture f;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    emit f.session.Signals()->NotWorkingTime(QStringLiteral("Closed"), 4);
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
    QCOMPARE(f.session.notWorking, (QList<QPair<QString, int>> { { QStringLiteral("Closed"), 4 } }));
    QCOMPARE(f.session.notices, (Kinds { kProcess, kReject }));

    f.session.gameMode = true;
    QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    emit f.session.Signals()->NotWorkingTime(QStringLiteral("Closed"), 4);
    // Still the one entry from the first half.
    QCOMPARE(f.session.notWorking.size(), 1);
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
}

void tst_DealClients::instantDataLinkLoss_data()
{
    QTest::addColumn<bool>("inFlight");
    QTest::addColumn<bool>("gameMode");
    // The number of messages expected once the link is really gone.
    QTest::addColumn<int>("messages");
    QTest::newRow("deal in flight") << true << false << 1;
    QTest::newRow("in flight, game mode") << true << true << 0;
    QTest::newRow("ready") << false << false << 0;
}

// Losing the data link makes the client unavailable in every row, but the notice and the signal go
// out only if a deal was in flight, and the message only outside game mode.
void tst_DealClients::instantDataLinkLoss()
{
    QFETCH(bool, inFlight);
    QFETCH(bool, gameMode);
    QFETCH(int, messages);
    Fixture f;
    f.session.gameMode = gameMode;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    QSignalSpy lost(&client, &ExBaseClient::DataServerDisconnected);
    if (inFlight)
        QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    // Drops the process notice of the deal above, so the later comparison sees just what the
    // disconnect adds, whichever row is running.
    f.session.notices.clear();
    emit f.session.Signals()->DataDisconnect(); // connected again already: nothing
    QCOMPARE(client.IsInDisconnectedState(), false);
    // The client asks the session whether the link is down and does not rely on the signal alone,
    // so the flag has to change before the second emit.
    f.session.dataConnected = false;
    emit f.session.Signals()->DataDisconnect();
    QCOMPARE(client.GetState(), ExInstantClient::Unavailable);
    QCOMPARE(int(f.session.messages.size()), messages);
    // Guards the index, since the list is empty in the rows that expect no message.
    if (messages) {
        QCOMPARE(f.session.messages[0].text, QStringLiteral("EX0392"));
        QCOMPARE(f.session.messages[0].code, -124);
    }
    QCOMPARE(f.session.notices, inFlight ? Kinds { kDisabled } : Kinds {});
    QCOMPARE(lost.count(), inFlight ? 1 : 0);
    QVERIFY(!client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
}

// A busy server blocks a ready client and a free one releases it. A deal in flight is not
// disturbed by either.
void tst_DealClients::instantBusyAndFreeServer()
{
    Fixture f;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    emit f.session.Signals()->FreeServerForOperation(); // not busy: nothing
    emit f.session.Signals()->BusyServerForOperation();
    QCOMPARE(client.GetState(), ExInstantClient::Unavailable);
    emit f.session.Signals()->FreeServerForOperation();
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
    QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    emit f.session.Signals()->BusyServerForOperation(); // only from ready
    QCOMPARE(client.GetState(), ExInstantClient::InFlight);
    // Three notices for four signals and one deal: the first free and the last busy signal left no
    // trace.
    QCOMPARE(f.session.notices, (Kinds { kDisabled, kEnabled, kProcess }));
}

// A new dealer login during a deal ends it without an answer. The effects match a cancel that
// timed out: a refresh, the EX0392 message and the enabled notice.
void tst_DealClients::instantReloginWhileInFlight()
{
    Fixture f;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    emit f.session.Signals()->DealerServerIsConnect();
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
    QCOMPARE(f.session.refreshes, 1);
    QCOMPARE(f.session.messages.size(), size_t(1));
    QCOMPARE(f.session.messages[0].text, QStringLiteral("EX0392"));
    QCOMPARE(f.session.notices, (Kinds { kProcess, kEnabled }));
}

// A failed send leaves the client ready for another attempt instead of waiting for an answer that
// cannot come.
void tst_DealClients::instantFrameNotSent()
{
    Fixture f;
    // Set before the deal, so the very first frame fails.
    f.session.sendsOk = false;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    QSignalSpy started(&client, &ExInstantClient::MakeDealStarted);
    QVERIFY(!client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
    // MakeDealStarted is tied to a frame that really went out, so listeners are not told of this
    // attempt.
    QCOMPARE(started.count(), 0);
    QCOMPARE(f.session.messages.size(), size_t(1));
    QCOMPARE(f.session.messages[0].text, QStringLiteral("EX0432"));
    // The process notice is raised before the send, so a failed send has to be followed by a
    // reject to close it.
    QCOMPARE(f.session.notices, (Kinds { kProcess, kReject }));
    QVERIFY(client.IsCancelEnabled());
}

// Cancelling is switched off when a request goes out and comes back after the session's delay.
// Both clients share this, but only the quote client reports a long wait.
void tst_DealClients::instantCancelDelay()
{
    Fixture f;
    f.session.cancelDelay = 20;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    QSignalSpy cancel(&client, &ExBaseClient::IsCancelEnabledChanged);
    QVERIFY(client.MakeDeal(f.Deal(), WorkDealNewPosition, false, false));
    QVERIFY(!client.IsCancelEnabled());
    QVERIFY(cancel.wait(2000));
    QVERIFY(client.IsCancelEnabled());
    QCOMPARE(cancel.count(), 2);
    // The first index picks the emission, the second its argument: off when the deal starts, on
    // when the delay has passed.
    QCOMPARE(cancel[0][0].toBool(), false);
    QCOMPARE(cancel[1][0].toBool(), true);
    QCOMPARE(f.session.longWaits, 0);

    // A price that takes longer than the delay is a long wait for the sales prompts.
    Fixture q(false);
    q.session.cancelDelay = 20;
    ExQuoteRequestClient quote(&q.session);
    QSignalSpy quoteCancel(&quote, &ExBaseClient::IsCancelEnabledChanged);
    // ConnectSignals is not called here. The delay runs inside the client and needs nothing from
    // the session's signals.
    QVERIFY(quote.StartDeal(q.Deal(), WorkDealNewPosition));
    QVERIFY(!quote.IsCancelEnabled());
    // Spins the event loop until the flag flips, which lets the delay timer fire.
    QTRY_VERIFY_WITH_TIMEOUT(quote.IsCancelEnabled(), 2000);
    QCOMPARE(q.session.longWaits, 1);
}

// A one-click deal arrives as a raw request naming its instrument by text, and the client builds
// the deal's parameters from it.
void tst_DealClients::instantOneClickDeal()
{
    Fixture f;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    zqdChangeExPos request {};
    // This pair is not among the fixture's instruments, so the lookup fails and the request is
    // refused before a frame goes out.
    std::strcpy(request.instrument, "GBP/USD");
    request.lot = 2000000;
    request.direction = 2;
    request.rate = 15012;
    QVERIFY(!client.MakeDeal(&request, false));
    QCOMPARE(client.GetState(), ExInstantClient::Ready);
    QVERIFY(f.session.sent.empty());

    std::strcpy(request.instrument, "EUR/USD");
    QVERIFY(client.MakeDeal(&request, false));
    // The request holds an unsigned size and a direction. Direction 2 is a sale, so 2000000 turns
    // into -2000000.
    QCOMPARE(client.GetDealParams().GetLot(), -2000000LL);
    QCOMPARE(client.GetDealParams().GetRate(), 15012);
    // Neither the range nor the process id was set in the request; both are filled in on the way.
    QCOMPARE(int(client.GetDealParams().GetRange()), 5);
    QCOMPARE(client.GetDealParams().GetProcessId(), 102);
    // The signed lot in millions: -2000000 becomes -2.0.
    QCOMPARE(f.session.lastOperationLots, -2.0);
    QCOMPARE(f.session.sent.size(), size_t(1));
    QVERIFY(!client.MakeDeal(&request, false));
}

// The full path of a quoted deal: Ready, PriceRequested, PriceWaiting, DealSent, Confirmed. Prices
// that nobody asked for, or for another instrument, must not move it along.
void tst_DealClients::quoteRoad()
{
    Fixture f(false);
    ExQuoteRequestClient client(&f.session);
    client.ConnectSignals();
    QSignalSpy priced(&client, &ExQuoteRequestClient::QuoteRequestPriceReceived);
    QSignalSpy confirmed(&client, &ExQuoteRequestClient::QuoteRequestConfirmed);
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::Ready);

    emit f.session.Signals()->PriceReceived(Price(f.session, 1, 1.3755, 3000)); // not busy
    QCOMPARE(priced.count(), 0);
    // The early price was not even stored: the id is still 0.
    QCOMPARE(client.GetPrice().GetInstrumentId(), 0);

    QVERIFY(client.StartDeal(f.Deal(), WorkDealNewPosition));
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::PriceRequested);
    QCOMPARE(f.session.sent.back().type, 146);
    emit f.session.Signals()->PriceReceived(Price(f.session, 3, 101.5, 3000)); // another instrument
    QCOMPARE(priced.count(), 0);
    emit f.session.Signals()->PriceReceived(Price(f.session, 1, 1.3755, 3000));
    QCOMPARE(priced.count(), 1);
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::PriceWaiting);
    // The mid becomes the deal's rate in points, 1.3755 times 10000, so FinishDeal below can pass
    // the client's own parameters back.
    QCOMPARE(client.GetDealParams().GetRate(), 13755);
    QCOMPARE(client.GetDealParams().GetCommission(), 2.5);
    const auto price = Record<DealingPriceReceivedData>(f.session.noticeRecords.back());
    QCOMPARE(Value(price.price), 1.3755);
    QCOMPARE(Value(price.lifeTime), 3000);
    QCOMPARE(Name(price.identifier), QByteArray("EUR/USD"));

    QVERIFY(client.FinishDeal(client.GetDealParams(), WorkDealNewPosition));
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::DealSent);
    QCOMPARE(f.session.sent.back().type, 174);
    // The binary confirmation carries no process id, only the request's code.
    emit f.session.Signals()->PositionChange(BinaryChange(1, 174));
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::Confirmed);
    QCOMPARE(confirmed.count(), 1);
    // Two process notices belong to one deal, the first for the price request and the second for
    // the deal at that price.
    QCOMPARE(f.session.notices, (Kinds { kProcess, kPrice, kProcess, kConfirm }));
    QCOMPARE(f.session.processed.size(), 1);
    QCOMPARE(f.session.confirmations, QList<int> { int(Deal::ConfirmationForm::Deal) });

    // From confirmed the next request begins again.
    QVERIFY(client.StartDeal(f.Deal(), WorkDealNewPosition));
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::PriceRequested);
}

// Checks which confirmations and order changes a client with a deal out takes as its own, and
// which ones once that deal has been answered.
void tst_DealClients::quoteAnswersOfOtherRequests()
{
    Fixture f(false);
    ExQuoteRequestClient client(&f.session);
    client.ConnectSignals();
    QSignalSpy confirmed(&client, &ExQuoteRequestClient::QuoteRequestConfirmed);
    QSignalSpy orders(&client, &ExQuoteRequestClient::OrderChanged);
    // FinishDeal is accepted without a price request before it, which takes the client straight to
    // DealSent.
    QVERIFY(client.FinishDeal(f.Deal(), WorkDealNewPosition));
    emit f.session.Signals()->PositionChange(Confirmation(40, 1, 1500000));
    emit f.session.Signals()->PositionChange(BinaryChange(1, 0)); // no request code
    emit f.session.Signals()->OrderChange(BinaryChange(1, -111));
    emit f.session.Signals()->OrderChange(BinaryChange(1, -79));
    // None of the four passes: a foreign process id, a record with no request code, and two order
    // changes while a position deal is pending.
    QCOMPARE(confirmed.count(), 0);
    QCOMPARE(orders.count(), 0);
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::DealSent);
    emit f.session.Signals()->PositionChange(Confirmation(41, 1, 1500000));
    QCOMPARE(confirmed.count(), 1);

    // Not pending: the server's own order changes are taken, others only with the process id.
    emit f.session.Signals()->OrderChange(OrderChange(40, 1));
    QCOMPARE(orders.count(), 0);
    emit f.session.Signals()->OrderChange(BinaryChange(1, -111));
    QCOMPARE(orders.count(), 1);
    // An order change that is taken moves the client from Confirmed back to Ready.
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::Ready);

    // A confirmation on an instant account is not this client's.
    f.session.instant = true;
    QVERIFY(client.FinishDeal(f.Deal(), WorkDealNewPosition));
    emit f.session.Signals()->PositionChange(Confirmation(41, 1, 1500000));
    QCOMPARE(confirmed.count(), 1);
}

// Rows for the three ways a reject can arrive. Forms 0 and 1 are judged by the sub-code, form 2 by
// the process id.
void tst_DealClients::quoteRejects_data()
{
    QTest::addColumn<int>("form"); // 0 code and text, 1 XML, 2 instant reject
    QTest::addColumn<int>("subCode");
    QTest::addColumn<int>("processId");
    QTest::addColumn<bool>("taken");
    // 174 and 146 are the frame types this client sends for a deal at the price and for a price
    // request. A busy client takes either, though here only a price was asked for.
    QTest::newRow("deal at the price") << 0 << 174 << 0 << true;
    QTest::newRow("price request") << 0 << 146 << 0 << true;
    // 190 is the frame type of an instant deal, so this reject belongs to the other client.
    QTest::newRow("not a request code") << 0 << 190 << 0 << false;
    QTest::newRow("XML price request") << 1 << 15 << 0 << true;
    QTest::newRow("XML other note") << 1 << 16 << 0 << false;
    // The sub-code of 15 plays no part in this form, as the reject is built from the process id
    // and the code alone.
    QTest::newRow("reject of the process") << 2 << 15 << 41 << true;
    QTest::newRow("reject of another process") << 2 << 15 << 40 << false;
}

// Sends one reject to a client waiting for a price. If it is taken the request ends with a notice
// and a message; if not, nothing changes.
void tst_DealClients::quoteRejects()
{
    QFETCH(int, form);
    QFETCH(int, subCode);
    QFETCH(int, processId);
    QFETCH(bool, taken);
    Fixture f(false);
    ExQuoteRequestClient client(&f.session);
    client.ConnectSignals();
    QSignalSpy rejected(&client, &ExQuoteRequestClient::QuoteRequestRejected);
    QVERIFY(client.StartDeal(f.Deal(), WorkDealNewPosition));
    if (form == 0) {
        emit f.session.Signals()->ServerReject(12, QStringLiteral("No price"), subCode);
    } else if (form == 1) {
        Common::CSettingsIO tree(Common::CSettings::Create, QStringLiteral("P"));
        tree.SetAttribute(QStringLiteral("ErrorId"), 12);
        tree.SetAttribute(QStringLiteral("NoteType"), subCode);
        tree.SetAttribute(QStringLiteral("MSG"), QStringLiteral("No price"));
        emit f.session.Signals()->XmlRejectMessage(tree);
    } else {
        emit f.session.Signals()->ServerRejectInstant(RejectOf(processId, 12));
    }
    QCOMPARE(rejected.count(), taken ? 1 : 0);
    QCOMPARE(
        client.GetStatus(), taken ? ExQuoteRequestClient::Rejected : ExQuoteRequestClient::PriceRequested);
    // A reject that was not taken leaves nothing further to compare.
    if (!taken)
        return;
    QCOMPARE(rejected[0][0].toInt(), 12);
    QCOMPARE(f.session.notices, (Kinds { kProcess, kReject }));
    QCOMPARE(f.session.messages.size(), size_t(1));
    QCOMPARE(f.session.messages[0].code, 12);
    QCOMPARE(f.session.messages[0].status, 2);
    QCOMPARE(f.session.messages[0].title, QString());
    // The instant reject was built without a text of its own, so the message wording is compared
    // for the other two forms only.
    if (form != 2)
        QCOMPARE(f.session.messages[0].text, QStringLiteral("No price"));
    // Not busy any more: a second reject is nobody's.
    emit f.session.Signals()->ServerReject(12, QStringLiteral("No price"), 174);
    QCOMPARE(rejected.count(), 1);
}

// Changing limits goes out as an order change. It is answered through OrderChange, not
// PositionChange, and raises a disabled notice instead of a process one.
void tst_DealClients::quoteChangeLimits()
{
    Fixture f(false);
    ExQuoteRequestClient client(&f.session);
    client.ConnectSignals();
    QSignalSpy orders(&client, &ExQuoteRequestClient::OrderChanged);
    QVERIFY(client.ChangeLimits(1, 13751.9, 1500000, -1, 2500, 0.5, 1));
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::DealSent);
    // ChangeLimits is given no process id, so the client obtains one, and the answer further down
    // has to carry the same 101.
    QCOMPARE(client.GetDealParams().GetProcessId(), 101);
    QCOMPARE(f.session.notices, Kinds { kDisabled });
    const DealTest::Sent& sent = f.session.sent.back();
    QCOMPARE(sent.type, 177);
    // Starts at a value that cannot be right, so the later comparison with 0.0 proves the bytes
    // were really copied.
    double takeProfit = -7;
    double stopLoss = 0;
    float rate = 0;
    // The body is packed: a four-byte float at 5, then doubles at 9 and 17. Copying with memcpy
    // avoids reading them from misaligned addresses.
    std::memcpy(&rate, sent.body.constData() + 5, 4);
    std::memcpy(&takeProfit, sent.body.constData() + 9, 8);
    std::memcpy(&stopLoss, sent.body.constData() + 17, 8);
    // The fraction is cut off, not rounded: 13751.9 goes out as 13751, where rounding would give
    // 13752.
    QCOMPARE(rate, 13751.0f);
    // The -1 passed in is sent as 0.0, while the stop loss of 2500 below goes out as a hundredth
    // of that, 25.0.
    QCOMPARE(takeProfit, 0.0);
    QCOMPARE(stopLoss, 25.0);

    emit f.session.Signals()->OrderChange(BinaryChange(1, -111)); // pending: not the answer
    QCOMPARE(orders.count(), 0);
    emit f.session.Signals()->OrderChange(OrderChange(101, 1));
    QCOMPARE(orders.count(), 1);
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::Ready);
    QCOMPARE(f.session.refreshes, 1);
    // The controls disabled when the change went out are enabled again by its answer.
    QCOMPARE(f.session.notices, (Kinds { kDisabled, kEnabled }));
    QCOMPARE(f.session.confirmations, QList<int> { int(Deal::ConfirmationForm::Limit) });

    // On an XML server the change is sub-note 14 with sub-code 3; 0 means no take-profit.
    Fixture x(false);
    // Selects the XML form of the request in place of the binary one checked above.
    x.session.fifthSign = true;
    ExQuoteRequestClient xml(&x.session);
    QVERIFY(xml.ChangeLimits(1, 13751, 1500000, 0, 0, 0, 0));
    QCOMPARE(x.session.sent.back().subNote, 14u);
    QVERIFY(x.session.sent.back().attributes.contains(QStringLiteral("SubCode=3")));
    QVERIFY(x.session.sent.back().attributes.contains(QStringLiteral("IsSetTP=0")));
    QVERIFY(x.session.sent.back().attributes.contains(QStringLiteral("IsSetSL=0")));
}

// Ways a quoted request can end without a price or a confirmation: a cancel, a closed market, a
// new login, a lost data link and a failed send.
void tst_DealClients::quoteCancelAndLinks()
{
    Fixture f(false);
    ExQuoteRequestClient client(&f.session);
    client.ConnectSignals();
    QVERIFY(client.StartDeal(f.Deal(), WorkDealNewPosition));
    client.CancelOperation();
    QCOMPARE(f.session.cancelOperations, 1);
    // A cancel takes effect at once here, whereas the instant client stays in flight until an
    // answer or its timeout. The next StartDeal shows that Rejected does not block a new request.
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::Rejected);

    QVERIFY(client.StartDeal(f.Deal(), WorkDealNewPosition));
    emit f.session.Signals()->NotWorkingTime(QStringLiteral("Weekend"), 2);
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::Ready);
    QCOMPARE(f.session.notWorking.size(), 1);

    // The dealer link back while a deal at the price is out: its answer may be lost.
    QVERIFY(client.FinishDeal(f.Deal(), WorkDealNewPosition));
    emit f.session.Signals()->DealerServerIsConnect();
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::Ready);
    QCOMPARE(f.session.refreshes, 1);
    QCOMPARE(f.session.messages.back().text, QStringLiteral("EX0392"));

    QVERIFY(client.StartDeal(f.Deal(), WorkDealNewPosition));
    // Has to be cleared before the signal, because a disconnect is ignored while the session still
    // reports a connection.
    f.session.dataConnected = false;
    QSignalSpy lost(&client, &ExBaseClient::DataServerDisconnected);
    emit f.session.Signals()->DataDisconnect();
    QCOMPARE(client.GetStatus(), ExQuoteRequestClient::Unavailable);
    QCOMPARE(lost.count(), 1);
    QCOMPARE(f.session.notices.back(), kDisabled);
    QVERIFY(!client.StartDeal(f.Deal(), WorkDealNewPosition));
    QCOMPARE(f.session.messages.back().text, QStringLiteral("id0713"));

    // A frame that does not go out ends the request at once.
    Fixture g(false);
    g.session.sendsOk = false;
    ExQuoteRequestClient failing(&g.session);
    QVERIFY(!failing.StartDeal(g.Deal(), WorkDealNewPosition));
    QCOMPARE(failing.GetStatus(), ExQuoteRequestClient::Rejected);
    // The process notice comes before the send, as with the instant client, so the failure closes
    // it with a reject.
    QCOMPARE(g.session.notices, (Kinds { kProcess, kReject }));
    QCOMPARE(g.session.messages.back().text, QStringLiteral("EX0432"));
}

// A request to register needs an exact close on a temporary account, a position open at the start,
// a positive result and a distance of at least five points from 13700.
void tst_DealClients::exactCloseAsksTemporaryAccountToRegister_data()
{
    QTest::addColumn<bool>("instant");
    QTest::addColumn<bool>("temporary");
    QTest::addColumn<bool>("open");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("closedAt");
    QTest::addColumn<double>("result");
    QTest::addColumn<int>("requests");
    // The position was opened at 13700 points; the close's distance and result decide.
    QTest::newRow("five points won") << true << true << true << int(WorkDealClose) << 13705 << 2.5 << 1;
    // The distance counts in both directions: 13695 is five points away just as 13705 is. Whether
    // the deal won is taken from the result, not from the price.
    QTest::newRow("five points down, won") << true << true << true << int(WorkDealClose) << 13695 << 2.5 << 1;
    // One point short of the limit, 13704 - 13700 = 4, with the rest as in the first row.
    QTest::newRow("four points") << true << true << true << int(WorkDealClose) << 13704 << 2.5 << 0;
    QTest::newRow("a loss") << true << true << true << int(WorkDealClose) << 13750 << -3.0 << 0;
    QTest::newRow("registered account") << true << false << true << int(WorkDealClose) << 13750 << 2.5 << 0;
    QTest::newRow("partial close") << true << true << true << int(WorkDealPartialClose) << 13750 << 2.5 << 0;
    QTest::newRow("nothing open at the start")
        << true << true << false << int(WorkDealClose) << 13750 << 2.5 << 0;
    QTest::newRow("request for quote") << false << true << true << int(WorkDealClose) << 13705 << 2.5 << 1;
}

// Opens a position, closes it through one of the two clients, and checks that the registration
// request and the selection wait until the confirmation is closed.
void tst_DealClients::exactCloseAsksTemporaryAccountToRegister()
{
    QFETCH(bool, instant);
    QFETCH(bool, temporary);
    QFETCH(bool, open);
    QFETCH(int, operation);
    QFETCH(int, closedAt);
    QFETCH(double, result);
    QFETCH(int, requests);
    Fixture f(instant);
    f.session.temporary = temporary;
    const Instruments deliverer(f.session);
    if (open) {
        Common::CSettingsIO opened(Common::CSettings::Create, QStringLiteral("P"));
        opened.SetAttribute(QStringLiteral("InstrumentId"), 1);
        opened.SetAttribute(QStringLiteral("Lot"), 1500000);
        opened.SetAttribute(QStringLiteral("Rate"), 13700);
        CChangePosNlf change = CChangePosNlf::FromXmlDeal(opened, 1);
        // Set before the position is made from the change, so the record has a way to look up its
        // instrument.
        change.setIdsObject(&deliverer);
        f.session.positions.insert(1);
        f.session.positionRecords.insert(1, CPositionNlf(change));
    }
    ExInstantClient instantClient(&f.session);
    ExQuoteRequestClient quoteClient(&f.session);
    // Both clients listen to the same session, so the idle one also receives every answer and has
    // to ignore it.
    instantClient.ConnectSignals();
    quoteClient.ConnectSignals();
    const WORK_DEAL_OPEARTION kind = WORK_DEAL_OPEARTION(operation);
    if (instant) {
        QVERIFY(instantClient.MakeDeal(f.Deal(-1500000), kind, false, false));
    } else {
        QVERIFY(quoteClient.StartDeal(f.Deal(-1500000), kind));
        // 1.3705 is 13705 points, the closing rate of the quote row.
        emit f.session.Signals()->PriceReceived(Price(f.session, 1, 1.3705, 3000));
        QVERIFY(quoteClient.FinishDeal(quoteClient.GetDealParams(), kind));
    }
    // The two clients are different types, so one branch is cast to the common base and the other
    // converts to it. The reference is bound to the client itself, not to a copy.
    const ExBaseClient& client = instant ? static_cast<ExBaseClient&>(instantClient) : quoteClient;
    // The position as it stood when the deal went out.
    QCOMPARE(client.GetPositionSnapshot() != nullptr, open);
    if (open)
        QCOMPARE(client.GetPositionSnapshot()->getPriceInPoints(), 13700.0);
    // The close is confirmed; the position has gone by then.
    f.session.positions.clear();
    Common::CSettingsIO closed(Common::CSettings::Create, QStringLiteral("P"));
    closed.SetAttribute(QStringLiteral("InstrumentId"), 1);
    // A lot of 0 says that nothing is left of the position after the close.
    closed.SetAttribute(QStringLiteral("Lot"), 0);
    closed.SetAttribute(QStringLiteral("Rate"), closedAt);
    closed.SetAttribute(QStringLiteral("PL"), result);
    emit f.session.Signals()->PositionChange(
        CChangePosNlf::FromXmlDeal(closed, instant ? 41 : client.GetDealParams().GetProcessId()));
    // One confirmation, though two clients heard the signal.
    QCOMPARE(f.session.confirmations.size(), 1);
    // Both follow the confirmation: nothing while it is open.
    QCOMPARE(f.session.registrationRequests, 0);
    QVERIFY(f.session.activePositions.isEmpty());
    f.session.CloseConfirmations();
    QCOMPARE(f.session.registrationRequests, requests);
    // An exact close selects no position; any other deal selects its instrument.
    QCOMPARE(f.session.activePositions.size(), operation == WorkDealClose ? 0 : 1);
}

// Writes real notices to files and has a Python script unpack them, so the byte layout is checked
// by a reader that does not share the C++ structs.
void tst_DealClients::noticesDecodeWithStruct()
{
    Fixture f;
    ExInstantClient client(&f.session);
    client.ConnectSignals();
    Deal::Properties deal = f.Deal(-2500000);
    // Set here so the process notice carries both limits, with a negative value that tests the
    // sign on the way through.
    deal.SetLossLimit({ 1, -1234 });
    QVERIFY(client.MakeDeal(deal, WorkDealNewPosition, false, false));
    Deal::RequoteOffer offer;
    offer.processId = 41;
    offer.rate = 13762;
    offer.timeOut = 5000;
    emit f.session.Signals()->RequotePosition(offer);
    emit f.session.Signals()->PositionChange(Confirmation(41, 1, -2500000));
    Fixture q(false);
    ExQuoteRequestClient quote(&q.session);
    quote.ConnectSignals();
    QVERIFY(quote.StartDeal(q.Deal(), WorkDealNewPosition));
    emit q.session.Signals()->PriceReceived(Price(q.session, 1, 1.37555, 3000));

    QTemporaryDir dir;
    QStringList files;
    // Drops the quote client's process notice, since the instant client has already supplied one.
    // The kinds below are cut in the same way, so both lists keep matching by index.
    const QList<QByteArray> records = f.session.noticeRecords + q.session.noticeRecords.mid(1);
    const Kinds kinds = f.session.notices + q.session.notices.mid(1);
    QCOMPARE(kinds, (Kinds { kProcess, kRequote, kConfirm, kPrice }));
    for (int i = 0; i < records.size(); ++i) {
        // Names such as 0_3.bin carry the index and the kind, because the record itself is written
        // as it is, with nothing added to tell the kinds apart.
        files << dir.filePath(QStringLiteral("%1_%2.bin").arg(i).arg(kinds[i]));
        // The file is closed when it goes out of scope at the end of each pass, so the data is
        // written out before the script starts.
        QFile file(files.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(records[i]);
    }
    QProcess python;
    // Needs python3 on the path. The data directory is a string literal macro, joined to the
    // script's name when this is compiled.
    python.start(QStringLiteral("python3"),
        QStringList { QStringLiteral(ZQ_TEST_DATA_DIR "/read_notices.py") } + files);
    QVERIFY(python.waitForFinished(10000));
    QCOMPARE(python.exitCode(), 0);
    // Skipping empty parts drops the piece after the final line break, which would otherwise count
    // as a fifth line.
    const QStringList lines
        = QString::fromLatin1(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The lot of -2500000 shows as a size with direction 2, a sale. The price of 1.37555 is read
    // back with four decimals as 1.3756.
    QCOMPARE(lines,
        (QStringList {
            QStringLiteral(
                "3 lot=2500000 identifier=EUR/USD direction=2 noTakeProfit=0 takeProfit=5000 noStopLoss=0 "
                "stopLoss=-1234"),
            QStringLiteral("6 price=1.3762 identifier=EUR/USD direction=2"),
            QStringLiteral("5 lot=2500000 identifier=EUR/USD direction=2"),
            QStringLiteral("7 identifier=EUR/USD price=1.3756 lifeTime=3000"),
        }));
}

// Runs the tests with a QCoreApplication, which gives the timers, spies and QProcess an event loop
// without needing a display. The moc output is included below because the Q_OBJECT class is
// defined in a source file.
QTEST_GUILESS_MAIN(tst_DealClients)
#include "tst_dealclients.moc"
