/*
 * Checks the ini reader and writer on real files: a test writes exact bytes, opens them through
 * inifiles, and compares both the answers and the bytes left on disk. The second constructor
 * argument decides whether changes reach the file; with false they stay in the object. ReadString
 * returns 0 for a key it found and 1 when it used the default. The tests share one temporary
 * directory but use different file names, so their order does not matter. The last test covers the
 * parsing of dotted version numbers.
 */
#include "common/ini/fileversions.h"
#include "common/ini/inifiles.h"

#include <QtTest>

namespace {

// An unreadable file and an empty one both give an empty array, so a test that cares about the
// difference has to ask QFile::exists as well.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly empties an existing file, which lets each data row reuse one path, and without the
// Text flag line ends reach the disk as written. QVERIFY leaves only this helper on failure, not
// the calling test, and needs a function returning void.
void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray Local(const QString& path)
{
    return path.toLocal8Bit();
}

} // namespace

class tst_IniFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row; a failure here keeps the test body from running.
    void init() { QVERIFY(m_dir.isValid()); }

    void startUpSwitchFiles();
    void lookups_data();
    void lookups();
    void numbers_data();
    void numbers();
    void readingDefaultsWritesThemBack();
    void writingPairs_data();
    void writingPairs();
    void withoutWriteBackNothingIsWritten();
    void enumeration();
    void versions_data();
    void versions();

private:
    // Lives as long as the test object and removes the directory with its files at the end.
    QTemporaryDir m_dir;
};

void tst_IniFiles::startUpSwitchFiles()
{
    const QString users = m_dir.filePath("users.cfg");
    const QString tavrin = m_dir.filePath("tavrin.cfg");
    WriteAll(users, "[USERS]\r\nMultiUsers=1\r\n");
    // The folder value has spaces on both sides, which the reader must trim, and DemoTemplates is
    // present with nothing after the equals sign.
    WriteAll(
        tavrin, "[FOLDERS]\r\nDemoDesk = /srv/demo/desktops \r\nDemoTemplates=\r\n[BRANCH]\r\nEnable=1\r\n");

    inifiles usersFile(Local(users), false);
    QCOMPARE(usersFile.ReadInteger("USERS", "MultiUsers", 0), 1);
    inifiles tavrinFile(Local(tavrin), false);
    char folder[1024];
    QCOMPARE(tavrinFile.ReadString("FOLDERS", "DemoDesk", "", folder, sizeof(folder)), 0);
    QCOMPARE(QByteArray(folder), QByteArray("/srv/demo/desktops"));
    // A key with an empty value counts as found: the result is 0 with empty text, not the default
    // "x".
    QCOMPARE(tavrinFile.ReadString("FOLDERS", "DemoTemplates", "x", folder, sizeof(folder)), 0);
    QCOMPARE(QByteArray(folder), QByteArray());
    QCOMPARE(tavrinFile.ReadString("FOLDERS", "DemoStrategy", "", folder, sizeof(folder)), 1);
    QCOMPARE(tavrinFile.ReadBool("BRANCH", "Enable", false), true);

    // Without write-back a missing file is no error: reads give their defaults, and no file may
    // appear.
    inifiles missing(Local(m_dir.filePath("none.cfg")), false);
    QCOMPARE(missing.ReadInteger("USERS", "MultiUsers", 0), 0);
    QCOMPARE(missing.ReadBool("BRANCH", "Enable", false), false);
    QVERIFY(!QFile::exists(m_dir.filePath("none.cfg")));
}

void tst_IniFiles::lookups_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("case-insensitive key, spaces trimmed")
        << QByteArray("[Set]\r\n  codec  =  utf8  \r\n") << QByteArray("Set") << QByteArray("CODEC") << 0
        << QByteArray("utf8");
    // Trimming takes spaces only; tabs belong to the value.
    QTest::newRow("tabs stay") << QByteArray("[Set]\nKey=\tv\t\n") << QByteArray("Set") << QByteArray("key")
                               << 0 << QByteArray("\tv\t");
    QTest::newRow("only the section asked for")
        << QByteArray("[A]\nK=a\n[B]\nK=b\n") << QByteArray("B") << QByteArray("K") << 0 << QByteArray("b");
    QTest::newRow("first of two lines")
        << QByteArray("[A]\nK=1\nK=2\n") << QByteArray("A") << QByteArray("K") << 0 << QByteArray("1");
    QTest::newRow("value keeps further equals")
        << QByteArray("[A]\nK=a=b\n") << QByteArray("A") << QByteArray("K") << 0 << QByteArray("a=b");
    // Section names are compared with their case, unlike keys.
    QTest::newRow("section case matters")
        << QByteArray("[set]\nK=1\n") << QByteArray("Set") << QByteArray("K") << 1 << QByteArray("def");
    QTest::newRow("section ends at the next header")
        << QByteArray("[A]\n[B]\nK=1\n") << QByteArray("A") << QByteArray("K") << 1 << QByteArray("def");
    // A bracketed name counts as a header only at the start of a line. If the note were taken for
    // section B, the lookup would give "a" instead of "b".
    QTest::newRow("header inside a value is no header")
        << QByteArray("[A]\nNote=see [B] below\nK=a\n[B]\nK=b\n") << QByteArray("B") << QByteArray("K") << 0
        << QByteArray("b");
    QTest::newRow("header only inside a value")
        << QByteArray("[A]\nNote=[B]\nK=a\n") << QByteArray("B") << QByteArray("K") << 1 << QByteArray("def");
    QTest::newRow("last line without line end")
        << QByteArray("[A]\r\nK=last") << QByteArray("A") << QByteArray("K") << 0 << QByteArray("last");
    // 60 and 2000 characters guard against short fixed limits for names and lines; the value still
    // fits the 4096 bytes that the test reads into.
    QTest::newRow("long section name and line")
        << QByteArray("[" + QByteArray(60, 's') + "]\nK=" + QByteArray(2000, 'v') + "\n")
        << QByteArray(60, 's') << QByteArray("K") << 0 << QByteArray(2000, 'v');
}

void tst_IniFiles::lookups()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(int, result);
    QFETCH(QByteArray, value);

    const QString path = m_dir.filePath("lookup.ini");
    WriteAll(path, file);
    inifiles ini(Local(path), false);
    char buffer[4096];
    QCOMPARE(ini.ReadString(section, key, "def", buffer, sizeof(buffer)), result);
    QCOMPARE(QByteArray(buffer), value);
    QCOMPARE(ini.paramIsExist(section, key), result == 0);

    // Four bytes leave three characters and the terminating zero, so "utf8" becomes "utf". The
    // default here is "default", whose first three letters equal the "def" of the rows without a
    // match, so one check serves both cases.
    char small[4];
    ini.ReadString(section, key, "default", small, sizeof(small));
    QCOMPARE(QByteArray(small), value.left(3));
}

void tst_IniFiles::numbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("integer");
    QTest::addColumn<double>("real");
    QTest::addColumn<bool>("flag");

    QTest::newRow("1") << QByteArray("1") << 1 << 1.0 << true;
    QTest::newRow("2") << QByteArray("2") << 2 << 2.0 << false;
    // The flag follows the integer part: 1.75 reads as 1 and so as true, while 2 and 12 read as
    // false.
    QTest::newRow("fraction") << QByteArray("1.75") << 1 << 1.75 << true;
    QTest::newRow("trailing text") << QByteArray("12abc") << 12 << 12.0 << false;
    // Text that is no number gives 0, not the default of 99. The default is for absent keys.
    QTest::newRow("no number") << QByteArray("abc") << 0 << 0.0 << false;
    QTest::newRow("negative") << QByteArray("-3") << -3 << -3.0 << false;
}

void tst_IniFiles::numbers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, integer);
    QFETCH(double, real);
    QFETCH(bool, flag);

    const QString path = m_dir.filePath("numbers.ini");
    WriteAll(path, "[N]\nV=" + text + "\n");
    inifiles ini(Local(path), false);
    QCOMPARE(ini.ReadInteger("N", "V", 99), integer);
    QCOMPARE(ini.ReadDouble("N", "V", 99.0), real);
    QCOMPARE(ini.ReadBool("N", "V", true), flag);
    QCOMPARE(ini.ReadInteger("N", "Absent", 99), 99);
    QCOMPARE(ini.ReadDouble("N", "Absent", 2.5), 2.5);
    QCOMPARE(ini.ReadBool("N", "Absent", true), true);
}

// With write-back, a read that falls back to its default also stores that default, so later reads
// find it.
void tst_IniFiles::readingDefaultsWritesThemBack()
{
    const QString path = m_dir.filePath("sub-missing.ini");
    {
        // Opening creates the missing file at once, still empty. The block ends the object's life
        // before the final comparison.
        inifiles ini(Local(path), true);
        QVERIFY(QFile::exists(path));
        QCOMPARE(ReadAll(path), QByteArray());
        char buffer[16];
        QCOMPARE(ini.ReadString("Set", "Language", "en", buffer, sizeof(buffer)), 1);
        QCOMPARE(ini.ReadInteger("Set", "Count", 5), 5);
        QCOMPARE(ini.ReadDouble("Set", "Ratio", 0.5), 0.5);
        QCOMPARE(ini.ReadBool("Set", "On", true), true);
        // The earlier read stored "en", so the key is now found and the new default "xx" is
        // ignored.
        QCOMPARE(ini.ReadString("Set", "Language", "xx", buffer, sizeof(buffer)), 0);
        QCOMPARE(QByteArray(buffer), QByteArray("en"));
    }
    // Keys stand in the order of the reads. Doubles are written with six decimals and true as 1,
    // and the first section in an empty file follows a line end.
    QCOMPARE(ReadAll(path), QByteArray("\r\n[Set]\r\nLanguage=en\r\nCount=5\r\nRatio=0.500000\r\nOn=1\r\n"));
}

void tst_IniFiles::writingPairs_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // The old line matches despite its spaces and lower case, and is replaced as a whole with the
    // caller's spelling of the key.
    QTest::newRow("replaces the line of the key")
        << QByteArray("[A]\r\n key = old\r\nZ=1\r\n") << QByteArray("[A]\r\nKey=v\r\nZ=1\r\n");
    // The new line has to go in before the next header; at the end of the file it would fall into
    // section C.
    QTest::newRow("appends to a section that is not the first")
        << QByteArray("[B]\r\nX=1\r\n[A]\r\nY=2\r\n[C]\r\nZ=3\r\n")
        << QByteArray("[B]\r\nX=1\r\n[A]\r\nY=2\r\nKey=v\r\n[C]\r\nZ=3\r\n");
    QTest::newRow("section without lines")
        << QByteArray("[A]\r\n[C]\r\n") << QByteArray("[A]\r\nKey=v\r\n[C]\r\n");
    // The missing line end is added first, or the new pair would run on from Y=2.
    QTest::newRow("last line without line end")
        << QByteArray("[A]\r\nY=2") << QByteArray("[A]\r\nY=2\r\nKey=v\r\n");
    QTest::newRow("new section at the end")
        << QByteArray("[B]\r\nX=1\r\n") << QByteArray("[B]\r\nX=1\r\n[A]\r\nKey=v\r\n");
    QTest::newRow("new section after text without line end")
        << QByteArray("[B]\r\nX=1") << QByteArray("[B]\r\nX=1\r\n[A]\r\nKey=v\r\n");
    QTest::newRow("header text inside a value is skipped")
        << QByteArray("[B]\r\nX=[A]\r\n") << QByteArray("[B]\r\nX=[A]\r\n[A]\r\nKey=v\r\n");
}

void tst_IniFiles::writingPairs()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    const QString path = m_dir.filePath("write.ini");
    WriteAll(path, before);
    {
        inifiles ini(Local(path), true);
        QCOMPARE(ini.WriteString("A", "Key", "v"), 0);
        // Compared while the object still exists, so WriteString itself must reach the disk. The
        // second comparison after the block shows that destruction changes nothing more.
        QCOMPARE(ReadAll(path), after);
        char buffer[8];
        QCOMPARE(ini.ReadString("A", "KEY", "", buffer, sizeof(buffer)), 0);
        QCOMPARE(QByteArray(buffer), QByteArray("v"));
    }
    QCOMPARE(ReadAll(path), after);
    inifiles reread(Local(path), false);
    QVERIFY(reread.paramIsExist("A", "key"));
}

// Written values can be read back from the object while the file keeps its bytes. A default, by
// contrast, is not even remembered in memory: after the read, "Missing" still does not exist.
void tst_IniFiles::withoutWriteBackNothingIsWritten()
{
    const QString path = m_dir.filePath("readonly.ini");
    WriteAll(path, "[A]\r\nX=1\r\n");
    inifiles ini(Local(path), false);
    ini.WriteInteger("A", "N", -7);
    ini.WriteDouble("A", "D", 1.5);
    ini.WriteBool("A", "B", true);
    char buffer[8];
    ini.ReadString("A", "Missing", "d", buffer, sizeof(buffer));
    QCOMPARE(ini.ReadInteger("A", "N", 0), -7);
    QCOMPARE(ini.ReadDouble("A", "D", 0), 1.5);
    QVERIFY(!ini.paramIsExist("A", "Missing"));
    QCOMPARE(ReadAll(path), QByteArray("[A]\r\nX=1\r\n"));
}

void tst_IniFiles::enumeration()
{
    const QString path = m_dir.filePath("translate.ini");
    // Blank lines and the line without an equals sign are passed over, but a line that starts with
    // one counts as a pair with an empty key.
    WriteAll(path,
        "[Set]\r\nZONE=Core\r\n[Translate]\r\n\r\n Open = Öffnen \r\n\r\nno pair here\r\nClose=Schließen"
        "\r\n=empty key\r\n[Other]\r\nX=1\r\n");
    inifiles ini(Local(path), false);
    char key[64];
    char value[64];
    QList<QPair<QByteArray, QByteArray>> pairs;
    // The end is tested before the body, so the call that finds no further pair never adds the old
    // buffers again; inside the loop the result must be 1.
    for (int found = ini.findFirstSection("Translate", key, sizeof(key), value, sizeof(value));
         !ini.isEndSection(); found = ini.findNextSection(key, sizeof(key), value, sizeof(value))) {
        QCOMPARE(found, 1);
        pairs << qMakePair(QByteArray(key), QByteArray(value));
    }
    QCOMPARE(pairs.size(), 3);
    QCOMPARE(pairs.at(0), qMakePair(QByteArray("Open"), QByteArray("Öffnen")));
    QCOMPARE(pairs.at(1), qMakePair(QByteArray("Close"), QByteArray("Schließen")));
    QCOMPARE(pairs.at(2), qMakePair(QByteArray(), QByteArray("empty key")));
    // Asking again after the end gives 0 and does not start over.
    QCOMPARE(ini.findNextSection(key, sizeof(key), value, sizeof(value)), 0);

    QCOMPARE(ini.findFirstSection("Absent", key, sizeof(key), value, sizeof(value)), 0);
    QVERIFY(ini.isEndSection());

    // Three bytes hold two characters and the terminating zero, so "Open" is cut to "Op".
    char shortKey[3];
    QCOMPARE(ini.findFirstSection("Translate", shortKey, sizeof(shortKey), value, sizeof(value)), 1);
    QCOMPARE(QByteArray(shortKey), QByteArray("Op"));
}

void tst_IniFiles::versions_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("numbers");

    QTest::newRow("three") << QByteArray("2.4.1") << QList<int>({ 2, 4, 1 });
    QTest::newRow("two leave the third") << QByteArray("2.4") << QList<int>({ 2, 4, -1 });
    // Empty pieces take no place: 7 becomes the second number, not the third.
    QTest::newRow("empty pieces skipped") << QByteArray("3..7.") << QList<int>({ 3, 7, -1 });
    // A piece that is no number still takes its place, as 0, and the fourth piece is ignored.
    QTest::newRow("not a number") << QByteArray("x.5.6.9") << QList<int>({ 0, 5, 6 });
    QTest::newRow("empty") << QByteArray("") << QList<int>({ -1, -1, -1 });
}

void tst_IniFiles::versions()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, numbers);

    // Starting from -1 shows which fields the parser left untouched.
    FileVersions versions { -1, -1, -1 };
    GetVersionFromCharStr(text.constData(), versions);
    QCOMPARE(QList<int>({ versions.major, versions.middle, versions.minor }), numbers);
    // A null text must leave the numbers of the previous call in place.
    GetVersionFromCharStr(nullptr, versions);
    QCOMPARE(QList<int>({ versions.major, versions.middle, versions.minor }), numbers);
}

// Files and byte arrays need no GUI, so the test also runs without a display.
QTEST_GUILESS_MAIN(tst_IniFiles)
#include "tst_inifiles.moc"
