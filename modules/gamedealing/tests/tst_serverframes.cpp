/*
 * Checks the server's frame reader and writer against bytes laid out by hand. Wire builds the
 * expected form of a frame, and ReadAll feeds such bytes to one CIdsStreamPacket in pieces, as a
 * connection would deliver them. The reader reports how many bytes it used and whether the frame
 * is complete, and it must be reset before it takes the next one. The writing tests go the other
 * way: CIdsPacket writes into a buffer of a given capacity, and both its answer and the bytes
 * around the frame are checked.
 */
#include "modules/gamedealing/server/frames/cidsstreampacket.h"
#include "modules/gamedealing/server/frames/packetexception.h"
#include "modules/gamedealing/server/output/cbuffoutpaket.h"

#include <QtTest>

#include <vector>

using server_packet::CIdsPacket;
using server_packet::CIdsStreamPacket;
using server_packet::PacketException;

namespace {

// Type, body length in two bytes with the low one first, body, and the type again as check byte:
// four bytes more than the body. Wire(38, "ab") gives 38, 2, 0, 'a', 'b', 38. The length holds 16
// bits, so a body may have at most 65535 bytes.
QByteArray Wire(uint8_t type, const QByteArray& body)
{
    QByteArray out;
    out.append(char(type));
    out.append(char(body.size() & 0xff));
    out.append(char((body.size() >> 8) & 0xff));
    out.append(body);
    out.append(char(type));
    return out;
}

const unsigned char* Bytes(const QByteArray& a)
{
    return reinterpret_cast<const unsigned char*>(a.constData());
}

// Offers the input in pieces as a connection does: what the reader did not take stays and is
// offered again with the next piece. Answers the frames read; throws what the reader throws.
QList<QPair<int, QByteArray>> ReadAll(const QList<QByteArray>& pieces)
{
    // A frame still unfinished when the pieces run out is dropped without an error, so callers
    // must compare the number of frames.
    QList<QPair<int, QByteArray>> frames;
    CIdsStreamPacket reader;
    QByteArray pending;
    for (const QByteArray& piece : pieces) {
        pending += piece;
        while (!pending.isEmpty()) {
            int used = 0;
            const int answer = reader.addDataInPacket(Bytes(pending), int(pending.size()), used);
            // Only the used bytes go. After the input 146, 21 the reader has used the 146, and the
            // 21 waits here for the second length byte.
            pending.remove(0, used);
            // 1 asks for more input. A negative answer while the length is awaited only means that
            // a single length byte was offered, so it is no error; any other negative answer is.
            if (answer == 1 || (answer < 0 && reader.State() == CIdsStreamPacket::AwaitLength))
                break;
            if (answer < 0)
                throw PacketException("bad stream");
            // Copied with its explicit length, so zero bytes in the body survive, and before the
            // Reset below.
            frames.append({ reader.getTypePacket(),
                QByteArray(
                    reinterpret_cast<const char*>(reader.getBodyPacket()), reader.getLenBodyPacket()) });
            // Without this the next call would throw, since a completed reader refuses more data.
            reader.Reset();
        }
    }
    return frames;
}

} // namespace

class tst_ServerFrames : public QObject
{
    Q_OBJECT

private slots:
    void readsFrames_data()
    {
        // Each row holds the input and the types and body lengths expected from it, in order.
        // Contents are not compared here; byteByByte does that for one body.
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QList<int>>("types");
        QTest::addColumn<QList<int>>("lengths");
        QTest::newRow("one frame") << Wire(146, QByteArray(21, 'x')) << QList<int> { 146 }
                                   << QList<int> { 21 };
        QTest::newRow("empty body") << Wire(206, {}) << QList<int> { 206 } << QList<int> { 0 };
        // The desk's reader expects no check byte after 38; the server reads and writes one.
        QTest::newRow("type 38 with its check byte")
            << Wire(38, "ab") + Wire(207, {}) << QList<int> { 38, 207 } << QList<int> { 2, 0 };
        QTest::newRow("two frames in one input") << Wire(190, QByteArray(48, 1)) + Wire(193, QByteArray(5, 2))
                                                 << QList<int> { 190, 193 } << QList<int> { 48, 5 };
        // The largest length two bytes can hold. At 65539 bytes in all, the test cuts this input
        // only at every 997th offset, 66 cuts instead of 65540.
        QTest::newRow("longest body")
            << Wire(203, QByteArray(65535, 'r')) << QList<int> { 203 } << QList<int> { 65535 };
    }
    void readsFrames()
    {
        QFETCH(QByteArray, input);
        QFETCH(QList<int>, types);
        QFETCH(QList<int>, lengths);
        // Whole, and cut at every offset into two reads: the same frames.
        for (int cut = 0; cut <= input.size(); cut += input.size() > 300 ? 997 : 1) {
            // The first and the last cut can leave one piece empty, which ReadAll passes over.
            const auto frames = ReadAll({ input.left(cut), input.mid(cut) });
            // Checked first, because the loop below indexes the expected lists by the frames read.
            QCOMPARE(frames.size(), types.size());
            for (int i = 0; i < frames.size(); ++i) {
                QCOMPARE(frames[i].first, types[i]);
                QCOMPARE(frames[i].second.size(), lengths[i]);
            }
        }
    }

    void byteByByte()
    {
        // 47 and 8 bytes, offered as 55 pieces of one. The two length bytes never arrive together,
        // so this works only because ReadAll keeps the first until the second is there.
        const QByteArray input = Wire(174, QByteArray(43, 7)) + Wire(18, QByteArray(4, 0));
        QList<QByteArray> pieces;
        for (char c : input)
            pieces.append(QByteArray(1, c));
        const auto frames = ReadAll(pieces);
        QCOMPARE(frames.size(), 2);
        QCOMPARE(frames[0].second, QByteArray(43, 7));
        QCOMPARE(frames[1].first, 18);
    }

    void singleLengthByteIsNotTaken()
    {
        CIdsStreamPacket reader;
        const unsigned char head[] = { 146, 21 };
        int used = 0;
        QCOMPARE(reader.addDataInPacket(head, 2, used), 1);
        // Only the type byte was used, although a length byte was offered with it.
        QCOMPARE(used, 1);
        // The second call has one length byte only: nothing is taken.
        QCOMPARE(reader.addDataInPacket(head + 1, 1, used), -1);
        QCOMPARE(used, 0);
        QCOMPARE(reader.State(), int(CIdsStreamPacket::AwaitLength));
        // A null pointer is refused even with a count that would be enough for the length.
        QCOMPARE(reader.addDataInPacket(nullptr, 3, used), -1);
    }

    void wrongCheckByteThrows()
    {
        QByteArray input = Wire(190, QByteArray(48, 0));
        // The last byte is the check byte: 191 where the type 190 is expected.
        input[input.size() - 1] = char(191);
        try {
            ReadAll({ input });
            QFAIL("no exception");
        } catch (const PacketException& e) {
            // ReadAll throws the same type for a bad stream, so the text is what shows that the
            // reader's own check failed.
            QCOMPARE(QByteArray(e.what()), QByteArray("Error check byte in <ReadCheckBytePacket()>"));
        }
    }

    void completedReaderRefusesMore()
    {
        CIdsStreamPacket reader;
        const QByteArray input = Wire(207, {}) + Wire(207, {});
        int used = 0;
        // The reader stops at the end of the first frame, 4 of the 8 bytes, and leaves the second
        // alone.
        QCOMPARE(reader.addDataInPacket(Bytes(input), int(input.size()), used), 0);
        QCOMPARE(used, 4);
        QVERIFY_THROWS_EXCEPTION(PacketException, reader.addDataInPacket(Bytes(input) + 4, 4, used));
    }

    void writes_data()
    {
        // "hello" needs 5 + 4 = 9 bytes. The answer is 0 when written, 2 when the room is too
        // small and 1 when there is none.
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("answer");
        QTest::newRow("exact") << 9 << 0;
        QTest::newRow("one byte short") << 8 << 2;
        QTest::newRow("no room") << 0 << 1;
    }
    void writes()
    {
        QFETCH(int, capacity);
        QFETCH(int, answer);
        CIdsPacket frame(38, "hello", 5);
        QCOMPARE(frame.getLenOutData(), 9);
        // Larger than the frame and filled with a marker, so a write past the ninth byte shows in
        // out[9], still inside the vector.
        std::vector<unsigned char> out(16, 0xEE);
        // Goes in as the capacity and comes back as the bytes written; on failure it stays as it
        // was.
        int size = capacity;
        QCOMPARE(frame.CreateOutPacket(out.data(), size), answer);
        if (answer == 0) {
            QCOMPARE(size, 9);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(out.data()), 9), Wire(38, "hello"));
        } else {
            QCOMPARE(size, capacity);
            QCOMPARE(out[0], 0xEE);
        }
        QCOMPARE(out[9], 0xEE);
    }

    // A full XML chunk of the server's piece size is written into one reply buffer; a byte more is not.
    void xmlChunkFitsReplyBuffer_data()
    {
        // Counted in bytes; one character more takes two.
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("answer");
        QTest::newRow("full chunk") << 0 << 0;
        QTest::newRow("one character more") << 2 << 2;
    }
    void xmlChunkFitsReplyBuffer()
    {
        QFETCH(int, extra);
        QFETCH(int, answer);
        // The header and the text piece together form the body, and the frame's own four bytes
        // must still fit beside them.
        const std::vector<char> body(size_t(Packet::CTerminalXmlForSend::HeaderSize)
                + main_work::CBuffOutPaket::XmlPieceSize + size_t(extra),
            'x');
        CIdsPacket frame(216, body.data(), int(body.size()));
        main_work::CBuffOutPaket buffer;
        int size = main_work::CBuffOutPaket::Size;
        QCOMPARE(frame.CreateOutPacket(buffer.bytes.data(), size), answer);
    }
};

// The reader and writer work on plain memory, so no application object is needed.
QTEST_APPLESS_MAIN(tst_ServerFrames)
#include "tst_serverframes.moc"
