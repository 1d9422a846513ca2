/*
 * Checks the chart's data layer without a window: date steps, period texts, field access, searches
 * over data lines, their text form and the store that holds them. The tests build points in a
 * Series, whose descriptor a CRMDataLine reads in place, so a change to the Series is seen by a
 * line already bound to it. Expected dates come from the system's `date` command, which keeps them
 * independent of the code under test. The default locale is the one piece of process-wide state
 * that is touched, and the test that changes it sets it again at its end.
 */
#include "api/dataitemrecords.h"
#include "modules/chart/data/crmdataline.h"
#include "modules/chart/data/crmdatastore.h"
#include "modules/chart/data/crmtime.h"
#include "modules/chart/data/fieldvalue.h"
#include "modules/chart/data/period.h"

#include <QLocale>
#include <QProcess>
#include <QtTest>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Seconds of a UTC date text, as `date -u` reads it.
qint64 DateSeconds(const QString& text)
{
    // The text goes to `date` as one argument, so relative forms such as "2023-03-01 00:00:00 365
    // days" work as well as plain dates.
    QProcess date;
    date.start(
        QStringLiteral("date"), { QStringLiteral("-u"), QStringLiteral("-d"), text, QStringLiteral("+%s") });
    // Any negative result makes the callers' `>= 0` check fail the row. -2 also differs from the
    // -1 that the date steps answer for a negative time.
    if (!date.waitForFinished(5000) || date.exitCode() != 0)
        return -2;
    return date.readAllStandardOutput().trimmed().toLongLong();
}

// A descriptor over points of its own, as the core hands one out.
struct Series
{
    // The descriptor points into this object's own vector, so the Series has to outlive the lines
    // bound to its `dpa`.
    explicit Series(int kind, std::vector<coreCalcDpa> values, int precision = 2)
        : points(std::move(values))
    {
        // Clears the fields that are not set below, the name and period among them, so a new
        // descriptor starts without a name.
        std::memset(&dpa, 0, sizeof dpa);
        dpa.dataKind = kind;
        dpa.precision = precision;
        dpa.pointSize = int(sizeof(coreCalcDpa));
        // Taken from the member, since `values` has already been moved from.
        dpa.points = reinterpret_cast<unsigned char*>(points.data());
        dpa.count = int(points.size());
    }
    // push_back may move the points to a new buffer, so the pointer is set again along with the
    // count. The address of `dpa` itself does not change, and lines bound to it find the new
    // points there.
    void append(const coreCalcDpa& point)
    {
        points.push_back(point);
        dpa.points = reinterpret_cast<unsigned char*>(points.data());
        dpa.count = int(points.size());
    }

    std::vector<coreCalcDpa> points;
    zqDataPointArray dpa;
};

// Five hourly bars from 2024-03-01 00:00 UTC.
Series Bars()
{
    const int64_t t0 = 1709251200;
    // The values stand in the order time, open, high, low, close, volume. The highest high, 3.5,
    // is in bar 1 and the lowest low, 0.5, in bar 2, so a search over all bars has to look past
    // both ends.
    return Series(0,
        { { t0, 1.5, 2.0, 1.0, 1.25, 100 }, { t0 + 3600, 1.25, 3.5, 1.125, 3.0, 200 },
            { t0 + 7200, 3.0, 3.25, 0.5, 0.75, 300 }, { t0 + 10800, 0.75, 1.0, 0.625, 1.0, 400 },
            { t0 + 14400, 1.0, 2.5, 0.875, 2.0, 500 } });
}

} // namespace

// Qt Test calls a slot ending in _data first to fill a table, then runs the slot of the same name
// once for each row. The points are made anew inside the tests, so no test depends on the data of
// another.
class tst_ChartData : public QObject
{
    Q_OBJECT
private slots:
    void incMonth_data();
    void incMonth();
    void incYear_data();
    void incYear();
    void periodText_data();
    void periodText();
    void fieldAccessorErrors();
    void extremes_data();
    void extremes();
    void findElementAndTime_data();
    void findElementAndTime();
    void emptyLineAnswersZero();
    void readersRoundToFloat();
    void textForm_data();
    void textForm();
    void textFormKeepsTheDefaultLocale();
    void updateDeltas();
    void ownBufferDoubles();
    void store();
};

void tst_ChartData::incMonth_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("to");
    // The day goes to the first of the month but the time of day is kept: noon stays noon.
    QTest::newRow("mid-January noon, one forward") << "2024-01-15 12:00:00" << 1 << "2024-02-01 12:00:00";
    // The first step gives 1 February and the second 1 March, so the 31st never has to be fitted
    // into February.
    QTest::newRow("31 January, two forward") << "2023-01-31 00:00:00" << 2 << "2023-03-01 00:00:00";
    QTest::newRow("into leap February and out") << "2024-02-10 06:30:00" << 1 << "2024-03-01 06:30:00";
    QTest::newRow("over the year end") << "2023-12-31 23:59:59" << 1 << "2024-01-01 23:59:59";
    QTest::newRow("zero steps") << "2023-05-17 08:00:00" << 0 << "2023-05-17 08:00:00";
    // From 1 April to 1 May is 30 days, and 30 days before 1 April is 2 March, not 1 March.
    QTest::newRow("1 April back one: April's length") << "2024-04-01 00:00:00" << -1 << "2024-03-02 00:00:00";
    QTest::newRow("1 March of a leap year back one") << "2024-03-01 00:00:00" << -1 << "2024-01-30 00:00:00";
    // One day is left until 1 March, so a step back is one day long as well.
    QTest::newRow("29 February back one") << "2024-02-29 00:00:00" << -1 << "2024-02-28 00:00:00";
    // The length is worked out again for each step: 31 days back from 1 January is 1 December, and
    // 31 days back from there is 31 October.
    QTest::newRow("1 January back two") << "2024-01-01 12:00:00" << -2 << "2023-10-31 12:00:00";
}

// Forwards the step lands on the first of the next month; backwards it takes the same length
// from the current date, so the rows' targets are what `date -u` names for those moves.
void tst_ChartData::incMonth()
{
    QFETCH(QString, from);
    QFETCH(int, count);
    QFETCH(QString, to);
    const qint64 start = DateSeconds(from);
    const qint64 expected = DateSeconds(to);
    QVERIFY(start >= 0 && expected >= 0);
    QCOMPARE(qint64(CRMTime(int(start)).IncMonth(count)), expected);
    // A negative time answers -1 whatever the count, even for the row with zero steps, where the
    // time is not simply handed back.
    QCOMPARE(CRMTime(-5).IncMonth(count), -1);
}

void tst_ChartData::incYear_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("to");
    // 2023 has 365 days, so the step ends on 29 February 2024 and not on 1 March.
    QTest::newRow("1 March before a leap year: 365 days")
        << "2023-03-01 00:00:00" << 1 << "2023-03-01 00:00:00 365 days";
    QTest::newRow("1 January of a leap year: 366 days")
        << "2024-01-01 00:00:00" << 1 << "2025-01-01 00:00:00";
    // The first step takes the 365 days of 2023 and lands on 14 June 2024; the second takes the
    // 366 of 2024, together 731.
    QTest::newRow("two forward over a leap year")
        << "2023-06-15 10:00:00" << 2 << "2023-06-15 10:00:00 731 days";
    QTest::newRow("back from a leap year: 366 days")
        << "2024-07-01 00:00:00" << -1 << "2024-07-01 00:00:00 366 days ago";
    // 365 days back from 1 January 2025 is 2 January 2024. That is still in the leap year, so the
    // second step takes 366 days and ends on 1 January 2023.
    QTest::newRow("back twice from 2025")
        << "2025-01-01 00:00:00" << -2 << "2025-01-01 00:00:00 731 days ago";
}

// The step is the length of the year the current time is in, so the rows' targets are moves
// by days, as `date -u` counts them.
void tst_ChartData::incYear()
{
    QFETCH(QString, from);
    QFETCH(int, count);
    QFETCH(QString, to);
    const qint64 start = DateSeconds(from);
    const qint64 expected = DateSeconds(to);
    QVERIFY(start >= 0 && expected >= 0);
    QCOMPARE(qint64(CRMTime(int(start)).IncYear(count)), expected);
    QCOMPARE(CRMTime(-1).IncYear(count), -1);
}

void tst_ChartData::periodText_data()
{
    QTest::addColumn<char>("letter");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    QTest::newRow("tick") << 'I' << 0 << "Tick";
    QTest::newRow("5 minutes") << 'I' << 5 << "5 Min";
    QTest::newRow("59 minutes") << 'I' << 59 << "59 Min";
    QTest::newRow("60 minutes") << 'I' << 60 << "1 Hour";
    // Hours are whole ones and the rest is dropped: 90 / 60 gives 1.
    QTest::newRow("90 minutes") << 'I' << 90 << "1 Hour";
    QTest::newRow("240 minutes") << 'I' << 240 << "4 Hour";
    // A negative length goes by its size: -60 reads as -1 Hour and not as -60 Min.
    QTest::newRow("negative length") << 'I' << -60 << "-1 Hour";
    QTest::newRow("day") << 'D' << 1 << "Day";
    QTest::newRow("week") << 'W' << 1 << "Week";
    QTest::newRow("month") << 'M' << 1 << "Month";
    QTest::newRow("year") << 'Y' << 1 << "Year";
    // An unknown letter gives an empty text, not an error.
    QTest::newRow("unknown letter") << 'X' << 1 << "";
}

void tst_ChartData::periodText()
{
    QFETCH(char, letter);
    QFETCH(int, length);
    QFETCH(QString, text);
    namePeriod period { letter, length, 0 };
    QCOMPARE(hlp::Period::ToString(period), text);
}

void tst_ChartData::fieldAccessorErrors()
{
    Series bars = Bars();
    const auto* points = bars.points.data();
    try {
        // The constructor itself must throw, before any value is read. QFAIL stands inside the try
        // block so that a type accepted by mistake fails the test.
        const BaseDpa::FieldValue unexpected(BaseDpa::FieldType(12), points, 5);
        Q_UNUSED(unexpected);
        QFAIL("field type 12 was accepted");
    } catch (const std::runtime_error& error) {
        QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("ERROR: Unexpected field type"));
    }
    // A time field answers GetTime but not GetValue, and a price field the other way round. The
    // wrong reader throws std::bad_function_call, the exception of an empty std::function, so
    // index 0 being valid does not help.
    const BaseDpa::FieldValue time(BaseDpa::TIME, points, 5);
    QCOMPARE(time.GetTime(1), bars.points[1].time);
    QVERIFY_THROWS_EXCEPTION(std::bad_function_call, time.GetValue(0));
    const BaseDpa::FieldValue close(BaseDpa::CLOSE, points, 5);
    QVERIFY_THROWS_EXCEPTION(std::bad_function_call, close.GetTime(0));

    // The same errors must come through the line's searches. std::bad_function_call is not a
    // std::runtime_error, so the checks tell a known field without a numeric value from an unknown
    // field type.
    CRMDataLine line(&bars.dpa);
    QVERIFY_THROWS_EXCEPTION(std::bad_function_call, line.FindMaxElement(BaseDpa::TIME, 0, -1));
    QVERIFY_THROWS_EXCEPTION(std::bad_function_call, line.FindElement(BaseDpa::TIME, 0, 0, -1));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, line.FindMinElement(BaseDpa::FieldType(12), 0, -1));
}

void tst_ChartData::extremes_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");
    // An end of -1 stands for the last point.
    QTest::newRow("high over all") << int(BaseDpa::HIGH) << 0 << -1 << 3.5 << 1.0;
    QTest::newRow("low over all") << int(BaseDpa::LOW) << 0 << -1 << 1.125 << 0.5;
    QTest::newRow("close in 2..3") << int(BaseDpa::CLOSE) << 2 << 3 << 1.0 << 0.75;
    // VALUE reads the same slot as CLOSE: bars 0 and 1 close at 1.25 and 3.0.
    QTest::newRow("value is the close slot") << int(BaseDpa::VALUE) << 0 << 1 << 3.0 << 1.25;
    // The end 99 is cut to index 4, which leaves volumes 400 and 500.
    QTest::newRow("volume, end past the last") << int(BaseDpa::VOLUME) << 3 << 99 << 500.0 << 400.0;
    // With the start after the end, the search is reduced to the end, index 1, whose open is 1.25;
    // the open at index 4 would be 1.0.
    QTest::newRow("from beyond to: the end point only") << int(BaseDpa::OPEN) << 4 << 1 << 1.25 << 1.25;
    QTest::newRow("negative from starts at 0") << int(BaseDpa::HIGH) << -7 << 0 << 2.0 << 2.0;
    // Unlike -1, an end of -3 does not mean the last point but is raised to 0, so just the first
    // high, 2.0, counts.
    QTest::newRow("to before the first point") << int(BaseDpa::HIGH) << 0 << -3 << 2.0 << 2.0;
}

void tst_ChartData::extremes()
{
    QFETCH(int, field);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    Series bars = Bars();
    const CRMDataLine line(&bars.dpa);
    QCOMPARE(line.FindMaxElement(BaseDpa::FieldType(field), from, to), maximum);
    QCOMPARE(line.FindMinElement(BaseDpa::FieldType(field), from, to), minimum);
}

void tst_ChartData::findElementAndTime_data()
{
    QTest::addColumn<qint64>("time");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("index");
    const qint64 t0 = 1709251200;
    QTest::newRow("third bar") << t0 + 7200 << 0 << -1 << 2;
    QTest::newRow("before the range") << t0 << 1 << -1 << -1;
    QTest::newRow("after the range") << t0 + 14400 << 0 << 3 << -1;
    QTest::newRow("between two bars") << t0 + 100 << 0 << -1 << -1;
    // A start of 50 is pulled back to the last index, 4, where the time matches.
    QTest::newRow("from past the end is the last") << t0 + 14400 << 50 << -1 << 4;
    QTest::newRow("first bar") << t0 << 0 << -1 << 0;
    QTest::newRow("last bar") << t0 + 14400 << 0 << -1 << 4;
    // Here the start wins over an earlier end, index 2, while the extremes fall back to the end in
    // the same case.
    QTest::newRow("to before from: the start only") << t0 + 7200 << 2 << 1 << 2;
    QTest::newRow("after every bar") << t0 + 20000 << 0 << -1 << -1;
}

void tst_ChartData::findElementAndTime()
{
    QFETCH(qint64, time);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, index);
    Series bars = Bars();
    const CRMDataLine line(&bars.dpa);
    QCOMPARE(line.FindTime(time, from, to), index);

    QCOMPARE(line.FindElement(BaseDpa::CLOSE, 3.0, 0, -1), 1);
    // Bar 1 closes at 3.0 but lies before the start, and no later bar closes there.
    QCOMPARE(line.FindElement(BaseDpa::CLOSE, 3.0, 2, -1), -1);
    QCOMPARE(line.FindElement(BaseDpa::HIGH, 2.5, 0, -1), 4);
    // The match is exact and made in doubles. As a float, 2.5000001 would round to 2.5 and wrongly
    // match bar 4.
    QCOMPARE(line.FindElement(BaseDpa::HIGH, 2.5000001, 0, -1), -1);
}

// The walk stops at the first later time, even when a later point has the wanted one.
void tst_ChartData::emptyLineAnswersZero()
{
    const CRMDataLine unbound;
    QCOMPARE(unbound.FindMaxElement(BaseDpa::HIGH, 0, -1), 0.0);
    QCOMPARE(unbound.FindMinElement(BaseDpa::LOW, 0, -1), 0.0);
    // A line with no descriptor answers 0 here, while the line below, bound to a descriptor
    // without points, answers -1. Callers cannot take 0 alone as proof of a found point.
    QCOMPARE(unbound.FindTime(5, 0, -1), 0);
    QCOMPARE(unbound.GetDataPointCount(), 0);
    QCOMPARE(unbound.GetDataPoint(0), nullptr);
    QCOMPARE(unbound.GetClose(0), 0.0f);
    QCOMPARE(unbound.GetNameForToolTip(), QString());

    Series empty = Bars();
    // The five points stay in memory; the count alone makes the line empty.
    empty.dpa.count = 0;
    const CRMDataLine noPoints(&empty.dpa);
    QCOMPARE(noPoints.FindMaxElement(BaseDpa::HIGH, 0, -1), 0.0);
    QCOMPARE(noPoints.FindTime(5, 0, -1), -1);

    // Looking for 20, the walk passes 10, meets 30 and gives up, although index 2 holds 20.
    // FindTime therefore relies on times in ascending order.
    Series unordered(0, { { 10, 0, 0, 0, 1, 0 }, { 30, 0, 0, 0, 2, 0 }, { 20, 0, 0, 0, 3, 0 } });
    const CRMDataLine line(&unordered.dpa);
    QCOMPARE(line.FindTime(20, 0, -1), -1);
}

void tst_ChartData::readersRoundToFloat()
{
    Series bars(0, { { -1, 1.1, 65000.12, 0.3, 1.2345678901, 7 }, { 3, 0, 0, 0, -1.9, 0 } });
    const CRMDataLine line(&bars.dpa);
    // GetClose narrows the slot to a float while GetValue gives the same slot as a full double.
    QCOMPARE(line.GetClose(0), float(1.2345678901));
    QCOMPARE(line.GetValue(0), 1.2345678901);
    QCOMPARE(line.GetHigh(0), 65000.12f);
    QCOMPARE(line.GetTime(0), -1);
    // Sign and position are also read from the close slot and cut toward zero: -1.9 gives -1,
    // where rounding would give -2.
    QCOMPARE(line.GetSign(1), -1);
    QCOMPARE(line.GetPosition(1), -1);
    // Index 2 is one past the end and -1 is before the start; both answer 0 instead of reading
    // outside the points.
    QCOMPARE(line.GetOpen(2), 0.0f);
    QCOMPARE(line.GetOpen(-1), 0.0f);
    QVERIFY(line.HasField(BaseDpa::OPEN));

    coreCalcDpa copy {};
    QVERIFY(line.GetDataPoint(1, &copy));
    QCOMPARE(copy.close, -1.9);
    // The copying form reports failure for a missing target as well as for an index past the end.
    QVERIFY(!line.GetDataPoint(1, nullptr));
    QVERIFY(!line.GetDataPoint(2, &copy));
}

void tst_ChartData::textForm_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    // In this row the VALUE, SIGN and POSITION columns repeat the close slot with the descriptor's
    // two decimals. The second point has time -60, and a negative time leaves its cell empty. A
    // tab follows the last cell too.
    QTest::newRow("bars: nine columns")
        << 0
        << "TIME\tOPEN\tHIGH\tLOW\tCLOSE\tVALUE\tVOLUME\tSIGN\tPOSITION\t\n"
           "01/03/24 00:00:00\t1.50\t2.00\t1.00\t1.25\t1.25\t100.00\t1.25\t1.25\t\n"
           "\t0.25\t0.50\t0.20\t-3.00\t-3.00\t0.00\t-3.00\t-3.00\t\n";
    QTest::newRow("indicator line") << 2 << "TIME\tVALUE\t\n01/03/24 00:00:00\t1.25\t\n\t-3.00\t\n";
    QTest::newRow("ticks") << 1 << "TIME\tVOLUME\t\n01/03/24 00:00:00\t100.00\t\n\t0.00\t\n";
    // A kind without columns still writes its line ends: one for the header and one for each of
    // the two points.
    QTest::newRow("no kind of points") << 7 << "\n\n\n";
}

void tst_ChartData::textForm()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    Series series(kind, { { 1709251200, 1.5, 2.0, 1.0, 1.25, 100 }, { -60, 0.25, 0.5, 0.2, -3.0, 0 } });
    const CRMDataLine line(&series.dpa);
    // The leading ">" must survive, which shows that the text is appended to the string and does
    // not replace it.
    QString out = QStringLiteral(">");
    line.GetStringRepresentation(out);
    QCOMPARE(out, QStringLiteral(">") + text);

    // An unbound line adds nothing at all, not even the header.
    QString none;
    CRMDataLine().GetStringRepresentation(none);
    QVERIFY(none.isEmpty());
}

// The text is in the system's locale whatever the default is, and the default stays; times
// keep their 64 bits.
void tst_ChartData::textFormKeepsTheDefaultLocale()
{
    // Russian number format differs from the C locale in its decimal sign and digit grouping, so a
    // text that followed the default locale would show in the cells.
    const QLocale grouping(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(grouping);
    // 4102444800 is the start of 2100 in UTC and is above 2147483647, the largest signed 32-bit
    // value. If the time were narrowed on the way, the date cell would change.
    Series bars(0, { { 4102444800, 1234567.5, 1234567.5, 1234567.5, 1234567.5, 1234567.5 } }, 1);
    QString out;
    CRMDataLine(&bars.dpa).GetStringRepresentation(out);
    // Row 0 is the header, so row 1 is the point, with the time in cell 0 and the open in cell 1.
    const QStringList cells = out.split(QLatin1Char('\n')).at(1).split(QLatin1Char('\t'));
    QCOMPARE(cells.at(0), QStringLiteral("01/01/00 00:00:00"));
    QCOMPARE(cells.at(1), QLocale::system().toString(1234567.5, 'f', 1));
    QCOMPARE(QLocale(), grouping);
    // The default locale belongs to the whole process, so it is set to the system's again for the
    // tests that follow.
    QLocale::setDefault(QLocale::system());
}

void tst_ChartData::updateDeltas()
{
    Series bars = Bars();
    CRMDataLine line(&bars.dpa);
    // Update answers how many points are new since the last call. Binding in the constructor does
    // not count as a call, so the first one reports all 5 and the second 0.
    QCOMPARE(line.Update(&bars.dpa), 5);
    QCOMPARE(line.Update(&bars.dpa), 0);
    // The new times go on from the last bar: 18000 is five hours after the first one.
    for (int i = 0; i < 5; ++i)
        bars.append({ 1709251200 + 18000 + i * 3600, 1, 1, 1, 1, 1 });
    QCOMPARE(line.Update(&bars.dpa), 5);
    // A null descriptor reports nothing new and leaves the line bound to the old one with its 10
    // points.
    QCOMPARE(line.Update(nullptr), 0);
    QCOMPARE(line.GetDpa(), &bars.dpa);
    QCOMPARE(line.GetDataPointCount(), 10);
}

void tst_ChartData::ownBufferDoubles()
{
    CRMDataLine line;
    // Create gives the line a buffer of its own, which the appends below fill and enlarge.
    QVERIFY(line.Create());
    QVERIFY(line.IsOwner());
    for (int i = 0; i < 300; ++i) {
        const coreCalcDpa point { i, 0, double(i), 0, double(i) / 2, 0 };
        line.AppendData(reinterpret_cast<const unsigned char*>(&point));
    }
    // Exactly 300 points fit without growing; the buffer doubles when point 301 arrives, not when
    // it becomes full.
    QCOMPARE(line.GetCapacity(), 300);
    const coreCalcDpa last { 300, 0, 999, 0, 1, 0 };
    line.AppendData(reinterpret_cast<const unsigned char*>(&last));
    QCOMPARE(line.GetCapacity(), 600);
    QCOMPARE(line.GetDataPointCount(), 301);
    QCOMPARE(line.FindMaxElement(BaseDpa::HIGH, 0, -1), 999.0);
    // The point written just before the growth must still be there after it.
    QCOMPARE(line.GetTime(299), 299);
    // These 300 points bring the count from 301 to 601, one more than 600, so the buffer doubles a
    // second time.
    for (int i = 301; i <= 600; ++i) {
        const coreCalcDpa point { i, 0, 0, 0, 0, 0 };
        line.AppendData(reinterpret_cast<const unsigned char*>(&point));
    }
    QCOMPARE(line.GetCapacity(), 1200);
    QCOMPARE(line.GetTime(600), 600);
    // Each time equals its index, so the search also shows that the order survived both growths.
    QCOMPARE(line.FindTime(450, 0, -1), 450);
    // A null point is ignored and the count stays at 601.
    line.AppendData(nullptr);
    QCOMPARE(line.GetDataPointCount(), 601);
    // Clearing gives up the buffer too: the capacity falls to 0 along with the count.
    line.ClearData();
    QCOMPARE(line.GetDataPointCount(), 0);
    QCOMPARE(line.GetCapacity(), 0);
    QCOMPARE(line.GetDataPoint(0), nullptr);
}

void tst_ChartData::store()
{
    Series first = Bars();
    Series second(2, { { 5, 0, 0, 0, 42, 0 } });
    CRMDataLine named(&first.dpa);
    named.SetName(QStringLiteral("EURUSD"), QStringLiteral("EURUSD"), 'I', 60, 0);
    // The line is a temporary, yet the store finds this name later. The name is therefore kept in
    // the descriptor, not in the line.
    CRMDataLine(&second.dpa).SetName(QStringLiteral("MACD"), QStringLiteral("MACD"), 'D', 0, 0);
    // The null entry keeps its place as a line without a descriptor, so indexes in the store match
    // those of the list.
    std::vector<zqDataPointArray*> arrays { &first.dpa, nullptr, &second.dpa };
    coreListCreateData list { 3, arrays.data() };

    CRMDataStore store(&list);
    QCOMPARE(store.Count(), 3);
    QCOMPARE(store[0]->GetDpa(), &first.dpa);
    QCOMPARE(store[1]->GetDpa(), nullptr);
    QCOMPARE(store[3], nullptr);
    QCOMPARE(store.FindLineByName(QStringLiteral("MACD")), store[2]);
    // The whole name has to match; a beginning such as "MAC" is not enough.
    QCOMPARE(store.FindLineByName(QStringLiteral("MAC")), nullptr);

    second.append({ 6, 0, 0, 0, 43, 0 });
    store.Update(&list);
    // 0 shows that store.Update has already counted the appended point on this line; otherwise the
    // call would report it as new.
    QCOMPARE(store[2]->Update(&second.dpa), 0);

    CRMDataLine* added = store.AddLine();
    QVERIFY(added->IsOwner());
    QCOMPARE(store.Count(), 4);
    QCOMPARE(store.Arrays()[0], &first.dpa);
    QCOMPARE(store.Arrays()[3], added->GetDpa());
    // The added line goes into the store's own array of descriptors, while the caller's list keeps
    // its three entries.
    QCOMPARE(arrays.size(), size_t(3));

    store.Clear();
    QCOMPARE(store.Count(), 0);
    QCOMPARE(store[0], nullptr);
}

// No widget is used here, so a core application is enough, and the test runs without a display.
QTEST_GUILESS_MAIN(tst_ChartData)
#include "tst_chartdata.moc"
