#include "modules/linestudies/tests/drawingfixture.h"
#include "modules/linestudies/trendline/clsline.h"

#include <QLocale>
#include <QtTest>

#include <clocale>
#include <cstring>

using Common::DataArray::eCandleField;

// The services every drawing kind shares.
class tst_LsBase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void indexForms_data();
    void indexForms();
    void shapeIndexForms();
    void bindingCandidates_data();
    void bindingCandidates();
    void doubleToString_data();
    void doubleToString();
    void controlPointNames();
    void timeT_data();
    void timeT();
    void dateTimeToLong_data();
    void dateTimeToLong();
    void precision();

private:
    DrawingFixture m_fixture;
};

void tst_LsBase::initTestCase()
{
    QVERIFY(m_fixture.start());
}

void tst_LsBase::indexForms_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("beyondLast");
    QTest::addColumn<int>("corrected");
    QTest::addColumn<int>("correctedFlag");
    QTest::newRow("past the newest bar") << 105 << 0 << 6 << 1;
    QTest::newRow("the newest bar") << 99 << 0 << 99 << 0;
    QTest::newRow("inside") << 0 << 0 << 0 << 0;
    QTest::newRow("already relative") << 3 << 1 << 3 << 1;
}

// With 100 bars, points in the future travel as offsets from the newest bar and come back.
void tst_LsBase::indexForms()
{
    QFETCH(int, index);
    QFETCH(int, beyondLast);
    QFETCH(int, corrected);
    QFETCH(int, correctedFlag);
    BarSeries series('I', 60, 4);
    series.fill(100, 1700000000, 3600, 1.1, 0.0001);
    CLSLine line(DrawingFixture::module(), series.array(), 0);
    lsPointShape points[1] = { { 1, 0, index, 1.0, beyondLast } };
    lsPointShape out[1] = { points[0] };
    lsControlPointsShapes s {};
    s.countPoints = 1;
    s.points = points;
    s.countOutPoints = 1;
    s.outPoints = out;
    line.CorrectControlPoints(&s);
    QCOMPARE(+(points[0].index), corrected);
    QCOMPARE(+(points[0].beyondLast), correctedFlag);
    QCOMPARE(+(out[0].index), corrected);
    line.NormalizeControlPoints(&s);
    QCOMPARE(+(points[0].index), correctedFlag ? corrected + 99 : corrected);
    QCOMPARE(+(points[0].beyondLast), 0);
    QCOMPARE(+(out[0].index), +(points[0].index));
}

// Shapes carry their indices where their kind keeps them; a shape without an owner is left.
void tst_LsBase::shapeIndexForms()
{
    BarSeries series('I', 60, 4);
    series.fill(100, 1700000000, 3600, 1.1, 0.0001);
    CLSLine line(DrawingFixture::module(), series.array(), 0);
    lsShapeLine data {};
    data.p1.index = 102;
    data.p2.index = 50;
    unsigned char kind4[17] = {};
    const int32_t index4 = 110;
    std::memcpy(kind4 + 8, &index4, 4);
    lsShapeLine orphan {};
    orphan.p1.index = 120;
    lsShape shapes[3] {};
    shapes[0] = lsShape {};
    shapes[0].object = &line;
    shapes[0].kind = 0;
    shapes[0].dataCount = 1;
    shapes[0].data = &data;
    shapes[1].object = &line;
    shapes[1].kind = 4;
    shapes[1].dataCount = 1;
    shapes[1].data = kind4;
    shapes[2].kind = 0;
    shapes[2].dataCount = 1;
    shapes[2].data = &orphan;
    lsControlPointsShapes s {};
    s.countShapes = 3;
    s.shapes = shapes;
    line.CorrectControlPoints(&s);
    QCOMPARE(+(data.p1.index), 3);
    QCOMPARE(+(data.p1.beyondLast), 1);
    QCOMPARE(+(data.p2.index), 50);
    QCOMPARE(+(data.p2.beyondLast), 0);
    int32_t index;
    int32_t flag;
    std::memcpy(&index, kind4 + 8, 4);
    std::memcpy(&flag, kind4 + 13, 4);
    QCOMPARE(index, 11);
    QCOMPARE(flag, 1);
    QCOMPARE(+(orphan.p1.index), 120);
    line.NormalizeControlPoints(&s);
    QCOMPARE(+(data.p1.index), 102);
    std::memcpy(&index, kind4 + 8, 4);
    QCOMPARE(index, 110);
}

void tst_LsBase::bindingCandidates_data()
{
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("allowNone");
    QTest::addColumn<int>("expected");
    const QStringList closeValue = { QStringLiteral("CLOSE"), QStringLiteral("VALUE") };
    QTest::newRow("served") << closeValue << 3 << true << 3;
    QTest::newRow("value served") << closeValue << 5 << false << 5;
    QTest::newRow("not served, none allowed") << closeValue << 1 << true << 8;
    QTest::newRow("not served, first candidate") << closeValue << 1 << false << 3;
    QTest::newRow("unbound stays") << closeValue << 8 << true << 8;
    QTest::newRow("unknown names skipped")
        << QStringList({ QStringLiteral("MA"), QStringLiteral("LOW") }) << 0 << false << 2;
    QTest::newRow("no candidate") << QStringList() << 3 << false << 8;
    QTest::newRow("bars") << QStringList(
        { QStringLiteral("OPEN"), QStringLiteral("HIGH"), QStringLiteral("LOW"), QStringLiteral("CLOSE") })
                          << 1 << true << 1;
}

void tst_LsBase::bindingCandidates()
{
    QFETCH(QStringList, outputs);
    QFETCH(int, field);
    QFETCH(bool, allowNone);
    QFETCH(int, expected);
    BarSeries series('I', 60, 4);
    series.setOutputs(outputs);
    CBaseClassLS base(DrawingFixture::module(), nullptr, 0);
    QCOMPARE(int(base.GetCurrentBinding(series.array(), eCandleField(field), allowNone)), expected);
}

void tst_LsBase::doubleToString_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("cut to two") << 2 << 1.23456 << QStringLiteral("1.23");
    QTest::newRow("none") << 0 << 7.25 << QStringLiteral("7");
    QTest::newRow("padded") << 5 << 1.5 << QStringLiteral("1.50000");
    QTest::newRow("negative") << 3 << -0.0005 << QStringLiteral("-0.001");
}

// Number texts are the C locale's, whatever the process and Qt locales are.
void tst_LsBase::doubleToString()
{
    QFETCH(int, digits);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(CBaseClassLS::DoubleToString(digits, value), text);
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = CBaseClassLS::DoubleToString(digits, value);
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, before.c_str());
    QCOMPARE(german, text);
}

void tst_LsBase::controlPointNames()
{
    CBaseClassLS base(DrawingFixture::module(), nullptr, 0);
    QString name;
    base.CreateNameForCP(name, -1);
    QCOMPARE(name, QStringLiteral("Control Point"));
    base.CreateNameForCP(name, 2);
    QCOMPARE(name, QStringLiteral("Control Point 2"));
    base.CreateNameForCP(name, 0);
    QCOMPARE(name, QStringLiteral("Control Point 0"));
}

void tst_LsBase::timeT_data()
{
    QTest::addColumn<qlonglong>("t");
    QTest::addColumn<qlonglong>("expected");
    QTest::newRow("zero") << 0LL << 1LL;
    QTest::newRow("negative") << -5LL << 1LL;
    QTest::newRow("positive") << 1000LL << 1000LL;
}

void tst_LsBase::timeT()
{
    QFETCH(qlonglong, t);
    QFETCH(qlonglong, expected);
    QCOMPARE(CDrawingModule::GetTimeT(t), expected);
}

void tst_LsBase::dateTimeToLong_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<qlonglong>("expected");
    const QDate day(2020, 1, 1);
    QTest::newRow("UTC") << QDateTime(day, QTime(0, 0), Qt::UTC) << 1577836800LL;
    QTest::newRow("fields read as UTC")
        << QDateTime(day, QTime(0, 0), Qt::OffsetFromUTC, 3 * 3600) << 1577836800LL;
    QTest::newRow("local fields read as UTC") << QDateTime(day, QTime(12, 30), Qt::LocalTime) << 1577881800LL;
    QTest::newRow("before the epoch") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 58), Qt::UTC) << -1LL;
    QTest::newRow("invalid") << QDateTime() << -1LL;
}

// The local zone plays no part.
void tst_LsBase::dateTimeToLong()
{
    QFETCH(QDateTime, time);
    QFETCH(qlonglong, expected);
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    tzset();
    const long long seconds = CBaseClassLS::getDateTimeToLong(time);
    qputenv("TZ", zone);
    tzset();
    QCOMPARE(seconds, expected);
}

void tst_LsBase::precision()
{
    CBaseClassLS base(DrawingFixture::module(), nullptr, 0);
    int digits = 0;
    base.getPrecLS(&digits);
    QCOMPARE(digits, 4);
    base.getPrecLS(nullptr);
    BarSeries series('I', 60, 5);
    CLSLine line(DrawingFixture::module(), series.array(), 0);
    line.getPrecLS(&digits);
    QCOMPARE(digits, 5);
}

QTEST_MAIN(tst_LsBase)
#include "tst_lsbase.moc"
