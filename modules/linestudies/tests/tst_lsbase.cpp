/*
 * Checks the services that the drawing kinds take from their base class and module: converting
 * point indices, choosing the price field a point is bound to, formatting numbers, times and
 * names, and building property page items. A table function fills rows and its partner fetches one
 * row, builds a BarSeries and a drawing on the stack, calls the service and compares. One
 * DrawingFixture, started before any test, supplies the module that the drawings are constructed
 * with. Tests that change the process locale or time zone put a value back before they compare,
 * because a failed comparison returns at once.
 */
#include "api/propertymessages.h"
#include "modules/linestudies/declared/clschannel.h"
#include "modules/linestudies/declared/clsfibo.h"
#include "modules/linestudies/declared/clsfiboarc.h"
#include "modules/linestudies/declared/clsfibozone.h"
#include "modules/linestudies/declared/clslregression.h"
#include "modules/linestudies/declared/clssymbols.h"
#include "modules/linestudies/declared/clstext.h"
#include "modules/linestudies/hline/clshline.h"
#include "modules/linestudies/tests/drawingfixture.h"
#include "modules/linestudies/trendline/clsline.h"

#include <QLocale>
#include <QtTest>

#include <clocale>
#include <cstring>
#include <functional>
#include <memory>

using Common::DataArray::eCandleField;

// The services every drawing kind shares.
class tst_LsBase : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs these private slots in the order of declaration. A slot whose name ends in
    // _data is called before its partner, which then runs once for each row. The two names must
    // match exactly, or the rows are not found.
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
    void declaredKindsAnswerNothing_data();
    void declaredKindsAnswerNothing();
    void lineTypeItem_data();
    void lineTypeItem();
    void bindingItem_data();
    void bindingItem();
    void copyStringToUsn_data();
    void copyStringToUsn();
    void rollbackAsksForThePage_data();
    void rollbackAsksForThePage();
    void focusInvertsTheBackground();

private:
    // Shared by all tests of the class, so answers and messages held by its core can outlive the
    // test that caused them.
    DrawingFixture m_fixture;
};

void tst_LsBase::initTestCase()
{
    // A failure here makes Qt Test skip the remaining tests, so they can rely on a started module.
    QVERIFY(m_fixture.start());
}

void tst_LsBase::indexForms_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("beyondLast");
    QTest::addColumn<int>("corrected");
    QTest::addColumn<int>("correctedFlag");
    // The newest of 100 bars has index 99, so 105 becomes 105 - 99 = 6 with the flag set. Index 99
    // itself is still a real bar and stays absolute.
    QTest::newRow("past the newest bar") << 105 << 0 << 6 << 1;
    QTest::newRow("the newest bar") << 99 << 0 << 99 << 0;
    QTest::newRow("inside") << 0 << 0 << 0 << 0;
    // The flag tells the two forms apart: a small index with the flag set is already an offset and
    // must not be converted a second time.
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
    // The outgoing points are a separate array, and both directions must convert it together with
    // the incoming one.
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
    // The way back adds the newest index: 6 + 99 = 105, and 3 + 99 = 102 for the row that began as
    // an offset. A point that was never flagged keeps its index.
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
    // A kind 4 record is handled as raw bytes: the index is at bytes 8 to 11 and the flag at bytes
    // 13 to 16, which makes 17 bytes. The flag's offset is not a multiple of four, so the values
    // are moved with memcpy and not through an int pointer.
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
    // The object pointer stays null from the initialisation of the array, which is what makes this
    // shape ownerless.
    shapes[2].kind = 0;
    shapes[2].dataCount = 1;
    shapes[2].data = &orphan;
    lsControlPointsShapes s {};
    s.countShapes = 3;
    s.shapes = shapes;
    line.CorrectControlPoints(&s);
    // 102 lies three bars past index 99, while 50 is a real bar and keeps both its index and a
    // zero flag.
    QCOMPARE(+(data.p1.index), 3);
    QCOMPARE(+(data.p1.beyondLast), 1);
    QCOMPARE(+(data.p2.index), 50);
    QCOMPARE(+(data.p2.beyondLast), 0);
    int32_t index;
    int32_t flag;
    std::memcpy(&index, kind4 + 8, 4);
    std::memcpy(&flag, kind4 + 13, 4);
    // 110 - 99 = 11, written back into the same four bytes.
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
    // Field numbers as the rows use them: 1 is HIGH, 2 is LOW, 3 is CLOSE, 5 is VALUE, and 8 means
    // bound to no field.
    const QStringList closeValue = { QStringLiteral("CLOSE"), QStringLiteral("VALUE") };
    QTest::newRow("served") << closeValue << 3 << true << 3;
    QTest::newRow("value served") << closeValue << 5 << false << 5;
    // HIGH is missing from the outputs. With none allowed the answer is 8; without it, the first
    // output that names a field is taken, here CLOSE.
    QTest::newRow("not served, none allowed") << closeValue << 1 << true << 8;
    QTest::newRow("not served, first candidate") << closeValue << 1 << false << 3;
    QTest::newRow("unbound stays") << closeValue << 8 << true << 8;
    QTest::newRow("unknown names skipped")
        << QStringList({ QStringLiteral("MA"), QStringLiteral("LOW") }) << 0 << false << 2;
    // With nothing to choose from the answer is 8 even though none is not allowed, so callers must
    // be ready for it in either mode.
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
    // The drawing has no series of its own; the candidates come from the series passed to the
    // call.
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
    // The last digit is rounded and not cut: -0.0005 with three digits gives -0.001.
    QTest::newRow("negative") << 3 << -0.0005 << QStringLiteral("-0.001");
}

// Number texts are the C locale's, whatever the process and Qt locales are.
void tst_LsBase::doubleToString()
{
    QFETCH(int, digits);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(CBaseClassLS::DoubleToString(digits, value), text);
    // The name is copied into a string because a later setlocale call may overwrite the buffer it
    // points to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString german = CBaseClassLS::DoubleToString(digits, value);
    // Both locales are set back before the comparison, since QCOMPARE leaves the function on
    // failure and later tests would run with German number formats.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_NUMERIC, before.c_str());
    QCOMPARE(german, text);
}

void tst_LsBase::controlPointNames()
{
    CBaseClassLS base(DrawingFixture::module(), nullptr, 0);
    QString name;
    // A negative number leaves the number out of the name, whereas 0 is a valid point number and
    // is shown.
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
    // Zero and negative times are raised to 1, so the result is positive for any input.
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
    // New York's standard time is five hours behind UTC.
    const QDate day(2020, 1, 1);
    // Midnight on 1 January 2020 is 1577836800 in UTC. Read as New York time it is five hours
    // later: 1577836800 + 18000 = 1577854800.
    QTest::newRow("UTC fields read as local") << QDateTime(day, QTime(0, 0), Qt::UTC) << 1577854800LL;
    // The three-hour offset is ignored; only the date and clock fields count, so the result equals
    // that of the row above.
    QTest::newRow("offset fields read as local")
        << QDateTime(day, QTime(0, 0), Qt::OffsetFromUTC, 3 * 3600) << 1577854800LL;
    QTest::newRow("local fields") << QDateTime(day, QTime(12, 30), Qt::LocalTime) << 1577899800LL;
    // In July New York's clocks are four hours behind UTC, but the fields still get five:
    // 1593561600 + 18000 = 1593579600.
    QTest::newRow("summer fields as standard time")
        << QDateTime(QDate(2020, 7, 1), QTime(0, 0), Qt::UTC) << 1593579600LL;
    QTest::newRow("the local epoch") << QDateTime(QDate(1969, 12, 31), QTime(19, 0), Qt::UTC) << 0LL;
    // These fields lie two seconds before the epoch, yet the answer is -1, the same as for an
    // invalid time. The two cases can't be told apart by the result.
    QTest::newRow("before the epoch") << QDateTime(QDate(1969, 12, 31), QTime(18, 59, 58), Qt::UTC) << -1LL;
    QTest::newRow("invalid") << QDateTime() << -1LL;
}

// The fields are read in the process's zone, without daylight saving.
void tst_LsBase::dateTimeToLong()
{
    QFETCH(QDateTime, time);
    QFETCH(qlonglong, expected);
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/New_York");
    // The C library takes over a changed TZ variable when tzset is called, so it follows both the
    // change and the return.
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
    // Without a series the precision is 4 digits; with one, as below, it is that of the series.
    QCOMPARE(digits, 4);
    // A null target has to be accepted without a write.
    base.getPrecLS(nullptr);
    BarSeries series('I', 60, 5);
    CLSLine line(DrawingFixture::module(), series.array(), 0);
    line.getPrecLS(&digits);
    QCOMPARE(digits, 5);
}

using KindMaker = std::function<CBaseClassLS*()>;
// A test table keeps its cells as QVariant, which needs the type registered before addColumn and
// QFETCH can use it.
Q_DECLARE_METATYPE(KindMaker)

void tst_LsBase::declaredKindsAnswerNothing_data()
{
    QTest::addColumn<KindMaker>("make");
    QTest::addColumn<QStringList>("pageSlots");
    CDrawingModule* m = DrawingFixture::module();
    const QStringList fibo { "comboChange(int)", "comboAlligmentChange(int)" };
    // The rows hold factories and not objects, so a drawing is created only when its row runs and
    // is then owned by that run.
    QTest::newRow("channel") << KindMaker([m] { return new CLSChannel(m, nullptr, 0); })
                             << QStringList { "changeShowLines(bool)" };
    QTest::newRow("fibo") << KindMaker([m] { return new CLSFibo(m, nullptr, 0); }) << fibo;
    QTest::newRow("fibo arc") << KindMaker([m] { return new CLSFiboArc(m, nullptr, 0); }) << fibo;
    QTest::newRow("regression") << KindMaker([m] { return new CLSLRegression(m, nullptr, 0); })
                                << QStringList { "changeShowLines(bool)" };
    QTest::newRow("symbols") << KindMaker([m] { return new CLSSymbols(m, nullptr, 0); })
                             << QStringList { "changeSize(int)" };
    QTest::newRow("text") << KindMaker([m] { return new CLSText(m, nullptr, 0); })
                          << QStringList { "changeFont(int)", "changeFontParam(bool)" };
    QTest::newRow("fibo zone") << KindMaker([m] { return new CLSFiboZone(m, nullptr, 0); }) << fibo;
}

// No points, no shapes, and an exchange record handed to them comes back as it went.
void tst_LsBase::declaredKindsAnswerNothing()
{
    QFETCH(KindMaker, make);
    QFETCH(QStringList, pageSlots);
    std::unique_ptr<CBaseClassLS> kind(make());
    QCOMPARE(kind->getCountCP(), 0);
    QCOMPARE(kind->getCountShapes(), 0);
    QVERIFY(!kind->IsReady());
    // Recognisable values are put into the record, so that any write by the drawing shows up in
    // the comparisons below.
    lsPointShape point {};
    point.index = 7;
    lsShape shape {};
    shape.kind = 3;
    lsControlPointsShapes exchange {};
    exchange.points = &point;
    exchange.countPoints = 1;
    exchange.shapes = &shape;
    exchange.countShapes = 1;
    QCOMPARE(kind->getCPShape(&exchange), 0);
    kind->updateLS(&exchange);
    // The unary plus gives QCOMPARE a temporary copy. It takes its arguments by reference, and a
    // reference can't bind to a field of a packed struct.
    QCOMPARE(+point.index, 7);
    QCOMPARE(+shape.kind, 3);
    // A negative size can't be a real answer, so finding it unchanged proves that nothing was
    // written.
    int32_t size = -5;
    lsSizeOutShape sizes { 1, &size };
    kind->getCountOutShape(&sizes);
    QCOMPARE(size, -5);
    for (const QString& slot : pageSlots) {
        QVERIFY2(kind->metaObject()->indexOfSlot(slot.toLatin1().constData()) >= 0, qPrintable(slot));
        // indexOfSlot needs the whole signature, but invokeMethod wants the bare name, so the text
        // is cut at the bracket. The argument type must match the signature as well, which is why
        // bool and int slots are called separately.
        const QByteArray name = slot.section(QLatin1Char('('), 0, 0).toLatin1();
        const bool invoked = slot.contains(QLatin1String("bool"))
            ? QMetaObject::invokeMethod(kind.get(), name.constData(), Q_ARG(bool, true))
            : QMetaObject::invokeMethod(kind.get(), name.constData(), Q_ARG(int, 1));
        QVERIFY(invoked);
    }
    QCOMPARE(kind->getCountCP(), 0);
}

void tst_LsBase::lineTypeItem_data()
{
    QTest::addColumn<int>("pen");
    QTest::addColumn<int>("entry");
    QTest::newRow("solid") << int(coreTypePenSolid) << 0;
    QTest::newRow("dash") << int(coreTypePenDash) << 1;
    QTest::newRow("dash dot") << int(coreTypePenDashDot) << 2;
    QTest::newRow("dash dot dot") << int(coreTypePenDashDotDot) << 3;
    QTest::newRow("dot") << int(coreTypePenDot) << 4;
    QTest::newRow("unknown is solid") << 0 << 0;
}

// The item lists the five pens, selects the pen's entry and reads back as the same pen.
void tst_LsBase::lineTypeItem()
{
    QFETCH(int, pen);
    QFETCH(int, entry);
    CBaseClassLS base(DrawingFixture::module(), nullptr, 0);
    const int group = base.CreatePropertyGroup(QStringLiteral("General"));
    const int id = base.AddPropertyTypeLine(group, QStringLiteral("Line"), QString(), eCoreTypeShowPen(pen));
    QVERIFY(id >= 0);
    QCOMPARE(base.lineTypeNames().size(), 5);
    const QVariant selected = base.GetPropertyItem(group, id);
    // The selected value may be an entry number or the entry's text; both are brought to the text
    // before comparing.
    QCOMPARE(selected.userType() == QMetaType::Int ? base.lineTypeNames().at(selected.toInt())
                                                   : selected.toString(),
        base.lineTypeNames().at(entry));
    QCOMPARE(int(base.GetPropertyTypeLine(group, id)), pen == 0 ? int(coreTypePenSolid) : pen);
    base.SetPropertyTypeLine(group, id, coreTypePenDot);
    QCOMPARE(int(base.GetPropertyTypeLine(group, id)), int(coreTypePenDot));
}

void tst_LsBase::bindingItem_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("allowNone");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("read");
    QTest::newRow("close") << 3 << true << QStringList { "#none", "CLOSE", "VALUE" } << 3;
    // The none entry is part of the list, and a binding the series can't serve selects it, which
    // reads back as 8.
    QTest::newRow("high is not served") << 1 << true << QStringList { "#none", "CLOSE", "VALUE" } << 8;
    QTest::newRow("first candidate") << 1 << false << QStringList { "CLOSE", "VALUE" } << 3;
}

// The list holds the series' candidates, the binding selected, and reads back as a field.
void tst_LsBase::bindingItem()
{
    QFETCH(int, field);
    QFETCH(bool, allowNone);
    QFETCH(QStringList, names);
    QFETCH(int, read);
    BarSeries series('I', 60, 4);
    series.setOutputs({ QStringLiteral("CLOSE"), QStringLiteral("VALUE") });
    CBaseClassLS base(DrawingFixture::module(), nullptr, 0);
    // The none entry's text comes from the module's translation, so the rows carry a marker that
    // is replaced here.
    names.replaceInStrings(QStringLiteral("#none"), DrawingFixture::module()->tr("C0077"));
    const int group = base.CreatePropertyGroup(QStringLiteral("General"));
    const int id = base.AddPropertyBinding(
        group, QStringLiteral("Binding"), QString(), series.array(), eCandleField(field), allowNone);
    QVERIFY(id >= 0);
    QCOMPARE(base.bindingNames(), names);
    QCOMPARE(int(base.GetPropertyBinding(group, id)), read);
    base.SetPropertyBinding(group, id, eCandleField(5));
    QCOMPARE(int(base.GetPropertyBinding(group, id)), 5);
}

void tst_LsBase::copyStringToUsn_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole") << QByteArray("EURUSD") << 16 << QStringLiteral("EURUSD");
    // The length counts the terminating zero: room for 4 units holds three letters and the end
    // mark.
    QTest::newRow("cut to the room") << QByteArray("EURUSD") << 4 << QStringLiteral("EUR");
    // Each byte becomes the character of the same code, as in Latin-1, so 0xE9 is one unit and not
    // part of a UTF-8 sequence. The letter t is no hex digit and so ends the escape.
    QTest::newRow("high bytes") << QByteArray("\xe9t\xe9") << 8 << QString::fromLatin1("\xe9t\xe9");
    QTest::newRow("empty") << QByteArray() << 8 << QString();
}

void tst_LsBase::copyStringToUsn()
{
    QFETCH(QByteArray, text);
    QFETCH(int, length);
    QFETCH(QString, expected);
    unsigned short out[20];
    // The filler is neither text nor zero. A missing terminator would lengthen the string read
    // back, and a write past the room would change out[length], the first unit beyond it.
    std::fill(std::begin(out), std::end(out), 0xFFFF);
    CBaseClassLS::copyStringToUsn(out, text.constData(), static_cast<unsigned long>(length));
    QCOMPARE(QString::fromUtf16(reinterpret_cast<const char16_t*>(out)), expected);
    QCOMPARE(out[length], 0xFFFF);
}

void tst_LsBase::rollbackAsksForThePage_data()
{
    QTest::addColumn<int>("open");
    QTest::newRow("closed") << 0;
    QTest::newRow("open") << 1;
}

// The trend line asks the main window about its page; neither answer changes its bindings.
void tst_LsBase::rollbackAsksForThePage()
{
    QFETCH(int, open);
    BarSeries series('I', 60, 4);
    CLSLine line(DrawingFixture::module(), series.array(), 0);
    QVERIFY(line.bindingChooser(0) && line.bindingChooser(1));
    const int before[2] = { int(line.binding(0)), int(line.binding(1)) };
    // Stands in for the main window's reply by writing the open state through the second
    // parameter. The value is captured by copy, as the handler can outlive this row.
    m_fixture.core().answer(m_fixture.window(), PROP_AUTOSCROLL_VALUE, [open](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = open;
        return 0;
    });
    // Messages sent while the line was built are dropped, so the single query counted below comes
    // from the rollback.
    m_fixture.core().clear();
    line.RollbackPropertyChanges();
    const auto asked = m_fixture.core().take(PROP_AUTOSCROLL_VALUE);
    QCOMPARE(int(asked.size()), 1);
    QCOMPARE(reinterpret_cast<void*>(asked.front().p1), static_cast<void*>(&line.page()));
    QCOMPARE(int(line.binding(0)), before[0]);
    QCOMPARE(int(line.binding(1)), before[1]);
}

void tst_LsBase::focusInvertsTheBackground()
{
    BarSeries series('I', 60, 4);
    CLSHLine line(DrawingFixture::module(), series.array(), 0x102030);
    QVERIFY(!line.isFocused());
    // Each channel is subtracted from 0xFF: 0x10, 0x20 and 0x30 become 0xEF, 0xDF and 0xCF, with
    // full opacity. setFocus replaces the background, so white then gives black.
    QCOMPARE(line.selectionColor(), QColor(0xEF, 0xDF, 0xCF, 255));
    line.setFocus(true, 0xFFFFFF);
    QVERIFY(line.isFocused());
    QCOMPARE(line.selectionColor(), QColor(0, 0, 0, 255));
}

// The test class is declared in this source file, so the code moc generates for it has to be
// included below, after the class.
QTEST_MAIN(tst_LsBase)
#include "tst_lsbase.moc"
