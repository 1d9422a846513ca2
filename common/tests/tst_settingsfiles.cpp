/*
 * Pins down how settings files are opened, created, converted from INI, saved and recovered,
 * mostly by comparing exact bytes on disk. A typical test writes a file into a temporary
 * directory, opens it through CSettingsIO in an inner block and reads it again after the block,
 * because the destructor may save a changed tree. Well-formedness is judged by the external
 * xmllint program, independently of the parser under test. Expected warnings are registered before
 * the call that logs them. The last tests cover text parsing, serialising and the limits on
 * entities.
 */
#include "common/settings/conversion/node.h"
#include "common/settings/csettingsio.h"
#include "common/settings/private/csettingsioxml.h"

#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

using Common::CSettings;
using Common::CSettingsIO;
using Common::Private::CSettingsRecursiveFlag;

namespace {

const CSettingsRecursiveFlag Direct(false);

// An unreadable file gives an empty array, the same as an empty file, so tests that care about
// existence ask QFile::exists instead.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Needs xmllint on the search path; if it cannot start or takes over 10 seconds the result is
// false and the calling check fails. The exit code means something only after a normal exit, hence
// the separate test of the status.
bool WellFormed(const QString& path)
{
    QProcess lint;
    lint.start("xmllint", { "--noout", "--nonet", path });
    return lint.waitForFinished(10000) && lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

// What opening a missing file with Create writes. A root without children is written as one tag,
// without the blank lines that surround children.
const QByteArray EmptyFile = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<File/>\n";

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase first and cleanupTestCase
// last, and calls each _data slot before the test it feeds.
class tst_SettingsFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize("en_US"); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }

    void openMissingFile_data();
    void openMissingFile();
    void savedFileLayoutAndRoundTrip();
    void savingAgainGivesTheSameBytes_data();
    void savingAgainGivesTheSameBytes();
    void changedTreeIsSavedByTheDestructor();
    void saveFailures();
    void isIni_data();
    void isIni();
    void genericConversion_data();
    void genericConversion();
    void transportConversion_data();
    void transportConversion();
    void nodeWritesChildrenInNameOrder();
    void unconvertibleIniIsLeftAlone_data();
    void unconvertibleIniIsLeftAlone();
    void anyIniGivesXmlOrStaysAsItWas_data();
    void anyIniGivesXmlOrStaysAsItWas();
    void brokenFileIsSetAside_data();
    void brokenFileIsSetAside();
    void serializeGivesOneCharacterPerUtf8Byte();
    void parseTakesTheTextAsUtf16();
    void parseFailureGivesTheEmptyTree();
    void documentEntryPointsNeedATarget();
    void outsideResourcesAreNotRead();
    void entityExpansionIsLimited();
};

void tst_SettingsFiles::openMissingFile_data()
{
    // The action travels as an int, which QTest can store without registering the enum as a
    // metatype; the test casts it back.
    QTest::addColumn<int>("defaultAction");
    QTest::addColumn<bool>("created");

    QTest::newRow("Create") << int(CSettings::Create) << true;
    QTest::newRow("ReturnDummy") << int(CSettings::ReturnDummy) << false;
}

void tst_SettingsFiles::openMissingFile()
{
    QFETCH(int, defaultAction);
    QFETCH(bool, created);

    QTemporaryDir dir;
    // Neither "a" nor "b" exists, so the Create row also requires the parent directories to be
    // made.
    const QString path = dir.filePath("a/b/settings.xml");
    {
        CSettingsIO io(CSettings::ActionOnNotExist(defaultAction), "File");
        // The action argument takes no part: the constructor's action decides.
        QVERIFY(io.Open(path, CSettings::Create));
        QVERIFY(!io.IsDummy());
        // Checked while the object is alive, which shows that Open itself creates the file. The
        // same check after the block shows that the destructor does not create one in the
        // ReturnDummy row.
        QCOMPARE(QFile::exists(path), created);
        if (created) {
            QCOMPARE(ReadAll(path), EmptyFile);
            QVERIFY(WellFormed(path));
        }
        // A lookup without its own action gives a dummy even if the object was constructed with
        // Create, so it adds no child.
        QVERIFY(io.GetChild("X", Direct).IsDummy());
    }
    QCOMPARE(QFile::exists(path), created);
}

void tst_SettingsFiles::savedFileLayoutAndRoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("layout.xml");
    {
        CSettingsIO io(CSettings::ReturnDummy, "File");
        // The returned CSettings refers to the node inside io's tree, so what is set through it
        // appears when io is saved.
        CSettings window = io.AddChild("Window");
        window.SetAttribute("Title", QString::fromUtf8("Quotes & \"Charts\" <\xC3\xA9>"));
        window.AddChild("Geometry").SetAttribute("Left", "10");
        io.AddChild("Empty");
        QVERIFY(io.Save(path));
    }
    // The saved layout: line feeds only, two spaces per level, and a blank line around each direct
    // child of the root but not around deeper ones. In attribute values &, " and < are escaped
    // while > is left, and the accented letter is written as its two UTF-8 bytes.
    const QByteArray expected = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n"
                                "<File>\n"
                                "\n"
                                "  <Window Title=\"Quotes &amp; &quot;Charts&quot; &lt;\xC3\xA9>\">\n"
                                "    <Geometry Left=\"10\"/>\n"
                                "  </Window>\n"
                                "\n"
                                "  <Empty/>\n"
                                "\n"
                                "</File>\n";
    QCOMPARE(ReadAll(path), expected);
    QVERIFY(WellFormed(path));

    const QString again = dir.filePath("again.xml");
    {
        CSettingsIO io(CSettings::ReturnDummy, "File");
        QVERIFY(io.Open(path, CSettings::ReturnDummy));
        QCOMPARE(io.GetChild("Window", Direct).GetAttribute("Title"),
            QString::fromUtf8("Quotes & \"Charts\" <\xC3\xA9>"));
        // Saved under a second name and compared with the same expected bytes, so the whitespace
        // read from the first file must not be added to the layout again.
        QVERIFY(io.Save(again));
    }
    QCOMPARE(ReadAll(again), expected);

    // A file that declared nothing about standalone keeps saying so.
    WriteAll(path, "<File><A/></File>");
    // The constructor's root name gives way to the root found in the file: the saved text says
    // File, not Other.
    CSettingsIO io(CSettings::ReturnDummy, "Other");
    QVERIFY(io.Open(path, CSettings::ReturnDummy));
    QVERIFY(io.Save());
    QCOMPARE(ReadAll(path),
        QByteArray(
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<File>\n\n  <A/>\n\n</File>\n"));
}

void tst_SettingsFiles::savingAgainGivesTheSameBytes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");

    // Mixes carriage returns, tabs, a comment and loose text, so the first save may change the
    // bytes; only the later ones must not.
    QTest::newRow("hand-edited") << "edited.xml"
                                 << QByteArray(
                                        "<?xml version=\"1.0\"?>\r\n<File>\r\n\t<A x=\"1\">\r\n\t\t<B/>\r\n"
                                        "\t</A>\r\n  <!-- note -->\r\n\ttext\r\n</File>\r\n");
    // "[x" has no closing bracket and so opens no section. Loose=1 then stands before the first
    // section and becomes text directly under the root, which repeated saves must not shift.
    QTest::newRow("converted INI with keys before the first section")
        << "old.cfg" << QByteArray("[x\nLoose=1\n[Main]\nA=1\n[Other]\nB=2\n");
}

void tst_SettingsFiles::savingAgainGivesTheSameBytes()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    WriteAll(path, content);
    QByteArray first;
    // The first round converts or normalises the file and records the result; the second and third
    // start from that output and must reproduce it exactly.
    for (int round = 0; round < 3; ++round) {
        CSettingsIO io(CSettings::ReturnDummy, "File");
        QVERIFY(io.Open(path, CSettings::ReturnDummy));
        // Without this, a tree that lost its content would save the same empty file each time and
        // pass.
        QVERIFY(!io.GetFirstChild().IsDummy());
        QVERIFY(io.Save());
        QVERIFY(WellFormed(path));
        if (round == 0)
            first = ReadAll(path);
        else
            QCOMPARE(ReadAll(path), first);
    }
}

void tst_SettingsFiles::changedTreeIsSavedByTheDestructor()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("changed.xml");
    WriteAll(path, "<File/>");
    {
        CSettingsIO io(CSettings::Create, "File");
        QVERIFY(io.Open(path, CSettings::Create));
        // Creating a child through GetChild marks the tree as changed, so the destructor saves it
        // without a call to Save.
        io.GetChild("Made", Direct, CSettings::Create);
    }
    QVERIFY(ReadAll(path).contains("<Made/>"));

    // An explicit save does not lower the flag; untouched files are not rewritten.
    WriteAll(path, "<File/>");
    {
        CSettingsIO io(CSettings::Create, "File");
        QVERIFY(io.Open(path, CSettings::Create));
        // AddChild and SetAttribute do not mark the tree as changed. The destructor therefore
        // leaves the file alone, and code that edits this way must call Save itself.
        io.AddChild("Plain");
        io.SetAttribute("a", "1");
    }
    QCOMPARE(ReadAll(path), QByteArray("<File/>"));
}

void tst_SettingsFiles::saveFailures()
{
    QTemporaryDir dir;
    CSettingsIO io(CSettings::ReturnDummy, "File");
    // Nothing was opened, so there is no path to save to.
    QVERIFY(!io.Save());
    // An ordinary file stands where a directory is needed, so the path below it cannot be created,
    // and the failed save must not touch that file.
    WriteAll(dir.filePath("blocker"), "x");
    QVERIFY(!io.Save(dir.filePath("blocker/inside/file.xml")));
    QCOMPARE(ReadAll(dir.filePath("blocker")), QByteArray("x"));

    // An XML name can neither start with a digit nor contain a space, so no root element is made
    // and the object is a dummy.
    CSettingsIO invalid(CSettings::ReturnDummy, "1 bad");
    QVERIFY(invalid.IsDummy());
    // Filled beforehand to show that a failed Serialize leaves the caller's string as it was.
    QString out = "unchanged";
    QVERIFY(!invalid.Serialize(out));
    QCOMPARE(out, QString("unchanged"));
    QVERIFY(!invalid.Save(dir.filePath("invalid.xml")));
    QVERIFY(!QFile::exists(dir.filePath("invalid.xml")));
}

void tst_SettingsFiles::isIni_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ini");

    // The first character that is not blank decides, and it must be an opening bracket. Byte 0xA0,
    // the Latin-1 no-break space, counts as blank.
    QTest::newRow("blank lines then section") << QByteArray("\r\n \t\n\xA0[Set]\r\nA=1\r\n") << true;
    QTest::newRow("xml") << QByteArray("\n<File/>") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("only blanks") << QByteArray(" \n\t") << false;
    // A section further down does not help: the text begins with a key, so it is not taken for
    // INI.
    QTest::newRow("key first") << QByteArray("A=1\n[Set]") << false;
}

void tst_SettingsFiles::isIni()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ini);

    QTemporaryDir dir;
    const QString path = dir.filePath("f.cfg");
    WriteAll(path, content);
    CSettingsIO io(CSettings::ReturnDummy, "File");
    QCOMPARE(io.IsIni(path), ini);
    QVERIFY(!io.IsIni(dir.filePath("missing.cfg")));
}

void tst_SettingsFiles::genericConversion_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("xml");

    // Converted files differ from saved ones: carriage return and line feed, tab indents, no
    // standalone declaration, and a Version attribute on the root.
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<File Version=\"1\">\r\n";
    // Blanks around a key and its value are trimmed, while the blank inside the section name
    // becomes an underscore, since element names cannot contain one.
    QTest::newRow("section and keys") << QByteArray("\r\n[Main Window]\r\nLeft = 10\r\nTitle=Quotes\r\n")
                                      << head + "\t<Main_Window Left=\"10\" Title=\"Quotes\"/>\r\n</File>";
    // Blanks next to the brackets are not trimmed; each turns into an underscore, giving _A_b_.
    QTest::newRow("blanks inside the brackets")
        << QByteArray("[ A b ]\nx=1") << head + "\t<_A_b_ x=\"1\"/>\r\n</File>";
    // Repeated sections stay separate elements, unlike repeated keys within one section, where the
    // last value wins.
    QTest::newRow("same section twice")
        << QByteArray("[S]\na=1\n[S]\na=2\n") << head + "\t<S a=\"1\"/>\r\n\t<S a=\"2\"/>\r\n</File>";
    // Only lines with exactly one equals sign survive: "a=b=c" has two and "plain line" has none,
    // so both vanish, whereas "empty=" gives an empty attribute.
    QTest::newRow("two equals dropped, empty value kept")
        << QByteArray("[S]\na=b=c\nempty=\nplain line\n") << head + "\t<S empty=\"\"/>\r\n</File>";
    QTest::newRow("escapes") << QByteArray("[S]\nv=a&b<c\"d>e\n")
                             << head + "\t<S v=\"a&amp;b&lt;c&quot;d>e\"/>\r\n</File>";
    QTest::newRow("repeated key, last wins")
        << QByteArray("[S]\na=1\nb=2\na=3\n") << head + "\t<S a=\"3\" b=\"2\"/>\r\n</File>";
    // Such a key has no element to belong to and is written as text before the first one.
    // Character data may not contain "]]>", so its > is escaped here although it stays plain in
    // attributes.
    QTest::newRow("keys before the first section")
        << QByteArray("[no header\nx=]]>\n[S]\n") << head + " x=\"]]&gt;\"\t<S/>\r\n</File>";
    QTest::newRow("no section") << QByteArray("[S]") << head + "\t<S/>\r\n</File>";
}

void tst_SettingsFiles::genericConversion()
{
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, xml);

    QTemporaryDir dir;
    const QString path = dir.filePath("settings.cfg");
    WriteAll(path, ini);
    {
        CSettingsIO io(CSettings::ReturnDummy, "File");
        QVERIFY(io.Open(path, CSettings::ReturnDummy));
        QCOMPARE(io.GetAttribute("Version"), QString("1"));
    }
    // The bytes are still the converter's own layout, so opening a converted file does not cause
    // another save in the destructor.
    QCOMPARE(ReadAll(path), xml);
    QVERIFY(WellFormed(path));
}

void tst_SettingsFiles::transportConversion_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QByteArray>("xml");

    const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n";
    // The file name transport.cfg selects a different converter. Keys are distributed over First
    // and Second elements: "Second Address" loses its prefix and becomes Address of Second, while
    // plain "Address" goes to First.
    QTest::newRow("first and second")
        << "transport.cfg" << QByteArray("[RealTime]\r\nAddress=h1\r\nPort=1\r\nSecond Address=h2\r\n")
        << head
            + "<File Version=\"1\">\r\n"
              "\t<RealTime>\r\n"
              "\t\t<First Address=\"h1\" Port=\"1\"/>\r\n"
              "\t\t<Second Address=\"h2\"/>\r\n"
              "\t</RealTime>\r\n"
              "</File>\r\n";
    // Under the name gm.cfg the same kind of input keeps First only.
    QTest::newRow("game mode drops the second server")
        << "gm.cfg" << QByteArray("[RealTime]\nAddress=h1\nSecond Address=h2\n")
        << head
            + "<File Version=\"1\">\r\n"
              "\t<RealTime>\r\n"
              "\t\t<First Address=\"h1\"/>\r\n"
              "\t</RealTime>\r\n"
              "</File>\r\n";
    // Sections come out sorted by name, not in file order. In [Dealer], Secondary_HT_PortDealer=5
    // lands in History/Second as PortDealer, X_RT_Port=6 in RealTime/First as Port, and IP becomes
    // Address with the later of its two values. A key that describes no server, such as Show
    // Candle, becomes a child element with a value attribute.
    QTest::newRow("name order, kinds of port, plain keys")
        << "transport.cfg"
        << QByteArray("[RealTime]\nIP=a\n[History]\nPortData=2\n[Graph]\nShow Candle=1\n"
                      "[Dealer]\nSecondary_HT_PortDealer=5\nX_RT_Port=6\nIP=old\nIP=new & <\n")
        << head
            + "<File Version=\"1\">\r\n"
              "\t<Dealer>\r\n"
              "\t\t<First Address=\"new &amp; &lt;\"/>\r\n"
              "\t\t<History>\r\n"
              "\t\t\t<Second PortDealer=\"5\"/>\r\n"
              "\t\t</History>\r\n"
              "\t\t<RealTime>\r\n"
              "\t\t\t<First Port=\"6\"/>\r\n"
              "\t\t</RealTime>\r\n"
              "\t</Dealer>\r\n"
              "\t<Graph>\r\n"
              "\t\t<Show_Candle value=\"1\"/>\r\n"
              "\t</Graph>\r\n"
              "\t<History>\r\n"
              "\t\t<First PortData=\"2\"/>\r\n"
              "\t</History>\r\n"
              "\t<RealTime>\r\n"
              "\t\t<First Address=\"a\"/>\r\n"
              "\t</RealTime>\r\n"
              "</File>\r\n";
}

void tst_SettingsFiles::transportConversion()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, ini);
    QFETCH(QByteArray, xml);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    WriteAll(path, ini);
    {
        CSettingsIO io(CSettings::ReturnDummy, "File");
        QVERIFY(io.Open(path, CSettings::ReturnDummy));
    }
    QCOMPARE(ReadAll(path), xml);
    QVERIFY(WellFormed(path));
}

void tst_SettingsFiles::nodeWritesChildrenInNameOrder()
{
    // With false, GetChild returns the first child of that name or makes one; with true it always
    // adds another. So m="x" joins n="1" on the first b, not the second. Children and attributes
    // are written sorted by name, children of equal name keep their order of creation, and the 1
    // passed to Write indents the root by one tab.
    Common::Node root("R");
    root.GetChild("b", false)->SetAttribute("n", "1");
    root.GetChild("a", false);
    root.GetChild("b", true)->SetAttribute("n", "2");
    root.GetChild("b", false)->SetAttribute("m", "x");
    root.SetAttribute("z", "1");
    root.SetAttribute("y", "2");
    root.SetAttribute("z", "3");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    root.Write(buffer, 1);
    QCOMPARE(buffer.data(),
        QByteArray("\t<R y=\"2\" z=\"3\">\r\n"
                   "\t\t<a/>\r\n"
                   "\t\t<b m=\"x\" n=\"1\"/>\r\n"
                   "\t\t<b n=\"2\"/>\r\n"
                   "\t</R>\r\n"));
}

void tst_SettingsFiles::unconvertibleIniIsLeftAlone_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("ini");

    // One name that cannot become an XML name stops the whole conversion, even though [Set] alone
    // would convert.
    QTest::newRow("section name") << "bad.cfg" << QByteArray("[Set]\nA=1\n[a=b]\nB=2\n");
    QTest::newRow("empty section name") << "bad.cfg" << QByteArray("[]\nA=1\n");
    QTest::newRow("key name") << "bad.cfg" << QByteArray("[Set]\n;A=1\n");
    // XML 1.0 has no way to express character 1, not even as a reference, so the value cannot be
    // carried over.
    QTest::newRow("control character") << "bad.cfg" << QByteArray("[Set]\nA=1\x01\n");
    QTest::newRow("transport key name") << "transport.cfg" << QByteArray("[Set]\n1st=1\n");
}

void tst_SettingsFiles::unconvertibleIniIsLeftAlone()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, ini);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    WriteAll(path, ini);
    {
        CSettingsIO io(CSettings::Create, "File");
        // ignoreMessage must come before the call that logs, and the test fails if an announced
        // message never arrives, so these lines also assert that the refusal is reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not converting"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read"));
        QVERIFY(!io.Open(path, CSettings::Create));
        // Creating the child marks the tree as changed, so the destructor tries to save at the end
        // of the block. It must refuse, because the file was never read, and log that refusal.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not saving over"));
        io.GetChild("X", Direct, CSettings::Create);
    }
    QCOMPARE(ReadAll(path), ini);
}

void tst_SettingsFiles::anyIniGivesXmlOrStaysAsItWas_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("generic") << "random.cfg";
    QTest::newRow("transport") << "transport.cfg";
}

void tst_SettingsFiles::anyIniGivesXmlOrStaysAsItWas()
{
    QFETCH(QString, fileName);

    // INI and XML syntax characters, a control character and the two bytes of one accented letter.
    // The bytes are drawn singly, so invalid UTF-8 occurs too.
    const QByteArray alphabet = "[]= ;#<>&\"':.-_aZ09\t\r\n\x01\xC3\xA9";
    // A fixed seed gives the same inputs on each run, so a failing one can be reproduced.
    QRandomGenerator random(20261216);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    // The refusals are expected here; their log lines would only bury the results.
    QLoggingCategory::setFilterRules("zq.settings.warning=false");
    int converted = 0;
    int leftAlone = 0;
    for (int round = 0; round < 30; ++round) {
        // The section line in front makes every random text count as INI and reach the converter.
        QByteArray ini = "[S]\n";
        const int length = random.bounded(1, 100);
        for (int i = 0; i < length; ++i)
            ini += alphabet.at(random.bounded(int(alphabet.size())));
        WriteAll(path, ini);
        CSettingsIO io(CSettings::ReturnDummy, "File");
        if (io.Open(path, CSettings::ReturnDummy)) {
            ++converted;
            QVERIFY2(WellFormed(path), ini.constData());
        } else {
            ++leftAlone;
            QCOMPARE(ReadAll(path), ini);
        }
    }
    QLoggingCategory::setFilterRules(QString());
    // Both outcomes must have occurred, otherwise one branch of the loop would have checked
    // nothing.
    QVERIFY(converted > 0);
    QVERIFY(leftAlone > 0);
}

void tst_SettingsFiles::brokenFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("broken");
    QTest::addColumn<bool>("written"); // opened to be written (the creating action), or only read

    // Every tag is closed, so this text is well formed and has to be refused for its depth alone.
    const QByteArray deep = QByteArray("<File>") + QByteArray("<a>").repeated(100000);
    // The garbage entry passes its length explicitly because it contains a zero byte, at which a
    // plain string conversion would stop.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } files[] = {
        { "cut short", "<File><Window Left=\"10\"><Geom" },
        { "empty", QByteArray() },
        { "garbage", QByteArray("\x01\xff\x00<<>>&&\x7f", 11) },
        { "nested 100000 deep", deep + QByteArray("</a>").repeated(100000) + "</File>" },
    };
    for (const auto& file : files) {
        QTest::addRow("%s, to be written", file.name) << file.bytes << true;
        QTest::addRow("%s, only read", file.name) << file.bytes << false;
    }
}

// A file to be written is kept whole beside as "<file>.<stamp>.bak" and the defaults are saved
// in its place; one only read is left as it is and never saved over. Either way the log says so.
void tst_SettingsFiles::brokenFileIsSetAside()
{
    QFETCH(QByteArray, broken);
    QFETCH(bool, written);
    QTemporaryDir dir;
    const QString path = dir.filePath("damaged.xml");
    WriteAll(path, broken);
    {
        CSettingsIO io(written ? CSettings::Create : CSettings::ReturnDummy, "File");
        if (written)
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(
                    "The file .*damaged.xml cannot be read .*: set aside as damaged.xml.\\d{14}.bak"));
        else
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression("cannot read .*damaged.xml - .* its defaults are used"));
        // Open succeeds for the file to be written, since defaults take its place, and fails for
        // the one only read. Both leave a usable empty tree rather than a dummy.
        QCOMPARE(io.Open(path, written ? CSettings::Create : CSettings::ReturnDummy), written);
        QVERIFY(!io.IsDummy());
        QCOMPARE(io.ChildrenCount(), 0u);
        io.GetChild("Window", Direct, CSettings::Create).SetAttribute("Left", "20");
        if (!written)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not saving over"));
        QCOMPARE(io.Save(), written);
    }
    // The stamp in the backup name varies from run to run, so the file is found by pattern;
    // exactly one is expected, holding the damaged bytes unchanged.
    const QStringList kept = QDir(dir.path()).entryList({ "damaged.xml.*.bak" }, QDir::Files);
    if (written) {
        QCOMPARE(kept.size(), 1);
        QCOMPARE(ReadAll(dir.filePath(kept.first())), broken);
        QVERIFY(ReadAll(path).contains("Left=\"20\""));
    } else {
        QVERIFY(kept.isEmpty());
        QCOMPARE(ReadAll(path), broken);
    }
}

void tst_SettingsFiles::serializeGivesOneCharacterPerUtf8Byte()
{
    // Serialize spreads UTF-8 bytes over QChars: U+00E9 is C3 A9 in UTF-8 and comes out as two
    // characters. Converting the result with toLatin1 yields the real UTF-8 bytes, whereas toUtf8
    // would encode them twice. No XML declaration is included.
    CSettingsIO io(CSettings::ReturnDummy, "P");
    io.SetAttribute("n", QString::fromUtf8("\xC3\xA9"));
    QString out;
    QVERIFY(io.Serialize(out));
    QCOMPARE(out, QString("<P n=\"") + QChar(0xC3) + QChar(0xA9) + "\"/>");
}

void tst_SettingsFiles::parseTakesTheTextAsUtf16()
{
    CSettingsIO io(CSettings::ReturnDummy, "P");
    // The text is already a QString, so the encoding named in its declaration must be overridden.
    // If it were obeyed, the accented letter would not come back as one character.
    QVERIFY(
        io.Parse(QString::fromUtf8("<?xml version=\"1.0\" encoding=\"UTF-8\"?><P n=\"\xC3\xA9\"><Q/></P>"),
            CSettings::ReturnDummy));
    QCOMPARE(io.GetAttribute("n"), QString::fromUtf8("\xC3\xA9"));
    QVERIFY(!io.GetChild("Q", Direct).IsDummy());
}

void tst_SettingsFiles::parseFailureGivesTheEmptyTree()
{
    CSettingsIO io(CSettings::ReturnDummy, "P");
    // A successful parse first fills the tree, so the check after the failure proves that the old
    // attribute and child are gone and not kept.
    QVERIFY(io.Parse("<P a=\"1\"><Q/></P>", CSettings::ReturnDummy));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read XML text"));
    QVERIFY(!io.Parse("<P a=\"1\"><Q></P>", CSettings::ReturnDummy));
    QString out;
    QVERIFY(io.Serialize(out));
    QCOMPARE(out, QString("<P/>"));
}

void tst_SettingsFiles::documentEntryPointsNeedATarget()
{
    using Common::Private::CSettingsIOXml;
    QTemporaryDir dir;
    const QString path = dir.filePath("f.xml");
    WriteAll(path, "<File a=\"1\"/>");
    // Each static entry point reports a null target by returning false.
    QVERIFY(!CSettingsIOXml::Open(path, nullptr));
    QVERIFY(!CSettingsIOXml::Create("File", nullptr));
    QVERIFY(!CSettingsIOXml::Parse("<P/>", nullptr));

    // One document object takes Create, Parse and Open in turn, so it can be reused without being
    // reset.
    CSettingsIOXml document;
    QVERIFY(CSettingsIOXml::Create("File", &document));
    QVERIFY(CSettingsIOXml::Parse("<P b=\"2\"/>", &document));
    QVERIFY(CSettingsIOXml::Open(path, &document));
    QVERIFY(!CSettingsIOXml::Open(dir.filePath("missing.xml"), &document));
}

void tst_SettingsFiles::outsideResourcesAreNotRead()
{
    QTemporaryDir dir;
    // The file really exists and is readable, so its text can be missing from the tree only
    // because the parser did not fetch it.
    const QString secret = dir.filePath("secret.txt");
    WriteAll(secret, "TOPSECRET");
    const QString path = dir.filePath("entity.xml");
    WriteAll(path,
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE File SYSTEM \"http://192.0.2.1/none.dtd\" [\n"
        "  <!ENTITY outside SYSTEM \"file://"
            + secret.toUtf8()
            + "\">\n"
              "]>\n"
              "<File><A v=\"x\">&outside;</A></File>");
    CSettingsIO io(CSettings::ReturnDummy, "File");
    // The unresolved reference does not make the open fail: the rest of the document, including
    // the attribute of A, is still available.
    QVERIFY(io.Open(path, CSettings::ReturnDummy));
    QCOMPARE(io.GetChild("A", Direct).GetAttribute("v"), QString("x"));
    QString out;
    QVERIFY(io.Serialize(out));
    QVERIFY(!out.contains("TOPSECRET"));
}

void tst_SettingsFiles::entityExpansionIsLimited()
{
    // Each entity repeats the previous one ten times: e1 is 10 copies of "lol", and e9 would be 10
    // to the 9th copies, about 3 billion characters. It is used in an attribute and in the
    // content, the two places where expansion happens.
    QByteArray text = "<?xml version=\"1.0\"?>\n<!DOCTYPE P [\n<!ENTITY e0 \"lol\">\n";
    for (int i = 1; i < 10; ++i)
        text += "<!ENTITY e" + QByteArray::number(i) + " \""
            + QByteArray("&e" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
    text += "]>\n<P a=\"&e9;\">&e9;</P>";
    CSettingsIO io(CSettings::ReturnDummy, "P");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot read XML text"));
    QVERIFY(!io.Parse(QString::fromLatin1(text), CSettings::ReturnDummy));
    // The refused text leaves an empty root, with no partly expanded attribute.
    QCOMPARE(io.AttributesCount(), 0u);

    // Escapes and character references are not entity expansions: packets full of them still parse.
    const QString escapes = QString("&amp;&lt;&#233;&quot;").repeated(500);
    // Four references repeated 500 times make 2000 in the attribute and 2000 more in the content,
    // and none may count towards the limit. The attribute must come back as 2000 plain characters.
    QVERIFY(io.Parse("<P a=\"" + escapes + "\">" + escapes + "</P>", CSettings::ReturnDummy));
    QCOMPARE(io.GetAttribute("a"), QString(QString("&<") + QChar(0xE9) + "\"").repeated(500));
}

// Needs no display, as only a QCoreApplication is created. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_GUILESS_MAIN(tst_SettingsFiles)
#include "tst_settingsfiles.moc"
