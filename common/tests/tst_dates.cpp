/*
 * Checks the conversions between day numbers and Unix seconds, the calendar sums, the period
 * codes, the carrying of time fractions, the time zone test and the timeout object. The
 * table-driven slots feed one input per row to a function and compare the results, while the time
 * zone and timeout slots are sequences whose steps depend on each other. The time zone slot
 * changes the process environment and puts it back at its end.
 */
#include "common/time/dates.h"
#include "common/time/dayoff.h"
#include "common/time/timeoutobject.h"

#include <QtTest>
#include <cstring>

using namespace Common;

class tst_Dates : public QObject
{
    Q_OBJECT

private slots:
    // Day 25569 is 1 January 1970. The rows fit adding half a second and then cutting toward zero:
    // 9.6 s becomes 10.1 and gives 10, while half a day before the epoch is -43200 + 0.5 =
    // -43199.5 and gives -43199.
    void dayNumbers_data()
    {
        QTest::addColumn<double>("day");
        QTest::addColumn<qint64>("unix");
        QTest::newRow("epoch") << 25569.0 << qint64(0);
        QTest::newRow("a day and a half") << 25570.5 << qint64(129600);
        QTest::newRow("0.4 s before a second rounds up") << 25569.0 + (10.0 - 0.4) / 86400 << qint64(10);
        QTest::newRow("before the epoch moves toward zero") << 25568.5 << qint64(-43199);
        QTest::newRow("after 2038") << 25569.0 + 4102444800.0 / 86400 << qint64(4102444800LL);
        QTest::newRow("year 9999") << 2958465.0 << qint64(253402214400LL);
    }

    void dayNumbers()
    {
        QFETCH(double, day);
        QFETCH(qint64, unix);
        QCOMPARE(static_cast<qint64>(DateTimeToUnix(day)), unix);
        // Only whole days from the epoch on are converted back. A row that was rounded, such as
        // 9.6 s to 10 s, cannot return its original day number.
        if (unix >= 0 && unix % 86400 == 0)
            QCOMPARE(UnixToDateTime(unix), day);
    }

    void unixToDay()
    {
        QCOMPARE(UnixToDateTime(86400), 25570.0);
        QCOMPARE(UnixToDateTime(0), 25569.0);
        QCOMPARE(UnixToDateTime(4102444800LL), 25569.0 + 47482.0);
    }

    // The last column includes the given month: February 2000 gives 31 + 29 = 60. Years divisible
    // by 100 are leap years only when 400 divides them too, so 1900 and 2100 are ordinary while
    // 2000 is not.
    void calendar_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("daysSoFar");
        QTest::newRow("2000 February") << 2000 << 2 << 29 << 60;
        QTest::newRow("1900 February") << 1900 << 2 << 28 << 59;
        QTest::newRow("2012 February") << 2012 << 2 << 29 << 60;
        QTest::newRow("2013 February") << 2013 << 2 << 28 << 59;
        QTest::newRow("2013 April") << 2013 << 4 << 30 << 120;
        QTest::newRow("2012 December") << 2012 << 12 << 31 << 366;
        QTest::newRow("2100 December") << 2100 << 12 << 31 << 365;
    }

    void calendar()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, days);
        QFETCH(int, daysSoFar);
        QCOMPARE(DayPerMonth(year, month), days);
        QCOMPARE(geyAllDay(year, month), daysSoFar);
        QCOMPARE(geyAllDay(year, 0), 0);
    }

    // The count is both input and output. For kind 'I' it is replaced by the period length, or by
    // 1 for ticks, so 5 becomes 1. For other kinds a given count is kept and 0 becomes 1. An
    // unknown kind gives code 0.
    void timeScalePeriods_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("countIn");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("countOut");
        QTest::newRow("ticks") << 'I' << 0 << 5 << 2 << 1;
        QTest::newRow("15 minutes") << 'I' << 15 << 0 << 2 << 15;
        QTest::newRow("day with no count") << 'D' << 0 << 0 << 3 << 1;
        QTest::newRow("week keeps the count") << 'W' << 0 << 4 << 4 << 4;
        QTest::newRow("month") << 'M' << 0 << 1 << 5 << 1;
        QTest::newRow("year") << 'Y' << 0 << 1 << 6 << 1;
        QTest::newRow("unknown") << 'Q' << 7 << 0 << 0 << 1;
    }

    void timeScalePeriods()
    {
        QFETCH(char, kind);
        QFETCH(int, length);
        QFETCH(int, countIn);
        QFETCH(int, code);
        QFETCH(int, countOut);
        coreNameInstrument key;
        std::memset(&key, 0, sizeof(key));
        key.period.kind = kind;
        key.period.lenPeriod = length;
        int count = countIn;
        QCOMPARE(DayOff::TimeInterval(key, count), code);
        QCOMPARE(count, countOut);
    }

    // Only whole seconds are carried, and a negative remainder is left negative: 1 s with
    // -1500000000 ns becomes 0 s with -500000000 ns, not -1 s with a positive fraction.
    void normalising_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("fraction");
        QTest::addColumn<qint64>("normalSeconds");
        QTest::addColumn<qint64>("normalFraction");
        QTest::newRow("carry") << qint64(1) << qint64(1500000000) << qint64(2) << qint64(500000000);
        QTest::newRow("small negative stays") << qint64(1) << qint64(-1) << qint64(1) << qint64(-1);
        QTest::newRow("negative carry")
            << qint64(1) << qint64(-1500000000) << qint64(0) << qint64(-500000000);
    }

    void normalising()
    {
        QFETCH(qint64, seconds);
        QFETCH(qint64, fraction);
        QFETCH(qint64, normalSeconds);
        QFETCH(qint64, normalFraction);
        timespec ts = { static_cast<time_t>(seconds), static_cast<long>(fraction) };
        NormalizeTimespec(ts);
        QCOMPARE(static_cast<qint64>(ts.tv_sec), normalSeconds);
        QCOMPARE(static_cast<qint64>(ts.tv_nsec), normalFraction);
        // The same rows serve microseconds after division by 1000. The fraction -1 then becomes 0,
        // so that row checks an unchanged value here.
        timeval tv = { static_cast<time_t>(seconds), static_cast<suseconds_t>(fraction / 1000) };
        NormalizeTimeval(tv);
        QCOMPARE(static_cast<qint64>(tv.tv_sec), normalSeconds);
        QCOMPARE(static_cast<qint64>(tv.tv_usec), normalFraction / 1000);
    }

    void zeroOffsetZone()
    {
        const QByteArray saved = qgetenv("TZ");
        // Asked separately because qgetenv() gives an empty array both for an unset variable and
        // for an empty one.
        const bool had = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "GST0");
        // The C library has to reread TZ after the change, or local time conversions could keep
        // the previous zone.
        tzset();
        QVERIFY(CheckTimeZone());
        QDateTime t(QDate(2013, 3, 12), QTime(10, 3, 20));
        QCOMPARE(static_cast<qint64>(conv_To_time_t(t)), qint64(1363082600));
        // A date in 1960 does not give a negative time: the result is 365 days, the start of 1971.
        QCOMPARE(
            static_cast<qint64>(conv_To_time_t(QDateTime(QDate(1960, 1, 1), QTime(0, 0)))), qint64(31536000));
        qputenv("TZ", "UTC");
        QVERIFY(!CheckTimeZone());
        qunsetenv("TZ");
        QVERIFY(!CheckTimeZone());
        if (had)
            qputenv("TZ", saved);
        tzset();
    }

    void timeouts()
    {
        // An interval of 0 means the timeout never fires, and enable() cannot switch it on.
        zq_common::TimeoutObject never(0, true, false);
        QVERIFY(!never.isEnabled());
        never.enable();
        QVERIFY(!never.isEnabled());
        QVERIFY(!never.checkTimeout());

        // The third argument makes a timeout switch itself off after firing. All three objects
        // start at nearly the same moment, so when the first has fired the other two are due as
        // well.
        zq_common::TimeoutObject once(1, true, true);
        zq_common::TimeoutObject repeating(1, true, false);
        zq_common::TimeoutObject copy(repeating);
        QVERIFY(!once.checkTimeout());
        bool fired = false;
        // Polls every 50 ms and stops at the first hit, giving up after about 3 seconds.
        for (int waited = 0; !fired && waited < 3000; waited += 50) {
            QTest::qWait(50);
            fired = once.checkTimeout();
        }
        QVERIFY(fired);
        QVERIFY(!once.isEnabled());
        QVERIFY(!once.checkTimeout());
        // A repeating timeout stays expired and reports true on each check until makeTimeStamp()
        // starts the interval again.
        QVERIFY(repeating.checkTimeout());
        QVERIFY(repeating.checkTimeout());
        QVERIFY(copy.checkTimeout());
        repeating.makeTimeStamp();
        QVERIFY(!repeating.checkTimeout());
        repeating.disable();
        QVERIFY(!repeating.isEnabled());
        zq_common::TimeoutObject plain;
        QVERIFY(!plain.isEnabled());
    }
};

QTEST_GUILESS_MAIN(tst_Dates)
#include "tst_dates.moc"
