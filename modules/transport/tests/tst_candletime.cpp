/*
 * Checks how server period names, date fields, candle stamps and instrument keys are converted and
 * compared. Data rows pair an input with its expected result. For dates and stamps the expected
 * seconds come from DateTool, which runs the system's date program, so the calendar work is
 * checked against a separate implementation. The cases share no state and can run in any order.
 */
#include "modules/transport/periods/candletime.h"

#include "common/series/bartime.h"

#include <QProcess>
#include <QtTest>

using Common::DataArray::isBorderTime;

namespace {

// Seconds of a UTC moment as the system's date tool computes them.
qint64 DateTool(const QString& moment)
{
    // A date run that fails to start or takes over five seconds gives -2. That differs from the -1
    // getTimeFromStr gives for unreadable fields, so two failures cannot compare equal.
    QProcess date;
    date.start("date", { "-u", "-d", moment, "+%s" });
    if (!date.waitForFinished(5000))
        return -2;
    return date.readAllStandardOutput().trimmed().toLongLong();
}

} // namespace

class tst_CandleTime : public QObject
{
    Q_OBJECT

private slots:
    void serverPeriodNames_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("one minute") << 'I' << 1 << QByteArray("M1");
        QTest::newRow("five minutes") << 'I' << 5 << QByteArray("M5");
        QTest::newRow("ten minutes") << 'I' << 10 << QByteArray("M10");
        QTest::newRow("hour") << 'I' << 60 << QByteArray("H");
        QTest::newRow("three hours") << 'I' << 180 << QByteArray("H3");
        QTest::newRow("day") << 'D' << 0 << QByteArray("D");
        // The name W carries no count, so the 3 cannot survive the way back; the row passes only
        // if the count of a week has no part in period equality.
        QTest::newRow("week") << 'W' << 3 << QByteArray("W");
        QTest::newRow("month") << 'M' << 0 << QByteArray("M");
        QTest::newRow("year") << 'Y' << 0 << QByteArray("Y");
        // An empty expected name marks a period the server has no word for; the way back is then
        // skipped.
        QTest::newRow("fifteen minutes") << 'I' << 15 << QByteArray();
        QTest::newRow("ticks") << 'I' << 0 << QByteArray();
    }
    void serverPeriodNames()
    {
        QFETCH(char, kind);
        QFETCH(int, count);
        QFETCH(QByteArray, name);
        const time_period period(kind, count, 0);
        const char* server = convertInterval(period);
        // QByteArray turns a null pointer into an empty array, so this comparison accepts either a
        // null or an empty string for an unnamed period.
        QCOMPARE(QByteArray(server), name);
        if (name.isEmpty())
            return;
        // Starts with a kind and a start that differ from nearly all rows, so a conversion that
        // left the start alone would show up as 4 instead of 0.
        time_period back('Y', 0, 4);
        QCOMPARE(convertServerInterval(name.constData(), back), 0);
        QVERIFY(back == period);
        QCOMPARE(back.start(), 0);
    }

    void unknownServerNames()
    {
        // The result is 0 for a known name and 1 for an unknown or null one, and on failure the
        // kind the caller passed in stays as it was.
        time_period period('D', 0, 0);
        QCOMPARE(convertServerInterval("M15", period), 1);
        QCOMPARE(convertServerInterval(nullptr, period), 1);
        QCOMPARE(period.kind(), 'D');
    }

    void timeFieldsAreUtc_data()
    {
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("date");
        QTest::addColumn<QString>("moment");
        QTest::newRow("new year's eve")
            << QByteArray("13:05:09") << QByteArray("31/12/2013") << "2013-12-31 13:05:09";
        QTest::newRow("leap day") << QByteArray("23:59:59") << QByteArray("29/02/2016")
                                  << "2016-02-29 23:59:59";
        QTest::newRow("epoch") << QByteArray("00:00:00") << QByteArray("01/01/1970") << "1970-01-01 00:00:00";
        // This moment lies beyond 2^31 - 1 seconds, so a 32-bit time anywhere on the way would
        // break the row.
        QTest::newRow("past 2038") << QByteArray("06:30:00") << QByteArray("15/07/2040")
                                   << "2040-07-15 06:30:00";
        // Fields are read by position, day before month: dots, dashes and a trailing line end do
        // not matter, and 01-02-2003 is the first of February.
        QTest::newRow("separators unchecked")
            << QByteArray("07.08.09\r\n") << QByteArray("01-02-2003") << "2003-02-01 07:08:09";
    }
    void timeFieldsAreUtc()
    {
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, date);
        QFETCH(QString, moment);
        // The cast gives both sides one type, which QCOMPARE needs; int64_t and qint64 can be
        // different types of the same size.
        QCOMPARE(static_cast<qint64>(getTimeFromStr(time.constData(), date.constData())), DateTool(moment));
    }

    void badTimeFields_data()
    {
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<QByteArray>("date");
        QTest::newRow("short time") << QByteArray("13:05") << QByteArray("31/12/2013");
        QTest::newRow("short date") << QByteArray("13:05:09") << QByteArray("31/12/13");
        QTest::newRow("letters") << QByteArray("1x:05:09") << QByteArray("31/12/2013");
        // Calendar functions such as timegm would roll 31 February over into March; here the date
        // has to be refused instead.
        QTest::newRow("no such day") << QByteArray("13:05:09") << QByteArray("31/02/2013");
        QTest::newRow("month 13") << QByteArray("13:05:09") << QByteArray("01/13/2013");
    }
    void badTimeFields()
    {
        QFETCH(QByteArray, time);
        QFETCH(QByteArray, date);
        QCOMPARE(getTimeFromStr(time.constData(), date.constData()), int64_t(-1));
        QCOMPARE(getTimeFromStr(nullptr, date.constData()), int64_t(-1));
    }

    // The stamps the quote candles use, against the date tool.
    void candleStamps_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("quote");
        QTest::addColumn<QString>("stamp");
        QTest::newRow("5 min on the border") << 'I' << 5 << "2013-12-17 10:00:00"
                                             << "2013-12-17 10:00:00";
        // Minute candles are stamped with their end: 10:00:01 belongs to the candle of 10:05:00,
        // while a quote at exactly 10:00:00 still closes the one of 10:00:00.
        QTest::newRow("5 min just after") << 'I' << 5 << "2013-12-17 10:00:01"
                                          << "2013-12-17 10:05:00";
        QTest::newRow("5 min to the hour") << 'I' << 5 << "2013-12-17 10:57:00"
                                           << "2013-12-17 11:00:00";
        QTest::newRow("hour to midnight") << 'I' << 60 << "2013-12-17 23:00:01"
                                          << "2013-12-18 00:00:00";
        QTest::newRow("Friday 21:30:00") << 'D' << 0 << "2013-12-20 21:30:00"
                                         << "2013-12-20 00:00:00";
        // The trading day turns after 21:30:00, so one second later the quote counts for the next
        // date, even when that is a Saturday.
        QTest::newRow("Friday 21:30:01") << 'D' << 0 << "2013-12-20 21:30:01"
                                         << "2013-12-21 00:00:00";
        QTest::newRow("Sunday evening") << 'D' << 0 << "2013-12-22 20:00:01"
                                        << "2013-12-23 00:00:00";
        // A Sunday quote already counts for the week of the coming Monday, the 23rd, whereas
        // Saturday night still belongs to the Monday before, the 16th.
        QTest::newRow("Sunday week") << 'W' << 0 << "2013-12-22 10:00:00"
                                     << "2013-12-23 00:00:00";
        QTest::newRow("Saturday week") << 'W' << 0 << "2013-12-21 23:00:00"
                                       << "2013-12-16 00:00:00";
        QTest::newRow("month") << 'M' << 0 << "2013-12-17 10:00:00"
                               << "2013-12-01 00:00:00";
        QTest::newRow("day past 2038") << 'D' << 0 << "2040-07-17 10:00:00"
                                       << "2040-07-17 00:00:00";
    }
    void candleStamps()
    {
        QFETCH(char, kind);
        QFETCH(int, count);
        QFETCH(QString, quote);
        QFETCH(QString, stamp);
        time_period period(kind, count, 0);
        long long candle = 0;
        // The result has to be true for quotes inside a candle too, such as 10:57:00; the stamp
        // itself comes back through the pointer.
        QVERIFY(isBorderTime(DateTool(quote), period, &candle));
        QCOMPARE(static_cast<qint64>(candle), DateTool(stamp));
    }

    // Two keys are the same when name, first letter of the side and period agree. The x after the
    // M and the third period value, 0 against 7, do not count. The length counts for minutes, 5
    // against 1, but not for days, 1 against 2.
    void instrumentKeys()
    {
        coreNameInstrument a {}, b {};
        a.name[0] = b.name[0] = u'E';
        a.type[0] = b.type[0] = 'M';
        a.type[1] = 'x';
        a.period = { 'I', 5, 0 };
        b.period = { 'I', 5, 7 };
        QVERIFY(isIdenticalName(a, b));
        b.period.lenPeriod = 1;
        QVERIFY(!isIdenticalName(a, b));
        a.period = { 'D', 1, 0 };
        b.period = { 'D', 2, 0 };
        QVERIFY(isIdenticalName(a, b));
        b.type[0] = 'B';
        QVERIFY(!isIdenticalName(a, b));
    }
};

QTEST_MAIN(tst_CandleTime)
#include "tst_candletime.moc"
