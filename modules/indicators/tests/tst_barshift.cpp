/*
 * Checks the times given by CurrentPosition and MovePosition against calendars that do not share
 * their code: the date command and Python's calendar module. Test bars are made from date strings,
 * the position is walked over them, and its time and outside flag are compared at each stop. The
 * cases cover steps past the last bar, steps before the first, a walk that ends exactly on the
 * first bar, calendar lengths and an empty series. If date does not understand GNU syntax, the
 * whole test is skipped.
 */
#include "modules/indicators/shift/currentposition.h"
#include "modules/indicators/shift/moveposition.h"
#include "modules/indicators/tests/barseries.h"

#include "common/series/ccandledatapointarray.h"

#include <QProcess>
#include <QtTest>

#include <memory>

using namespace IndicatorsTest;

namespace {

// `date -u` as the reference calendar: the Unix times of the dates (e.g. "2024-01-01 UTC +3 month"),
// in one run.
QVector<qint64> DatesU(const QStringList& dates)
{
    QProcess p;
    // With "-f -" the dates are read from standard input, one a line, and "+%s" prints them as
    // Unix seconds.
    p.start("date", { "-u", "-f", "-", "+%s" });
    p.write((dates.join('\n') + '\n').toUtf8());
    // Signals the end of the input; without it date would go on waiting for more lines.
    p.closeWriteChannel();
    p.waitForFinished(10000);
    QVector<qint64> times;
    // The output ends with a newline, so the split leaves an empty last piece. A date that the
    // command rejects yields no line, and the times after it move up one place.
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            times.append(line.toLongLong());
    return times;
}

qint64 DateU(const QString& date)
{
    // Gives 0 when the command printed nothing, for instance because it could not be started.
    return DatesU({ date }).value(0);
}

// Python's calendar: the days of every month of the year.
QVector<int> PythonDays(int year)
{
    QProcess p;
    p.start("python3",
        { "-c",
            QStringLiteral("import calendar; print(*[calendar.monthrange(%1, m)[1] for m in range(1, 13)])")
                .arg(year) });
    p.waitForFinished(10000);
    QVector<int> days;
    // The star in the script prints the twelve numbers on one line, separated by spaces.
    for (const QByteArray& d : p.readAllStandardOutput().trimmed().split(' '))
        days.append(d.toInt());
    return days;
}

// Bars at the given dates (`date -u` strings) of the period.
std::unique_ptr<BarSeries> Series(const QStringList& dates, namePeriod period)
{
    std::vector<coreCalcDpa> bars;
    for (qint64 time : DatesU(dates)) {
        coreCalcDpa b {};
        b.time = time;
        // The prices play no part in these tests, so a constant will do.
        b.open = b.high = b.low = b.close = 1;
        bars.push_back(b);
    }
    return std::make_unique<BarSeries>(bars, period);
}

} // namespace

// The times at which shifted points are drawn, inside the series and beyond either end.
class tst_BarShift : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void ahead_data();
    void ahead();
    void behindTheFirstBar_data();
    void behindTheFirstBar();
    void negativeShiftEndingOnTheFirstBar();
    void monthAndYearSteps();
    void emptySeries();
};

void tst_BarShift::initTestCase()
{
    // The number is midnight UTC on 1 January 2024. QSKIP in initTestCase skips all the test
    // functions.
    if (DateU("2024-01-01") != 1704067200)
        QSKIP("date -u is not GNU date");
}

void tst_BarShift::ahead_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("unit"); // the `date -u` step beyond the last bar
    // Monday to Friday: beyond Friday the steps run through the weekend, 86,400 s each.
    QTest::newRow("daily, over a weekend")
        << QStringList { "2024-03-04", "2024-03-05", "2024-03-06", "2024-03-07", "2024-03-08" } << 'D' << 0
        << 5 << "day";
    // The steps run up to 16 months past 1 February 2024, so they take in February with 29 days
    // and, a year later, with 28.
    QTest::newRow("monthly, first days") << QStringList { "2023-11-01", "2023-12-01", "2024-01-01",
        "2024-02-01" } << 'M' << 0 << 14 << "month";
    // Up to eight years past 2023 are checked, with the leap years 2024 and 2028 among them.
    QTest::newRow("yearly") << QStringList { "2021-01-01", "2022-01-01", "2023-01-01" } << 'Y' << 0 << 6
                            << "year";
    QTest::newRow("weekly") << QStringList { "2024-03-04", "2024-03-11" } << 'W' << 0 << 3 << "week";
    // The bars lie 7 seconds apart, yet the steps beyond them are 1 second: the length comes from
    // the period, not from the distance between bars.
    QTest::newRow("ticks, 1 s") << QStringList { "2024-03-04 10:00:00", "2024-03-04 10:00:07" } << 'I' << 0
                                << 4 << "second";
    QTest::newRow("15 minutes") << QStringList { "2024-03-04 10:00", "2024-03-04 10:15" } << 'I' << 15 << 3
                                << "minutes";
}

void tst_BarShift::ahead()
{
    QFETCH(QStringList, dates);
    QFETCH(char, kind);
    QFETCH(int, minutes);
    QFETCH(int, shift);
    QFETCH(QString, unit);
    const namePeriod period { kind, minutes, 0 };
    auto series = Series(dates, period);
    Common::DataArray::CCandleDataPointArray input(series->array());
    input.synchronize();
    const int n = dates.size();
    // From the first bar the position walks over the bars and then on past the last.
    QStringList beyondLast;
    // The loop below goes up to i = n + 1, where beyond is (n + 1 + shift) - (n - 1) = shift + 2,
    // so that many times are needed. "UTC" stands before the offset because date can read a signed
    // number right after a clock time as a time zone.
    for (int beyond = 1; beyond <= shift + 2; ++beyond)
        beyondLast << QStringLiteral("%1 UTC +%2 %3")
                          .arg(dates.last())
                          .arg(unit == "minutes" ? beyond * minutes : beyond)
                          .arg(unit == "minutes" ? QStringLiteral("minute") : unit);
    const QVector<qint64> extrapolated = DatesU(beyondLast);
    Indicators::CurrentPosition position(input, shift, 0, period);
    // In the daily row n and shift are both 5, so i = 0 gives at 5 and beyond 1: the expected time
    // is Saturday, 9 March. The constructor has already made the walk over the bars by then.
    for (int i = 0; i < n + 2; ++i, position.setNextStep()) {
        const int at = i + shift;
        const int beyond = at - (n - 1);
        // The last bar itself has beyond 0; the extrapolated times start at beyond 1, hence the
        // index less one.
        const qint64 want = beyond <= 0 ? series->bar(at).time : extrapolated.value(beyond - 1);
        QCOMPARE(position.currentTime(), want);
        QCOMPARE(position.getStateRead(), beyond > 0);
    }
    QVERIFY(!position.isLeftStep());
    // Shift 0 gives the bar's own time.
    Indicators::CurrentPosition own(input, 0, n - 1, period);
    QCOMPARE(own.currentTime(), series->bar(n - 1).time);
}

void tst_BarShift::behindTheFirstBar_data()
{
    QTest::addColumn<QStringList>("dates");
    QTest::addColumn<char>("kind");
    QTest::addColumn<QString>("unit");
    QTest::newRow("daily") << QStringList { "2024-03-04", "2024-03-05", "2024-03-06" } << 'D' << "day";
    // Back from the first of March: the first days of February and January (29 and 31 days).
    QTest::newRow("monthly") << QStringList { "2024-03-01", "2024-04-01", "2024-05-01" } << 'M' << "month";
    // One step back from 2025 covers the 366 days of 2024, the second the 365 days of 2023.
    QTest::newRow("yearly, over a leap year")
        << QStringList { "2025-01-01", "2026-01-01", "2027-01-01" } << 'Y' << "year";
}

void tst_BarShift::behindTheFirstBar()
{
    QFETCH(QStringList, dates);
    QFETCH(char, kind);
    QFETCH(QString, unit);
    const namePeriod period { kind, 0, 0 };
    auto series = Series(dates, period);
    Common::DataArray::CCandleDataPointArray input(series->array());
    input.synchronize();
    // The index starts at 0 and goes to -1 and -2, so both steps of the constructor lie before the
    // series.
    Indicators::CurrentPosition position(input, -2, 0, period);
    QVERIFY(position.isLeftStep());
    // Oldest first, in the order in which the forward walk meets them.
    const QVector<qint64> before = DatesU({ QStringLiteral("%1 UTC -2 %2").arg(dates.first(), unit),
        QStringLiteral("%1 UTC -1 %2").arg(dates.first(), unit) });
    QCOMPARE(position.currentTime(), before.value(0));
    QVERIFY(position.getStateRead());
    position.setNextStep();
    // This step goes forward while still outside, so it uses the length ahead of the time reached:
    // in the monthly row, 31 days from 1 January to 1 February.
    QCOMPARE(position.currentTime(), before.value(1));
    QVERIFY(position.getStateRead());
    // Back on the first bar: inside again, and the bars' own times from there.
    position.setNextStep();
    // The index is back at 0, where setNextStep clears the outside flag for a negative shift
    // before it reads the bar.
    QCOMPARE(position.currentTime(), series->bar(0).time);
    QVERIFY(!position.getStateRead());
    position.setNextStep();
    QCOMPARE(position.currentTime(), series->bar(1).time);
}

void tst_BarShift::negativeShiftEndingOnTheFirstBar()
{
    const namePeriod day { 'D', 0, 0 };
    auto series = Series({ "2024-03-04", "2024-03-05", "2024-03-06", "2024-03-07" }, day);
    Common::DataArray::CCandleDataPointArray input(series->array());
    input.synchronize();
    // The index goes 3, 2, 1, 0 and stops on the first bar, so no time is extrapolated and the
    // outside flag stays clear.
    Indicators::CurrentPosition position(input, -3, 3, day);
    QCOMPARE(position.currentTime(), series->bar(0).time);
    QVERIFY(!position.getStateRead());
}

void tst_BarShift::monthAndYearSteps()
{
    // Months by their own length (February of leap years 29 days), years by theirs.
    for (int year : { 2023, 2024 }) {
        const QVector<int> days = PythonDays(year);
        // Guards the indexing below: if Python is missing, the list is too short and the test ends
        // here.
        QCOMPARE(days.size(), 12);
        QStringList firsts;
        for (int month = 1; month <= 12; ++month)
            firsts << QStringLiteral("%1-%2-01").arg(year).arg(month);
        // The thirteenth date closes the year, so its length can be taken as a difference.
        firsts << QStringLiteral("%1-01-01").arg(year + 1);
        const QVector<qint64> times = DatesU(firsts);
        for (int month = 1; month <= 12; ++month) {
            Indicators::MovePosition move(namePeriod { 'M', 0, 0 });
            // Before a time is set, the month is unknown and the length is 0.
            QCOMPARE(move.getInterval(1), 0);
            // An hour into the month, since the length depends on the month a time falls in and
            // not on its being the first moment.
            move.setCurrent(times.value(month - 1) + 3600);
            QCOMPARE(move.getInterval(1), qint64(days[month - 1]) * 86400);
        }
        Indicators::MovePosition move(namePeriod { 'Y', 0, 0 });
        // 1 June: a time inside the year gives the length of the whole year, 365 days for 2023 and
        // 366 for 2024.
        move.setCurrent(times.value(5));
        QCOMPARE(move.getInterval(1), times.value(12) - times.value(0));
    }
    // A kind that MovePosition does not know gets length 0 whatever its lenPeriod, so steps with
    // it would leave the time unchanged.
    Indicators::MovePosition other(namePeriod { 'X', 5, 0 });
    other.setCurrent(1704067200);
    QCOMPARE(other.getInterval(1), 0);
    QCOMPARE(other.getInterval(-1), 0);
}

void tst_BarShift::emptySeries()
{
    const namePeriod day { 'D', 0, 0 };
    BarSeries empty(std::vector<coreCalcDpa> {}, day);
    Common::DataArray::CCandleDataPointArray input(empty.array());
    input.synchronize();
    // With no bars the constructor returns before it reads the start bar, so it does not throw,
    // and the shift of 5 has no effect.
    Indicators::CurrentPosition position(input, 5, 0, day);
    QCOMPARE(position.currentTime(), 0);
    // A step on an empty series returns at once, and the time stays 0.
    position.setNextStep();
    QCOMPARE(position.currentTime(), 0);
}

// The test class is defined in a source file, so its generated moc code has to be included at the
// end.
QTEST_MAIN(tst_BarShift)
#include "tst_barshift.moc"
