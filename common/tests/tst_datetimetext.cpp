/*
 * Checks that date patterns give the expected text and that a measured zone delta, added to a UTC
 * time, gives the user's wall clock. The _data slots fill tables, and Qt Test runs the slot of the
 * matching name once per row. The zone rows change TZ for the whole process, so the value found at
 * the start is kept and put back at the end.
 */
#include "common/time/datetimetext.h"

#include <QtTest>

#include <cstdlib>
#include <ctime>

namespace {
// Puts the key in angle brackets, so the result shows both which key was looked up and that the
// text went through the callback.
QString upper(const char* key)
{
    return QStringLiteral("<%1>").arg(QLatin1String(key));
}

void setZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    // The C library may go on using the old zone until tzset reads TZ again.
    tzset();
}
} // namespace

// Date and time text by pattern, and the delta time that turns the process's zero-offset times
// into the user's local wall clock.
class tst_DateTimeText : public QObject
{
    Q_OBJECT

private:
    QByteArray m_zone;

private slots:
    void initTestCase() { m_zone = qgetenv("TZ"); }
    void cleanupTestCase()
    {
        // A null array means TZ was not set at all, which differs from TZ set to an empty text, so
        // the variable is removed again.
        if (m_zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
        tzset();
    }

    void patterns_data();
    void patterns();
    void monthNamesWithoutTranslation();
    void invalidTimeGivesEmptyText();
    void deltaTime_data();
    void deltaTime();
};

void tst_DateTimeText::patterns_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("full") << "dd.MM.yyyy hh:mm:ss"
                          << "05.03.2014 07:08:09";
    QTest::newRow("unpadded") << "d/M/yyyy h:mm"
                              << "5/3/2014 7:08";
    QTest::newRow("month names") << "MMM MMMM"
                                 << "<CO00MAR> <CO01MAR>";
    // A run longer than a known field keeps its extra letter as plain text in front: ddd is d and
    // then dd, so day 5 gives d05.
    QTest::newRow("three d") << "ddd"
                             << "d05";
    QTest::newRow("five M") << "MMMMM"
                            << "M<CO01MAR>";
    QTest::newRow("short years") << "y yy yyy"
                                 << "y yy yyy";
    QTest::newRow("five y") << "yyyyy"
                            << "y2014";
    // Unlike d, M and h, a single m or s is no field and stays as it is.
    QTest::newRow("single m and s") << "m s"
                                    << "m s";
    QTest::newRow("other letters") << "hh:mm AP zzz"
                                   << "07:08 AP zzz";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_DateTimeText::patterns()
{
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    const QDateTime time(QDate(2014, 3, 5), QTime(7, 8, 9), Qt::UTC);
    QCOMPARE(Common::DateTime::toString(time, pattern, &upper), text);
    // No zone is set here, so the seconds must give the UTC text under whatever zone the machine
    // has.
    QCOMPARE(Common::DateTime::toString(time.toSecsSinceEpoch(), pattern, true, &upper), text);
}

void tst_DateTimeText::monthNamesWithoutTranslation()
{
    const QDateTime time(QDate(2014, 12, 1), QTime(0, 0), Qt::UTC);
    // Without a callback the bare key itself is the text.
    QCOMPARE(Common::DateTime::toString(time, QStringLiteral("MMM"), nullptr), QStringLiteral("CO00DEC"));
}

void tst_DateTimeText::invalidTimeGivesEmptyText()
{
    QVERIFY(Common::DateTime::toString(QDateTime(), QStringLiteral("dd"), &upper).isEmpty());
}

void tst_DateTimeText::deltaTime_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("wallClock");
    const QDateTime summer(QDate(2014, 7, 1), QTime(12, 0), Qt::UTC);
    const QDateTime winter(QDate(2014, 1, 15), QTime(23, 30), Qt::UTC);
    // POSIX zone texts count westward, so EET-2 lies two hours ahead of UTC. Summer time adds one
    // hour: 3 * 3600 = 10800, and 12:00 becomes 15:00.
    QTest::newRow("two hours ahead with summer time")
        << QByteArray("EET-2EEST,M3.5.0/3,M10.5.0/4") << summer << 10800 << "01.07.2014 15:00";
    // Here the delta also crosses midnight: 23:30 plus 7200 seconds is 01:30 on the next day.
    QTest::newRow("the same zone in winter")
        << QByteArray("EET-2EEST,M3.5.0/3,M10.5.0/4") << winter << 7200 << "16.01.2014 01:30";
    QTest::newRow("west of Greenwich")
        << QByteArray("EST5EDT,M3.2.0,M11.1.0") << winter << -18000 << "15.01.2014 18:30";
    QTest::newRow("half hours") << QByteArray("IST-5:30") << summer << 19800 << "01.07.2014 17:30";
    QTest::newRow("zero offset") << QByteArray("GST0") << summer << 0 << "01.07.2014 12:00";
}

void tst_DateTimeText::deltaTime()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDateTime, at);
    QFETCH(int, delta);
    QFETCH(QString, wallClock);
    setZone(zone);
    // Measure while the user's zone is still set; under GST0 the delta would be 0.
    const int32_t measured = Common::MeasureDeltaTime(time_t(at.toSecsSinceEpoch()));
    QCOMPARE(measured, delta);
    // The process then runs at zero offset; the delta brings back the user's clock.
    setZone("GST0");
    QCOMPARE(Common::DateTime::toString(
                 at.toSecsSinceEpoch() + measured, QStringLiteral("dd.MM.yyyy hh:mm"), false, &upper),
        wallClock);
}

QTEST_MAIN(tst_DateTimeText)
#include "tst_datetimetext.moc"
