/*
 * Checks GameMode's reading and writing of the game file: a round trip, the exact bytes of version
 * 4, the older versions 1 to 3, and files that must be refused. The old and broken inputs are
 * built by hand with QDataStream, so the reader is not tested against its own writer alone. Later
 * cases cover the replay helpers, the game the build produces and the gamefilewriter tool, which
 * runs as a separate process and whose output is read back through GameMode.
 */
#include "modules/gameserver/file/gamefileexception.h"
#include "modules/gameserver/file/gamemode.h"

#include <QBuffer>
#include <QDataStream>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Two languages and one instrument, so that the round trip covers a list of several entries as
// well as a list of one. The last number is the precision, 5.
FileProcess::HeaderList SampleHeads()
{
    FileProcess::HeaderList list;
    list.newsHeads.push_back({ QStringLiteral("eng") });
    list.newsHeads.push_back({ QStringLiteral("rus") });
    list.rtHeads.push_back({ QStringLiteral("EURUSD"), QStringLiteral("Forex"), QStringLiteral("Euro"),
        QStringLiteral("ABM"), 5 });
    return list;
}

// The first object carries a quote and a news item, the second carries neither and must still
// survive the round trip. Candle values go in as time, open, high, low, close, so 1.15 is the
// close that is checked later. The spare numbers differ (7 and 3) so that a mix-up between quote
// and news would show.
std::vector<FileProcess::TimeObject> SampleTimes()
{
    FileProcess::TimeObject first;
    first.time = 60;
    FileProcess::RtBody body;
    body.name = QStringLiteral("EURUSD");
    body.spare = 7;
    body.candle = { 1704067200, 1.1, 1.2, 1.0, 1.15, 10 };
    first.rtBodies.push_back(body);
    FileProcess::NewsBody news;
    news.title = QStringLiteral("Title");
    news.text = QString();
    news.language = QStringLiteral("eng");
    news.spare = 3;
    news.flag = true;
    first.newsBodies.push_back(news);
    FileProcess::TimeObject second;
    second.time = 120;
    return { first, second };
}

void WriteString(QDataStream& s, const QString& text)
{
    s << text;
}

// An old-layout file, built byte by byte as a recording tool of that version wrote it.
QByteArray OldFile(qint32 version)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    // With this version a float goes out as four bytes. From Qt 4.6 on, the stream's default
    // precision widens it to eight, and the five candle floats would take 40 bytes instead of 20.
    s.setVersion(QDataStream::Qt_3_3);
    s << version << qint32(11) << qint32(22);
    // Version 3 alone stores the period here, nine bytes of kind, length and start. Versions 1 and
    // 2 go straight on to the head counts.
    if (version == 3)
        s << qint8('D') << qint32(1440) << qint32(5);
    s << qint32(1);
    WriteString(s, QStringLiteral("eng"));
    s << qint32(1);
    for (const char* text : { "GBPUSD", "Forex", "Pound", "M" })
        WriteString(s, QString::fromLatin1(text));
    s << qint32(4);
    s << qint32(1) << qint32(5); // one time object, time 5
    s << qint32(0);              // no news
    // One quote, then an int, then the floats with open 1.5 first and close 1.25 fourth. The 999
    // must not turn up as the candle's time, which oldVersionsRead expects to be 0.
    s << qint32(1) << qint32(999) << 1.5f << 2.5f << 0.5f << 1.25f << 100.0f;
    WriteString(s, QStringLiteral("GBPUSD"));
    s << qint32(0);
    return bytes;
}

// A version-4 main header followed by a news head count and nothing else.
QByteArray HeaderThenCount(qint32 count)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    // These fields take 21 bytes before the count: 4 for the version and 17 for the header.
    // Integers have the same form in every stream version, so none is set here.
    s << qint32(4) << qint32(0) << qint32(0) << qint8('I') << qint32(1) << qint32(0) << count;
    return bytes;
}

// Puts the bytes into the directory and hands back the path. The file is closed on return, so a
// reader can open it at once; an empty array still creates a file of length 0.
QString WriteBytes(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

// Cases that write files do so in a QTemporaryDir of their own, which is removed when the case
// ends, so none depends on what another left behind.
class tst_GameFile : public QObject
{
    Q_OBJECT

private slots:
    void writtenFileReadsBack();
    void versionFourLayout();
    void oldVersionsRead_data();
    void oldVersionsRead();
    void unreadableFiles_data();
    void unreadableFiles();
    void nullAndEmptyStringsStayApart();
    void replayHelpers();
    void shippedGame();
    void writerToolFromSuppliedFiles();
};

void tst_GameFile::writtenFileReadsBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.qgf"));
    FileProcess::MainHeader header;
    header.value1 = 1;
    // A negative value shows that the sign survives the trip.
    header.value2 = -2;
    header.period = { 'I', 5, 9 };
    QVERIFY(FileProcess::GameMode(path).Write(header, SampleHeads(), SampleTimes()));

    // Reading goes into fresh objects through a new GameMode, so the values compared below can
    // come from the file alone.
    FileProcess::MainHeader readHeader;
    FileProcess::HeaderList list;
    std::vector<FileProcess::TimeObject> times;
    FileProcess::GameMode(path).Read(readHeader, list, times);
    QCOMPARE(readHeader.value1, 1);
    QCOMPARE(readHeader.value2, -2);
    QCOMPARE(readHeader.period.kind, 'I');
    QCOMPARE(int(readHeader.period.lenPeriod), 5);
    QCOMPARE(int(readHeader.period.startTimePeriod), 9);
    QCOMPARE(list.newsHeads.size(), size_t(2));
    QCOMPARE(list.newsHeads[1].language, QStringLiteral("rus"));
    QCOMPARE(list.rtHeads.size(), size_t(1));
    QCOMPARE(list.rtHeads[0].fields, QStringLiteral("ABM"));
    QCOMPARE(list.rtHeads[0].precision, 5);
    QCOMPARE(times.size(), size_t(2));
    QCOMPARE(times[0].time, 60);
    QCOMPARE(qint64(times[0].rtBodies[0].candle.time), qint64(1704067200));
    QCOMPARE(double(times[0].rtBodies[0].candle.close), 1.15);
    QCOMPARE(times[0].rtBodies[0].spare, 7);
    QCOMPARE(times[0].newsBodies[0].title, QStringLiteral("Title"));
    QVERIFY(times[0].newsBodies[0].flag);
    QCOMPARE(times[0].newsBodies[0].spare, 3);
    QVERIFY(times[1].rtBodies.empty() && times[1].newsBodies.empty());
}

// The file starts with the version 4, and a quote body of a name of L units takes 56 + 2L bytes.
void tst_GameFile::versionFourLayout()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.qgf"));
    FileProcess::TimeObject time;
    FileProcess::RtBody body;
    body.name = QStringLiteral("AB");
    time.rtBodies.push_back(body);
    // The sum below comes to 105 bytes with the two-letter name "AB". A field added, dropped or
    // widened changes the total and fails here, even if Read and Write still agree with each
    // other.
    QVERIFY(
        FileProcess::GameMode(path).Write(FileProcess::MainHeader(), FileProcess::HeaderList(), { time }));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // QDataStream is big-endian by default, so the version's low byte comes last.
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000004"));
    // version 4, header 17, two empty head lists 8, one time object: count 4, time 4, news 4,
    // quotes 4, then the quote body.
    QCOMPARE(bytes.size(), 4 + 17 + 8 + 16 + 56 + 2 * 2);
    // A news flag other than 0 reads as true and is written back as 1.
    FileProcess::NewsBody news;
    news.flag = true;
    time.rtBodies.clear();
    time.newsBodies.push_back(news);
    QVERIFY(
        FileProcess::GameMode(path).Write(FileProcess::MainHeader(), FileProcess::HeaderList(), { time }));
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    // The last eight bytes are the flag as a four-byte 1, followed by four zero bytes.
    QCOMPARE(again.readAll().right(8), QByteArray::fromHex("0000000100000000"));
}

void tst_GameFile::oldVersionsRead_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("periodKind");
    QTest::addColumn<int>("periodMinutes");
    QTest::addColumn<int>("periodStart");
    // Versions 1 and 2 have no period in the file, so the expected 'I', 10 and 0 are what Read
    // must fill in by itself. Row 3 expects the values OldFile wrote.
    QTest::newRow("1") << 1 << int('I') << 10 << 0;
    QTest::newRow("2") << 2 << int('I') << 10 << 0;
    QTest::newRow("3") << 3 << int('D') << 1440 << 5;
}

// Old candles are floats widened to doubles and carry no time.
void tst_GameFile::oldVersionsRead()
{
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString path = WriteBytes(dir, "old.qgf", OldFile(version));
    FileProcess::MainHeader header;
    FileProcess::HeaderList list;
    std::vector<FileProcess::TimeObject> times;
    FileProcess::GameMode(path).Read(header, list, times);
    QCOMPARE(header.value1, 11);
    QTEST(int(header.period.kind), "periodKind");
    QTEST(int(header.period.lenPeriod), "periodMinutes");
    QTEST(int(header.period.startTimePeriod), "periodStart");
    QCOMPARE(list.rtHeads.at(0).precision, 4);
    QCOMPARE(times.size(), size_t(1));
    const FileProcess::RtBody& body = times[0].rtBodies.at(0);
    QCOMPARE(qint64(body.candle.time), qint64(0));
    // 1.5 and 1.25 are exact in binary, so widening from float to double loses nothing.
    QCOMPARE(double(body.candle.open), 1.5);
    QCOMPARE(double(body.candle.close), 1.25);
    QCOMPARE(body.name, QStringLiteral("GBPUSD"));
}

void tst_GameFile::unreadableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    // Version 1 is the shortest old layout and the base for the damaged copies below.
    const QByteArray good = OldFile(1);
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("version 0 only") << QByteArray::fromHex("00000000") << true;
    // Only the version number differs from a good file, so it is the number itself that must be
    // refused.
    QTest::newRow("version 5") << QByteArray::fromHex("00000005") + good.mid(4) << true;
    // Six bytes fewer remove the closing int and the last two-byte letter of the name. The header,
    // heads and prices before it are all readable.
    QTest::newRow("truncated in a body") << good.left(good.size() - 6) << true;
    // In version 1 the header takes 12 bytes, the news count 4, "eng" 10 and the instrument count
    // 4, together 30. The cut thus falls right after a count that promises one instrument.
    QTest::newRow("truncated in the heads") << good.left(30) << true;
    QTest::newRow("negative count") << HeaderThenCount(-1) << true;
    // The count promises 2147483647 heads with no bytes behind it. Read must end in a
    // GameFileException; running out of memory would raise another type and fail the row.
    QTest::newRow("huge count") << HeaderThenCount(0x7FFFFFFF) << true;
}

// Nothing is handed out of a file that cannot be read whole.
void tst_GameFile::unreadableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path
        = exists ? WriteBytes(dir, "bad.qgf", bytes) : dir.filePath(QStringLiteral("none.qgf"));
    FileProcess::MainHeader header;
    // 77 is a marker that none of the files holds. A file cut in its body has a readable header
    // with 11 in this field, so filling the caller's header before the whole file is read would
    // leave 11 here.
    header.value1 = 77;
    FileProcess::HeaderList list;
    std::vector<FileProcess::TimeObject> times;
    QVERIFY_THROWS_EXCEPTION(
        FileProcess::GameFileException, FileProcess::GameMode(path).Read(header, list, times));
    QCOMPARE(header.value1, 77);
    QVERIFY(list.rtHeads.empty() && list.newsHeads.empty() && times.empty());
}

void tst_GameFile::nullAndEmptyStringsStayApart()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("strings.qgf"));
    FileProcess::HeaderList list;
    // The first string is null, the second is empty but not null. QDataStream keeps them apart by
    // length: 0xFFFFFFFF for null, 0 for empty.
    list.rtHeads.push_back({ QString(), QStringLiteral(""), QStringLiteral("d"), QStringLiteral("M"), 2 });
    QVERIFY(FileProcess::GameMode(path).Write(FileProcess::MainHeader(), list, {}));
    FileProcess::MainHeader header;
    FileProcess::HeaderList read;
    std::vector<FileProcess::TimeObject> times;
    FileProcess::GameMode(path).Read(header, read, times);
    // isNull() is needed because QString's == treats a null and an empty string as equal.
    QVERIFY(read.rtHeads.at(0).name.isNull());
    QVERIFY(!read.rtHeads.at(0).type.isNull());
    QVERIFY(read.rtHeads.at(0).type.isEmpty());
}

void tst_GameFile::replayHelpers()
{
    FileProcess::RtBody body;
    // Open 1, high 4, low 0.5 and close 2 are all different, so the order of the values read shows
    // which field each step took.
    body.candle = { 0, 1, 4, 0.5, 2, 0 };
    QList<double> values;
    // Five steps for four prices: GetValue gives 1, 4, 0.5, 2 and then 2 again, as the state stays
    // on the close. After the fifth step EmptyRt reports the quote as used up.
    for (int i = 0; i < 5; ++i) {
        values << body.GetValue();
        body.SetNewState();
    }
    QCOMPARE(values, QList<double>({ 1, 4, 0.5, 2, 2 }));
    QVERIFY(FileProcess::EmptyRt(body));
    FileProcess::TimeObject empty;
    // True means that the object has nothing left to play and can go. One news item, even a blank
    // one, is enough to keep it.
    QVERIFY(FileProcess::RemoveEmpty(empty));
    empty.newsBodies.emplace_back();
    QVERIFY(!FileProcess::RemoveEmpty(empty));
    FileProcess::TimeObject a;
    a.time = 1;
    FileProcess::TimeObject b;
    b.time = 2;
    QVERIFY(FileProcess::SortTimes(a, b) && !FileProcess::SortTimes(b, a));
}

// The default game the build writes for the terminal.
void tst_GameFile::shippedGame()
{
    FileProcess::MainHeader header;
    FileProcess::HeaderList list;
    std::vector<FileProcess::TimeObject> times;
    FileProcess::GameMode(QStringLiteral(ZQ_BUILD_DIR "/Resources/etc/GMData.qgf")).Read(header, list, times);
    // Named as the local dealing server subscribes to them.
    QStringList names;
    for (const FileProcess::RtHead& head : list.rtHeads)
        names << head.name;
    // The comparison is by set, not by place in the file; the order matters just for EUR, which is
    // checked separately as the first head.
    names.sort();
    QCOMPARE(names,
        QStringList({ "AUD", "CAD", "CADJPY", "CHF", "CHFJPY", "EUR", "EURCHF", "EURJPY", "GBP", "JPY", "NZD",
            "XAGUSD", "XAUUSD" }));
    QCOMPARE(list.rtHeads[0].name, QStringLiteral("EUR"));
    QCOMPARE(list.newsHeads.size(), size_t(2));
    // A minute of 13 candles takes at least 27 replay steps of a second: two hours of ticks.
    QCOMPARE(times.size(), size_t(270));
    for (const FileProcess::TimeObject& time : times) {
        QCOMPARE(time.rtBodies.size(), size_t(13));
        for (const FileProcess::RtBody& body : time.rtBodies) {
            const coreCalcDpa candle = body.candle;
            QVERIFY(double(candle.low) <= double(candle.open) && double(candle.open) <= double(candle.high));
            QVERIFY(
                double(candle.low) <= double(candle.close) && double(candle.close) <= double(candle.high));
        }
    }
}

void tst_GameFile::writerToolFromSuppliedFiles()
{
    QTemporaryDir dir;
    // The step 2 row comes before the step 1 rows, so the tool has to order by step. The first two
    // rows leave out the seventh column, which shows that it is optional.
    const QString quotes = WriteBytes(dir, "quotes.tsv",
        "# step\tname\topen\thigh\tlow\tclose\n"
        "2\tEURUSD\t1.1\t1.2\t1.0\t1.15\n"
        "1\tEURUSD\t1.10001\t1.2\t1.0\t1.1\n"
        "1\tUSDJPY\t150\t151\t149\t150.5\t10\n");
    // The doubled backslash puts a backslash and an n into the file, which the tool must turn into
    // a line break. The second row has no text column, and its title is given as UTF-8 bytes.
    const QString news = WriteBytes(dir, "news.tsv",
        "1\teng\t1\tHeadline\tline one\\nline two\n"
        "3\trus\t0\t\xd0\x9a\xd1\x83\xd1\x80\xd1\x81\n");
    const QString out = dir.filePath(QStringLiteral("supplied.qgf"));
    QProcess tool;
    tool.start(QStringLiteral(ZQ_BUILD_DIR "/bin/gamefilewriter"),
        { QStringLiteral("--out"), out, QStringLiteral("--quotes"), quotes, QStringLiteral("--news"), news });
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    FileProcess::MainHeader header;
    FileProcess::HeaderList list;
    std::vector<FileProcess::TimeObject> times;
    FileProcess::GameMode(out).Read(header, list, times);
    QCOMPARE(list.rtHeads.size(), size_t(2));
    // The precision follows the longest fraction among an instrument's prices: 1.10001 gives
    // EURUSD 5 although its other prices are shorter, and 150.5 gives USDJPY 1.
    QCOMPARE(list.rtHeads[0].precision, 5);
    QCOMPARE(list.rtHeads[1].precision, 1);
    QCOMPARE(list.newsHeads.size(), size_t(2));
    // Steps 1, 2 and 3. The third exists because of a news item alone.
    QCOMPARE(times.size(), size_t(3));
    QCOMPARE(times[0].time, 1);
    QCOMPARE(times[0].rtBodies.size(), size_t(2));
    QCOMPARE(times[0].newsBodies.at(0).text, QStringLiteral("line one\nline two"));
    QVERIFY(times[0].newsBodies.at(0).flag);
    QCOMPARE(times[2].newsBodies.at(0).title, QStringLiteral("Курс"));

    QProcess bad;
    // An option without its value must end the tool with exit code 2, apart from the 0 of a good
    // run.
    bad.start(QStringLiteral(ZQ_BUILD_DIR "/bin/gamefilewriter"), { QStringLiteral("--out") });
    QVERIFY(bad.waitForFinished(30000));
    QCOMPARE(bad.exitCode(), 2);
}

QTEST_GUILESS_MAIN(tst_GameFile)
#include "tst_gamefile.moc"
