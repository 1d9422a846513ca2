/*
 * Fixes the text form in which typed values are stored as attributes, and how such text is read
 * back. Tests write with SetAttribute, look at the raw text with the untyped GetAttribute, then
 * read it with the typed one, usually passing a default unlike the expected value so that a
 * fallback would show. The main rule is that the default stands in for an absent attribute only;
 * text that is present but unreadable gives the type's zero or invalid value. Files are opened
 * with ReturnDummy, so reading does not add attributes unless a call asks for Create.
 */
#include "common/settings/csettingsio.h"

#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

using Common::CSettings;
using Common::CSettingsIO;

class tst_TypedAttributes : public QObject
{
    Q_OBJECT

private slots:
    // Has to run before the first CSettingsIO is constructed.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize("en_US"); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }

    void doubleText_data();
    void doubleText();
    void doubleTextIgnoresTheProcessLocale();
    void integerText();
    void readingIntegers_data();
    void readingIntegers();
    void readingBooleans_data();
    void readingBooleans();
    void charactersAndLiterals();
    void colours();
    void typeWithoutTextFormIsHex();
    void absentAttributeAndDummy();
    void fourArgumentFormWritesTheDefault_data();
    void fourArgumentFormWritesTheDefault();
};

// Doubles are written with up to 15 significant digits and without trailing zeros. The exponent
// form starts below 0.0001 and at 1e15.
void tst_TypedAttributes::doubleText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("0.1") << 0.1 << "0.1";
    QTest::newRow("1e-05") << 0.00001 << "1e-05";
    QTest::newRow("0.0001") << 0.0001 << "0.0001";
    QTest::newRow("98765.4375") << 98765.4375 << "98765.4375";
    // Fifteen threes, the full precision that is kept.
    QTest::newRow("one third") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("2.5e+20") << 2.5e20 << "2.5e+20";
    // Written out, this would need 16 digits; the next row has exactly 15 and stays fixed.
    QTest::newRow("1e+15") << 1e15 << "1e+15";
    QTest::newRow("below 1e15 stays fixed") << 123456789012345.0 << "123456789012345";
    // The sum is slightly above 0.3 in binary, and the difference lies beyond the 15th digit, so
    // it disappears.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.3";
    QTest::newRow("negative") << -1.5 << "-1.5";
    QTest::newRow("integral") << 3.0 << "3";
    QTest::newRow("three-digit exponent") << 1e-100 << "1e-100";
}

void tst_TypedAttributes::doubleText()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    CSettingsIO io(CSettings::ReturnDummy, "File");
    QVERIFY(io.SetAttribute<double>("d", value));
    QCOMPARE(io.GetAttribute("d"), text);
    // What comes back is the value of the stored text, which can differ from the original in the
    // last bits. QCOMPARE on doubles allows for such small differences.
    QCOMPARE(io.GetAttribute<double>("d", 7.0), text.toDouble());
}

// Settings files must read the same on every machine, so neither writing nor reading may follow
// the default locale.
void tst_TypedAttributes::doubleTextIgnoresTheProcessLocale()
{
    const QLocale before;
    // German uses a decimal comma and groups digits with points, so locale-dependent output would
    // be 1,5 and 1.234.567.
    QLocale::setDefault(QLocale(QLocale::German));
    CSettingsIO io(CSettings::ReturnDummy, "File");
    io.SetAttribute("d", 1.5);
    io.SetAttribute("n", 1234567);
    QCOMPARE(io.GetAttribute("d"), QString("1.5"));
    QCOMPARE(io.GetAttribute("n"), QString("1234567"));
    io.SetAttribute("t", QString("2.25"));
    QCOMPARE(io.GetAttribute<double>("t", 0.0), 2.25);
    // The default locale belongs to the whole process, and later tests would inherit the German
    // one.
    QLocale::setDefault(before);
}

void tst_TypedAttributes::integerText()
{
    CSettingsIO io(CSettings::ReturnDummy, "File");
    io.SetAttribute<int>("int", -42);
    // This is above the largest int, 2147483647, and would turn negative if it were formatted as
    // signed.
    io.SetAttribute<unsigned int>("uint", 4000000000u);
    io.SetAttribute<long long>("ll", -9000000000LL);
    io.SetAttribute<short>("short", short(-5));
    io.SetAttribute<unsigned short>("ushort", (unsigned short)65535);
    // An unsigned char is stored as the number 200, not as a character.
    io.SetAttribute<unsigned char>("uchar", (unsigned char)200);
    io.SetAttribute<bool>("yes", true);
    io.SetAttribute<bool>("no", false);
    QCOMPARE(io.GetAttribute("int"), QString("-42"));
    QCOMPARE(io.GetAttribute("uint"), QString("4000000000"));
    QCOMPARE(io.GetAttribute("ll"), QString("-9000000000"));
    QCOMPARE(io.GetAttribute("short"), QString("-5"));
    QCOMPARE(io.GetAttribute("ushort"), QString("65535"));
    QCOMPARE(io.GetAttribute("uchar"), QString("200"));
    QCOMPARE(io.GetAttribute("yes"), QString("true"));
    QCOMPARE(io.GetAttribute("no"), QString("false"));

    QCOMPARE(io.GetAttribute<int>("int", 0), -42);
    QCOMPARE(io.GetAttribute<unsigned int>("uint", 0u), 4000000000u);
    QCOMPARE(io.GetAttribute<long long>("ll", 0LL), -9000000000LL);
    QCOMPARE(io.GetAttribute<unsigned short>("ushort", 0), (unsigned short)65535);
    QCOMPARE(io.GetAttribute<unsigned char>("uchar", 0), (unsigned char)200);
    QCOMPARE(io.GetAttribute<bool>("yes", false), true);
}

void tst_TypedAttributes::readingIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("asInt");
    QTest::addColumn<uint>("asUnsigned");
    QTest::addColumn<int>("asUnsignedChar");

    // Unreadable text gives 0, not the default 7 passed by the test.
    QTest::newRow("letters") << "abc" << 0 << 0u << 0;
    QTest::newRow("empty") << "" << 0 << 0u << 0;
    QTest::newRow("number") << "12" << 12 << 12u << 12;
    // A negative number is not wrapped for unsigned types: -3 gives 0, not 4294967293 or 253.
    QTest::newRow("negative") << "-3" << -3 << 0u << 0;
    QTest::newRow("fraction") << "1.5" << 0 << 0u << 0;
    // 3000000000 exceeds int but fits unsigned int, so only the second column keeps it.
    QTest::newRow("beyond int") << "3000000000" << 0 << 3000000000u << 0;
    QTest::newRow("beyond unsigned char") << "256" << 256 << 256u << 0;
    // Only decimal text is accepted; the 0x prefix makes the whole text unreadable.
    QTest::newRow("hexadecimal text") << "0x10" << 0 << 0u << 0;
}

void tst_TypedAttributes::readingIntegers()
{
    QFETCH(QString, text);
    QFETCH(int, asInt);
    QFETCH(uint, asUnsigned);
    QFETCH(int, asUnsignedChar);

    CSettingsIO io(CSettings::ReturnDummy, "File");
    io.SetAttribute("v", text);
    QCOMPARE(io.GetAttribute<int>("v", 7), asInt);
    QCOMPARE(io.GetAttribute<unsigned int>("v", 7u), asUnsigned);
    QCOMPARE(int(io.GetAttribute<unsigned char>("v", 7)), asUnsignedChar);
    QCOMPARE(io.GetAttribute<double>("v", 7.0), text.toDouble());
}

// Only the word false in either case shown, 0 and the empty text read as false. Other text is
// true, even no and 00, because no number is parsed.
void tst_TypedAttributes::readingBooleans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");

    QTest::newRow("FALSE") << "FALSE" << false;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no") << "no" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("00") << "00" << true;
}

void tst_TypedAttributes::readingBooleans()
{
    QFETCH(QString, text);
    QFETCH(bool, value);

    CSettingsIO io(CSettings::ReturnDummy, "File");
    io.SetAttribute("b", text);
    // The default is the opposite of the expected value, so falling back to it would fail the row.
    QCOMPARE(io.GetAttribute<bool>("b", !value), value);
}

void tst_TypedAttributes::charactersAndLiterals()
{
    CSettingsIO io(CSettings::ReturnDummy, "File");
    QVERIFY(io.SetAttribute<QChar>("c", QChar('.')));
    QCOMPARE(io.GetAttribute("c"), QString("."));
    QCOMPARE(io.GetAttribute<QChar>("c", QChar('x')), QChar('.'));
    io.SetAttribute("two", QString("ab"));
    // Text of more than one character is no QChar; the result is the null character, neither the
    // first letter nor the default.
    QCOMPARE(io.GetAttribute<QChar>("two", QChar('x')), QChar());

    io.SetAttribute("empty", "");
    // A single byte above 127 in a literal is taken as Latin-1 and becomes the one character with
    // that code. As UTF-8 it would be incomplete.
    io.SetAttribute("one", "\xE9");
    // An empty value still counts as a present attribute.
    QVERIFY(io.IsAttribute("empty"));
    QCOMPARE(io.GetAttribute("empty"), QString(""));
    QCOMPARE(io.GetAttribute("one"), QString(QChar(0xE9)));
    QCOMPARE(io.GetAttribute<QString>("one"), QString(QChar(0xE9)));
    QCOMPARE(io.GetAttribute<QString>("absent"), QString());
}

void tst_TypedAttributes::colours()
{
    CSettingsIO io(CSettings::ReturnDummy, "File");
    io.SetAttribute("c", QColor(255, 0, 16));
    // Each channel becomes two lowercase hex digits: 255, 0 and 16 give ff, 00 and 10.
    QCOMPARE(io.GetAttribute("c"), QString("#ff0010"));
    QCOMPARE(io.GetAttribute<QColor>("c", QColor()), QColor(255, 0, 16));
    io.SetAttribute("bad", QString("nocolour"));
    // A text that names no colour gives an invalid colour, not the red default.
    QVERIFY(!io.GetAttribute<QColor>("bad", QColor(Qt::red)).isValid());
}

void tst_TypedAttributes::typeWithoutTextFormIsHex()
{
    CSettingsIO io(CSettings::ReturnDummy, "File");
    io.SetAttribute("p", QPoint(1, -2));
    // The point is stored as its two ints, eight hex digits each with the high byte first; -2 is
    // fffffffe in two's complement.
    QCOMPARE(io.GetAttribute("p"), QString("00000001fffffffe"));
    QCOMPARE(io.GetAttribute<QPoint>("p", QPoint()), QPoint(1, -2));
    // Blanks and dashes between the digits are skipped on reading, leaving 00000005 and 00000006.
    io.SetAttribute("q", QString("00 00 00 05 - 00000006"));
    QCOMPARE(io.GetAttribute<QPoint>("q", QPoint()), QPoint(5, 6));
}

void tst_TypedAttributes::absentAttributeAndDummy()
{
    CSettingsIO io(CSettings::ReturnDummy, "File");
    QCOMPARE(io.GetAttribute<int>("absent", 7), 7);
    QCOMPARE(io.GetAttribute<double>("absent", 2.5), 2.5);
    CSettings dummy
        = io.GetChild("Missing", Common::Private::CSettingsRecursiveFlag(false), CSettings::ReturnDummy);
    // Writing to a dummy reports false, and the reads after it still return their defaults.
    QVERIFY(!dummy.SetAttribute<int>("a", 1));
    QCOMPARE(dummy.GetAttribute<int>("a", 9), 9);
    QCOMPARE(dummy.GetAttribute<bool>("a", true), true);
}

void tst_TypedAttributes::fourArgumentFormWritesTheDefault_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("written");

    QTest::newRow("Create") << int(CSettings::Create) << true;
    QTest::newRow("ReturnDummy") << int(CSettings::ReturnDummy) << false;
}

// This form delivers its result through the second argument and, with Create, also stores the
// default in the tree.
void tst_TypedAttributes::fourArgumentFormWritesTheDefault()
{
    QFETCH(int, action);
    QFETCH(bool, written);

    QTemporaryDir dir;
    const QString path = dir.filePath("typed.xml");
    {
        CSettingsIO io(CSettings::ReturnDummy, "File");
        QVERIFY(io.Save(path));
        QVERIFY(QFile::remove(path));
        // The starting text differs from both possible results, so an output left untouched would
        // be noticed.
        QString out = "before";
        io.GetAttribute<QString>("Lang", out, QString("en"), CSettings::ActionOnNotExist(action));
        QCOMPARE(out, QString("en"));
        QCOMPARE(io.IsAttribute("Lang"), written);
        io.SetAttribute("Lang", "de");
        io.GetAttribute<QString>("Lang", out, QString("en"), CSettings::ActionOnNotExist(action));
        QCOMPARE(out, QString("de"));
    }
    // Only the default stored by Create leads to a save on destruction; the plain SetAttribute
    // above does not.
    QCOMPARE(QFile::exists(path), written);
}

QTEST_GUILESS_MAIN(tst_TypedAttributes)
#include "tst_typedattributes.moc"
