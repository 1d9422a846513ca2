/*
 * Checks the series file from both sides: bytes the store writes are compared with an
 * independently built file or read by a Python script, and hand-built files are loaded through
 * CSymbol. Most tests create a series in a temporary folder, insert points and read them back by a
 * request record, whose count is the amount asked for on the way in and the amount delivered on
 * the way out. Cases that compare whole files close or destroy the series first where it has
 * written.
 */
#include "modules/datastore/file/csymbol.h"
#include "modules/datastore/tests/barfilefixture.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <vector>

using namespace BarFileFixture;

namespace {

// Only the time and the close vary, so a test can tell by the close which insert a stored point
// came from.
coreCalcDpa bar(int64_t time, double close = 1.5)
{
    return { time, 1.0, 2.0, 0.5, close, 10.0 };
}

// Create comes before Open. The folder must already exist, and the defaults give the file
// EURUSD_I60_EURUSD.cjd.
std::unique_ptr<CSymbol> newSeries(
    const QString& folder, char kind = 'I', int minutes = 60, bool writable = true)
{
    auto s = std::make_unique<CSymbol>(writable, QStringLiteral("EURUSD"), SYMBOL_PERIOD { kind, minutes, 0 },
        QStringLiteral("EURUSD"), QByteArray("EURUSD"), QStringLiteral("QUORVEL"));
    s->Create(folder);
    s->Open();
    return s;
}

// The stored form of one point, written field by field apart from the store's encoder.
void putPoint(QByteArray& out, const coreCalcDpa& p)
{
    // Eight bytes of time and five doubles make 48 bytes a point, the size the file length checks
    // count with.
    putNumber<int64_t>(out, p.time);
    for (double v : { p.open, p.high, p.low, p.close, p.volume }) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof(bits));
        putNumber<uint64_t>(out, bits);
    }
}

// Asks for as many first points as are stored, so the result is the whole series in file order.
std::vector<int64_t> timesOf(CSymbol& s)
{
    std::vector<coreCalcDpa> buffer(size_t(s.GetDataPointCount()));
    GET_SYMBOL_DATA_REQUEST request = {};
    request.mode = DataStoreReadFirst;
    request.count = int32_t(buffer.size());
    request.points = buffer.data();
    request.capacity = int32_t(buffer.size());
    s.GetData(request);
    std::vector<int64_t> times;
    for (int i = 0; i < request.count; ++i)
        times.push_back(buffer[size_t(i)].time);
    return times;
}

} // namespace

// The bar history file: its bytes, the three data operations and the old-version conversion.
class tst_BarFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each slot as a test and takes its rows from the slot of the same name ending in
    // _data.
    void newSeriesFileReadByAnIndependentReader();
    void emptyFile();
    void descriptionsMoveTheFirstPoint();
    void insertsKeepTimeOrder_data();
    void insertsKeepTimeOrder();
    void readsByMode_data();
    void readsByMode();
    void readIsClampedToTheBufferCapacity();
    void versionOneIsConverted_data();
    void versionOneIsConverted();
    void unknownVersionIsLeftAlone();
    void readOnlySeriesNeverWrites();
    void existingFileKeepsItsHeader();
    void fileNamesAreSinglePathComponents_data();
    void fileNamesAreSinglePathComponents();
    void filesEqualAnIndependentWriter_data();
    void filesEqualAnIndependentWriter();
    void searchFindsTheFirstPointNotOlder_data();
    void searchFindsTheFirstPointNotOlder();
    void tornLastPointIsDropped();
    void headerOnlyFileIsRewrittenWhole();

private:
    // Shared by the first three tests, each in a subfolder of its own; the others make their own
    // temporary folder.
    QTemporaryDir m_dir;
};

void tst_BarFile::newSeriesFileReadByAnIndependentReader()
{
    const QString folder = m_dir.filePath("reader");
    QDir().mkpath(folder);
    auto s = newSeries(folder);
    // Given out of order, with a time before 1970 and one of 2^35, which needs more than 32 bits.
    // Closes such as 0.1 and 1e-9 would change if they were stored as floats.
    const std::vector<coreCalcDpa> bars
        = { bar(7200, 1.1), bar(3600, 0.1), bar(int64_t(1) << 35, 2.25), bar(-3600, 1e-9) };
    s->InsertData(int(bars.size()), bars.data());
    const QString path = folder + "/EURUSD_I60_EURUSD.cjd";
    QCOMPARE(s->GetFile()->GetPath(), path);
    // Four points of 48 bytes after a header of 1302 make 1494 bytes.
    QCOMPARE(read(path).size(), 1302 + 4 * 48);

    QProcess python;
    // Needs python3 on the path; the script prints the header and the points as lines of text.
    python.start("python3", { QStringLiteral(ZQ_TEST_DATA_DIR "/readbars.py"), path });
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    QStringList expected { "version 2", "symbol EURUSD EURUSD", "period I 60", "source QUORVEL",
        "name8 EURUSD", "offset 1302" };
    // Ascending by time: -3600, 3600, 7200, 2^35.
    const std::vector<coreCalcDpa> sorted = { bars[3], bars[1], bars[0], bars[2] };
    for (const coreCalcDpa& b : sorted) {
        QStringList fields { "point", QString::number(b.time) };
        // Seventeen significant digits identify a double exactly, so equal text means equal
        // values.
        for (double v : { b.open, b.high, b.low, b.close, b.volume })
            fields << QString::number(v, 'g', 17);
        expected << fields.join(' ');
    }
    QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), expected);
}

void tst_BarFile::emptyFile()
{
    const QString folder = m_dir.filePath("empty");
    QDir().mkpath(folder);
    auto s = newSeries(folder, 'D', 0);
    QCOMPARE(s->GetDataPointCount(), int64_t(0));
    coreCalcDpa buffer[5];
    GET_SYMBOL_DATA_REQUEST request = {};
    // Five points are asked for and none exist, so the count must come back as 0 instead of
    // staying at 5.
    request.mode = DataStoreReadLast;
    request.count = 5;
    request.points = buffer;
    request.capacity = 5;
    s->GetData(request);
    QCOMPARE(request.count, 0);
    const coreCalcDpa first = bar(86400);
    s->InsertData(1, &first);
    // Kind 'D' puts no minutes into the file name.
    QCOMPARE(read(folder + "/EURUSD_D_EURUSD.cjd").size(), 1302 + 48);
    QCOMPARE(s->GetDataPointCount(), int64_t(1));
}

void tst_BarFile::descriptionsMoveTheFirstPoint()
{
    const QString folder = m_dir.filePath("descriptions");
    QDir().mkpath(folder);
    {
        auto s = std::make_unique<CSymbol>(true, QStringLiteral("EURUSD"), SYMBOL_PERIOD { 'D', 0, 0 },
            QStringLiteral("EURUSD"), QByteArray("EURUSD"), QStringLiteral("QUORVEL"));
        // Added before Create, which writes the header. Each description takes 512 bytes in the
        // file, so the first point moves from 1302 to 1302 + 2 * 512 = 2326.
        s->AddDescription("a", "b");
        s->AddDescription("c", "d");
        s->Create(folder);
        s->Open();
        QCOMPARE(s->GetFile()->GetDataOffset(), int64_t(2326));
        const coreCalcDpa b = bar(86400, 4.5);
        s->InsertData(1, &b);
    }
    // A second object has to learn names, descriptions and the data offset from the file alone.
    CSymbol loaded(true, folder + "/EURUSD_D_EURUSD.cjd");
    loaded.LoadProperties();
    loaded.Open();
    QCOMPARE(loaded.GetFile()->GetDataOffset(), int64_t(2326));
    QCOMPARE(int(loaded.GetDescriptions().size()), 2);
    QCOMPARE(QByteArray(loaded.GetDescriptions()[1].value), QByteArray("d"));
    coreCalcDpa out;
    // In order: symbol, mode, from, to, count, points, answer object, answer message, capacity.
    // The symbol may stay null because the series is called directly.
    GET_SYMBOL_DATA_REQUEST request = { nullptr, DataStoreReadLast, 0, 0, 1, &out, nullptr, 0, 1 };
    loaded.GetData(request);
    QCOMPARE(request.count, 1);
    QCOMPARE(out.close, 4.5);
}

void tst_BarFile::insertsKeepTimeOrder_data()
{
    QTest::addColumn<QList<qint64>>("stored");
    QTest::addColumn<QList<qint64>>("inserted");
    QTest::addColumn<QList<qint64>>("expected");
    QTest::addColumn<qint64>("replacedTime");
    QTest::newRow("replace equal time")
        << QList<qint64> { 10, 20, 30 } << QList<qint64> { 20 } << QList<qint64> { 10, 20, 30 } << qint64(20);
    QTest::newRow("replace last") << QList<qint64> { 10, 20, 30 } << QList<qint64> { 30 }
                                  << QList<qint64> { 10, 20, 30 } << qint64(30);
    QTest::newRow("older than all moves every point") << QList<qint64> { 10, 20, 30 } << QList<qint64> { 5 }
                                                      << QList<qint64> { 5, 10, 20, 30 } << qint64(5);
    QTest::newRow("append") << QList<qint64> { 10, 20 } << QList<qint64> { 30 }
                            << QList<qint64> { 10, 20, 30 } << qint64(30);
    QTest::newRow("between") << QList<qint64> { 10, 30 } << QList<qint64> { 20 }
                             << QList<qint64> { 10, 20, 30 } << qint64(20);
    // 30 replaces a stored point while 5, 40 and 60 are new, so three stored and four inserted
    // points give six.
    QTest::newRow("batch merges and replaces")
        << QList<qint64> { 10, 30, 50 } << QList<qint64> { 60, 30, 5, 40 }
        << QList<qint64> { 5, 10, 30, 40, 50, 60 } << qint64(30);
    // Times that share their low 32 bits are different bars.
    const qint64 high = qint64(1) << 32;
    // 2^32 + 100 has the same low 32 bits as 100; compared by those alone it would replace the
    // first point instead of being appended.
    QTest::newRow("full 64-bit times") << QList<qint64> { 100, high + 50 } << QList<qint64> { high + 100 }
                                       << QList<qint64> { 100, high + 50, high + 100 } << high + 100;
    QTest::newRow("low bits equal, older") << QList<qint64> { high + 100 } << QList<qint64> { 100 }
                                           << QList<qint64> { 100, high + 100 } << qint64(100);
}

void tst_BarFile::insertsKeepTimeOrder()
{
    QFETCH(QList<qint64>, stored);
    QFETCH(QList<qint64>, inserted);
    QFETCH(QList<qint64>, expected);
    QFETCH(qint64, replacedTime);
    QTemporaryDir dir;
    auto s = newSeries(dir.path());
    for (qint64 t : stored) {
        // Stored points close at 1.0 and inserted ones at 9.0, so a close of 9.0 proves that the
        // insert won.
        const coreCalcDpa b = bar(t, 1.0);
        s->InsertData(1, &b);
    }
    std::vector<coreCalcDpa> points;
    for (qint64 t : inserted)
        points.push_back(bar(t, 9.0));
    s->InsertData(int(points.size()), points.data());
    const std::vector<int64_t> times = timesOf(*s);
    QCOMPARE(QList<qint64>(times.begin(), times.end()), expected);

    coreCalcDpa out;
    // A range of one time unit, [t, t + 1), holds just the point looked for, as the end is
    // excluded.
    GET_SYMBOL_DATA_REQUEST request
        = { nullptr, DataStoreReadRange, replacedTime, replacedTime + 1, 0, &out, nullptr, 0, 1 };
    s->GetDataCount(request);
    QVERIFY(request.count >= 1);
    request.mode = DataStoreReadRange;
    request.count = 0;
    // The range starts one point early; the last point read is the one asked for.
    std::vector<coreCalcDpa> range(2);
    // Two places are enough: the point before and the point itself. For 20 in 10, 20, 30 the read
    // gives 10 and 20; for 5, the oldest, it gives 5 alone.
    request.points = range.data();
    request.capacity = 2;
    s->GetData(request);
    QCOMPARE(range[size_t(request.count - 1)].time, int64_t(replacedTime));
    QCOMPARE(range[size_t(request.count - 1)].close, 9.0);
}

void tst_BarFile::readsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("from");
    QTest::addColumn<qint64>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<qint64>>("expected");
    // What a count request answers: the points a read delivers, but a negative count of the
    // last or first points is left to the caller.
    QTest::addColumn<int>("counted");
    // Stored: 10, 20, 30, 40, 50.
    QTest::newRow("last 2") << 0 << qint64(0) << qint64(0) << 2 << QList<qint64> { 40, 50 } << 2;
    // Nine are asked for and five are stored, so both the count and the read stop at five.
    QTest::newRow("last more than stored")
        << 0 << qint64(0) << qint64(0) << 9 << QList<qint64> { 10, 20, 30, 40, 50 } << 5;
    QTest::newRow("first 2") << 2 << qint64(0) << qint64(0) << 2 << QList<qint64> { 10, 20 } << 2;
    // The first point not older than 25 is 30, and the range starts one before it, at 20. The end
    // of 45 leaves out 50.
    QTest::newRow("range from between takes the point before")
        << 1 << qint64(25) << qint64(45) << 0 << QList<qint64> { 20, 30, 40 } << 3;
    // A start that hits a point exactly still steps back one: 20 is found, and the read begins at
    // 10. The point at 40 is the excluded end.
    QTest::newRow("range end excluded")
        << 1 << qint64(20) << qint64(40) << 0 << QList<qint64> { 10, 20, 30 } << 3;
    // Nothing lies before 10, so there is no step back.
    QTest::newRow("range before the first point")
        << 1 << qint64(1) << qint64(15) << 0 << QList<qint64> { 10 } << 1;
    // An end before the start gives no points, not even the extra one in front.
    QTest::newRow("range reversed") << 1 << qint64(40) << qint64(20) << 0 << QList<qint64> {} << 0;
    QTest::newRow("negative count") << 0 << qint64(0) << qint64(0) << -3 << QList<qint64> {} << -3;
}

void tst_BarFile::readsByMode()
{
    QFETCH(int, mode);
    QFETCH(qint64, from);
    QFETCH(qint64, to);
    QFETCH(int, count);
    QFETCH(QList<qint64>, expected);
    QFETCH(int, counted);
    QTemporaryDir dir;
    auto s = newSeries(dir.path());
    std::vector<coreCalcDpa> bars;
    for (int t = 10; t <= 50; t += 10)
        bars.push_back(bar(t));
    s->InsertData(int(bars.size()), bars.data());

    // Counting needs no buffer, so points are null and the capacity is 0.
    GET_SYMBOL_DATA_REQUEST request = { nullptr, mode, from, to, count, nullptr, nullptr, 0, 0 };
    s->GetDataCount(request);
    QCOMPARE(request.count, counted);
    std::vector<coreCalcDpa> buffer(10);
    // The record is built anew, because counting has overwritten its count.
    request = { nullptr, mode, from, to, count, buffer.data(), nullptr, 0, 10 };
    s->GetData(request);
    QList<qint64> times;
    for (int i = 0; i < request.count; ++i)
        times << buffer[size_t(i)].time;
    QCOMPARE(times, expected);
}

void tst_BarFile::readIsClampedToTheBufferCapacity()
{
    QTemporaryDir dir;
    auto s = newSeries(dir.path());
    std::vector<coreCalcDpa> bars;
    for (int t = 1; t <= 100; ++t)
        bars.push_back(bar(t));
    s->InsertData(int(bars.size()), bars.data());
    // Sized from a count taken before more points arrived: the read must not run past it.
    auto buffer = std::make_unique<coreCalcDpa[]>(3);
    // The range covers all 100 points but the buffer holds 3, so the first three of the range are
    // delivered: 1, 2 and 3.
    GET_SYMBOL_DATA_REQUEST request
        = { nullptr, DataStoreReadRange, 1, 1000, 0, buffer.get(), nullptr, 0, 3 };
    s->GetData(request);
    QCOMPARE(request.count, 3);
    QCOMPARE(buffer[2].time, int64_t(3));
    // The same limit applies to a count: 50 are asked for, 3 fit.
    request = { nullptr, DataStoreReadLast, 0, 0, 50, buffer.get(), nullptr, 0, 3 };
    s->GetData(request);
    QCOMPARE(request.count, 3);
}

void tst_BarFile::versionOneIsConverted_data()
{
    QTest::addColumn<char>("kind");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("name");
    // 25000 old points of 24 bytes each, enough to need several passes.
    QTest::newRow("daily, three chunks") << 'D' << 0 << 25000 << "EURUSD_D_EURUSD";
    // Kind 'I' with 0 minutes means ticks, whose old points are shorter.
    QTest::newRow("ticks") << 'I' << 0 << 3 << "EURUSD_I0_EURUSD";
}

void tst_BarFile::versionOneIsConverted()
{
    QFETCH(char, kind);
    QFETCH(int, minutes);
    QFETCH(int, points);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const bool ticks = kind == 'I' && minutes == 0;
    QByteArray bytes = header(1, kind, minutes);
    for (int i = 0; i < points; ++i) {
        // The old form keeps the time in 32 bits. The first is -1000, so the sign must survive the
        // widening to 64 bits.
        putNumber<int32_t>(bytes, -1000 + 3600 * i);
        if (ticks) {
            // An old tick is a time, a price and a volume, 12 bytes; an old bar is a time and five
            // floats, 24 bytes.
            putFloat(bytes, 1.25f + float(i));
            putFloat(bytes, 3.0f);
        } else {
            for (float v : { 1.1f, 2.2f, 0.3f, 1.7f, float(i) })
                putFloat(bytes, v);
        }
    }
    const QString path = dir.filePath(name + ".cjd");
    QVERIFY(write(path, bytes));

    CSymbol s(true, path);
    // Loading the header is what converts the file; nothing has to be opened first.
    QCOMPARE(s.LoadProperties(), 0);
    QCOMPARE(s.GetFile()->GetVersion(), uint16_t(2));
    // The original bytes stay beside the new file under the ending .old, and no .tmp file of
    // either spelling is left.
    QCOMPARE(read(dir.filePath(name + ".old")), bytes);
    QVERIFY(!QFileInfo::exists(dir.filePath(name + ".tmp")));
    QVERIFY(!QFileInfo::exists(path + ".tmp"));
    // Each point now takes 48 bytes: the three ticks give 1302 + 144 = 1446.
    QCOMPARE(read(path).size(), 1302 + 48 * points);
    s.Open();
    std::vector<coreCalcDpa> out(static_cast<size_t>(points));
    GET_SYMBOL_DATA_REQUEST request
        = { nullptr, DataStoreReadFirst, 0, 0, points, out.data(), nullptr, 0, int32_t(points) };
    s.GetData(request);
    QCOMPARE(request.count, points);
    // First, middle and last point, for the daily row 0, 12500 and 24999, so that later passes are
    // checked too.
    for (int i : { 0, points / 2, points - 1 }) {
        const coreCalcDpa& p = out[size_t(i)];
        QCOMPARE(p.time, int64_t(-1000 + 3600 * i));
        if (ticks) {
            QCOMPARE(p.open, double(1.25f + float(i)));
            // The single price of a tick serves as open, high and close alike.
            QCOMPARE(p.close, p.open);
            QCOMPARE(p.high, p.open);
            QCOMPARE(p.volume, 3.0);
        } else {
            // Compared with the float widened to double: 2.2f is not the double 2.2, and the
            // conversion can't bring back digits the old file never had.
            QCOMPARE(p.high, double(2.2f));
            QCOMPARE(p.low, double(0.3f));
            QCOMPARE(p.volume, double(float(i)));
        }
    }
}

void tst_BarFile::unknownVersionIsLeftAlone()
{
    QTemporaryDir dir;
    QByteArray bytes = header(7, 'D', 0);
    // The 48 extra bytes would pass for one point if the layout were taken for version 2, so the
    // count of 0 below shows that it was not.
    bytes += QByteArray(48, 'x');
    const QString path = dir.filePath("EURUSD_D_EURUSD.cjd");
    QVERIFY(write(path, bytes));
    CSymbol s(true, path);
    QCOMPARE(s.LoadProperties(), 1);
    s.Open();
    QCOMPARE(s.GetDataPointCount(), int64_t(0));
    const coreCalcDpa b = bar(86400);
    // The insert must be dropped, as writing points in the known layout would damage a file whose
    // layout is unknown.
    s.InsertData(1, &b);
    s.Close();
    QCOMPARE(read(path), bytes);
}

void tst_BarFile::readOnlySeriesNeverWrites()
{
    QTemporaryDir dir;
    // Create, Open and InsertData all run on a read-only series, and the folder must still be
    // empty afterwards.
    auto s = newSeries(dir.path(), 'D', 0, false);
    const coreCalcDpa b = bar(86400);
    s->InsertData(1, &b);
    QCOMPARE(s->GetDataPointCount(), int64_t(0));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void tst_BarFile::existingFileKeepsItsHeader()
{
    QTemporaryDir dir;
    {
        auto s = std::make_unique<CSymbol>(true, QStringLiteral("EURUSD"), SYMBOL_PERIOD { 'D', 0, 0 },
            QStringLiteral("EURUSD"), QByteArray("EURUSD"), QStringLiteral("QUORVEL"));
        s->AddDescription("kept", "yes");
        s->Create(dir.path());
        s->Open();
        const coreCalcDpa b = bar(86400, 3.0);
        s->InsertData(1, &b);
    }
    const QByteArray before = read(dir.filePath("EURUSD_D_EURUSD.cjd"));
    // The second series has no description, so equal bytes show that Create on an existing file
    // takes its header over and does not write its own.
    auto again = newSeries(dir.path(), 'D', 0);
    QCOMPARE(read(dir.filePath("EURUSD_D_EURUSD.cjd")), before);
    QCOMPARE(again->GetDataPointCount(), int64_t(1));
    QCOMPARE(timesOf(*again), std::vector<int64_t> { 86400 });
}

void tst_BarFile::fileNamesAreSinglePathComponents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "EURUSD" << true;
    QTest::newRow("dot inside") << "EUR.USD" << true;
    QTest::newRow("slash") << "EUR/USD" << false;
    QTest::newRow("backslash") << "EUR\\USD" << false;
    QTest::newRow("parent") << ".." << false;
    // Two dots in a row are refused anywhere in a name, a single dot only when it is the whole
    // name.
    QTest::newRow("parent inside") << "a..b" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("empty") << "" << false;
    // The explicit length of 7 keeps the zero character inside the string; without it the text
    // would end at "EUR".
    QTest::newRow("nul") << QString::fromUtf16(u"EUR\0USD", 7) << false;
    QTest::newRow("control") << "EUR\nUSD" << false;
}

void tst_BarFile::fileNamesAreSinglePathComponents()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(CSymbol::IsValidFileComponent(name), valid);
}

void tst_BarFile::filesEqualAnIndependentWriter_data()
{
    QTest::addColumn<QVector<QVector<int>>>("inserts");
    QTest::addColumn<int>("stored");
    // Gives count numbers from `from` on; a negative step gives a falling run.
    auto run = [](int from, int count, int step = 1) {
        QVector<int> times;
        for (int i = 0; i < count; ++i)
            times << from + i * step;
        return times;
    };
    QTest::newRow("one insert") << QVector<QVector<int>> { run(1, 5000) } << 5000;
    QTest::newRow("appends") << QVector<QVector<int>> { run(1, 1000), run(1001, 1000), run(2001, 3) } << 2003;
    // 3 is inserted twice, so five inserts leave four points.
    QTest::newRow("appends of one") << QVector<QVector<int>> { { 1 }, { 2 }, { 3 }, { 3 }, { 4 } } << 4;
    QTest::newRow("unordered with repeats") << QVector<QVector<int>> { { 5, 3, 9, 3, 1, 9 } } << 4;
    // 50 even numbers from 100, 10 numbers before them and 20 odd ones in between make 80.
    QTest::newRow("insert before and between")
        << QVector<QVector<int>> { run(100, 50, 2), run(1, 10), run(101, 20, 2) } << 80;
    QTest::newRow("replace the last") << QVector<QVector<int>> { run(1, 10), { 10 } } << 10;
    // Rising points are appended block by block; a batch that stops rising is taken back and merged.
    QTest::newRow("appended in many blocks")
        << QVector<QVector<int>> { run(1, 10000), run(10001, 9000) } << 19000;
    // After 9000 rising points come 4500, a repeat, 9101, a new one, and 2, a repeat of an earlier
    // insert, hence 9101 points.
    QTest::newRow("stops rising after blocks")
        << QVector<QVector<int>> { run(1, 100), run(101, 9000) + QVector<int> { 4500, 9101, 2 } } << 9101;
    // 4096 comes twice in a row, which is not a rise, and must be stored once with its later
    // values.
    QTest::newRow("repeat across a block border")
        << QVector<QVector<int>> { run(1, 4096) + QVector<int> { 4096 } + run(4097, 10) } << 4106;
    // 200 and 201 could be appended, but 50 belongs before everything stored.
    QTest::newRow("after the stored, then before them")
        << QVector<QVector<int>> { run(100, 10), { 200, 201, 50 } } << 13;
    // The falling batch runs from 10000 down to 5001, so it has to be sorted although none of it
    // touches the stored points.
    QTest::newRow("unordered, all after the stored")
        << QVector<QVector<int>> { run(1, 5000), run(10000, 5000, -1) } << 10000;
}

void tst_BarFile::filesEqualAnIndependentWriter()
{
    QFETCH(QVector<QVector<int>>, inserts);
    QFETCH(int, stored);
    QTemporaryDir dir;
    // The close of a point says which insert wrote it, so that the winner of a repeated time shows.
    std::map<int, coreCalcDpa> expected;
    {
        auto s = newSeries(dir.path(), 'I', 1);
        for (int n = 0; n < inserts.size(); ++n) {
            std::vector<coreCalcDpa> points;
            for (int k = 0; k < inserts[n].size(); ++k) {
                const int t = inserts[n][k];
                // Insert n, position k gives the close n + k / 1000. In the batch 5, 3, 9, 3, 1, 9
                // the time 3 is written at positions 1 and 3, and the close 0.003 must remain.
                points.push_back(
                    { int64_t(60) * t, 1.0 + t * 1e-5, 2.0, 0.5, double(n) + k * 1e-3, double(t) });
                // The map keeps the last write for each time and hands the points out in ascending
                // order, which are the two rules the store has to follow.
                expected[t] = points.back();
            }
            s->InsertData(int(points.size()), points.data());
        }
    }
    QCOMPARE(int(expected.size()), stored);
    QByteArray bytes = header(2, 'I', 1);
    for (const auto& entry : expected)
        putPoint(bytes, entry.second);
    // Read only after the block above has destroyed the series.
    const QByteArray file = read(dir.filePath("EURUSD_I1_EURUSD.cjd"));
    QCOMPARE(file.size(), bytes.size());
    QVERIFY(file == bytes);
    // Merging must leave no temporary file behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "EURUSD_I1_EURUSD.cjd" });
}

void tst_BarFile::searchFindsTheFirstPointNotOlder_data()
{
    QTest::addColumn<QList<qint64>>("times");
    auto spaced = [](qint64 from, int count, qint64 step) {
        QList<qint64> times;
        for (int i = 0; i < count; ++i)
            times << from + i * step;
        return times;
    };
    QTest::newRow("one point") << QList<qint64> { 600 };
    QTest::newRow("two points") << QList<qint64> { 600, 1200 };
    QTest::newRow("evenly spaced") << spaced(60, 5000, 60);
    // Minute bars of five days, then two days without any.
    QList<qint64> weeks;
    // Each week has 7200 bars; the first ends at 431940 and the second starts at 604800, so
    // positions do not follow evenly from times.
    for (int week = 0; week < 2; ++week)
        weeks << spaced(week * 7 * 86400, 5 * 1440, 60);
    QTest::newRow("week-end gaps") << weeks;
    // One time of 2^40 after a last one of 180000 makes any estimate from the first and last time
    // land far off.
    QTest::newRow("one far point at the end") << spaced(60, 3000, 60) + QList<qint64> { qint64(1) << 40 };
    QTest::newRow("one far point at the start")
        << QList<qint64> { -(qint64(1) << 40) } + spaced(60, 3000, 60);
    // Cubes: the gaps grow from 7 to about 12 million.
    QList<qint64> growing;
    for (qint64 i = 1; i <= 2000; ++i)
        growing << i * i * i;
    QTest::newRow("ever wider gaps") << growing;
}

// The answer expected is that of std::lower_bound: the index of the first time not before the one
// asked for, or the count if there is none. With 600 and 1200 stored, 600 gives 0, 601 gives 1 and
// 1201 gives 2.
void tst_BarFile::searchFindsTheFirstPointNotOlder()
{
    QFETCH(QList<qint64>, times);
    QTemporaryDir dir;
    auto s = newSeries(dir.path());
    std::vector<coreCalcDpa> points;
    for (qint64 t : times)
        points.push_back(bar(t));
    s->InsertData(int(points.size()), points.data());
    const int64_t count = s->GetDataPointCount();
    QCOMPARE(count, int64_t(times.size()));
    // Every stored time, its neighbours, a spread of times between and both outsides, twice over
    // so that the remembered answers are asked too.
    QList<qint64> probes { times.first() - 1000, times.last() + 1000, std::numeric_limits<qint64>::min(),
        std::numeric_limits<qint64>::max() };
    for (qint64 t : times)
        probes << t - 1 << t << t + 1;
    // Evenly spread over time rather than over points, so wide gaps are probed as well.
    for (int i = 0; i <= 1000; ++i)
        probes << times.first() + qint64(double(times.last() - times.first()) * i / 1000);
    for (int round = 0; round < 2; ++round) {
        for (qint64 t : probes) {
            const qint64 expected = std::lower_bound(times.begin(), times.end(), t) - times.begin();
            const qint64 found = s->GetFile()->GetDataPointIndex(t, count);
            if (found != expected)
                QFAIL(qPrintable(QString("time %1: %2, expected %3").arg(t).arg(found).arg(expected)));
        }
    }
    // The first and last times learnt are forgotten when points are added.
    const coreCalcDpa later = bar(times.last() + 10);
    s->InsertData(1, &later);
    // The new point is at last + 10 and index count, so last + 5 finds it, while last + 11 lies
    // behind everything and gives count + 1. A remembered old last time would give wrong answers.
    QCOMPARE(s->GetFile()->GetDataPointIndex(times.last() + 5, count + 1), int64_t(count));
    QCOMPARE(s->GetFile()->GetDataPointIndex(times.last() + 11, count + 1), int64_t(count + 1));
}

void tst_BarFile::tornLastPointIsDropped()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("EURUSD_I1_EURUSD.cjd");
    QByteArray bytes = header(2, 'I', 1);
    const std::vector<coreCalcDpa> points = { bar(60, 1.0), bar(120, 2.0) };
    for (const coreCalcDpa& p : points)
        putPoint(bytes, p);
    // A writer stopped inside the third point.
    QVERIFY(write(path, bytes + QByteArray(20, '\x7f')));

    CSymbol s(true, path);
    QCOMPARE(s.LoadProperties(), 0);
    s.Open();
    // The file holds 1302 + 96 + 20 bytes, and the 20 left over do not make a point.
    QCOMPARE(s.GetDataPointCount(), int64_t(2));
    QCOMPARE(timesOf(s), (std::vector<int64_t> { 60, 120 }));
    coreCalcDpa range[3];
    // The buffer has room for three, so only the store's own count keeps the torn bytes from being
    // delivered.
    GET_SYMBOL_DATA_REQUEST request = { nullptr, DataStoreReadRange, 0, 1000, 0, range, nullptr, 0, 3 };
    s.GetData(request);
    QCOMPARE(request.count, 2);
    // The next point takes the torn one's place.
    const coreCalcDpa next = bar(180, 3.0);
    s.InsertData(1, &next);
    s.Close();
    // The new point starts at 1302 + 96 = 1398, where the torn bytes began, and its 48 bytes cover
    // all 20 of them.
    putPoint(bytes, next);
    QVERIFY(read(path) == bytes);
}

void tst_BarFile::headerOnlyFileIsRewrittenWhole()
{
    QTemporaryDir dir;
    auto s = std::make_unique<CSymbol>(true, QStringLiteral("EURUSD"), SYMBOL_PERIOD { 'D', 0, 0 },
        QStringLiteral("EURUSD"), QByteArray("EURUSD"), QStringLiteral("QUORVEL"));
    s->AddDescription("a", "b");
    QCOMPARE(s->Create(dir.path()), 0);
    const QString path = s->GetFile()->GetPath();
    QCOMPARE(read(path).size(), 1302 + 512);
    // Without points the header may change its size: the file is replaced, never left half written.
    CSymbol again(true, path);
    QCOMPARE(again.LoadProperties(), 0);
    // Added after loading, so the stored description stays and the new one follows it; the header
    // grows from 1814 to 2326 bytes.
    again.AddDescription("c", "d");
    QCOMPARE(again.SaveProperties(), 0);
    QCOMPARE(read(path).size(), 1302 + 2 * 512);
    QVERIFY(!QFileInfo::exists(path + ".tmp"));
    CSymbol loaded(true, path);
    QCOMPARE(loaded.LoadProperties(), 0);
    loaded.Open();
    QCOMPARE(int(loaded.GetDescriptions().size()), 2);
    QCOMPARE(loaded.GetDataPointCount(), int64_t(0));
}

QTEST_GUILESS_MAIN(tst_BarFile)
#include "tst_barfile.moc"
