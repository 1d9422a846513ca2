/*
 * Checks the DES code at three levels against the openssl program and fixed vectors: the block
 * functions, the CDesEncode object that frames data of any length, and the DeCoder text form in
 * hex. The helpers build what openssl needs to give the same bytes: the key with its bits mirrored
 * and the plain data with padding and trailer already in place. Damaged or foreign input must come
 * back as an empty result. The openssl program has to be on the path, or the comparisons with it
 * fail.
 */
#include "common/crypto/cdesencode.h"
#include "common/crypto/decoder.h"
#include "common/crypto/des.h"
#include "common/crypto/desexception.h"

#include <QProcess>
#include <QtTest>

using namespace des_code;

namespace {

// The cipher reads key bits least significant first: standard DES sees each byte mirrored.
QByteArray mirrored(const QByteArray& key)
{
    // Bit i moves to bit 7 - i, so 0x13 (00010011) becomes 0xC8 (11001000). Mirroring twice gives
    // the first key back, so the same helper serves both directions.
    QByteArray out = key;
    for (char& c : out) {
        unsigned char b = static_cast<unsigned char>(c);
        unsigned char r = 0;
        for (int i = 0; i < 8; ++i) {
            if (b & (1 << i))
                r |= static_cast<unsigned char>(0x80 >> i);
        }
        c = static_cast<char>(r);
    }
    return out;
}

// Standard DES in ECB mode by openssl, the independent reference.
QByteArray openssl(const QByteArray& standardKey, const QByteArray& data, bool decrypt = false)
{
    // OpenSSL 3 keeps single DES in its legacy provider, and naming one provider stops the default
    // one from loading by itself, so both are named. With -nopad the output is as long as the
    // input, which must therefore be whole 8-byte blocks.
    QStringList args = { QStringLiteral("enc"), QStringLiteral("-des-ecb"), QStringLiteral("-provider"),
        QStringLiteral("legacy"), QStringLiteral("-provider"), QStringLiteral("default"),
        QStringLiteral("-nopad"), QStringLiteral("-K"), QString::fromLatin1(standardKey.toHex()) };
    if (decrypt)
        args << QStringLiteral("-d");
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    p.write(data);
    // openssl reads up to the end of its input, so without closing the channel it would not
    // finish.
    p.closeWriteChannel();
    // The error text is returned in place of cipher text, so a failed run shows its reason in the
    // failed comparison.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QByteArray("openssl failed: ") + p.readAllStandardError();
    return p.readAllStandardOutput();
}

// Builds by hand the plain buffer that CDesEncode is expected to encrypt: the data, zeros up to a
// whole block, then an 8-byte trailer with the number 1 and the data length, both 32-bit
// little-endian. Five bytes give 16: 5 of data, 3 zeros, 01 00 00 00, 05 00 00 00.
QByteArray framed(const QByteArray& plain)
{
    const int total = CDesEncode::getRealLenData(static_cast<int>(plain.size()));
    QByteArray buffer(total, '\0');
    std::memcpy(buffer.data(), plain.constData(), static_cast<size_t>(plain.size()));
    const quint32 one = 1;
    const quint32 n = static_cast<quint32>(plain.size());
    for (int i = 0; i < 4; ++i) {
        buffer[total - 8 + i] = static_cast<char>((one >> (8 * i)) & 0xFF);
        buffer[total - 4 + i] = static_cast<char>((n >> (8 * i)) & 0xFF);
    }
    return buffer;
}

// Repeatable test bytes. The step 131 is odd, so no value comes twice within 256 bytes and swapped
// or repeated blocks show up. Seed 1 starts with 24, 155, 30.
QByteArray pattern(int n, int seed)
{
    QByteArray bytes;
    for (int i = 0; i < n; ++i)
        bytes.append(static_cast<char>((i * 131 + seed * 17 + 7) & 0xFF));
    return bytes;
}

} // namespace

class tst_Des : public QObject
{
    Q_OBJECT

private slots:
    void blocksAgreeWithOpenssl_data()
    {
        QTest::addColumn<QByteArray>("standardKey");
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("textbook key")
            << QByteArray::fromHex("133457799BBCDFF1") << QByteArray::fromHex("0123456789ABCDEF");
        // With this key and the next one all sixteen round keys are equal, so encryption and
        // decryption do the same work; the other rows tell the two directions apart.
        QTest::newRow("weak-looking key") << QByteArray::fromHex("0101010101010101") << QByteArray(8, '\0');
        QTest::newRow("all ones") << QByteArray::fromHex("FEFEFEFEFEFEFEFE") << QByteArray(8, '\xff');
        QTest::newRow("four blocks") << QByteArray::fromHex("0123456789ABCDEF") << pattern(32, 1);
        QTest::newRow("sixteen blocks") << QByteArray::fromHex("8001020304050607") << pattern(128, 2);
    }

    void blocksAgreeWithOpenssl()
    {
        QFETCH(QByteArray, standardKey);
        QFETCH(QByteArray, plain);
        const QByteArray reference = openssl(standardKey, plain);
        // Comparing the sizes first catches a failed openssl run before its error text is taken
        // for cipher text.
        QCOMPARE(reference.size(), plain.size());
        const QByteArray key = mirrored(standardKey);
        des_ctx ctx;
        // des_key has to fill the context before des_enc or des_dec use it; one call serves both
        // directions.
        des_key(&ctx, reinterpret_cast<const unsigned char*>(key.constData()));
        QByteArray data = plain;
        // The last argument counts 8-byte blocks, not bytes, and the data is changed in place.
        des_enc(&ctx, reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size() / 8));
        QCOMPARE(data.toHex(), reference.toHex());
        des_dec(&ctx, reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size() / 8));
        QCOMPARE(data, plain);
    }

    void textbookBlock()
    {
        const QByteArray key = mirrored(QByteArray::fromHex("133457799BBCDFF1"));
        des_ctx ctx;
        des_key(&ctx, reinterpret_cast<const unsigned char*>(key.constData()));
        QByteArray data = QByteArray::fromHex("0123456789ABCDEF");
        des_enc(&ctx, reinterpret_cast<unsigned char*>(data.data()), 1);
        QCOMPARE(data.toHex(), QByteArray("85e813540f0ab405"));
        // A count of zero blocks leaves the data as it was.
        des_enc(&ctx, reinterpret_cast<unsigned char*>(data.data()), 0);
        QCOMPARE(data.toHex(), QByteArray("85e813540f0ab405"));
    }

    void parityBitsTakeNoPart()
    {
        const QByteArray key = QByteArray::fromHex("1122334455667788");
        QByteArray withParity = key;
        for (char& c : withParity)
            c = static_cast<char>(c ^ 0x80);
        des_ctx a;
        des_ctx b;
        des_key(&a, reinterpret_cast<const unsigned char*>(key.constData()));
        des_key(&b, reinterpret_cast<const unsigned char*>(withParity.constData()));
        // The whole structure is compared and both start uninitialized, so this relies on des_key
        // filling all of it.
        QCOMPARE(std::memcmp(&a, &b, sizeof(a)), 0);
    }

    void singleBlockFunctions()
    {
        const QByteArray key = mirrored(QByteArray::fromHex("133457799BBCDFF1"));
        const unsigned char* k = reinterpret_cast<const unsigned char*>(key.constData());
        const unsigned char plain[8] = { 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF };
        unsigned char cipher[8];
        // des takes no key: it uses the schedule loaded last by deskey or usekey, with 0 for
        // encryption and 1 for decryption.
        deskey(k, 0);
        des(plain, cipher);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(cipher), 8).toHex(), QByteArray("85e813540f0ab405"));
        uint32_t schedule[32];
        // The encryption schedule, two words for each of 16 rounds, must be copied out before the
        // next deskey replaces it. usekey later loads it again without the key.
        cpkey(schedule);
        deskey(k, 1);
        unsigned char back[8];
        des(cipher, back);
        QCOMPARE(std::memcmp(back, plain, 8), 0);
        usekey(schedule);
        des(plain, back);
        QCOMPARE(std::memcmp(back, cipher, 8), 0);

        uint32_t words[2];
        // Bytes are packed with the highest first, whatever the byte order of the machine.
        scrunch(plain, words);
        QCOMPARE(words[0], 0x01234567u);
        QCOMPARE(words[1], 0x89ABCDEFu);
        unscrun(words, back);
        QCOMPARE(std::memcmp(back, plain, 8), 0);
    }

    void framedLength_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("length");
        QTest::newRow("0") << 0 << 8;
        QTest::newRow("1") << 1 << 16;
        // The length is rounded up to whole blocks and 8 is added for the trailer. Data that
        // already fills its blocks gets no padding block: 8 gives 16, while 9 gives 16 + 8 = 24.
        QTest::newRow("8") << 8 << 16;
        QTest::newRow("9") << 9 << 24;
        QTest::newRow("16") << 16 << 24;
        QTest::newRow("17") << 17 << 32;
    }

    void framedLength()
    {
        QFETCH(int, n);
        QFETCH(int, length);
        QCOMPARE(CDesEncode::getRealLenData(n), length);
    }

    void cipherObject_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("empty") << 0;
        QTest::newRow("5 bytes") << 5;
        QTest::newRow("one block") << 8;
        QTest::newRow("9 bytes") << 9;
        QTest::newRow("300 bytes") << 300;
    }

    void cipherObject()
    {
        QFETCH(int, n);
        const QByteArray key = QByteArray("k3y!Secr");
        const QByteArray plain = pattern(n, n);
        CDesEncode cipher;
        cipher.SetKey(key.constData());
        // The length goes in as the plain size and comes out as the framed size, for example 300
        // in and 304 + 8 = 312 out. Decode turns it back into the plain size.
        int length = n;
        boost::shared_array<unsigned char> out;
        cipher.Encode(reinterpret_cast<const unsigned char*>(plain.constData()), length, out);
        QCOMPARE(length, CDesEncode::getRealLenData(n));
        const QByteArray cipherText(reinterpret_cast<char*>(out.get()), length);
        QCOMPARE(cipherText.toHex(), openssl(mirrored(key), framed(plain)).toHex());

        // A second object shows that decoding needs nothing but the same key.
        CDesEncode other;
        other.SetKey(key.constData());
        boost::shared_array<unsigned char> back;
        other.Decode(out.get(), length, back);
        QCOMPARE(length, n);
        QCOMPARE(QByteArray(reinterpret_cast<char*>(back.get()), length), plain);
    }

    void cipherObjectText()
    {
        CDesEncode cipher;
        cipher.SetKey("abcdefgh");
        const QString text = QStringLiteral("Пароль €1");
        int length = 0;
        boost::shared_array<unsigned char> out;
        cipher.Encode(text, length, out);
        // Text is encrypted as UTF-16, two bytes a unit: 9 characters are 18 bytes, padded to 24,
        // plus 8 for the trailer, 32 in all.
        QCOMPARE(length, CDesEncode::getRealLenData(2 * static_cast<int>(text.size())));
        QString back;
        cipher.Decode(out.get(), length, back);
        QCOMPARE(back, text);
        // A null key keeps the key held.
        cipher.SetKey(nullptr);
        cipher.Decode(out.get(), length, back);
        QCOMPARE(back, text);
    }

    void foreignCipherText_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("shorter than a block") << QByteArray(5, 'x');
        QTest::newRow("not whole blocks") << QByteArray(12, 'x');
        QTest::newRow("empty") << QByteArray();
        // The marker word is right and only the length is wrong, so the row reaches the check of
        // the length against the buffer.
        QByteArray lying(16, '\0');
        lying[8] = 1;
        lying[12] = 100; // claims 100 plain bytes in a 16-byte buffer
        QTest::newRow("trailer longer than the data") << openssl(mirrored("abcdefgh"), lying);
    }

    void foreignCipherText()
    {
        QFETCH(QByteArray, data);
        CDesEncode cipher;
        cipher.SetKey("abcdefgh");
        int length = static_cast<int>(data.size());
        boost::shared_array<unsigned char> out;
        cipher.Decode(reinterpret_cast<unsigned char*>(data.data()), length, out);
        QCOMPARE(length, 0);
        // Even when nothing is decoded the caller gets an array with at least one byte, a zero,
        // and not a null pointer.
        QVERIFY(out);
        QCOMPARE(out[0], static_cast<unsigned char>(0));
        // The old text must be cleared on failure, not left for the caller to take as a result.
        QString text = QStringLiteral("old");
        cipher.Decode(reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()), text);
        QVERIFY(text.isEmpty());
    }

    void exceptionText()
    {
        const DesException e("Bad memo in CDesEncode::Encode");
        const CoreException& base = e;
        QCOMPARE(QByteArray(base.what()), QByteArray("Bad memo in CDesEncode::Encode"));
    }

    void preparedKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("prepared");
        const QString filler = DeCoder::Filler();
        QTest::newRow("empty") << "" << filler;
        QTest::newRow("long") << "ABCDEFGHIJKL"
                              << "ABCDEFGH";
        QTest::newRow("exact") << "ABCDEFGH"
                               << "ABCDEFGH";
        // A short key keeps its characters and takes the rest from the same positions of the
        // filler, here from position 4 on.
        QTest::newRow("short") << "USER" << QStringLiteral("USER") + filler.mid(4);
    }

    void preparedKeys()
    {
        QFETCH(QString, key);
        QFETCH(QString, prepared);
        QCOMPARE(DeCoder::Filler().size(), 8);
        QCOMPARE(DeCoder::PrepareKey(key), prepared);
    }

    void textCoder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("password") << "s3cret!";
        QTest::newRow("one block") << "12345678";
        QTest::newRow("non-ASCII") << "Grüße, пароль";
    }

    void textCoder()
    {
        QFETCH(QString, text);
        const QString key = DeCoder::PrepareKey(QStringLiteral("DEMO123"));
        const QString hex = DeCoder::Encode(key, text);
        QVERIFY(hex.size() >= 16);
        // Each 8-byte block is 16 hex digits. An empty text still has its trailer block, hence the
        // minimum of 16.
        QCOMPARE(hex.size() % 16, 0);
        QCOMPARE(hex, hex.toLower());
        // This coder encrypts the text in the local 8-bit encoding, not in UTF-16 as CDesEncode
        // does. The non-ASCII row therefore needs a locale that can hold its letters.
        const QByteArray reference = openssl(mirrored(key.toLocal8Bit()), framed(text.toLocal8Bit()));
        QCOMPARE(hex, QString::fromLatin1(reference.toHex()));
        QCOMPARE(DeCoder::Decode(key, hex), text);
    }

    void textCoderRefusesForeignText_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::newRow("odd length") << "abc";
        QTest::newRow("short") << "abcd";
        QTest::newRow("empty") << "";
        // The block is a trailer alone: it claims 9 plain bytes while none stand before it.
        QByteArray lying(8, '\0');
        lying[0] = 1;
        lying[4] = 9;
        QTest::newRow("trailer longer than the data") << QString::fromLatin1(
            openssl(mirrored(DeCoder::PrepareKey(QStringLiteral("DEMO")).toLatin1()), lying).toHex());
    }

    void textCoderRefusesForeignText()
    {
        QFETCH(QString, hex);
        QCOMPARE(DeCoder::Decode(DeCoder::PrepareKey(QStringLiteral("DEMO")), hex), QString());
    }
};

QTEST_GUILESS_MAIN(tst_Des)
#include "tst_des.moc"
