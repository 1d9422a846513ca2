/*
 * Feeds quotes to single model::Item rows and compares the texts, marks and change signals they
 * then show. A fake core stands in for the application, and one peer on it answers the module's
 * requests from the members m_answer, m_extremes and m_listed, so a test changes an answer by
 * writing a member. Requests for the day's extremes leave a trace in m_periods. init() puts these
 * members back before each test and data row. A new digits list reaches the rows only once
 * ListChanged() has told the module about it.
 */
#include "api/transportmessages.h"
#include "api/transportrecords.h"
#include "common/utf16/fixedutf16.h"
#include "modules/quotes/rows/item.h"
#include "modules/quotes/tests/quotefixture.h"
#include "modules/quotes/tests/quotesexports.h"
#include "testsupport/fakecore.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>

using QuoteFixture::Instrument;
using QuoteFixture::Quote;

// Rows of the quotes table on a fixture instrument, with the link module's 4008 played by a
// recording peer.
class tst_QuoteRows : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, while init() calls m_core.clear() before each test, so the peer and its answers
    // have to outlast that clear. The lambdas read the members when a request arrives, not when
    // they are registered here.
    void initTestCase()
    {
        ::Initialize(m_core.send(), m_core.handle(), nullptr);
        m_link = m_core.addPeer("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
        m_core.answer(m_link, ZQTR_GET_ELST_DATA, [this](ZQ_WPARAM p1, ZQ_LPARAM p2) {
            auto* key = reinterpret_cast<const coreNameInstrument*>(p1);
            // Noted before the failure branch below, so a refused request counts too. Kind 'D'
            // with length 0 and start 0 gives the text "D00".
            m_periods << QString(QChar(key->period.kind)) + QString::number(key->period.lenPeriod)
                    + QString::number(key->period.startTimePeriod);
            // A failed request leaves the caller's record unwritten: the row has to go by the
            // answer and not by what p2 points to.
            if (m_answer != 0)
                return m_answer;
            std::memcpy(reinterpret_cast<void*>(p2), &m_extremes, sizeof m_extremes);
            return 0;
        });
        // The link's list: the feed's digits of each instrument, in the link's own records.
        m_core.answer(m_link, ZQTR_GET_LIST_INSTRUMENTS_COUNT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int*>(p1) = int(m_listed.size());
            return 0;
        });
        // On entry the count is the room the module has, on return the number of entries written.
        // With two instruments listed and room for one, the first by name is written and the count
        // stays 1.
        m_core.answer(m_link, ZQTR_GET_EX_LIST_INSTRUMENT, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            auto* list = reinterpret_cast<zqtrExListInstrument*>(p1);
            int filled = 0;
            for (auto it = m_listed.cbegin(); it != m_listed.cend() && filled < list->count; ++it, ++filled) {
                // Built in a zeroed local and copied over as bytes, so fields not set here reach
                // the module as zero whatever its buffer held.
                zqtrExNameInstr entry;
                std::memset(static_cast<void*>(&entry), 0, sizeof entry);
                Common::SetFixedUtf16Text(
                    static_cast<void*>(entry.name.name), 255, it.key(), Common::FixedOverflow::Cut);
                entry.name.type[0] = 'M';
                // The digits under test: a 5 here makes the row show five decimals.
                entry.value2 = it.value();
                std::memcpy(static_cast<void*>(&list->entries[filled]), &entry, sizeof entry);
            }
            list->count = filled;
            return 0;
        });
    }
    // QtTest calls this before each test function and again before each data row, so no row sees
    // what an earlier one left behind.
    void init()
    {
        m_core.clear();
        m_periods.clear();
        m_answer = 0;
        // A day that opens at 1.2 and runs from 1.195 to 1.205. The times are seconds, so 3600 is
        // shown as 01:00:00 and 7200 as 02:00:00.
        m_extremes = zqtrElstData {};
        m_extremes.open = 1.2;
        m_extremes.high = 1.205;
        m_extremes.low = 1.195;
        m_extremes.highTime = 3600;
        m_extremes.lowTime = 7200;
        // Rows made by a test find no list of the feed unless the test gives one.
        m_listed.clear();
        // Has to follow the clearing: the module asks for the list again on this notice, and would
        // otherwise keep the digits an earlier test listed.
        ListChanged();
    }

    // The dealing desk's record gives EUR/USD 4 digits and the quote feed 5: the row shows the
    // feed's, from the list the link module had when the row was made and again whenever the
    // link's list changes; an instrument the feed does not list keeps the record's.
    void digitsComeFromTheFeed()
    {
        auto eurusd = Instrument("EURUSD", "EUR", "USD", 4);
        auto gold = Instrument("XAUUSD", "XAU", "USD", 2);
        model::Item early(eurusd.get(), nullptr);
        model::Item metal(gold.get(), nullptr);
        // Picked so that the two precisions differ visibly: 1.085884 reads 1.0859 with 4 digits
        // and 1.08588 with 5.
        Quote(*eurusd, 1.085884);
        Quote(*gold, 601.014);
        QCOMPARE(early.middle(), QStringLiteral("1.0859"));
        QCOMPARE(early.highMiddle(), QStringLiteral("1.2050"));

        // The insertion alone changes no row; the texts are written again on the notice below.
        m_listed.insert(QStringLiteral("EURUSD"), 5);
        QSignalSpy changed(&early, &model::Item::dataChanged);
        ListChanged();
        QCOMPARE(early.middle(), QStringLiteral("1.08588"));
        QCOMPARE(early.highMiddle(), QStringLiteral("1.20500"));
        QCOMPARE(early.openMiddle(), QStringLiteral("1.20000"));
        // Writing the same quote with other digits is no new quote, so it must not push the mid
        // into the previous values.
        QCOMPARE(early.previous1Middle(), QStringLiteral("n/a"));
        QVERIFY(changed.count() > 0);
        QCOMPARE(metal.middle(), QStringLiteral("601.01"));
        Quote(*eurusd, 1.08601);
        QCOMPARE(early.middle(), QStringLiteral("1.08601"));
        // The previous value is shown with the feed's digits as well, though its quote arrived
        // while the row still used 4.
        QCOMPARE(early.previous1Middle(), QStringLiteral("1.08588"));
        QCOMPARE(early.middleDirection(), QStringLiteral("UpDirection"));

        // Made after the notice and without a quote of its own: it takes the instrument's last
        // quote and the listed digits at once. The record's 4 digits would give 1.0860.
        model::Item later(eurusd.get(), nullptr);
        QCOMPARE(later.middle(), QStringLiteral("1.08601"));
        // The same list again writes nothing.
        changed.clear();
        ListChanged();
        QCOMPARE(changed.count(), 0);
    }

    // A mark compares a quote with the one before it. On each quote the old mid moves to the first
    // previous value together with its mark, and the old first moves to the second.
    void marksFollowEachQuote()
    {
        auto eurusd = Instrument("EURUSD", "EUR", "USD");
        model::Item row(eurusd.get(), nullptr);
        QCOMPARE(row.middle(), QStringLiteral("n/a"));
        QCOMPARE(row.middleDirection(), QStringLiteral("NoDirection"));
        // A quote and what the row must show right after it.
        struct Step
        {
            double quote;
            const char* mark;
            const char* previous1;
            const char* previous1Mark;
            const char* previous2;
        };
        // The third step repeats 1.2010: the mid loses its mark, yet the history still moves, so
        // the first previous value becomes 1.20100 with the rise it had as the mid and the second
        // becomes 1.20000.
        const Step steps[] = {
            { 1.2000, "NoDirection", "n/a", "NoDirection", "n/a" },
            { 1.2010, "UpDirection", "1.20000", "NoDirection", "n/a" },
            { 1.2010, "NoDirection", "1.20100", "UpDirection", "1.20000" },
            { 1.2005, "DownDirection", "1.20100", "NoDirection", "1.20100" },
        };
        // One row lives through the steps, so their order matters: each expectation rests on the
        // quotes before it.
        for (const Step& step : steps) {
            Quote(*eurusd, step.quote);
            QCOMPARE(row.middleDirection(), QLatin1String(step.mark));
            QCOMPARE(row.middleBackgroundDirection(), QLatin1String(step.mark));
            QCOMPARE(row.previous1Middle(), QLatin1String(step.previous1));
            QCOMPARE(row.previous1MiddleDirection(), QLatin1String(step.previous1Mark));
            QCOMPARE(row.previous2Middle(), QLatin1String(step.previous2));
        }
        QCOMPARE(row.middle(), QStringLiteral("1.20050"));
    }

    // A row asks for the day's extremes when it does not know them or when a quote leaves the
    // known range; inside the range it asks nothing.
    void extremesAreAskedOnlyOutsideTheRange()
    {
        auto eurusd = Instrument("EURUSD", "EUR", "USD");
        model::Item row(eurusd.get(), nullptr);
        // The high is still unknown: the first quote asks for the day.
        Quote(*eurusd, 1.2000);
        QCOMPARE(m_periods, QStringList({ "D00" }));
        QCOMPARE(row.highMiddle(), QStringLiteral("1.20500"));
        QCOMPARE(row.lowMiddle(), QStringLiteral("1.19500"));
        QCOMPARE(row.openMiddle(), QStringLiteral("1.20000"));
        QCOMPARE(row.highMiddleGMT(), QStringLiteral("01:00:00"));
        QCOMPARE(row.lowMiddleGMT(), QStringLiteral("02:00:00"));
        // Both quotes lie between 1.195 and 1.205, so the count of requests stays at 1.
        Quote(*eurusd, 1.2030);
        Quote(*eurusd, 1.1990);
        QCOMPARE(m_periods.size(), 1);
        // Above the high: one request, and the high's marks show where it went.
        m_extremes.high = 1.2070;
        // 1.2060 is above the known high of 1.205. The row shows the peer's new high, 1.2070, and
        // not the quote that caused the request.
        Quote(*eurusd, 1.2060);
        QCOMPARE(m_periods.size(), 2);
        QCOMPARE(row.highMiddle(), QStringLiteral("1.20700"));
        QCOMPARE(row.highMiddleDirection(), QStringLiteral("UpDirection"));
        // The change is in percent of the open: (1.2060 - 1.2000) / 1.2000 * 100 = 0.5.
        QCOMPARE(row.middleChange(), QStringLiteral("0.50000"));
    }

    // Two ways for the high to stay unknown: the request is refused, or it succeeds and brings a
    // high of 0.
    void unansweredExtremesAreNotAskedOnEveryQuote_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("high");
        QTest::newRow("failed request") << 1 << 1.205;
        QTest::newRow("high still 0") << 0 << 0.0;
    }
    void unansweredExtremesAreNotAskedOnEveryQuote()
    {
        QFETCH(int, answer);
        QFETCH(double, high);
        m_answer = answer;
        m_extremes.high = high;
        auto eurusd = Instrument("EURUSD", "EUR", "USD");
        model::Item row(eurusd.get(), nullptr);
        // Each of these is above a high of 0, so a row going by the comparison alone would send
        // three requests instead of one.
        for (double quote : { 1.2000, 1.2010, 1.2020 })
            Quote(*eurusd, quote);
        QCOMPARE(m_periods.size(), 1);
        // Only the refused request pins the text; what a delivered high of 0 looks like is left
        // open.
        if (answer != 0)
            QCOMPARE(row.highMiddle(), QStringLiteral("n/a"));
    }

    // The open is the divisor of the change, so with an open of 0 there is no percentage to show.
    void changeWithoutOpenIsNotAvailable()
    {
        m_extremes.open = 0;
        auto eurusd = Instrument("EURUSD", "EUR", "USD");
        model::Item row(eurusd.get(), nullptr);
        Quote(*eurusd, 1.2000);
        QCOMPARE(row.middleChange(), QStringLiteral("n/a"));
    }

    // The time is seconds, shown as the time of day: 45296 = 12 * 3600 + 34 * 60 + 56. For
    // 4294967301 the whole days leave 23301 seconds, which is 06:28:21.
    void texts_data()
    {
        QTest::addColumn<double>("quote");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("timeText");
        QTest::newRow("rounded") << 1.234567 << qint64(0) << "1.23457"
                                 << "00:00:00";
        QTest::newRow("negative") << -0.5 << qint64(45296) << "-0.50000"
                                  << "12:34:56";
        // 2^32 + 5 seconds: the low 32 bits alone would read 00:00:05.
        QTest::newRow("beyond 32 bits") << 1.0 << qint64(4294967301LL) << "1.00000"
                                        << "06:28:21";
    }
    void texts()
    {
        QFETCH(double, quote);
        QFETCH(qint64, time);
        QFETCH(QString, text);
        QFETCH(QString, timeText);
        auto eurusd = Instrument("EURUSD", "EUR", "USD", 5);
        model::Item row(eurusd.get(), nullptr);
        // Before the first quote the time is not available; afterwards a time of 0 is a real one
        // and reads 00:00:00.
        QCOMPARE(row.middleTime(), QStringLiteral("n/a"));
        Quote(*eurusd, quote, time);
        QCOMPARE(row.middle(), text);
        QCOMPARE(row.middleTime(), timeText);
    }

    // Two kinds of mark are kept apart: the background marks end with the highlight, the plain
    // direction marks stay until a later quote changes them.
    void highlightTimerClearsBackgroundsOnly()
    {
        auto eurusd = Instrument("EURUSD", "EUR", "USD");
        model::Item row(eurusd.get(), nullptr);
        // Three quotes are needed for both marks: the first has nothing to compare with, the
        // second rises, and the third rises while moving the second's mark to the first previous
        // value.
        Quote(*eurusd, 1.2000);
        Quote(*eurusd, 1.2010);
        Quote(*eurusd, 1.2020);
        QVERIFY(row.HighlightTimer().isActive());
        QVERIFY(row.HighlightTimer().isSingleShot());
        QCOMPARE(row.HighlightTimer().interval(), 1000);
        QSignalSpy changed(&row, &model::Item::dataChanged);
        // Emits the signal by hand instead of waiting a second. That does not stop the timer as a
        // real expiry would, so the next check shows that the row's handler stops it.
        QVERIFY(QMetaObject::invokeMethod(&row.HighlightTimer(), "timeout"));
        QVERIFY(!row.HighlightTimer().isActive());
        QVERIFY(changed.count() > 0);
        QCOMPARE(row.middleBackgroundDirection(), QStringLiteral("NoDirection"));
        QCOMPARE(row.previous1MiddleBackgroundDirection(), QStringLiteral("NoDirection"));
        QCOMPARE(row.middleDirection(), QStringLiteral("UpDirection"));
        QCOMPARE(row.previous1MiddleDirection(), QStringLiteral("UpDirection"));
        // A second firing changes no text.
        changed.clear();
        QVERIFY(QMetaObject::invokeMethod(&row.HighlightTimer(), "timeout"));
        QCOMPARE(changed.count(), 0);
    }

    // Each announcement has the table measure and repaint the row: a quote that writes the
    // mid, its time, its marks and both previous values, a highlight's end and a change of the
    // digits are each announced once, and one that writes nothing not at all.
    void eachChangeIsAnnouncedOnce_data()
    {
        QTest::addColumn<QList<double>>("before");
        QTest::addColumn<double>("quote");
        QTest::addColumn<qint64>("time");
        QTest::addColumn<int>("announced");
        // The highlight's end clears a background mark only where one is shown.
        QTest::addColumn<int>("highlightEnd");
        // The 1000 has to match the time Quote() gives by default: in the last data row a new time
        // would be something to write, and so announced.
        QTest::newRow("first quote") << QList<double> {} << 1.2000 << qint64(1000) << 1 << 0;
        QTest::newRow("a rise, a new time")
            << QList<double> { 1.2000, 1.2005 } << 1.2010 << qint64(1001) << 1 << 1;
        QTest::newRow("a fall") << QList<double> { 1.2000, 1.2010 } << 1.2005 << qint64(1000) << 1 << 1;
        QTest::newRow("the same price, previous values move")
            << QList<double> { 1.2000, 1.2010 } << 1.2010 << qint64(1000) << 1 << 1;
        QTest::newRow("nothing to write")
            << QList<double> { 1.2010, 1.2010, 1.2010, 1.2010 } << 1.2010 << qint64(1000) << 0 << 0;
    }
    void eachChangeIsAnnouncedOnce()
    {
        QFETCH(QList<double>, before);
        QFETCH(double, quote);
        QFETCH(qint64, time);
        QFETCH(int, announced);
        QFETCH(int, highlightEnd);
        auto eurusd = Instrument("EURUSD", "EUR", "USD");
        model::Item row(eurusd.get(), nullptr);
        for (double price : before)
            Quote(*eurusd, price);
        // Watches from here on, so the quotes that prepare the row are not counted.
        QSignalSpy changed(&row, &model::Item::dataChanged);
        Quote(*eurusd, quote, time);
        QCOMPARE(changed.count(), announced);
        QCOMPARE(row.middle(), QString::number(quote, 'f', 5));
        changed.clear();
        QVERIFY(QMetaObject::invokeMethod(&row.HighlightTimer(), "timeout"));
        QCOMPARE(changed.count(), highlightEnd);
        QCOMPARE(row.middleBackgroundDirection(), QStringLiteral("NoDirection"));
        changed.clear();
        // Going from 5 digits to 4 shortens the mid in each data row, for example 1.20100 to
        // 1.2010. Several texts change, with one announcement for them together.
        m_listed.insert(QStringLiteral("EURUSD"), 4);
        ListChanged();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(row.middle(), QString::number(quote, 'f', 4));
    }

    // A currency gets a picture by its name. In the metal's case only the left side has one,
    // though its right side is the same USD that has a picture in the other rows.
    void pictures_data()
    {
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QByteArray>("right");
        QTest::addColumn<QString>("leftImage");
        QTest::addColumn<QString>("rightImage");
        QTest::newRow("currency pair") << QByteArray("EUR") << QByteArray("USD") << "qrc:/EUR.png"
                                       << "qrc:/USD.png";
        QTest::newRow("metal") << QByteArray("XAU") << QByteArray("USD") << "qrc:/XAU.png"
                               << "";
        QTest::newRow("no left name") << QByteArray("") << QByteArray("USD") << ""
                                      << "qrc:/USD.png";
    }
    void pictures()
    {
        QFETCH(QByteArray, left);
        QFETCH(QByteArray, right);
        QFETCH(QString, leftImage);
        QFETCH(QString, rightImage);
        // Declared before the row, which gets bare pointers to them, so both instruments are
        // destroyed after it.
        auto first = Instrument("GBPJPY", "GBP", "JPY", 3, "GBP/JPY");
        auto second = Instrument("OTHER", left.constData(), right.constData(), 2, "Other");
        model::Item row(first.get(), nullptr);
        Quote(*first, 150.5);
        QCOMPARE(row.description(), QStringLiteral("GBP/JPY"));
        // Following another instrument starts the row again from that one.
        row.ReplaceInstrument(second.get());
        QCOMPARE(row.leftImage(), leftImage);
        QCOMPARE(row.rightImage(), rightImage);
        QCOMPARE(row.description(), QStringLiteral("Other"));
        QCOMPARE(row.middle(), QStringLiteral("n/a"));
        // The row must have let go of its former instrument: this quote must not reach it. The
        // next one does, shown with the 2 digits of the second record.
        Quote(*first, 151.0);
        QCOMPARE(row.middle(), QStringLiteral("n/a"));
        Quote(*second, 2.5);
        QCOMPARE(row.middle(), QStringLiteral("2.50"));
    }

private:
    // The link module's notice that its list changed, as the module receives it.
    static void ListChanged() { QCOMPARE(::ReceiveMessage(nullptr, ZQTR_LIST_INSTRUMENT_CHANGED, 0, 0), 0); }

    ZqTest::FakeCore m_core;
    void* m_link = nullptr;
    // One entry for each request for extremes, refused ones included; its size is the number of
    // requests.
    QStringList m_periods;
    // What the peer answers to a request for extremes: 0 delivers m_extremes, any other value
    // refuses.
    int m_answer = 0;
    zqtrElstData m_extremes {};
    // Instrument name to digits, as the peer lists them; a change needs ListChanged() to take
    // effect.
    QMap<QString, int> m_listed;
};

QTEST_MAIN(tst_QuoteRows)
#include "tst_quoterows.moc"
