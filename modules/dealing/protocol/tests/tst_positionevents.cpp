/*
 * Feeds hand-made position packets to a position list and checks the events that leave through a
 * recording emitter, down to the bytes of their records. positions() turns short texts into packet
 * bodies and quote() sets an instrument's price. Session stands for the login state and the
 * instruments, and the list gets both through SetIdsHandle before its first packet. Packets loaded
 * while logged out fill the list silently, which gives the comparison test its starting point.
 * Later tests cover profit from quotes, valuing of newly listed positions, and searching and
 * sorting.
 */
#include "api/transportrecords.h"
#include "modules/dealing/protocol/clistpositionnlf.h"
#include "modules/dealing/protocol/positionwirerecords.h"
#include "modules/dealing/protocol/tests/dealingtestkit.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/protocol/wirerecords.h"

#include <QtTest>

using namespace DealingTest;

namespace {
// "id:lot:rate:digits[:tp amount][:sl amount]" records of packet 209, one list per text.
QByteArray positions(const QString& text)
{
    // In "1:100000:12345:4:20" the lot 100000 is 0.1 lots, the rate 12345 with 4 digits is 1.2345,
    // and the take-profit amount 20 is stored in hundredths as 2000.
    QByteArray body;
    for (const QString& spec : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList f = spec.split(QLatin1Char(':'));
        using R = idsPositionsDateLastChange;
        // Starts zeroed, so a limit the text leaves out has state 0 and counts as not set.
        unsigned char r[sizeof(R)] = {};
        r[offsetof(R, instrumentId)] = uint8_t(f[0].toInt());
        WireRecords::PutLe<int64_t>(r + offsetof(R, lot), f[1].toLongLong());
        WireRecords::PutLe<double>(r + offsetof(R, rate), f[2].toDouble());
        r[offsetof(R, digits)] = uint8_t(f[3].toInt());
        // A dash keeps the take-profit's place, so a record can have a stop-loss alone, as in
        // "1:100000:12345:4:-:10".
        if (f.size() > 4 && f[4] != QLatin1String("-")) {
            r[offsetof(R, takeProfitState)] = 1;
            WireRecords::PutLe<int64_t>(r + offsetof(R, takeProfit), qRound64(f[4].toDouble() * 100));
        }
        if (f.size() > 5) {
            r[offsetof(R, stopLossState)] = 1;
            WireRecords::PutLe<int64_t>(r + offsetof(R, stopLoss), qRound64(f[5].toDouble() * 100));
        }
        body.append(reinterpret_cast<const char*>(r), sizeof r);
    }
    return body;
}

// Stores a quote with only the close price filled. The list is not told: a test has to call
// ChangeQuote() or setInstrument() afterwards for profits to follow.
void quote(instruments::Item* item, double close)
{
    zqtrUpdateQuote update {};
    update.candle.close = close;
    item->SetQuote(&update);
}
} // namespace

// A position list compares every new packet with the list before it and tells the differences
// to its emitter: positions 16011-16013, their take-profit and stop-loss orders 16008-16010.
class tst_PositionEvents : public QObject
{
    Q_OBJECT

private slots:
    void comparison_data();
    void comparison();
    void beforeLoginNothingIsSent();
    void eventRecordsCarryTheirFields();
    void quotesMoveProfitAndCrossOrders();
    void listedPositionsAreValuedAtOnce();
    void queriesAndSorting();
};

void tst_PositionEvents::comparison_data()
{
    // Events as "code:instrument:list[:tp|sl]": the record is filled from that position of the
    // old or the new list.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("events");
    const QString eur = QStringLiteral("1:100000:12345:4");
    QTest::newRow("same list twice") << eur + ":20:10" << eur + ":20:10"
                                     << "";
    QTest::newRow("new position with a take-profit") << eur << eur + " 5:100000:14210:2:20"
                                                     << "16011:5:new 16008:5:new:tp";
    // The stop-loss amount stays at 10, but an order's record also holds the lots and a price
    // worked out from the position's size, so a new lot changes the order as well.
    QTest::newRow("lot changes, stop-loss unchanged") << eur + ":-:10"
                                                      << "1:200000:12345:4:-:10"
                                                      << "16013:1:new 16010:1:new:sl";
    QTest::newRow("open rate changes with both limits") << eur + ":20:10"
                                                        << "1:100000:12350:4:20:10"
                                                        << "16013:1:new 16010:1:new:tp 16010:1:new:sl";
    // A removed order is sent as it last was, so its record comes from the old list. The position
    // itself has not changed and gets no 16013.
    QTest::newRow("take-profit 10.00 to none") << eur + ":10" << eur << "16009:1:old:tp";
    QTest::newRow("take-profit amount changes") << eur + ":10" << eur + ":12.5"
                                                << "16010:1:new:tp";
    QTest::newRow("stop-loss appears") << eur << eur + ":-:7"
                                       << "16008:1:new:sl";
    // Orders are reported gone before the position they belong to.
    QTest::newRow("position goes with both limits") << eur + ":20:10"
                                                    << ""
                                                    << "16009:1:old:tp 16009:1:old:sl 16012:1:old";
    // Positions are matched by instrument and not by their place in the packet: instrument 1 moves
    // from first to second and causes no event. The one that went is reported before the one that
    // came.
    QTest::newRow("one goes, one comes, one stays") << eur + " 2:-5000:10250:2"
                                                    << "5:100000:14210:2 " + eur << "16012:2:old 16011:5:new";
    // The session has no instrument 99, so neither the position nor its take-profit can be filled
    // in, and both events are left out.
    QTest::newRow("unknown instrument is not sent zeroed") << eur << eur + " 99:1000:1:0:5"
                                                           << "";
}

void tst_PositionEvents::comparison()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, events);
    Session session;
    auto emitter = std::make_shared<RecordingEmitter>();
    CListPositionNlf list;
    list.SetIdsHandle(&session, nullptr, &session);
    list.SetPositionEventsEmitter(emitter);
    const QByteArray old = positions(before), fresh = positions(after);
    // The old list is loaded while logged out, which sends nothing. The events recorded after
    // login then come from the second packet alone.
    session.setLoggedIn(false);
    list.fillArrayLeverage(old.constData(), int(old.size()));
    session.setLoggedIn(true);
    list.fillArrayLeverage(fresh.constData(), int(fresh.size()));

    const QStringList wanted = events.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList codes;
    for (const QString& event : wanted)
        codes << event.section(QLatin1Char(':'), 0, 1);
    QCOMPARE(emitter->codes(), codes.join(QLatin1Char(' ')));
    for (int i = 0; i < wanted.size(); ++i) {
        const QStringList f = wanted[i].split(QLatin1Char(':'));
        const QByteArray& body = f[2] == QLatin1String("old") ? old : fresh;
        CPositionNlf source;
        // Walks the body in records of 98 bytes and keeps the one for the event's instrument. An
        // empty body gives no step at all.
        for (int at = 0; at + 98 <= body.size(); at += 98) {
            const CPositionNlf p = CPositionNlf::FromDateLastChange(
                reinterpret_cast<const unsigned char*>(body.constData()) + at);
            if (p.getInstrId() == f[1].toInt())
                source = p;
        }
        QByteArray record;
        if (f.size() > 3) {
            zqdOrder order;
            // The second argument picks the order, 0 for take-profit and 1 for stop-loss; a result
            // of 0 means the record was filled.
            QCOMPARE(source.FillDataOrderItem(&session, f[3] == QLatin1String("tp") ? 0 : 1, &order), 0);
            record = QByteArray(reinterpret_cast<const char*>(&order), sizeof order);
        } else {
            zqdPosition position;
            QCOMPARE(source.FillDataFromInteface(&session, &position), 0);
            record = QByteArray(reinterpret_cast<const char*>(&position), sizeof position);
        }
        // Compares the whole record byte by byte, so a field that differs is caught without being
        // named here.
        QVERIFY2(emitter->events()[size_t(i)].record == record, qPrintable(wanted[i]));
    }
}

void tst_PositionEvents::beforeLoginNothingIsSent()
{
    Session session;
    session.setLoggedIn(false);
    auto emitter = std::make_shared<RecordingEmitter>();
    CListPositionNlf list;
    list.SetIdsHandle(&session, nullptr, &session);
    list.SetPositionEventsEmitter(emitter);
    const QByteArray body = positions(QStringLiteral("1:100000:12345:4:20 2:-250000:10250:2"));
    list.fillArrayLeverage(body.constData(), int(body.size()));
    // Being logged out holds back the events only. The list itself still takes both positions and
    // the one take-profit order.
    QCOMPARE(emitter->codes(), QString());
    QCOMPARE(list.getCount(), 2);
    // Lots are added up without their sign: 100000 and -250000 give 0.1 + 0.25.
    QCOMPARE(list.GetLot(), 0.1 + 0.25);
    QCOMPARE(list.getCountOrders(), 1);
    // A list without an installed emitter drops its events.
    CListPositionNlf silent;
    silent.SetIdsHandle(&session, nullptr, &session);
    session.setLoggedIn(true);
    silent.fillArrayLeverage(body.constData(), int(body.size()));
    QCOMPARE(silent.getCount(), 2);
}

void tst_PositionEvents::eventRecordsCarryTheirFields()
{
    Session session;
    auto emitter = std::make_shared<RecordingEmitter>();
    CListPositionNlf list;
    list.SetIdsHandle(&session, nullptr, &session);
    list.SetPositionEventsEmitter(emitter);
    const QByteArray body = positions(QStringLiteral("1:100000:12345:4:20 7:-300:195050:2:-:4.5"));
    list.fillArrayLeverage(body.constData(), int(body.size()));
    // Each position is followed at once by its own order, so events 0 and 1 belong to instrument
    // 1, and events 2 and 3 to instrument 7.
    QCOMPARE(emitter->codes(), QStringLiteral("16011:1 16008:1 16011:7 16008:7"));

    zqdPosition position {};
    zqdInstrum eur {};
    QCOMPARE(session.getInstrumentForId(1)->FillDataFromInteface(&eur), 0);
    std::memcpy(static_cast<void*>(&position), emitter->events()[0].record.constData(), sizeof position);
    // The record carries no interface pointer, and its instrument part is the same as what the
    // instrument fills in for itself.
    QCOMPARE(static_cast<void*>(position.dealingInterface), nullptr);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&position.instrument), sizeof eur),
        QByteArray(reinterpret_cast<const char*>(&eur), sizeof eur));
    QCOMPARE(double(position.amount), 0.1);
    QCOMPARE(double(position.openPrice), 1.2345);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(position.initialPrice), 8), QByteArray(8, 0));

    zqdOrder order {};
    std::memcpy(static_cast<void*>(&order), emitter->events()[1].record.constData(), sizeof order);
    // An order id is the instrument id times 65536, plus 0 for a take-profit or 1 for a stop-loss.
    // That gives 65536 here and 7 * 65536 + 1 = 458753 for the stop-loss below.
    QCOMPARE(int(order.orderId), 65536);
    QCOMPARE(int(order.kind), 0);
    QCOMPARE(double(order.amount), 20.0);
    QCOMPARE(double(order.lots), 0.1);
    // A reverse instrument gains the amount over the position's size in price.
    QCOMPARE(double(order.price), 1.2345 + 20.0 / 100000);
    std::memcpy(static_cast<void*>(&order), emitter->events()[3].record.constData(), sizeof order);
    QCOMPARE(int(order.orderId), 7 * 65536 + 1);
    QCOMPARE(int(order.kind), 1);
    QCOMPARE(double(order.amount), 4.5);

    // The list of 16007: take-profit and stop-loss orders while there is room.
    std::vector<zqdOrder> entries(2);
    zqdListOrder orders { 2, entries.data() };
    // The index is passed on from position to position and moves up with each order written. The
    // two positions have one order each, so the two entries are then full.
    int index = 0;
    for (auto it = list.beginData(); it != list.endData(); ++it)
        it->FillDataOrder(&session, &orders, index);
    QCOMPARE(index, 2);
    QCOMPARE(int(entries[1].orderId), 7 * 65536 + 1);
    // With no room left the call returns 1. Filling a position without a source of instruments, on
    // the next line, fails with 1 too.
    QCOMPARE(list.beginData()->FillDataOrder(&session, &orders, index), 1);
    QCOMPARE(list.beginData()->FillDataFromInteface(nullptr, &position), 1);

    // A position without a lot has no price for an amount, rather than an infinite one.
    const QByteArray flat = positions(QStringLiteral("1:0:12345:4:20"));
    const CPositionNlf none
        = CPositionNlf::FromDateLastChange(reinterpret_cast<const unsigned char*>(flat.constData()));
    QCOMPARE(none.CalculatPriceForAmmount(session.getInstrumentForId(1), 20), 0.0);
    QCOMPARE(none.CalculatPriceForAmmount(session.getInstrumentForId(2), -20), 0.0);
    // A missing instrument gives -1 even though the lot is zero as well, so this case can be told
    // from the 0 above.
    QCOMPARE(none.CalculatPriceForAmmount(nullptr, 20), -1.0);
}

void tst_PositionEvents::quotesMoveProfitAndCrossOrders()
{
    Session session;
    auto emitter = std::make_shared<RecordingEmitter>();
    CListPositionNlf list;
    list.SetIdsHandle(&session, nullptr, &session);
    list.SetPositionEventsEmitter(emitter);
    const QByteArray body = positions(QStringLiteral("1:100000:12345:4 5:100000:14210:2:20"));
    list.fillArrayLeverage(body.constData(), int(body.size()));
    // Links the positions to their instruments. The events of the first listing are cleared next,
    // so that whatever is recorded later comes from quotes.
    list.setInstrument(session.list());
    emitter->events().clear();
    instruments::Item* eur = session.getInstrumentForId(1);
    instruments::Item* jpy = session.getInstrumentForId(2);
    instruments::Item* eurjpy = session.getInstrumentForId(5);
    // The EURJPY position depends on two more instruments: the one with id 2 turns its profit into
    // the account's currency, and the one with id 1 gives its value.
    QCOMPARE(list.beginData()[1].getBaseInstrument(), jpy);
    QCOMPARE(list.beginData()[1].getStasInstrument(), eur);

    quote(eur, 1.2355);
    list.ChangeQuote(eur);
    // (1.2355 - 1.2345) * 100000 = 100. The cross position has had no quotes yet and adds nothing.
    QCOMPARE(list.GetProfit(), 100.0);
    quote(eurjpy, 142.2);
    list.ChangeQuote(eurjpy);
    QCOMPARE(emitter->codes(), QString());
    // The base quote moves the cross position's profit and its take-profit price.
    quote(jpy, 102.5);
    list.ChangeQuote(jpy);
    QCOMPARE(emitter->codes(), QStringLiteral("16010:5"));
    // The price rose by 142.20 - 142.10 = 0.10, which is 10000 in the quote currency for a size of
    // 100000. Divided by 102.5 and rounded to cents, that is 97.56.
    QCOMPARE(list.beginData()[1].GetProfit(), 97.56);
    QCOMPARE(list.GetProfit(), 197.56);
    double value = 0;
    QVERIFY(list.beginData()[1].GetSumPosition(value));
    QCOMPARE(value, 100000 * 1.2355);
    // The same quote again moves no price, so no second 16010 is sent.
    list.ChangeQuote(jpy);
    QCOMPARE(emitter->codes(), QStringLiteral("16010:5"));
}

// A position the server lists counts in the account's result at the last quote of its
// instrument, without waiting for the next one.
void tst_PositionEvents::listedPositionsAreValuedAtOnce()
{
    Session session;
    CListPositionNlf list;
    list.SetIdsHandle(&session, nullptr, &session);
    quote(session.getInstrumentForId(1), 1.2355);
    const QByteArray first = positions(QStringLiteral("1:100000:12345:4"));
    list.fillArrayLeverage(first.constData(), int(first.size()));
    // The quote was set before the packet came, and this call alone values the position;
    // ChangeQuote() is never called in this test.
    list.setInstrument(session.list());
    QCOMPARE(list.beginData()->GetProfit(), 100.0);
    QCOMPARE(list.GetProfit(), 100.0);
    // A new deal's list: the known position keeps its value, the new one is valued too.
    quote(session.getInstrumentForId(2), 102.5);
    const QByteArray second = positions(QStringLiteral("1:100000:12345:4 2:-100000:10240:2"));
    list.fillArrayLeverage(second.constData(), int(second.size()));
    // Has to be called again after each new packet, because the added position is not yet linked
    // to its instrument.
    list.setInstrument(session.list());
    QCOMPARE(list.getCount(), 2);
    QVERIFY(list.beginData()[1].GetProfit() != 0);
    QCOMPARE(list.GetProfit(), 100.0 + list.beginData()[1].GetProfit());
}

void tst_PositionEvents::queriesAndSorting()
{
    Session session;
    CListPositionNlf list;
    list.SetIdsHandle(&session, nullptr, &session);
    session.setLoggedIn(false);
    // The packet's order, 5 1 2, differs from the order by id and by date, so the first sort has
    // to move something. The date is a double in the last eight bytes of each record, from byte 90
    // to 98.
    QByteArray body = positions(QStringLiteral("5:100000:14210:2 1:-100000:12345:4 2:300:10250:2"));
    // Dates of last change: 3, 1, 2.
    for (int i = 0; i < 3; ++i)
        WireRecords::PutLe<double>(
            reinterpret_cast<unsigned char*>(body.data()) + i * 98 + 90, double((i + 2) % 3 + 1));
    list.fillArrayLeverage(body.constData(), int(body.size()));
    list.setInstrument(session.list());
    // Joins the instrument ids in list order. They have one digit each, so "125" can be read
    // without separators.
    auto ids = [&list] {
        QString out;
        for (auto it = list.beginData(); it != list.endData(); ++it)
            out += QString::number(it->getInstrId());
        return out;
    };
    list.sortForTime();
    QCOMPARE(ids(), QStringLiteral("125"));
    // With the argument 1, instrument 1 goes to the end although its date is the earliest; the
    // others keep their date order, 2 and then 3.
    list.sortForTime(1);
    QCOMPARE(ids(), QStringLiteral("251"));
    // GetPosition() takes an instrument id and not an index: in the present order 2 5 1, index 1
    // would be instrument 5 with date 3.
    QCOMPARE(list.GetPosition(1)->GetDate(), 1.0);
    list.sortPos();
    QCOMPARE(ids(), QStringLiteral("125"));
    QVERIFY(list.isExistPosition(QStringLiteral("EURJPY")));
    QVERIFY(list.isExistPositionByAllInstruments(session.getInstrumentForId(2)));
    // The raw sizes without sign are 100000 + 100000 + 300 = 200300, counted here in units of
    // 10000, unlike GetLot(), where 100000 is 0.1.
    QCOMPARE(list.GetAbsSumLot(), 20.03);
    QVERIFY(list.SetDeadPosition(2, 99));
    QVERIFY(!list.SetDeadPosition(2, 100));
    list.clearData();
    QCOMPARE(list.getCount(), 0);
}

// Runs without a GUI application, so no display is needed. The class is declared in a source file,
// which is why its moc output is included below.
QTEST_GUILESS_MAIN(tst_PositionEvents)
#include "tst_positionevents.moc"
