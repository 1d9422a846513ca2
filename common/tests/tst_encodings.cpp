/*
 * Checks the hex, HTML, Base64 and CRC helpers, partly against fixed values and partly against the
 * base64 and gzip programs, which must be on the path. Output buffers are prefilled or sized
 * exactly, so a write beyond the promised size can be noticed.
 */
#include "common/text/base64.h"
#include "common/text/encodings.h"

#include <QProcess>
#include <QtTest>
#include <cstdlib>
#include <vector>

using namespace Common;

namespace {

// Feeds the input to a program and returns its output. A timeout or an error code gives the word
// failed, which then does not match the expected data.
QByteArray run(const QString& program, const QStringList& args, const QByteArray& input)
{
    QProcess p;
    p.start(program, args);
    p.write(input);
    // Both programs read to the end of their input and would wait without this.
    p.closeWriteChannel();
    if (!p.waitForFinished(5000) || p.exitCode() != 0)
        return QByteArray("failed");
    return p.readAllStandardOutput();
}

} // namespace

class tst_Encodings : public QObject
{
    Q_OBJECT

private slots:
    void hexToBytes_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("both cases") << "0aFF" << 2 << QByteArray("\x0a\xff", 2);
        QTest::newRow("bad digit counts as 0") << "0g" << 1 << QByteArray("\x00", 1);
        // Three digits do not match a size of 2, so nothing is written and the 0x77 fill stays.
        QTest::newRow("wrong length leaves the buffer") << "0aF" << 2 << QByteArray("\x77\x77", 2);
    }

    void hexToBytes()
    {
        QFETCH(QString, hex);
        QFETCH(int, size);
        QFETCH(QByteArray, bytes);
        unsigned char buf[4];
        std::memset(buf, 0x77, sizeof(buf));
        hex2bin(buf, static_cast<unsigned long>(size), hex);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(buf), size), bytes);
        // The byte after the requested size must keep its fill.
        QCOMPARE(buf[size], static_cast<unsigned char>(0x77));
    }

    void hexArrays()
    {
        QCOMPARE(hex2bin(QStringLiteral("0aFF")), QByteArray("\x0a\xff", 2));
        // The array form has no buffer to leave alone: three digits give 3 / 2 = 1 byte, and it is
        // zero.
        QCOMPARE(hex2bin(QStringLiteral("0aF")), QByteArray(1, '\0'));
        QCOMPARE(bin2hex(QByteArray("\x0a\xff", 2)), QStringLiteral("0aff"));
        const unsigned char bytes[] = { 0x00, 0x10, 0xab };
        QCOMPARE(bin2hex(bytes, 3), QStringLiteral("0010ab"));
        QCOMPARE(hex2bin(bin2hex(bytes, 3)), QByteArray(reinterpret_cast<const char*>(bytes), 3));
        QCOMPARE(ConverStringToHtmlString(QStringLiteral("A<")), QStringLiteral("&#65;&#60;"));
        // One entity is written per UTF-16 unit, not per character, so U+1F600 comes out as its
        // two surrogates, 0xD83D and 0xDE00.
        QCOMPARE(ConverStringToHtmlString(QString::fromUtf8("\xF0\x9F\x98\x80")),
            QStringLiteral("&#55357;&#56832;"));
    }

    void base64AgreesWithCoreutils_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("abc") << QByteArray("abc");
        QTest::newRow("ab") << QByteArray("ab");
        QTest::newRow("a") << QByteArray("a");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x80\x7f\x01\x02", 7);
        QByteArray longer;
        for (int i = 0; i < 1000; ++i)
            longer.append(static_cast<char>(i * 37 % 256));
        QTest::newRow("1000 bytes") << longer;
    }

    void base64AgreesWithCoreutils()
    {
        QFETCH(QByteArray, data);
        // -w0 turns off line wrapping, since base64_encode puts no line breaks in its text.
        const QByteArray reference = run(QStringLiteral("base64"), { QStringLiteral("-w0") }, data).trimmed();
        char* text = nullptr;
        const int length = base64_encode(data.constData(), static_cast<unsigned long>(data.size()), &text);
        QVERIFY(text);
        QCOMPARE(length, static_cast<int>(reference.size()));
        QCOMPARE(QByteArray(text), reference);
        // Four characters hold at most three bytes, and one more byte serves as a guard. 1000
        // bytes become 1336 characters, so the room is 1002 plus the guard.
        std::vector<unsigned char> out(static_cast<size_t>(3 * (length / 4) + 1), 0xAA);
        QCOMPARE(base64_decode(text, out.data()), static_cast<int>(data.size()));
        QCOMPARE(QByteArray(reinterpret_cast<char*>(out.data()), data.size()), data);
        QCOMPARE(out.back(), static_cast<unsigned char>(0xAA));
        // base64_encode allocates the text and the caller releases it with free.
        std::free(text);
    }

    void base64Decoding_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("result");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("one padding") << QByteArray("YWI=") << 2 << QByteArray("ab");
        // W leaves bits over that belong to no whole byte; they are ignored, so the result is a,
        // just as for YQ==.
        QTest::newRow("two paddings") << QByteArray("YW==") << 1 << QByteArray("a");
        QTest::newRow("bad second character") << QByteArray("Y!==") << -1 << QByteArray();
        QTest::newRow("empty") << QByteArray("") << 0 << QByteArray();
        // A foreign character where a new group would start ends the text, and what came before
        // counts. Inside a group, as in the row with the exclamation mark, it is an error.
        QTest::newRow("stops at a line break") << QByteArray("YWJj\nYWJj") << 3 << QByteArray("abc");
        QTest::newRow("stops after padding") << QByteArray("YQ==YWJj") << 1 << QByteArray("a");
        QTest::newRow("data after one padding") << QByteArray("YW=j") << -1 << QByteArray();
        // An unfinished last group makes the whole result -1, even though YWJj before it is
        // complete.
        QTest::newRow("cut after one character") << QByteArray("YWJjY") << -1 << QByteArray();
        QTest::newRow("cut after two characters") << QByteArray("YWJjYW") << -1 << QByteArray();
        QTest::newRow("cut after three characters") << QByteArray("YWJjYWI") << -1 << QByteArray();
    }

    void base64Decoding()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, result);
        QFETCH(QByteArray, bytes);
        // Exactly the text's bytes on the heap, so a read past the terminator is caught.
        char* exact = static_cast<char*>(std::malloc(static_cast<size_t>(text.size()) + 1));
        std::memcpy(exact, text.constData(), static_cast<size_t>(text.size()) + 1);
        // Only whole groups get room: YWJjYW has 6 / 4 = 1 group and 3 bytes, so the decoder must
        // not store bytes of the cut group. An empty text still asks for one byte, because
        // malloc(0) may return null.
        const size_t room = static_cast<size_t>(3 * (text.size() / 4));
        unsigned char* out = static_cast<unsigned char*>(std::malloc(room ? room : 1));
        QCOMPARE(base64_decode(exact, out), result);
        if (result > 0)
            QCOMPARE(QByteArray(reinterpret_cast<char*>(out), result), bytes);
        std::free(out);
        std::free(exact);
    }

    void crcAgreesWithGzip_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("abc") << QByteArray("abc");
        QTest::newRow("sentence") << QByteArray("The quick brown fox jumps over the lazy dog");
        // The byte 0xFF is negative where char is signed, so it shows whether the table index is
        // taken from an unsigned value.
        QTest::newRow("one byte") << QByteArray("\xff");
    }

    void crcAgreesWithGzip()
    {
        QFETCH(QByteArray, text);
        // A gzip stream ends with the CRC-32 of its data, little-endian.
        const QByteArray gz = run(QStringLiteral("gzip"), { QStringLiteral("-c") }, text);
        QVERIFY(gz.size() >= 8);
        // The last 8 bytes are the CRC and then the data length, so the CRC is in the first four.
        // Reading from index 3 down to 0 puts the lowest byte last.
        const QByteArray tail = gz.right(8);
        quint32 reference = 0;
        for (int i = 3; i >= 0; --i)
            reference = (reference << 8) | static_cast<unsigned char>(tail.at(i));
        unsigned int crc = 0;
        QCOMPARE(getCRC32Code(crc, text.constData(), 1000), 0);
        // getCRC32Code leaves out the final inversion of the standard CRC-32, so its value is the
        // complement of the one gzip writes.
        QCOMPARE(crc, ~reference);
    }

    void crcEdges()
    {
        unsigned int crc = 0;
        // The limit is an upper bound: the count ends at the terminator or at the limit, so abc
        // with 100 and abcdef with 3 agree. The earlier value of crc plays no part.
        QCOMPARE(getCRC32Code(crc, "abc", 100), 0);
        QCOMPARE(crc, 0xCADBBE3Du);
        QCOMPARE(getCRC32Code(crc, "abcdef", 3), 0);
        QCOMPARE(crc, 0xCADBBE3Du);
        QCOMPARE(getCRC32Code(crc, "", 10), 0);
        // With no bytes to count the result is the start value, all ones.
        QCOMPARE(crc, 0xFFFFFFFFu);
        QCOMPARE(getCRC32Code(crc, "abc", 0), 0);
        QCOMPARE(crc, 0xFFFFFFFFu);
        // Cleared first to show that a null text, though it returns 1, still sets crc to the start
        // value.
        crc = 0;
        QCOMPARE(getCRC32Code(crc, nullptr, 10), 1);
        QCOMPARE(crc, 0xFFFFFFFFu);
    }
};

QTEST_GUILESS_MAIN(tst_Encodings)
#include "tst_encodings.moc"
