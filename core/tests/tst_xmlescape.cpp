/*
 * Checks the two layers of escaping used for the XML text: names go through CPrepSystem, attribute
 * values through ProtectorV1 or ProtectorV2. Names turn awkward characters into numbers between
 * underscores, and safeNameToXML adds what is needed for a valid XML name that reads back
 * unchanged. Values are protected once for the parser and once more for spaces, so unprotecting
 * starts from text the parser has already decoded.
 */
#include "core/xml/escape/cprepsystem.h"
#include "core/xml/escape/protectorv1.h"
#include "core/xml/escape/protectorv2.h"

#include <QtTest>

using xmlCharCoder::CPrepSystem;

class tst_XmlEscape : public QObject
{
    Q_OBJECT

private slots:
    void nameEscape_data();
    void nameEscape();
    void nameUnescape_data();
    void nameUnescape();
    void escapeTwiceChangesOnlyTheSigns();
    void safeNameRoundTrips_data();
    void safeNameRoundTrips();
    void valueEscape_data();
    void valueEscape();
    void valueVersion1();
};

void tst_XmlEscape::nameEscape_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("escaped");
    // The number is the character code: a solidus is 47.
    QTest::newRow("solidus") << "EUR/USD"
                             << "EUR_47_USD";
    QTest::newRow("space") << "a b"
                           << "a_32_b";
    QTest::newRow("three digits") << "a|b~"
                                  << "a_124_b_126_";
    // The two signs are written as signed bytes: 0xD7 is 215, and 215 - 256 = -41; 0xF7 is 247,
    // which gives -9.
    QTest::newRow("multiplication") << QString(QChar(0xD7)) << "_-41_";
    QTest::newRow("division") << QString(QChar(0xF7)) << "_-9_";
    QTest::newRow("untouched") << "Base_Data.1[x]"
                               << "Base_Data.1[x]";
    QTest::newRow("cyrillic") << QString::fromUtf8("Окно") << QString::fromUtf8("Окно");
    QTest::newRow("empty") << ""
                           << "";
}

void tst_XmlEscape::nameEscape()
{
    QFETCH(QString, name);
    QFETCH(QString, escaped);
    QCOMPARE(CPrepSystem::instance().valueToXML(name), escaped);
}

void tst_XmlEscape::nameUnescape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("solidus") << "EUR_47_USD"
                             << "EUR/USD";
    // _45_ becomes a hyphen and leaves _-41_. That result must not be decoded again into the
    // multiplication sign, so the sign codes have to be replaced before the numeric ones.
    QTest::newRow("fixed before numeric") << "__45_41_"
                                          << "_-41_";
    QTest::newRow("signs") << "_-41__-9_" << QString(QChar(0xD7)) + QChar(0xF7);
    // 300 % 256 = 44, a comma.
    QTest::newRow("three digits modulo") << "_300_" << QString(QChar(300 % 256));
    QTest::newRow("escape text in a name") << "x_32_y"
                                           << "x y";
    // The closing underscore of _12_ is used up, so 34_ has no opening one and stays as text.
    QTest::newRow("resumes after result") << "_12_34_" << QString(QChar(12)) + "34_";
    QTest::newRow("plain") << "Chart"
                           << "Chart";
}

void tst_XmlEscape::nameUnescape()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(CPrepSystem::instance().valueFromXML(text), name);
}

void tst_XmlEscape::escapeTwiceChangesOnlyTheSigns()
{
    const CPrepSystem& prep = CPrepSystem::instance();
    const QString once = prep.valueToXML("EUR/USD a");
    // Digits and underscores are not escaped, so EUR_47_USD_32_a passes through unchanged. The
    // sign's code holds a hyphen, code 45, which the second pass does escape.
    QCOMPARE(prep.valueToXML(once), once);
    QCOMPARE(prep.valueToXML(prep.valueToXML(QString(QChar(0xD7)))), QString("__45_41_"));
}

void tst_XmlEscape::safeNameRoundTrips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain stays") << "Window"
                                 << "Window";
    QTest::newRow("table escape stays") << "EUR/USD"
                                        << "EUR_47_USD";
    QTest::newRow("multiplication") << QString("a") + QChar(0xD7) + "b"
                                    << "a_-41_b";
    // A name that already looks like an escape would come back as "x y". Its four characters are
    // therefore spelled out as three-digit codes: 95, 51, 50, 95.
    QTest::newRow("escape text") << "x_32_y"
                                 << "x_095__051__050__095_y";
    QTest::newRow("escaped sign text") << "_-41_"
                                       << "__45_41_";
    // A digit may stand inside an XML name but not at its start; the same holds for the full stop
    // below.
    QTest::newRow("leading digit") << "1abc"
                                   << "_049_abc";
    QTest::newRow("bracket") << "a[b]"
                             << "a_091_b_093_";
    QTest::newRow("control character") << QString("a") + QChar(1) << "a_001_";
    QTest::newRow("leading full stop") << ".x"
                                       << "_046_x";
    QTest::newRow("cyrillic") << QString::fromUtf8("Окно") << QString::fromUtf8("Окно");
}

void tst_XmlEscape::safeNameRoundTrips()
{
    QFETCH(QString, name);
    QFETCH(QString, written);
    const CPrepSystem& prep = CPrepSystem::instance();
    const QString out = prep.safeNameToXML(name);
    QCOMPARE(out, written);
    // Both halves matter: the written form has to be a legal name, and decoding it has to give
    // back exactly the input.
    QVERIFY(CPrepSystem::isXmlName(out));
    QCOMPARE(prep.valueFromXML(out), name);
}

void tst_XmlEscape::valueEscape_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("escaped");
    // A space becomes &amp;nbsp;, which the parser turns into &nbsp; and UnProtectAttr into a
    // space. The ampersand itself is escaped only once.
    QTest::newRow("spaces and ampersand") << "A & B"
                                          << "A&amp;nbsp;&amp;&amp;nbsp;B";
    QTest::newRow("markup") << "<a href=\"x\">'!'"
                            << "&lt;a&amp;nbsp;href=&quot;x&quot;&gt;&apos;&#33;&apos;";
    // As character references they survive the parser, which would turn literal line breaks and
    // tabs in an attribute into spaces.
    QTest::newRow("line breaks") << "a\r\nb"
                                 << "a&#13;&#10;b";
    QTest::newRow("tab") << "a\tb"
                         << "a&#9;b";
    // Such characters are dropped, since XML 1.0 can't hold them even as references.
    QTest::newRow("character XML cannot hold") << QString("a") + QChar(1) + "b" + QChar(0xFFFF) << "ab";
    QTest::newRow("lone surrogate") << QString("a") + QChar(0xD800) << "a";
}

void tst_XmlEscape::valueEscape()
{
    QFETCH(QString, value);
    QFETCH(QString, escaped);
    QCOMPARE(xml::ProtectorV2().ProtectAttr(value), escaped);
}

void tst_XmlEscape::valueVersion1()
{
    xml::ProtectorV1 v1;
    // Version 1 writes the exclamation mark as _33_, where version 2 uses &#33;.
    QCOMPARE(v1.ProtectAttr("a b!"), QString("a&amp;nbsp;b_33_"));
    QCOMPARE(v1.UnProtectAttr("x_33_&nbsp;y"), QString("x! y"));
    QCOMPARE(xml::ProtectorV2().UnProtectAttr("x&nbsp;y"), QString("x y"));
}

QTEST_GUILESS_MAIN(tst_XmlEscape)
#include "tst_xmlescape.moc"
