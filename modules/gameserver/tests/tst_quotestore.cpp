/*
 * Checks the quote store without a network, from the smallest part up: sets of field letters,
 * quotes that hold values for such a set, and the store that hands out subscriptions to its
 * instruments. A quote posted to the store updates the instrument and reaches the listeners whose
 * subscribed letters it carries. Each test has its own store. Refused input is recognised by
 * exception type and often by the exact message, so a changed message text breaks tests here.
 */
#include "modules/gameserver/store/gmsexceptions.h"
#include "modules/gameserver/store/rtcore.h"

#include <QtTest>

namespace {

// Records what a subscription passes on.
class Recorder : public gms::RtInstrument::Listener
{
public:
    // Writes each call as one string such as "EURUSD M 1.3". The number is the value of M even if
    // the call is about other letters; a quote without M would show 0.
    void OnQuotesUpdated(const gms::RtInstrument& instrument, const gms::RtQuotes& quotes,
        const gms::RtFields& fields) override
    {
        calls << QStringLiteral("%1 %2 %3")
                     .arg(QString::fromStdString(instrument.name()), QString::fromLatin1(fields.toString()),
                         QString::number(quotes['M']));
    }
    QStringList calls;
};

QString Message(const std::exception& e)
{
    return QString::fromLatin1(e.what());
}

} // namespace

class tst_QuoteStore : public QObject
{
    Q_OBJECT

private slots:
    void fieldSets_data();
    void fieldSets();
    void badFieldSets_data();
    void badFieldSets();
    void quotes();
    void quoteDateAndCopies();
    void instrumentListing();
    void lastLinesFollowSubscribedAndReceivedFields();
    void subscriptionsHearTheirFields();
    void subscriptionChangesThatDoNotFit_data();
    void subscriptionChangesThatDoNotFit();
    void unknownInstruments();
};

// A counts 1 and M counts 4, so "MA" gives 5, and all five letters together give 31.
void tst_QuoteStore::fieldSets_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<uint>("bits");
    QTest::addColumn<QByteArray>("shown");
    QTest::newRow("order kept") << QByteArray("MA") << uint(5) << QByteArray("MA");
    // Repeats change the text but not the bits. Five letters is also the longest text accepted, as
    // the six-letter row among the bad sets shows.
    QTest::newRow("repeats kept in the text") << QByteArray("MMMMM") << uint(4) << QByteArray("MMMMM");
    QTest::newRow("all") << QByteArray("PLMBA") << uint(31) << QByteArray("PLMBA");
    QTest::newRow("empty") << QByteArray() << uint(0) << QByteArray();
}

void tst_QuoteStore::fieldSets()
{
    QFETCH(QByteArray, text);
    const gms::RtFields fields(text.toStdString());
    QTEST(fields.bits(), "bits");
    // Converted because QTEST needs the type of the column.
    QTEST(QByteArray(fields.toString()), "shown");
    // A set built from bits or flags has no typed order to keep, so its letters come out in a
    // fixed one, A before M before P.
    QCOMPARE(QByteArray(gms::RtFields(5).toString()), QByteArray("AM"));
    QCOMPARE(QByteArray(gms::RtFields(true, false, true, false, true).toString()), QByteArray("AMP"));
}

void tst_QuoteStore::badFieldSets_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");
    // The number after the @ tells the two refusals apart: 1 for a letter that is not known, 2 for
    // a text that is too long.
    QTest::newRow("unknown letter") << QByteArray("X") << QStringLiteral("loadFromString@1");
    QTest::newRow("lower case") << QByteArray("m") << QStringLiteral("loadFromString@1");
    // All of these letters are valid and only A is repeated, so it is the length that gets
    // refused.
    QTest::newRow("six letters") << QByteArray("ABMLPA") << QStringLiteral("loadFromString@2");
}

void tst_QuoteStore::badFieldSets()
{
    QFETCH(QByteArray, text);
    try {
        gms::RtFields fields(text.toStdString());
        QFAIL("no error");
    } catch (const gms::BadFieldException& e) {
        QTEST(Message(e), "message");
    }
}

void tst_QuoteStore::quotes()
{
    const gms::RtQuotes single(100, { { 'M', 1.5 } });
    // The set follows from the letters given, so a quote built with M alone holds just M.
    QCOMPARE(single.fields().bits(), uint(gms::RtFields::FieldM));
    QCOMPARE(single['M'], 1.5);
    // A known letter that the quote does not hold reads as 0, while an unknown letter throws. A
    // zero therefore does not tell a missing value from a real one; the field set does.
    QCOMPARE(single['A'], 0.0);
    QVERIFY_THROWS_EXCEPTION(gms::BadFieldException, single['Q']);
    QVERIFY_THROWS_EXCEPTION(gms::BadFieldException, gms::RtQuotes(1, { { 'Z', 1.0 } }));

    // Only the letters both quotes hold change; the set stays.
    gms::RtQuotes current(gms::RtFields("AM"), 10, 1, 0, 2, 0, 0);
    // M becomes 3 and A keeps its 1, yet the time moves to 20 for the quote as a whole.
    current.update(gms::RtQuotes(20, { { 'M', 3.0 } }));
    QCOMPARE(current['A'], 1.0);
    QCOMPARE(current['M'], 3.0);
    QCOMPARE(current.time(), qint64(20));
    QCOMPARE(QByteArray(current.fields().toString()), QByteArray("AM"));

    // Widening adds a declared field the first time a quote carries it.
    gms::RtQuotes widened(gms::RtFields(0u));
    // M is both declared and carried, so it is added. P is carried but not declared and gets
    // dropped, and A and B are declared but not carried, so they stay out of the set.
    widened.update(gms::RtFields("ABM"), gms::RtQuotes(30, { { 'M', 4.0 }, { 'P', 9.0 } }));
    QCOMPARE(QByteArray(widened.fields().toString()), QByteArray("M"));
    QCOMPARE(widened['M'], 4.0);
    QCOMPARE(widened['P'], 0.0);
}

void tst_QuoteStore::quoteDateAndCopies()
{
    // Time 0 is the start of Unix time, written as UTC with the time before the date.
    const gms::RtQuotes epoch(0, { { 'M', 1.0 } });
    QCOMPARE(QByteArray::fromStdString(epoch.date()), QByteArray("00:00:00 01/01/1970"));
    // The copy has to give the same date text as the quote it was made from.
    const gms::RtQuotes copy(epoch);
    QCOMPARE(QByteArray::fromStdString(copy.date()), QByteArray("00:00:00 01/01/1970"));
}

void tst_QuoteStore::instrumentListing()
{
    gms::RtCore store;
    store.createCoreInstrument(QStringLiteral("EURUSD"), QStringLiteral("Forex"), QStringLiteral("Euro"), 5,
        QStringLiteral("ABM"), { { 'M', 1.25 } });
    std::vector<std::string> lines;
    store.listInstruments(lines);
    QCOMPARE(lines.size(), size_t(1));
    QCOMPARE(QByteArray::fromStdString(lines[0]), QByteArray("EURUSD M Forex Euro 5"));
    store.clear();
    // Emptied by hand, so that the next check speaks about the store and not about lines left from
    // the first call.
    lines.clear();
    store.listInstruments(lines);
    QVERIFY(lines.empty());
    // Clearing drops the instruments themselves, so a name that worked before is now unknown.
    QVERIFY_THROWS_EXCEPTION(gms::BadInstrumentException, store.getBlankInstrument("EURUSD"));
}

void tst_QuoteStore::lastLinesFollowSubscribedAndReceivedFields()
{
    gms::RtCore store;
    store.createCoreInstrument(QStringLiteral("EURUSD"), QStringLiteral("Forex"), QStringLiteral("Euro"), 5,
        QStringLiteral("ABM"), { { 'M', 1.25 } });
    auto subscription = store.getBlankInstrument("EURUSD");
    subscription->subscribe(gms::RtFields("AM"));
    std::vector<std::string> last;
    subscription->listLast(last);
    // A and M are subscribed but only M has a value, so there is one line and not two.
    QCOMPARE(last.size(), size_t(1));
    QVERIFY(QByteArray::fromStdString(last[0]).startsWith("EURUSD M "));
    QVERIFY(QByteArray::fromStdString(last[0]).endsWith(" 1.250000"));
    std::vector<std::string> elst;
    subscription->listElst(elst);
    // Splitting at single spaces keeps empty words, so a doubled space in the line would raise the
    // count and shift the positions checked below. at() throws if no line was listed.
    const QList<QByteArray> words = QByteArray::fromStdString(elst.at(0)).split(' ');
    QCOMPARE(words.size(), 14);
    QCOMPARE(words[2], QByteArray("D"));
    QCOMPARE(words[5], QByteArray("1.250000"));
    QCOMPARE(words[9], QByteArray("1"));
}

void tst_QuoteStore::subscriptionsHearTheirFields()
{
    gms::RtCore store;
    store.createCoreInstrument(QStringLiteral("EURUSD"), QStringLiteral("Forex"), QStringLiteral("Euro"), 5,
        QStringLiteral("ABM"), { { 'M', 1.25 } });
    // The subscriptions are given the plain addresses of the recorders, which therefore have to
    // outlive the posting below.
    Recorder onM;
    Recorder onA;
    // Each call gives a separate subscription to the same instrument, with its own letters and its
    // own listener.
    auto m = store.getBlankInstrument("EURUSD");
    m->subscribe(gms::RtFields("M"));
    m->setListner(&onM);
    auto a = store.getBlankInstrument("EURUSD");
    a->subscribe(gms::RtFields("A"));
    a->setListner(&onA);
    // The quote carries M alone, so the subscription to A is not called at all, not even with an
    // empty set.
    store.postQuotes("EURUSD", { { 'M', 1.3 } });
    QCOMPARE(onM.calls, QStringList({ QStringLiteral("EURUSD M 1.3") }));
    QVERIFY(onA.calls.isEmpty());
    // The subscription is still held here after its removal, but it hears nothing more: the count
    // stays at 1 after the next quote.
    store.removeInstrument(m);
    store.postQuotes("EURUSD", { { 'M', 1.4 } });
    QCOMPARE(onM.calls.size(), 1);
}

void tst_QuoteStore::subscriptionChangesThatDoNotFit_data()
{
    QTest::addColumn<QByteArray>("subscribed");
    QTest::addColumn<QByteArray>("subscribe");
    QTest::addColumn<QByteArray>("unsubscribe");
    // P is a known letter but is missing from the "ABM" that the instrument declares.
    QTest::newRow("letter not declared") << QByteArray("M") << QByteArray("P") << QByteArray();
    QTest::newRow("letter not subscribed") << QByteArray("M") << QByteArray() << QByteArray("A");
}

void tst_QuoteStore::subscriptionChangesThatDoNotFit()
{
    QFETCH(QByteArray, subscribed);
    QFETCH(QByteArray, subscribe);
    QFETCH(QByteArray, unsubscribe);
    gms::RtCore store;
    // Created without any start values: subscribing depends on the declared letters and not on a
    // value being there.
    store.createCoreInstrument(QStringLiteral("EURUSD"), QStringLiteral("Forex"), QStringLiteral("Euro"), 5,
        QStringLiteral("ABM"), {});
    auto subscription = store.getBlankInstrument("EURUSD");
    subscription->subscribe(gms::RtFields(subscribed.toStdString()));
    try {
        // An empty subscribe column means that the row tests unsubscribing.
        if (!subscribe.isEmpty())
            subscription->subscribe(gms::RtFields(subscribe.toStdString()));
        else
            subscription->unsubscribe(gms::RtFields(unsubscribe.toStdString()));
        QFAIL("no error");
    } catch (const gms::BadFieldException& e) {
        // A refused unsubscribe carries the same message as a refused subscribe, so one check
        // serves both rows.
        QCOMPARE(Message(e), QStringLiteral("RtInstrument::subscribe()"));
    }
    // A refused change leaves the subscribed letters as they were.
    QCOMPARE(QByteArray(subscription->fields().toString()), subscribed);
}

// Posting to a name and asking for a subscription to it throw the same type, and the message tells
// which call failed.
void tst_QuoteStore::unknownInstruments()
{
    gms::RtCore store;
    try {
        store.postQuotes("NONE", { { 'M', 1 } });
        QFAIL("no error");
    } catch (const gms::BadInstrumentException& e) {
        QCOMPARE(Message(e), QStringLiteral("RtCore::postQuotes()"));
    }
    try {
        store.getBlankInstrument("NONE");
        QFAIL("no error");
    } catch (const gms::BadInstrumentException& e) {
        QCOMPARE(Message(e), QStringLiteral("getBlankInstrument"));
    }
}

QTEST_GUILESS_MAIN(tst_QuoteStore)
#include "tst_quotestore.moc"
