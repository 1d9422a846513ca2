#include "modules/transport/client/czlibpacket.h"
#include "transporttestkit.h"

#include <QtTest>
#include <bzlib.h>
#include <memory>

namespace {

// Lines of bar text, about 60 bytes each, that bzip2 packs as the server's answers pack.
QByteArray Text(int bytes)
{
    QByteArray out;
    out.reserve(bytes + 64);
    for (int i = 0; out.size() < bytes; ++i)
        out += "EURUSD M M1 10:" + QByteArray::number(i % 60).rightJustified(2, '0') + ":00 17/12/2013 1.1"
            + QByteArray::number(i % 997) + " 1.2 1.0 1.15 " + QByteArray::number(i) + "\r\n";
    return out;
}

// What a plain libbz2 stream makes of the same reads: its text up to the damage, and the read
// at which it meets the damage (-1 for none).
struct Unpacked
{
    QByteArray text;
    int damagedAt = -1;
};
Unpacked PlainUnpack(const QByteArray& stream, int step)
{
    Unpacked result;
    bz_stream bz;
    std::memset(&bz, 0, sizeof bz);
    if (BZ2_bzDecompressInit(&bz, 0, 0) != BZ_OK) {
        result.damagedAt = -2;
        return result;
    }
    std::vector<char> out(1 << 16);
    for (int at = 0, read = 0; at < stream.size(); at += step, ++read) {
        bz.next_in = const_cast<char*>(stream.constData()) + at;
        bz.avail_in = static_cast<unsigned>(std::min<int>(step, stream.size() - at));
        int rc = BZ_OK;
        do {
            bz.next_out = out.data();
            bz.avail_out = static_cast<unsigned>(out.size());
            rc = BZ2_bzDecompress(&bz);
            result.text.append(out.data(), static_cast<int>(out.size() - bz.avail_out));
        } while (rc == BZ_OK && (bz.avail_in > 0 || bz.avail_out == 0));
        if (rc != BZ_OK && rc != BZ_STREAM_END)
            result.damagedAt = read;
        if (rc != BZ_OK)
            break;
    }
    BZ2_bzDecompressEnd(&bz);
    return result;
}

// Reads the buffer as a client does: after every call that may bring text, all of it is taken
// out, and the stream is unpacked further while the buffer says there is more.
struct Reader
{
    CZLibPacket packet;
    QByteArray text;

    void take()
    {
        text.append(packet.data(), packet.length());
        packet.releaseData(packet.length());
    }
    bool drain(bool intact)
    {
        take();
        while (intact && packet.hasPending()) {
            intact = packet.decompressMore();
            take();
        }
        return intact;
    }
    // The stream starts at the first byte given.
    bool start(const QByteArray& bytes)
    {
        packet.insertData(bytes.constData(), bytes.size());
        return drain(packet.startCompressed(0));
    }
    bool feed(const QByteArray& bytes) { return drain(packet.insertData(bytes.constData(), bytes.size())); }
};

} // namespace

class tst_ReceiveBuffer : public QObject
{
    Q_OBJECT

private:
    // About 3 MB of text, four bzip2 blocks: its unpacking outlasts a piece.
    QByteArray m_long;
    QByteArray m_longStream;

private slots:
    void initTestCase()
    {
        m_long = Text(3000000);
        m_longStream = Bzip2(m_long);
        QVERIFY(!m_longStream.isEmpty());
    }

    // The same text in the same order wherever the reads split the stream, the bytes after it
    // taken as they are; a damaged stream is reported by the read that brings the damage.
    void unpacksTheStreamAsItArrives_data()
    {
        // The size of a short answer's text; 0 for the long one.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("damage");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<bool>("drainEachRead");
        QTest::newRow("short answer in one read") << 2000 << 0 << -1 << QByteArray(".\r\n") << true;
        QTest::newRow("short answer byte by byte") << 2000 << 1 << -1 << QByteArray(".\r\n") << true;
        QTest::newRow("long answer in one read") << 0 << 0 << -1 << QByteArray(".\r\nOK\r\n") << true;
        QTest::newRow("long answer in small reads") << 0 << 1000 << -1 << QByteArray(".\r\n") << true;
        QTest::newRow("long answer, reads given before the text is taken")
            << 0 << 50000 << -1 << QByteArray(".\r\n") << false;
        QTest::newRow("nothing after the stream") << 0 << 4096 << -1 << QByteArray() << true;
        QTest::newRow("damage in the first piece") << 2000 << 0 << 40 << QByteArray(".\r\n") << true;
        QTest::newRow("damage in a late piece, one read") << 0 << 0 << 90 << QByteArray(".\r\n") << true;
        QTest::newRow("damage in a late piece, small reads")
            << 0 << 4096 << 90 << QByteArray(".\r\n") << true;
        QTest::newRow("damage in the stream's end") << 0 << 8192 << 100 << QByteArray(".\r\n") << true;
    }
    void unpacksTheStreamAsItArrives()
    {
        QFETCH(int, size);
        QFETCH(int, step);
        QFETCH(int, damage);
        QFETCH(QByteArray, after);
        QFETCH(bool, drainEachRead);
        const QByteArray plain = size > 0 ? Text(size) : m_long;
        QByteArray stream = size > 0 ? Bzip2(plain) : m_longStream;
        // The damage is given in per cent of the stream; 100 is in the stream's own CRC.
        if (damage >= 0) {
            const int at
                = std::min<int>(stream.size() - 3, static_cast<int>(int64_t(stream.size()) * damage / 100));
            stream[at] = static_cast<char>(stream[at] ^ 0x5a);
        }
        const QByteArray bytes = stream + after;
        if (step <= 0)
            step = bytes.size();
        const Unpacked expected = PlainUnpack(bytes, step);
        QVERIFY(damage < 0 || expected.damagedAt >= 0);

        Reader reader;
        int failedAt = -1;
        for (int at = 0, piece = 0; at < bytes.size() && failedAt < 0; at += step, ++piece) {
            const QByteArray read = bytes.mid(at, step);
            bool intact = true;
            if (at == 0)
                intact = reader.start(read);
            else if (drainEachRead)
                intact = reader.feed(read);
            else
                intact = reader.packet.insertData(read.constData(), read.size());
            if (!intact)
                failedAt = piece;
        }
        if (failedAt < 0 && !reader.drain(true))
            failedAt = -2;
        QCOMPARE(failedAt, expected.damagedAt);
        QCOMPARE(reader.packet.mode(), CZLibPacket::Plain);
        QVERIFY(!reader.packet.hasPending());
        const QByteArray text = damage < 0 ? plain + after : expected.text;
        QCOMPARE(reader.text.size(), text.size());
        QVERIFY(reader.text == text);
        // Plain again: the next bytes are taken as they are.
        reader.text.clear();
        QVERIFY(reader.feed("EURUSD\r\n"));
        QCOMPARE(reader.text, QByteArray("EURUSD\r\n"));
    }

    // A switch of mode or the buffer's end stop the unpacking at any moment: while it waits
    // for room, for input, or is still unpacking what it was given.
    void stopsUnpackingAtAnyMoment_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("taken");
        for (const char* stop : { "destroyed", "plain, cleared", "plain, kept", "new stream" }) {
            QTest::newRow(qPrintable(QString("%1, the whole stream given").arg(stop))) << stop << 100 << 1;
            QTest::newRow(qPrintable(QString("%1, half the stream given").arg(stop))) << stop << 50 << 3;
            QTest::newRow(qPrintable(QString("%1, at once").arg(stop))) << stop << 100 << 0;
        }
    }
    void stopsUnpackingAtAnyMoment()
    {
        QFETCH(QString, stop);
        QFETCH(int, given);
        QFETCH(int, taken);
        const QByteArray& plain = m_long;
        const QByteArray& stream = m_longStream;
        const QByteArray part = stream.left(static_cast<int>(int64_t(stream.size()) * given / 100));
        auto reader = std::make_unique<Reader>();
        reader->packet.insertData(part.constData(), part.size());
        QVERIFY(reader->packet.startCompressed(0));
        for (int i = 0; i < taken && reader->packet.hasPending(); ++i) {
            reader->take();
            QVERIFY(reader->packet.decompressMore());
        }
        // The last piece stays in the buffer, not yet read.
        const QByteArray unread(reader->packet.data(), reader->packet.length());
        QVERIFY(!unread.isEmpty());
        QVERIFY(plain.startsWith(reader->text + unread));
        if (stop == "destroyed") {
            reader.reset();
            return;
        }
        reader->text.clear();
        if (stop == "new stream") {
            reader->packet.initData(CZLibPacket::Plain, true);
            const QByteArray next = Text(200000);
            QVERIFY(reader->start(Bzip2(next) + ".\r\n"));
            QVERIFY(reader->text == next + ".\r\n");
            return;
        }
        const bool clear = stop == "plain, cleared";
        reader->packet.initData(CZLibPacket::Plain, clear);
        QCOMPARE(reader->packet.mode(), CZLibPacket::Plain);
        QVERIFY(!reader->packet.hasPending());
        QVERIFY(reader->feed("EURUSD\r\n"));
        QVERIFY(reader->text == (clear ? QByteArray() : unread) + "EURUSD\r\n");
    }
};

QTEST_MAIN(tst_ReceiveBuffer)
#include "tst_receivebuffer.moc"
