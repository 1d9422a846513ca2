/*
 * Checks the bounded copies that put text into fixed-width fields and read it back, in 8-bit and
 * UTF-16 form. The tests lay a field among known filler bytes, run the copy and compare the bytes,
 * so a write outside the field shows as well as a wrong result. CopyFixed works on char and
 * char16_t units, while the FixedUtf16 functions take a byte position that may be odd.
 */
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"

#include <QtTest>

#include <cstring>

// Qt Test passes table values through QVariant, so both enums must be declared as metatypes,
// outside any namespace, before they can be columns.
Q_DECLARE_METATYPE(Common::FixedFill)
Q_DECLARE_METATYPE(Common::FixedOverflow)

namespace {

// Bytes with zeros among them: the field, then one byte past it that no copy may touch.
QByteArray Image(const char* bytes, int size)
{
    // The size is given because the bytes hold zeros, at which a plain C string would end.
    return QByteArray(bytes, size);
}

QByteArray Units(const QString& text)
{
    // Gives the text as raw UTF-16 bytes in the machine's own order, with any zeros inside it but
    // without the terminator after it.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * int(sizeof(char16_t)));
}

} // namespace

// The bounded copies into the fixed fields of message records, byte for byte: what is cut, where
// the terminator goes and what fills the rest.
class tst_FixedText : public QObject
{
    Q_OBJECT

private slots:
    void copyFixed_data();
    void copyFixed();
    void copyFixedArrays();
    void fixedUtf16Text_data();
    void fixedUtf16Text();
    void setFixedUtf16Text_data();
    void setFixedUtf16Text();
};

void tst_FixedText::copyFixed_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("nullSource");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<Common::FixedFill>("fill");
    QTest::addColumn<QByteArray>("expected");
    const auto zeros = Common::FixedFill::Zeros;
    const auto terminator = Common::FixedFill::Terminator;
    // The expected bytes are the field and then the guard x. A width of 4 keeps three letters and
    // the terminator.
    QTest::newRow("cut, zeros") << 4 << false << QByteArray("ABCDEF") << zeros << Image("ABC\0x", 5);
    QTest::newRow("cut, terminator") << 4 << false << QByteArray("ABCDEF") << terminator
                                     << Image("ABC\0x", 5);
    // A text exactly as wide as the field loses its last letter, because one place is kept for the
    // terminator.
    QTest::newRow("full width is cut") << 3 << false << QByteArray("ABC") << terminator << Image("AB\0x", 4);
    QTest::newRow("short, zeros pad") << 6 << false << QByteArray("AB") << zeros << Image("AB\0\0\0\0x", 7);
    // With Terminator one zero is written after the text and the rest keeps its old bytes, where
    // Zeros would clear it to the end of the field.
    QTest::newRow("short, rest untouched")
        << 6 << false << QByteArray("AB") << terminator << Image("AB\0xxxx", 7);
    QTest::newRow("empty, zeros") << 3 << false << QByteArray("") << zeros << Image("\0\0\0x", 4);
    QTest::newRow("size 1") << 1 << false << QByteArray("A") << zeros << Image("\0x", 2);
    // With no width there is no place even for a terminator, so the field stays as it was.
    QTest::newRow("size 0 writes nothing") << 0 << false << QByteArray("A") << zeros << Image("x", 1);
    QTest::newRow("null source writes nothing") << 4 << true << QByteArray() << zeros << Image("xxxxx", 5);
}

void tst_FixedText::copyFixed()
{
    QFETCH(int, size);
    QFETCH(bool, nullSource);
    QFETCH(QByteArray, source);
    QFETCH(Common::FixedFill, fill);
    QFETCH(QByteArray, expected);
    // One byte more than the field, so the comparison with expected also covers the guard.
    QByteArray field(size + 1, 'x');
    QCOMPARE(Common::CopyFixed(field.data(), size_t(size), nullSource ? nullptr : source.constData(), fill),
        field.data());
    QCOMPARE(field, expected);

    // The UTF-16 form follows the same rules unit for unit.
    std::vector<char16_t> units(size_t(size) + 1, u'x');
    const QString text = QString::fromLatin1(source);
    const char16_t* from = nullSource ? nullptr : reinterpret_cast<const char16_t*>(text.utf16());
    Common::CopyFixed(units.data(), size_t(size), from, fill);
    // The count is given so that zeros are kept. Each unit maps to one Latin-1 byte, so the same
    // expected bytes serve both forms.
    QCOMPARE(QString::fromUtf16(units.data(), qsizetype(units.size())).toLatin1(), expected);

    // A null destination is accepted and comes back as null.
    QCOMPARE(Common::CopyFixed(static_cast<char*>(nullptr), 4, "A", fill), nullptr);
}

void tst_FixedText::copyFixedArrays()
{
    char name[4];
    std::memset(name, 'x', sizeof name);
    // The array form takes the width from the array type, so the caller cannot pass a wrong one.
    Common::CopyFixed(name, "ABCDEF");
    QCOMPARE(QByteArray(name, 4), Image("ABC\0", 4));
    Common::CopyFixed(name, "A");
    // The array form fills like Terminator: A and a zero are written, and the C of the earlier
    // copy stays in the third place.
    QCOMPARE(QByteArray(name, 4), Image("A\0C\0", 4));
    // Unlike the form with a size, which writes nothing for a null source, the array form makes
    // the field empty.
    Common::CopyFixed(name, nullptr);
    QCOMPARE(name[0], '\0');

    char16_t path[3] = { u'x', u'x', u'x' };
    Common::CopyFixed(path, u"abc");
    QCOMPARE(QString::fromUtf16(path, 3), QString::fromUtf16(u"ab\0", 3));
    Common::CopyFixed(path, nullptr);
    QCOMPARE(int(path[0]), 0);
}

void tst_FixedText::fixedUtf16Text_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("expected");
    QTest::newRow("terminated") << 0 << 8 << QStringLiteral("abc") << QStringLiteral("abc");
    // A field may be filled to its last unit, so the width ends the text when no zero does.
    QTest::newRow("full width without terminator")
        << 0 << 3 << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("stops at the first zero")
        << 0 << 6 << QString::fromUtf16(u"ab\0cd", 5) << QStringLiteral("ab");
    QTest::newRow("empty") << 0 << 4 << QString() << QString();
    // Message records may place a field at an odd address, where reading it through a char16_t
    // pointer is not allowed.
    QTest::newRow("odd address") << 1 << 8 << QStringLiteral("EURUSD") << QStringLiteral("EURUSD");
    QTest::newRow("odd address, full width") << 1 << 3 << QStringLiteral("abc") << QStringLiteral("abc");
}

void tst_FixedText::fixedUtf16Text()
{
    QFETCH(int, offset);
    QFETCH(int, units);
    QFETCH(QString, content);
    QFETCH(QString, expected);
    // The field lies among bytes that are not text; the unit after it is not zero.
    QByteArray bytes(offset + (units + 1) * int(sizeof(char16_t)), '\x55');
    std::memset(bytes.data() + offset, 0, size_t(units) * sizeof(char16_t));
    std::memcpy(bytes.data() + offset, content.utf16(), size_t(content.size()) * sizeof(char16_t));
    QCOMPARE(Common::FixedUtf16Text(bytes.constData() + offset, size_t(units)), expected);
}

void tst_FixedText::setFixedUtf16Text_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Common::FixedOverflow>("overflow");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("whole");
    const auto cut = Common::FixedOverflow::Cut;
    const auto fill = Common::FixedOverflow::Fill;
    const auto refuse = Common::FixedOverflow::Refuse;
    const QString zero(1, QChar(0));
    // The last column is the return value: true when the whole text was stored. The field is
    // padded with zeros to its full width.
    QTest::newRow("short text zero padded")
        << 0 << 5 << QStringLiteral("a") << cut << QStringLiteral("a") + zero.repeated(4) << true;
    QTest::newRow("cut keeps the terminator")
        << 0 << 4 << QStringLiteral("abcdef") << cut << QStringLiteral("abc") + zero << false;
    // Cut keeps the last unit for the terminator, so abc in 3 units becomes ab and the result is
    // false.
    QTest::newRow("cut, full width") << 0 << 3 << QStringLiteral("abc") << cut << QStringLiteral("ab") + zero
                                     << false;
    // Fill may use the last unit too: abc fits in 3 units without a terminator and counts as
    // whole.
    QTest::newRow("fill, full width has no terminator")
        << 0 << 3 << QStringLiteral("abc") << fill << QStringLiteral("abc") << true;
    QTest::newRow("fill, longer is cut to the width")
        << 0 << 3 << QStringLiteral("abcd") << fill << QStringLiteral("abc") << false;
    QTest::newRow("refuse, fits") << 0 << 4 << QStringLiteral("abc") << refuse << QStringLiteral("abc") + zero
                                  << true;
    // Refuse stores the text only with its terminator. When that does not fit, it leaves the field
    // all zeros rather than a shortened text.
    QTest::newRow("refuse, full width leaves it empty")
        << 0 << 3 << QStringLiteral("abc") << refuse << zero.repeated(3) << false;
    QTest::newRow("empty text") << 0 << 2 << QString() << cut << zero.repeated(2) << true;
    QTest::newRow("odd address") << 1 << 4 << QStringLiteral("abcdef") << cut << QStringLiteral("abc") + zero
                                 << false;
}

void tst_FixedText::setFixedUtf16Text()
{
    QFETCH(int, offset);
    QFETCH(int, units);
    QFETCH(QString, text);
    QFETCH(Common::FixedOverflow, overflow);
    QFETCH(QString, expected);
    QFETCH(bool, whole);
    // The filler is not zero, so padding that was not written would show in the comparison.
    QByteArray bytes(offset + (units + 1) * int(sizeof(char16_t)), '\x55');
    QCOMPARE(Common::SetFixedUtf16Text(bytes.data() + offset, size_t(units), text, overflow), whole);
    QCOMPARE(bytes.mid(offset, units * int(sizeof(char16_t))), Units(expected));
    // Nothing before or after the field is touched.
    QCOMPARE(bytes.left(offset), QByteArray(offset, '\x55'));
    QCOMPARE(bytes.mid(offset + units * int(sizeof(char16_t))), QByteArray(int(sizeof(char16_t)), '\x55'));
    // What was written reads back as the text it holds.
    QCOMPARE(Common::FixedUtf16Text(bytes.constData() + offset, size_t(units)),
        QString(expected).section(QChar(0), 0, 0));
}

// The tests use no event loop or application object, so none is created.
QTEST_APPLESS_MAIN(tst_FixedText)
#include "tst_fixedtext.moc"
