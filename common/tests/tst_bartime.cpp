/*
 * Checks how times are cut to bar stamps, how the closed hours of the trading week are recognised,
 * and how periods compare and measure. Stamps are written as UTC text and turned into seconds by
 * the external date program through utc, so those expected values do not come from the code being
 * tested. initTestCase tries that program first, because Qt Test skips the remaining test
 * functions when it fails. A slot whose name ends in _data fills the rows for the slot of the same
 * name, which then runs once per row.
 */
#include "common/series/bartime.h"

#include <QProcess>
#include <QtTest>

using namespace Common::DataArray;

namespace {

// GNU date is the reference for every stamp: "2013-03-12 10:03:20" as UTC seconds.
long long utc(const QString& text)
{
    // The call blocks until the program ends, and any failure comes back as -1. That is also the
    // count for one second before 1970, so rows must keep to later times for a failure to stand
    // out.
    QProcess date;
    date.start(
        QStringLiteral("date"), { QStringLiteral("-u"), QStringLiteral("-d"), text, QStringLiteral("+%s") });
    // waitForFinished gives false when the program cannot start as well as after 5 seconds; a text
    // that date cannot parse shows up as a non-zero exit code instead.
    if (!date.waitForFinished(5000) || date.exitCode() != 0)
        return -1;
    // The count must be 64-bit: rows go past January 2038, where a signed 32-bit count of seconds
    // ends, and up to the year 9999.
    return date.readAllStandardOutput().trimmed().toLongLong();
}

} // namespace

class tst_BarTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One day after the epoch comes out as 86400 only if the options -u and -d and the format
        // +%s are all understood, so this one call covers everything utc relies on.
        QVERIFY2(utc(QStringLiteral("1970-01-02 00:00:00")) == 86400, "GNU date is needed");
    }

    // Intraday stamps are closing times, so a time rounds up and one already on a cut stays. Days,
    // weeks, months and years are stamped with their opening midnight, so a time goes back to it,
    // except in the evening and Sunday cases that belong to the next bar or are left as they are.
    void barStamps_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("stamp");
        // 2013-03-11 is a Monday, 2013-03-31 a Sunday at the end of its month.
        QTest::newRow("5m rounds up") << 'I' << 5 << "2013-03-12 10:03:20"
                                      << "2013-03-12 10:05:00";
        QTest::newRow("5m to the hour") << 'I' << 5 << "2013-03-12 10:57:10"
                                        << "2013-03-12 11:00:00";
        QTest::newRow("5m on a boundary") << 'I' << 5 << "2013-03-12 10:05:00"
                                          << "2013-03-12 10:05:00";
        QTest::newRow("5m just past a boundary") << 'I' << 5 << "2013-03-12 10:05:01"
                                                 << "2013-03-12 10:10:00";
        QTest::newRow("5m into the next day") << 'I' << 5 << "2013-03-12 23:58:00"
                                              << "2013-03-13 00:00:00";
        QTest::newRow("1m") << 'I' << 1 << "2013-03-12 10:00:30"
                            << "2013-03-12 10:01:00";
        QTest::newRow("15m") << 'I' << 15 << "2013-03-12 10:29:59"
                             << "2013-03-12 10:30:00";
        QTest::newRow("60m into the next day") << 'I' << 60 << "2013-03-12 23:10:00"
                                               << "2013-03-13 00:00:00";
        QTest::newRow("60m on the hour") << 'I' << 60 << "2013-03-12 07:00:00"
                                         << "2013-03-12 07:00:00";
        // Cuts of 7 minutes are counted from the hour, not from midnight: after minute 56 the next
        // multiple is 63, which is 11:03. Counting from midnight would give 10:58, since 94 times
        // 7 is 658 minutes.
        QTest::newRow("7m past the hour's last cut") << 'I' << 7 << "2013-03-12 10:57:10"
                                                     << "2013-03-12 11:03:00";
        // Minute 0 of the hour is itself a cut, although 11:00 is 660 minutes after midnight and
        // 660 is no multiple of 7.
        QTest::newRow("7m on the hour") << 'I' << 7 << "2013-03-12 11:00:00"
                                        << "2013-03-12 11:00:00";
        // Above an hour the cuts are counted from midnight: steps of 180 minutes fall on 12:00 and
        // 15:00, so 13:20 goes to 15:00.
        QTest::newRow("3h") << 'I' << 180 << "2013-03-12 13:20:00"
                            << "2013-03-12 15:00:00";
        QTest::newRow("5m in the year 9999") << 'I' << 5 << "9999-12-31 23:51:00"
                                             << "9999-12-31 23:55:00";
        QTest::newRow("4h") << 'I' << 240 << "2013-03-12 13:20:00"
                            << "2013-03-12 16:00:00";
        QTest::newRow("4h into the next day") << 'I' << 240 << "2013-03-12 22:30:00"
                                              << "2013-03-13 00:00:00";
        // 720 minutes is the longest count that is still aligned. The day has two such bars, and
        // 13:00 lies in the one that closes at the next midnight.
        QTest::newRow("12h") << 'I' << 720 << "2013-03-12 13:00:00"
                             << "2013-03-13 00:00:00";
        QTest::newRow("month end into the next year") << 'I' << 60 << "2013-12-31 23:30:00"
                                                      << "2014-01-01 00:00:00";
        QTest::newRow("over 720 minutes is not aligned") << 'I' << 1440 << "2013-03-12 13:07:11"
                                                         << "2013-03-12 13:07:11";
        // A count of 0 stands for ticks, which have no step to round to, so the time comes back
        // unchanged.
        QTest::newRow("ticks are not aligned") << 'I' << 0 << "2013-03-12 13:07:11"
                                               << "2013-03-12 13:07:11";
        // The day turns at 21:30, and that second itself still belongs to the old day; the next
        // row, one second later, gets the following midnight.
        QTest::newRow("day up to 21:30") << 'D' << 0 << "2013-03-12 21:30:00"
                                         << "2013-03-12 00:00:00";
        QTest::newRow("day after 21:30") << 'D' << 0 << "2013-03-12 21:30:01"
                                         << "2013-03-13 00:00:00";
        QTest::newRow("day Friday late") << 'D' << 0 << "2013-03-15 23:00:00"
                                         << "2013-03-16 00:00:00";
        // Friday after 21:30 is stamped Saturday, and a time on Saturday gets that same midnight,
        // so both end in one day bar.
        QTest::newRow("day Saturday") << 'D' << 0 << "2013-03-16 10:00:00"
                                      << "2013-03-16 00:00:00";
        // A Sunday time up to and including 20:00 is not cut at all, not even to its midnight; by
        // 22:00 it counts as Monday.
        QTest::newRow("day Sunday early is kept") << 'D' << 0 << "2013-03-17 19:00:00"
                                                  << "2013-03-17 19:00:00";
        QTest::newRow("day Sunday 20:00 is kept") << 'D' << 0 << "2013-03-17 20:00:00"
                                                  << "2013-03-17 20:00:00";
        QTest::newRow("day Sunday late") << 'D' << 0 << "2013-03-17 22:00:00"
                                         << "2013-03-18 00:00:00";
        QTest::newRow("day month roll-over") << 'D' << 0 << "2013-02-28 22:00:00"
                                             << "2013-03-01 00:00:00";
        QTest::newRow("week midweek") << 'W' << 0 << "2013-03-13 10:00:00"
                                      << "2013-03-11 00:00:00";
        QTest::newRow("week Monday") << 'W' << 0 << "2013-03-11 00:00:00"
                                     << "2013-03-11 00:00:00";
        QTest::newRow("week Saturday") << 'W' << 0 << "2013-03-16 23:59:59"
                                       << "2013-03-11 00:00:00";
        // Weeks start on Monday, yet Sunday already counts to the coming one: 17 March goes
        // forward to the 18th, while Saturday the 16th goes back to the 11th.
        QTest::newRow("week Sunday is the next week") << 'W' << 0 << "2013-03-17 10:00:00"
                                                      << "2013-03-18 00:00:00";
        QTest::newRow("week across months") << 'W' << 0 << "2013-03-02 10:00:00"
                                            << "2013-02-25 00:00:00";
        QTest::newRow("month") << 'M' << 0 << "2013-03-15 12:00:00"
                               << "2013-03-01 00:00:00";
        // When the last day of a month is a Sunday, its evening opens the next month. 19:00 stays
        // in March, and one second past 20:00 gives 1 April.
        QTest::newRow("month last Sunday early") << 'M' << 0 << "2013-03-31 19:00:00"
                                                 << "2013-03-01 00:00:00";
        QTest::newRow("month last Sunday late") << 'M' << 0 << "2013-03-31 20:00:01"
                                                << "2013-04-01 00:00:00";
        QTest::newRow("year") << 'Y' << 0 << "2013-07-04 12:00:00"
                              << "2013-01-01 00:00:00";
        // From here on the seconds no longer fit a signed 32-bit number, so any narrowing inside
        // the calculation would show.
        QTest::newRow("5m after 2038") << 'I' << 5 << "2040-02-29 10:03:00"
                                       << "2040-02-29 10:05:00";
        QTest::newRow("day after 2038") << 'D' << 0 << "2040-02-29 22:00:00"
                                        << "2040-03-01 00:00:00";
        QTest::newRow("month after 2038") << 'M' << 0 << "2100-02-27 22:00:00"
                                          << "2100-02-01 00:00:00";
        // 2100 is no leap year, so 28 February, a Sunday, is the last day of its month. A calendar
        // that gave that year a 29th would keep the stamp in February.
        QTest::newRow("month last Sunday after 2038") << 'M' << 0 << "2100-02-28 22:00:00"
                                                      << "2100-03-01 00:00:00";
    }

    void barStamps()
    {
        QFETCH(char, kind);
        QFETCH(int, count);
        QFETCH(QString, time);
        QFETCH(QString, stamp);
        time_period period(kind, count, 0);
        long long t = utc(time);
        const long long expected = utc(stamp);
        // The cut time is both returned and written back through the pointer, and the two must
        // agree. The bar's length is taken from t while it still holds the uncut time, which
        // matters for months and years, whose length depends on the date.
        QCOMPARE(cutOffTimeInStep(&t, period, period.getCountSecond(t)), expected);
        QCOMPARE(t, expected);
        long long border = 0;
        // isBorderTime gets the uncut time afresh, since t has been moved by now. It returns true
        // for times between cuts too, such as 10:03:20, and delivers the cut through its last
        // argument.
        QVERIFY(isBorderTime(utc(time), period, &border));
        QCOMPARE(border, expected);
    }

    // Times before 1970 take a path of their own. The cut is returned as 0 but the variable keeps
    // -100, so here the returned value and the variable differ, unlike for the times in barStamps.
    void negativeTimes()
    {
        time_period fiveMinutes('I', 5, 0);
        long long t = -100;
        QCOMPARE(cutOffTimeInStep(&t, fiveMinutes, 300), 0LL);
        QCOMPARE(t, -100LL);
        // Starting from 1 proves that the border is really written as 0 and not just left alone.
        long long border = 1;
        QVERIFY(isBorderTime(-100, fiveMinutes, &border));
        QCOMPARE(border, 0LL);
        QVERIFY(!checkDisableInterval(-1));
        // Preset to true, so that the check below fails unless the function clears it. A negative
        // time counts as open in both closed-hours checks, and still updateCandle refuses it.
        bool sunday = true;
        QVERIFY(!checkDisableDayInterval(-1, &sunday));
        QVERIFY(!sunday);
        QVERIFY(!updateCandle(-1, fiveMinutes, &sunday));
    }

    // Intraday bars pause after Saturday 00:00:00 and day bars already from Friday 21:30:00; both
    // resume at Sunday 21:00:00. Rows one second apart pin the edges. The last column follows the
    // calendar day alone, so it stays true on Sunday once trading is open again.
    void tradingWeek_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<bool>("intradayClosed");
        QTest::addColumn<bool>("dayClosed");
        QTest::addColumn<bool>("sunday");
        QTest::newRow("Monday") << "2013-03-11 10:00:00" << false << false << false;
        QTest::newRow("Friday 21:29:59") << "2013-03-15 21:29:59" << false << false << false;
        QTest::newRow("Friday 21:30:00") << "2013-03-15 21:30:00" << false << true << false;
        QTest::newRow("Friday 21:31:00") << "2013-03-15 21:31:00" << false << true << false;
        QTest::newRow("Friday 21:45:00") << "2013-03-15 21:45:00" << false << true << false;
        QTest::newRow("Friday 22:00:00") << "2013-03-15 22:00:00" << false << true << false;
        // This midnight is the closing stamp of Friday's last intraday bar, so it must still be
        // accepted for minutes; one second later it is not.
        QTest::newRow("Saturday midnight") << "2013-03-16 00:00:00" << false << true << false;
        QTest::newRow("Saturday") << "2013-03-16 00:00:01" << true << true << false;
        QTest::newRow("Sunday 20:59:59") << "2013-03-17 20:59:59" << true << true << true;
        QTest::newRow("Sunday 21:00:00") << "2013-03-17 21:00:00" << false << false << true;
    }

    void tradingWeek()
    {
        QFETCH(QString, time);
        QFETCH(bool, intradayClosed);
        QFETCH(bool, dayClosed);
        QFETCH(bool, sunday);
        const long long t = utc(time);
        QCOMPARE(checkDisableInterval(t), intradayClosed);
        // Set to the opposite of the expected value, so the comparison passes only if the function
        // writes it.
        bool isSunday = !sunday;
        QCOMPARE(checkDisableDayInterval(t, &isSunday), dayClosed);
        QCOMPARE(isSunday, sunday);
        time_period minutes('I', 5, 0);
        time_period days('D', 0, 0);
        // The bar decisions must mirror the closed-hours checks: minutes follow the intraday rule
        // and days follow the day rule. At Friday 22:00 a 5-minute bar may be updated while no new
        // day bar may be opened.
        QCOMPARE(updateCandle(t, minutes, &isSunday), !intradayClosed);
        QCOMPARE(createNewCandle(t, days, &isSunday), !dayClosed);
    }

    void periodEquality_data()
    {
        QTest::addColumn<char>("k1");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("s1");
        QTest::addColumn<char>("k2");
        QTest::addColumn<int>("c2");
        QTest::addColumn<int>("s2");
        QTest::addColumn<bool>("equal");
        QTest::newRow("intraday starts differ") << 'I' << 15 << 0 << 'I' << 15 << 60 << false;
        QTest::newRow("intraday same") << 'I' << 15 << 0 << 'I' << 15 << 0 << true;
        // For days neither the count nor the start takes part in the comparison, so D 3 0 equals D
        // 0 7; for intraday periods a different start alone makes them unequal.
        QTest::newRow("days ignore count and start") << 'D' << 3 << 0 << 'D' << 0 << 7 << true;
        QTest::newRow("kinds differ") << 'D' << 0 << 0 << 'W' << 0 << 0 << false;
    }

    void periodEquality()
    {
        QFETCH(char, k1);
        QFETCH(int, c1);
        QFETCH(int, s1);
        QFETCH(char, k2);
        QFETCH(int, c2);
        QFETCH(int, s2);
        QFETCH(bool, equal);
        QCOMPARE(time_period(k1, c1, s1) == time_period(k2, c2, s2), equal);
        QCOMPARE(time_period(k1, c1, s1) != time_period(k2, c2, s2), !equal);
    }

    // The last column tells whether bars of the first period can be built from bars of the second.
    // 60 minutes divide by 15, while 15 by 10 leaves 5, so that pair is neither at most nor
    // divisible.
    void periodOrder_data()
    {
        QTest::addColumn<char>("k1");
        QTest::addColumn<int>("c1");
        QTest::addColumn<char>("k2");
        QTest::addColumn<int>("c2");
        QTest::addColumn<bool>("atMost");
        QTest::addColumn<bool>("divisible");
        QTest::newRow("60m from 15m") << 'I' << 60 << 'I' << 15 << false << true;
        QTest::newRow("15m from 10m") << 'I' << 15 << 'I' << 10 << false << false;
        QTest::newRow("5m from 15m") << 'I' << 5 << 'I' << 15 << true << false;
        QTest::newRow("D from 5m") << 'D' << 0 << 'I' << 5 << false << true;
        QTest::newRow("5m from D") << 'I' << 5 << 'D' << 0 << true << false;
        QTest::newRow("W from D") << 'W' << 0 << 'D' << 0 << false << true;
        QTest::newRow("D from W") << 'D' << 0 << 'W' << 0 << true << false;
        QTest::newRow("M from Y") << 'M' << 0 << 'Y' << 0 << true << false;
        QTest::newRow("Y from M") << 'Y' << 0 << 'M' << 0 << false << true;
        // Ticks have a count of 0, which cannot be used as a divisor, so this pair needs an answer
        // that does not come from a remainder.
        QTest::newRow("5m from ticks") << 'I' << 5 << 'I' << 0 << false << true;
    }

    void periodOrder()
    {
        QFETCH(char, k1);
        QFETCH(int, c1);
        QFETCH(char, k2);
        QFETCH(int, c2);
        QFETCH(bool, atMost);
        QFETCH(bool, divisible);
        time_period a(k1, c1, 0);
        time_period b(k2, c2, 0);
        QCOMPARE(a <= b, atMost);
        QVERIFY(a <= a);
        QCOMPARE(a.isDivisibleTime(b), divisible);
    }

    // The nominal length, asked for without a time, is the longest the period can have: 31 days
    // for a month and 366 for a year. With a time it is the true length of that month or year. An
    // unknown kind measures 0 both ways.
    void barLengths_data()
    {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("nominal");
        QTest::addColumn<int>("actual");
        QTest::newRow("February 2012") << 'M' << 0 << "2012-02-10 00:00:00" << 2678400 << 29 * 86400;
        QTest::newRow("April") << 'M' << 0 << "2013-04-10 00:00:00" << 2678400 << 30 * 86400;
        QTest::newRow("year 2013") << 'Y' << 0 << "2013-06-01 00:00:00" << 31622400 << 365 * 86400;
        // 2000 is a leap year because it divides by 400, although it closes a century.
        QTest::newRow("year 2000") << 'Y' << 0 << "2000-06-01 00:00:00" << 31622400 << 366 * 86400;
        QTest::newRow("15 minutes") << 'I' << 15 << "2013-06-01 00:00:00" << 900 << 900;
        QTest::newRow("day") << 'D' << 4 << "2013-06-01 00:00:00" << 86400 << 86400;
        QTest::newRow("week") << 'W' << 0 << "2013-06-01 00:00:00" << 604800 << 604800;
        QTest::newRow("unknown") << 'Q' << 0 << "2013-06-01 00:00:00" << 0 << 0;
    }

    void barLengths()
    {
        QFETCH(char, kind);
        QFETCH(int, count);
        QFETCH(QString, time);
        QFETCH(int, nominal);
        QFETCH(int, actual);
        time_period p(kind, count, 0);
        QCOMPARE(p.getCountSecond(), nominal);
        QCOMPARE(p.getCountSecond(utc(time)), actual);
        // The third member of the key becomes the period's start, and the length must survive both
        // the construction from a key and the later assignment.
        namePeriod raw = { kind, count, 3 };
        time_period fromKey(raw);
        QCOMPARE(fromKey.start(), 3);
        QCOMPARE(fromKey.getCountSecond(), nominal);
        time_period assigned;
        QCOMPARE(assigned.kind(), 'D');
        assigned = fromKey;
        QCOMPARE(assigned.getCountSecond(), nominal);
        // changeInterval returns the new kind and also replaces the old length: 30 minutes give
        // 1800 seconds whatever the row held before.
        QCOMPARE(assigned.changeInterval('I', 30, 0), 'I');
        QCOMPARE(assigned.getCountSecond(), 1800);
    }

    // A day ends on a multiple of 86400, with 0 excluded. The last value is 47482 whole days,
    // which is past the signed 32-bit range.
    void endOfDay()
    {
        time_period p;
        QVERIFY(!p.isEndofDay(0));
        QVERIFY(p.isEndofDay(86400));
        QVERIFY(!p.isEndofDay(86401));
        QVERIFY(p.isEndofDay(4102444800LL));
    }
};

// Supplies main with a core application and no GUI. The moc include after it is needed because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_BarTime)
#include "tst_bartime.moc"
