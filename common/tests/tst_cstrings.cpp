#include "common/text/cstrings.h"
#include "common/text/faststring.h"
#include "common/text/rawunicodestr.h"

#include <QtTest>
#include <cstdlib>
#include <cstring>

using namespace Common;

class tst_CStrings : public QObject
{
    Q_OBJECT

private slots:
    void boundedCopies_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("src");
        QTest::addColumn<QByteArray>("copied");
        QTest::newRow("cut to the field") << 4 << QByteArray("abcdef") << QByteArray("abc");
        QTest::newRow("fits") << 8 << QByteArray("abc") << QByteArray("abc");
        QTest::newRow("exactly the field") << 4 << QByteArray("abcd") << QByteArray("abc");
        QTest::newRow("one byte") << 1 << QByteArray("abc") << QByteArray("");
    }

    void boundedCopies()
    {
        QFETCH(int, size);
        QFETCH(QByteArray, src);
        QFETCH(QByteArray, copied);
        char field[16];
        std::memset(field, 'x', sizeof(field));
        QCOMPARE(QByteArray(eStrCpy(field, size, src.constData())), copied);
        QCOMPARE(field[size], 'x');
        std::memset(field, 'x', sizeof(field));
        QCOMPARE(QByteArray(eStrCpyP(field, size, src.constData())), copied);
        std::memset(field, 'x', sizeof(field));
        QCOMPARE(QByteArray(GetNameAscii(QString::fromLatin1(src), field, size)), copied);
        std::memset(field, 'x', sizeof(field));
        QCOMPARE(QByteArray(copyFromQStr(QString::fromLatin1(src), field, size)), copied);
    }

    void nullArguments()
    {
        char field[4] = { 'k', 0, 0, 0 };
        QCOMPARE(eStrCpy(field, 4, nullptr), field);
        QCOMPARE(field[0], 'k');
        QVERIFY(!eStrCpy(nullptr, 4, "abc"));
        QCOMPARE(GetNameAscii(QString(), field, 4), field);
        QCOMPARE(field[0], 'k');
        QVERIFY(!copyFromQStr(QStringLiteral("a"), nullptr, 4));
        QVERIFY(!copyFromQStr(QStringLiteral("a"), field, 0));
        QCOMPARE(QByteArray(copyFromQStr(QString(), field, 4)), QByteArray());
        QVERIFY(!Strupr(static_cast<char*>(nullptr)));
        QVERIFY(!Strupr(static_cast<char16_t*>(nullptr)));
        QVERIFY(!StruprP(nullptr));
    }

    void appending_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("fits") << QByteArray("ab") << QByteArray("cd") << QByteArray("abcd");
        QTest::newRow("cut") << QByteArray("ab") << QByteArray("cdefgh") << QByteArray("abcde");
        QTest::newRow("already full") << QByteArray("abcde") << QByteArray("x") << QByteArray("abcde");
    }

    void appending()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, tail);
        QFETCH(QByteArray, result);
        char field[8];
        std::memset(field, 'x', sizeof(field));
        std::memcpy(field, start.constData(), static_cast<size_t>(start.size()) + 1);
        QCOMPARE(QByteArray(eStrCat(field, 6, tail.constData())), result);
        QCOMPARE(field[6], 'x');
    }

    void lengths()
    {
        const char noNul[5] = { 'a', 'b', 'c', 'd', 'e' };
        QCOMPARE(SaveStrLen(noNul, 5), 5);
        QCOMPARE(SaveStrLen("ab", 5), 2);
        char padded[6];
        std::memset(padded, 'x', sizeof(padded));
        QVERIFY(SaveStrCpy(padded, 5, "ab"));
        QCOMPARE(QByteArray(padded, 5), QByteArray("ab\0\0\0", 5));
        QCOMPARE(padded[5], 'x');
    }

    void caseInsensitive_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("case") << QByteArray("eurusd") << QByteArray("EURUSD") << true;
        QTest::newRow("different") << QByteArray("eurusd") << QByteArray("EURJPY") << false;
        QTest::newRow("empty and null") << QByteArray("") << QByteArray() << true;
        QTest::newRow("text and null") << QByteArray("a") << QByteArray() << false;
        QTest::newRow("alike in the first 254 bytes")
            << QByteArray(300, 'a') << QByteArray(254, 'A') + "b" << true;
    }

    void caseInsensitive()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, same);
        QCOMPARE(IsIdenticalStr(a.constData(), b.isNull() ? nullptr : b.constData()), same);
        char upper[8] = "gbpUsd";
        QCOMPARE(QByteArray(Strupr(upper)), QByteArray("GBPUSD"));
    }

    void utf16Copies()
    {
        char16_t field[4];
        std::memset(field, 0x55, sizeof(field));
        QCOMPARE(eStrCpyUni(field, 4, u"ab"), field);
        QCOMPARE(QString::fromUtf16(field), QStringLiteral("ab"));
        QCOMPARE(eStrCpyUni(field, 4, u"abcdef"), field);
        QCOMPARE(QString::fromUtf16(field), QStringLiteral("abc"));
        QCOMPARE(eStrCpyUni(nullptr, 4, u"a"), nullptr);

        char16_t wide[8];
        QCOMPARE(uscpy(wide, QStringLiteral("Straße")), wide);
        QCOMPARE(QString::fromUtf16(wide), QStringLiteral("Straße"));
        QCOMPARE(QString::fromUtf16(Strupr(wide)), QStringLiteral("STRASS"));
        wide[0] = u'q';
        uscpy(wide, QString());
        QCOMPARE(wide[0], u'q');
    }

    void ownedUnits()
    {
        char16_t* units = reinterpret_cast<char16_t*>(1);
        int count = 7;
        QCOMPARE(ConvertQStringToUnicode(QString(), &units, count), 0);
        QVERIFY(!units);
        QCOMPARE(count, 7);
        QCOMPARE(ConvertQStringToUnicode(QStringLiteral(""), &units, count), 0);
        QCOMPARE(count, 0);
        QCOMPARE(ConvertQStringToUnicode(QStringLiteral("Kč"), &units, count), 2);
        QCOMPARE(count, 2);
        QCOMPARE(QString(reinterpret_cast<const QChar*>(units), count), QStringLiteral("Kč"));
        std::free(units);

        char16_t data[] = u"hello";
        coreUncStringType src = { 5, 2, data };
        coreUncStringType dst = { 0, 0, nullptr };
        QCOMPARE(copyInicodeStr(&src, &dst), 0);
        QCOMPARE(dst.count, 5);
        QCOMPARE(dst.elementSize, uint8_t(2));
        QVERIFY(dst.data != src.data);
        QCOMPARE(std::memcmp(dst.data, data, 10), 0);
        std::free(dst.data);
        coreUncStringType untouched = { 9, 9, nullptr };
        coreUncStringType empty = { 0, 2, data };
        QCOMPARE(copyInicodeStr(&empty, &untouched), 0);
        QCOMPARE(untouched.count, 9);
        QCOMPARE(copyInicodeStr(nullptr, &untouched), 0);
    }

    void fixedWidthNames()
    {
        FastString<8> name;
        name.create("EURUSD", 6);
        QCOMPARE(name.length(), 6ul);
        QCOMPARE(QString::fromUtf16(name.text()), QStringLiteral("EURUSD"));
        FastString<8> cut;
        cut.create("EURUSD", 3);
        QCOMPARE(QString::fromUtf16(cut.text()), QStringLiteral("EUR"));
    }

    void rawUnicode()
    {
        RawUnicodeStr none;
        QVERIFY(!none.data());
        QCOMPARE(none.byteLength(), 0);
        RawUnicodeStr text(QStringLiteral("abc"));
        QCOMPARE(text.byteLength(), 6);
        QCOMPARE(QString::fromUtf16(text.data().get()), QStringLiteral("abc"));
        RawUnicodeStr shared = text;
        QCOMPARE(shared.data().get(), text.data().get());
        text = QString();
        QVERIFY(!text.data());
        QCOMPARE(QString::fromUtf16(shared.data().get()), QStringLiteral("abc"));
    }
};

QTEST_GUILESS_MAIN(tst_CStrings)
#include "tst_cstrings.moc"
