/*
 * Tests two buffer classes. CUnicodeString keeps a text and hands it out as a terminated UTF-16
 * array or as a counted record, and appendixData is a growing byte buffer that can be searched,
 * edited and cut. Most appendixData operations return 0 on success and nonzero on refusal or a
 * miss, with positions passed back through arguments. Many tests run a chain of steps on one
 * buffer, so each expected offset depends on the steps before it.
 */
#include "common/utf16/appendixdata.h"
#include "common/utf16/cunicodestring.h"

#include <QtTest>

#include <cstring>

namespace {

// The letters repeat from a to z, so a copy that is cut or shifted differs from the expected one.
// Units(28), for example, is the alphabet followed by ab.
QString Units(int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += QChar('a' + i % 26);
    return text;
}

// Copies by length instead of stopping at the first zero byte, so a terminator that is counted as
// data becomes visible.
QByteArray Bytes(const appendixData& data)
{
    return QByteArray(data.data(), data.length());
}

} // namespace

class tst_Utf16 : public QObject
{
    Q_OBJECT

private slots:
    void inlineArrayHolds999Units_data();
    void inlineArrayHolds999Units();
    void copyIntoCallerArray_data();
    void copyIntoCallerArray();
    void emptyAndNullTexts();
    void fromArraysAndLocalText();
    void countedRecord();
    void countedRecordNeverReadsPastItsBlock();
    void copiesOwnTheirBuffers();

    void appendGrowsAndKeepsATerminator();
    void insertReplaceAndCut();
    void markFollowsCuts_data();
    void markFollowsCuts();
    void searches();
    void linesAndTerminators();
    void copyOutAndAssign();
    void releasedBuffer();
};

// The array has room for 999 units and a terminator, so one unit more is already cut.
void tst_Utf16::inlineArrayHolds999Units_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");

    QTest::newRow("999") << 999 << 999;
    QTest::newRow("1000") << 1000 << 999;
    QTest::newRow("5000") << 5000 << 999;
}

void tst_Utf16::inlineArrayHolds999Units()
{
    QFETCH(int, length);
    QFETCH(int, kept);

    CUnicodeString text(Units(length));
    const char16_t* array = text.toUnicodeC();
    QVERIFY(array);
    // No length is passed, so the comparison also depends on the terminator being in place.
    QCOMPARE(QString::fromUtf16(array), Units(kept));
    // The cut concerns the array only; the text itself keeps its full length.
    QCOMPARE(text.text(), Units(length));
    // The counted record describes the text only in counted mode.
    QCOMPARE(text.toUnicode()->count, 0);
}

void tst_Utf16::copyIntoCallerArray_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("copied");

    // Of a capacity of 10, one unit is reserved for the terminator, so a text of exactly 10 units
    // loses its last one.
    QTest::newRow("longer than the array") << 12 << 9;
    QTest::newRow("as long as the array") << 10 << 9;
    QTest::newRow("shorter") << 3 << 3;
}

void tst_Utf16::copyIntoCallerArray()
{
    QFETCH(int, length);
    QFETCH(int, copied);

    char16_t dst[12];
    // The filler makes each written position recognisable.
    std::fill(std::begin(dst), std::end(dst), u'#');
    CUnicodeString text(Units(length));
    // The result is the full text length, not the number of units copied: 12 is returned while 9
    // arrive. A caller can detect a cut this way.
    QCOMPARE(text.toUnicodeC(dst, 10), length);
    QCOMPARE(QString::fromUtf16(dst), Units(copied));
    // The rest of the capacity is filled with zeros, not just the unit after the text: for 3
    // units, positions 3 to 9.
    for (int i = copied; i < 10; ++i)
        QCOMPARE(dst[i], u'\0');
    // Nothing beyond the capacity is touched.
    QCOMPARE(dst[10], u'#');
}

void tst_Utf16::emptyAndNullTexts()
{
    CUnicodeString empty;
    // An empty text gives a null pointer and not an empty array, so callers have to check before
    // reading.
    QVERIFY(!empty.toUnicodeC());
    char16_t dst[4] = { u'x', u'x', u'x', u'x' };
    // The caller's array is terminated even when there is nothing to copy.
    QCOMPARE(empty.toUnicodeC(dst, 4), 0);
    QCOMPARE(dst[0], u'\0');
    QCOMPARE(CUnicodeString(Units(3)).toUnicodeC(nullptr, 4), 0);

    CUnicodeString null(static_cast<const char16_t*>(nullptr));
    QVERIFY(null.text().isEmpty());
    CUnicodeString assigned(Units(5));
    assigned = QString();
    QVERIFY(!assigned.toUnicodeC());
}

void tst_Utf16::fromArraysAndLocalText()
{
    const char16_t units[] = u"Gr\u00FC\u00DFe \U0001F600";
    CUnicodeString text(units);
    QCOMPARE(text.text(), QString::fromUtf16(units));
    QCOMPARE(QString(text), QString::fromUtf16(units));
    text = u"next";
    QCOMPARE(text.text(), QString("next"));
    // The array has to follow the new value and must not show the earlier, longer text.
    QCOMPARE(QString::fromUtf16(text.toUnicodeC()), QString("next"));

    CUnicodeString local("plain");
    QCOMPARE(local.text(), QString("plain"));
}

// A record carries a count, an element size and a data pointer. Its text ends at the count or at
// the first zero unit, whichever comes first.
void tst_Utf16::countedRecord()
{
    char16_t units[] = { u'a', u'b', 0, u'c' };
    // Four units are announced, but the zero at index 2 ends the text, so the copy's count is 2.
    coreUncStringType record { 4, 2, units };
    CUnicodeString text(record);
    QCOMPARE(text.text(), QString("ab"));
    const coreUncStringType* copy = text.toUnicode();
    QCOMPARE(copy->count, 2);
    QCOMPARE(int(copy->elementSize), 2);
    // The object has its own buffer and does not depend on the caller's array.
    QVERIFY(copy->data != units);
    QCOMPARE(QString::fromUtf16(static_cast<const char16_t*>(copy->data), 2), QString("ab"));
    // In counted mode the inline array stays empty.
    QCOMPARE(text.toUnicodeC()[0], u'\0');

    // A count of zero gives a null data pointer in the copy, although the source pointer is not
    // null.
    coreUncStringType none { 0, 2, units };
    text = none;
    QVERIFY(text.text().isEmpty());
    QVERIFY(!text.toUnicode()->data);
}

void tst_Utf16::countedRecordNeverReadsPastItsBlock()
{
    // One-byte elements: four bytes hold only two UTF-16 units.
    char bytes[4] = { 'a', 0, 'b', 0 };
    // The block size is count times element size, here 4 bytes. Reading four UTF-16 units would
    // take 8 bytes and run past the array.
    coreUncStringType record { 4, 1, bytes };
    CUnicodeString text(record);
    QCOMPARE(text.text(), QString("ab"));
    // A negative count is treated as no text.
    coreUncStringType negative { -1, 2, bytes };
    QVERIFY(CUnicodeString(negative).text().isEmpty());
}

void tst_Utf16::copiesOwnTheirBuffers()
{
    char16_t units[] = { u'x', u'y' };
    coreUncStringType record { 2, 2, units };
    CUnicodeString counted(record);
    CUnicodeString copy(counted);
    // The source is changed after copying; a shared buffer would show up in the copy's text or
    // pointer.
    counted = QString("changed");
    QCOMPARE(copy.text(), QString("xy"));
    QCOMPARE(copy.toUnicode()->count, 2);
    QVERIFY(copy.toUnicode()->data != counted.toUnicode()->data);

    CUnicodeString inlineText(QString("inline"));
    // This call fills the array before the assignment, so the filled state is what gets copied.
    inlineText.toUnicodeC();
    CUnicodeString assigned;
    assigned = inlineText;
    inlineText = QString("other");
    QCOMPARE(QString::fromUtf16(assigned.toUnicodeC()), QString("inline"));
}

void tst_Utf16::appendGrowsAndKeepsATerminator()
{
    appendixData data(4);
    // Three bytes and the terminator exactly fill the capacity of 4, so nothing is reallocated.
    QCOMPARE(data.increaseBuffer("abc", 3), 0);
    QCOMPARE(data.capacity(), 4);
    QCOMPARE(data.data()[3], '\0');
    QCOMPARE(data.increaseBuffer("de", 2), 0);
    // Growing allocates the bytes in use, the new bytes and a reserve of 512, here 517, so that
    // small appends do not reallocate each time.
    QCOMPARE(data.capacity(), 3 + 2 + 512);
    QCOMPARE(Bytes(data), QByteArray("abcde"));
    QCOMPARE(data.data()[5], '\0');
    // A null source or a length of zero is refused with 1.
    QCOMPARE(data.increaseBuffer(nullptr, 1), 1);
    QCOMPARE(data.increaseBuffer("x", 0), 1);
    QCOMPARE(data[4], 'e');
    // Indexing outside the content gives a zero byte, at the end as well as at negative positions.
    QCOMPARE(data[5], '\0');
    QCOMPARE(data[-1], '\0');

    data.setNewLenBuf(1000);
    // The requested size is added to the content and the reserve: 1000 + 5 + 512 = 1517.
    QCOMPARE(data.capacity(), 1000 + 5 + 512);
    QCOMPARE(Bytes(data), QByteArray("abcde"));
    // Sets the content length directly: a smaller value cuts the end, a negative one is ignored,
    // and one that is too large is limited to the capacity.
    data.setNewOffset(2);
    QCOMPARE(Bytes(data), QByteArray("ab"));
    data.setNewOffset(-1);
    QCOMPARE(data.length(), 2);
    data.setNewOffset(100000);
    QCOMPARE(data.length(), data.capacity());
}

void tst_Utf16::insertReplaceAndCut()
{
    appendixData data(8);
    data.increaseBuffer("helloworld", 10);
    QCOMPARE(data.insertData(5, ", "), 0);
    QCOMPARE(Bytes(data), QByteArray("hello, world"));
    // Inserting a null text succeeds and changes nothing, while a position beyond the end is
    // refused.
    QCOMPARE(data.insertData(0, nullptr), 0);
    QCOMPARE(data.insertData(99, "x"), 1);
    // The range includes its start and excludes its end: 7 to 12 covers world.
    QCOMPARE(data.replaceData(7, 12, "there"), 0);
    QCOMPARE(Bytes(data), QByteArray("hello, there"));
    // Seven bytes are replaced by one, so the length falls from 12 to 6.
    QCOMPARE(data.replaceData(5, 12, "!"), 0);
    QCOMPARE(Bytes(data), QByteArray("hello!"));
    // An empty range replaces nothing and so acts as an insertion.
    QCOMPARE(data.replaceData(0, 0, "a much longer beginning: "), 0);
    QCOMPARE(Bytes(data), QByteArray("a much longer beginning: hello!"));
    QCOMPARE(data.replaceData(3, 2, "x"), 1);
    // Drops the first 25 bytes, exactly the beginning inserted above.
    QCOMPARE(data.relocBuffer(25), 0);
    QCOMPARE(Bytes(data), QByteArray("hello!"));
    QCOMPARE(data.cutBuffer(data.length()), 0);
    QVERIFY(data.IsEmpty());
    QCOMPARE(data.data()[0], '\0');
    // Cutting more than the buffer holds fails with -1, not with the 1 used by the other calls.
    QCOMPARE(data.cutBuffer(1), -1);
}

// The mark moves down by the number of bytes cut: 8 - 3 = 5. A result below 1 makes it unset,
// which is -1, so 3 - 3 gives -1 and not 0.
void tst_Utf16::markFollowsCuts_data()
{
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("cut");
    QTest::addColumn<int>("after");

    QTest::newRow("moves down") << 8 << 3 << 5;
    QTest::newRow("drops to 1") << 4 << 3 << 1;
    QTest::newRow("would drop below 1") << 3 << 3 << -1;
    QTest::newRow("unset stays unset") << -1 << 2 << -1;
}

void tst_Utf16::markFollowsCuts()
{
    QFETCH(int, mark);
    QFETCH(int, cut);
    QFETCH(int, after);

    appendixData data(16);
    data.increaseBuffer("0123456789", 10);
    data.setMark(mark);
    // Moving by zero bytes must leave the mark alone.
    data.relocBuffer(0);
    QCOMPARE(data.mark(), mark);
    QCOMPARE(data.cutBuffer(cut), 0);
    QCOMPARE(data.mark(), after);
}

void tst_Utf16::searches()
{
    appendixData data(64);
    data.increaseBuffer("key=value here", 14);
    int start = -1;
    int end = 0;
    // A start of -1 searches from the beginning. On success start becomes the match position and
    // end the position just after it.
    QCOMPARE(data.findData(start, "key", &end), 0);
    QCOMPARE(start, 0);
    QCOMPARE(end, 3);
    start = 1;
    // The start position itself is included, so the e at 1 is found at once; from 2 the next one
    // is at 8.
    QCOMPARE(data.findData(start, "e", &end), 0);
    QCOMPARE(start, 1);
    start = 2;
    QCOMPARE(data.findData(start, "e", &end), 0);
    QCOMPARE(start, 8);
    QCOMPARE(end, 9);
    start = 0;
    // On a miss start stays unchanged and end becomes the content length, 14.
    QCOMPARE(data.findData(start, "absent", &end), 1);
    QCOMPARE(start, 0);
    QCOMPARE(end, 14);
    const char longText[] = "a search text much longer than forty bytes in all";
    QCOMPARE(data.findData(longText, &end), 1);
    data.increaseBuffer(longText, int(sizeof(longText)) - 1);
    QCOMPARE(data.findData(longText, &end), 0);
    QCOMPARE(end, data.length());
    QCOMPARE(data.findSpaceData(&end), 0);
    // The first space is at 9, and end points just behind it.
    QCOMPARE(end, 10);
}

void tst_Utf16::linesAndTerminators()
{
    appendixData data(64);
    const char text[] = "HTTP/1.1 200\r\nA: b\r\n\r\nbody\r\nx.\r\n.\r\n";
    data.increaseBuffer(text, int(std::strlen(text)));
    int end = 0;
    QCOMPARE(data.findLineData(&end), 0);
    // The first line is 12 characters plus its line break. Headers and the blank line end at 22,
    // and the line holding a single point ends at 35.
    QCOMPARE(end, 14);
    QCOMPARE(data.findHTTPData(&end), 0);
    QCOMPARE(end, 22);
    // The line x. also has a point before its line break but does not match, as the point has to
    // begin the line.
    QCOMPARE(data.findPointData(&end), 0);
    QCOMPARE(end, 35);

    int start = -1;
    char line[8];
    QCOMPARE(data.findOneStr(start, line, sizeof(line)), 0);
    // Seven characters and a terminator fit into line. The remainder is skipped and not returned
    // next time, since start already moves to 14, the next line.
    QCOMPARE(QByteArray(line), QByteArray("HTTP/1."));
    QCOMPARE(start, 14);
    QCOMPARE(data.findOneStr(start, line, sizeof(line)), 0);
    QCOMPARE(QByteArray(line), QByteArray("A: b\r\n"));
    start = 32;
    QCOMPARE(data.findOneStr(start, line, sizeof(line)), 0);
    QCOMPARE(QByteArray(line), QByteArray(".\r\n"));
    QCOMPARE(data.findOneStr(start, line, sizeof(line)), 1);

    appendixData tail(8);
    tail.increaseBuffer("last", 4);
    start = 0;
    // A last line without a line break is still delivered, although findLineData reports a miss
    // for the same content.
    QCOMPARE(tail.findOneStr(start, line, sizeof(line)), 0);
    QCOMPARE(QByteArray(line), QByteArray("last"));
    QCOMPARE(tail.findPointData(&end), 1);
    QCOMPARE(tail.findLineData(&end), 1);
    QCOMPARE(end, 4);
}

void tst_Utf16::copyOutAndAssign()
{
    appendixData data(8);
    data = "abc";
    // Assigning a literal counts its terminator as data, so abc has length 4; increaseBuffer takes
    // just the bytes it is told to.
    QCOMPARE(data.length(), 4);
    QCOMPARE(Bytes(data), QByteArray("abc", 4));
    char out[8];
    // The argument holds the wanted size on entry and the copied size afterwards; 100 is reduced
    // to the 4 bytes present.
    int n = 2;
    QCOMPARE(data.getDataFromBuff(out, &n), 0);
    QCOMPARE(n, 2);
    QCOMPARE(QByteArray(out, 2), QByteArray("ab"));
    n = 100;
    data.getDataFromBuff(out, &n);
    QCOMPARE(n, 4);

    appendixData copy(data);
    appendixData other(1);
    other = data;
    data = "zz";
    QCOMPARE(Bytes(copy), QByteArray("abc", 4));
    QCOMPARE(Bytes(other), QByteArray("abc", 4));

    appendixData empty(8);
    n = 5;
    out[0] = 'x';
    // With nothing to copy the call returns 1, sets the count to 0 and still terminates the
    // output.
    QCOMPARE(empty.getDataFromBuff(out, &n), 1);
    QCOMPARE(n, 0);
    QCOMPARE(out[0], '\0');
}

void tst_Utf16::releasedBuffer()
{
    appendixData data(8);
    data.increaseBuffer("abc", 3);
    // With false the content is dropped and the allocation kept, so appending works at once.
    data.releaseBuffer(false);
    QVERIFY(data.IsEmpty());
    QCOMPARE(data.capacity(), 8);
    QCOMPARE(data.increaseBuffer("x", 1), 0);
    data.releaseBuffer(true);
    QVERIFY(data.IsEmpty());
    QVERIFY(!data.data());
    // After true there is no allocation, and appending is refused instead of allocating anew.
    // Assignment below does allocate and makes the buffer usable again.
    QCOMPARE(data.increaseBuffer("x", 1), 1);
    QCOMPARE(data.cutBuffer(1), -1);
    int end = 0;
    QCOMPARE(data.findLineData(&end), 1);
    data = "again";
    QCOMPARE(Bytes(data), QByteArray("again", 6));
}

QTEST_GUILESS_MAIN(tst_Utf16)
#include "tst_utf16.moc"
