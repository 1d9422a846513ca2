/*
 * Drives both directions of the frame format with fixture streams, hand-made bytes and tables of
 * steps. A frame is a type byte, a two-byte length with the low byte first, the body and a check
 * byte that repeats the type; on reading, type 38 ends without the check byte. Incoming bytes are
 * read either by FrameReader, which keeps unconsumed bytes for the next read, or by
 * CAnswerPackets, which takes a whole block and raises if it breaks off inside a frame. CIdsPacket
 * writes outgoing frames into a buffer of the caller.
 */
#include "modules/dealing/protocol/canswerpackets.h"
#include "modules/dealing/protocol/cjobfordealing.h"
#include "modules/dealing/protocol/framecheck.h"
#include "modules/dealing/protocol/idsvantorexception.h"
#include "modules/dealing/protocol/tests/dealingtestkit.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <QtTest>

using namespace DealingTest;

// Frames on the wire: the stream parser under the link's loop, the block splitter and the
// writer of outgoing frames.
class tst_DealingFrames : public QObject
{
    Q_OBJECT

private slots:
    void fixtureFramesAreTheScriptsFrames();
    void fixtureFramesPassTheFieldCheck();
    void everySplitGivesTheSameFrames_data();
    void everySplitGivesTheSameFrames();
    void parserSteps_data();
    void parserSteps();
    void wrongCheckByteRaises();
    void completePacketFedAgainRaises();
    void answerPackets_data();
    void answerPackets();
    void createOutPacket_data();
    void createOutPacket();
    void shortHeadRaises();
};

void tst_DealingFrames::fixtureFramesAreTheScriptsFrames()
{
    const QByteArray stream = fixture(QStringLiteral("frames.bin"));
    FrameReader reader;
    QVERIFY(reader.read(stream.constData(), int(stream.size())));
    const auto stated = expected().value(QStringLiteral("frames.bin"));
    QCOMPARE(int(reader.frames().size()), stated.size());
    for (int i = 0; i < stated.size(); ++i) {
        const Frame& frame = reader.frames()[size_t(i)];
        QCOMPARE(frame.type, stated[i][QStringLiteral("type")].toInt());
        QCOMPARE(int(frame.body.size()), stated[i][QStringLiteral("length")].toInt());
        // The sum counts bytes as unsigned. A plain char may be signed, and 0xff would then count
        // as -1.
        long long sum = 0;
        for (char c : frame.body)
            sum += uint8_t(c);
        QCOMPARE(sum, stated[i][QStringLiteral("sum")].toLongLong());
    }
    // Nothing may be left over: the stream ends exactly with its last frame.
    QCOMPARE(reader.pending(), 0);

    // The same frames as one block.
    CAnswerPackets block;
    // The answer is the number of bytes taken, here the whole stream. The block has to be cut into
    // the same types and bodies as in the loop.
    QCOMPARE(block.addDataInPacket(stream.constData(), int(stream.size())), int(stream.size()));
    QCOMPARE(block.Size(), int(reader.frames().size()));
    for (int i = 0; i < block.Size(); ++i)
        QVERIFY(Frame({ block[i]->GetType(), QByteArray(block[i]->GetBody(), block[i]->GetLenBody()) })
            == reader.frames()[size_t(i)]);
}

// The bodies a server sends, by type, are read as they are: the field check refuses none.
void tst_DealingFrames::fixtureFramesPassTheFieldCheck()
{
    // The type is the number at the end of the file name: positions_150.bin gives 150. Names
    // without one, such as frames.bin, are skipped.
    const QRegularExpression typed(QStringLiteral("_(\\d+)\\.bin$"));
    int checked = 0;
    for (const QString& name :
        QDir(QStringLiteral(ZQ_DEALING_FIXTURES)).entryList({ QStringLiteral("*.bin") })) {
        const QRegularExpressionMatch match = typed.match(name);
        if (!match.hasMatch())
            continue;
        const QByteArray body = fixture(name);
        // FrameFault answers with a text, and an empty one means that the body is accepted.
        QVERIFY2(Ids::FrameFault(match.captured(1).toInt(), body.constData(), int(body.size())).isEmpty(),
            qPrintable(name));
        ++checked;
    }
    // An empty or misplaced folder would otherwise pass with nothing checked.
    QVERIFY(checked > 0);
}

void tst_DealingFrames::everySplitGivesTheSameFrames_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::newRow("fixture: empty bodies, type 38, 65,535 bytes") << fixture(QStringLiteral("frames.bin"));
    QTest::newRow("pings only") << (frameBytes(28, {}) + frameBytes(28, {}) + frameBytes(38, {}));
    // The body bytes equal the type, so a parser that expected a check byte after type 38 could
    // take one of them for it.
    QTest::newRow("type 38 carrying 38s")
        << (frameBytes(38, QByteArray(3, 38)) + frameBytes(38, QByteArray(1, 0)));
}

void tst_DealingFrames::everySplitGivesTheSameFrames()
{
    QFETCH(QByteArray, stream);
    FrameReader whole;
    QVERIFY(whole.read(stream.constData(), int(stream.size())));
    QVERIFY(!whole.frames().empty());
    // Cuts at 0 and at the full size are included. One of the two reads is then empty, which
    // FrameReader accepts without calling the parser.
    for (int cut = 0; cut <= stream.size(); ++cut) {
        FrameReader split;
        QVERIFY2(split.read(stream.constData(), cut), qPrintable(QString::number(cut)));
        QVERIFY2(
            split.read(stream.constData() + cut, int(stream.size()) - cut), qPrintable(QString::number(cut)));
        QVERIFY2(split.frames() == whole.frames(), qPrintable(QString::number(cut)));
        QCOMPARE(split.pending(), 0);
    }
    // One byte per read stops the parser at every point inside a frame. Streams of 1,000 bytes and
    // more get the two-part cuts alone.
    if (stream.size() < 1000) {
        FrameReader bytes;
        for (char c : stream)
            QVERIFY(bytes.read(&c, 1));
        QVERIFY(bytes.frames() == whole.frames());
    }
}

void tst_DealingFrames::parserSteps_data()
{
    // Calls on one stream packet: the bytes of each call, then "result/consumed/state" of each.
    QTest::addColumn<QList<QByteArray>>("calls");
    QTest::addColumn<QString>("answers");
    const QByteArray ping("\x1c\x00\x00\x1c", 4);
    // Result 0 is a finished frame, 1 asks for more bytes and -1 is an error. The states seen in
    // the rows are 0 before the type, 1 before the length, 2 in the body, 3 before the check byte
    // and 4 for a complete packet.
    QTest::newRow("ping in one call") << QList<QByteArray> { ping } << "0/4/4";
    // The last byte is left for the next frame: 1 + 2 + 2 = 5 of the 6 bytes are taken.
    QTest::newRow("type 38 ends after its body")
        << QList<QByteArray> { QByteArray("\x26\x02\x00xy\x1c", 6) } << "0/5/4";
    QTest::newRow("empty type 38 ends with its length")
        << QList<QByteArray> { QByteArray("\x26\x00\x00\x1c", 4) } << "0/3/4";
    QTest::newRow("a frame and the start of the next")
        << QList<QByteArray> { ping + QByteArray("\x1c\x00", 2) } << "0/4/4";
    // The length is taken only when both of its bytes are there. The lone zero of the second call
    // is not consumed, so the third call brings it again together with the other one, as a caller
    // that keeps unconsumed bytes would.
    QTest::newRow("one byte per call: the length waits") << QList<QByteArray> { QByteArray("\x1c", 1),
        QByteArray("\x00", 1), QByteArray("\x00\x00", 2), QByteArray("\x1c", 1) }
                                                         << "1/1/1 1/0/1 1/2/3 0/1/4";
    QTest::newRow("type and one length byte") << QList<QByteArray> { QByteArray("\x1c\x00", 2) } << "1/1/1";
    // The first call takes the three head bytes and one body byte. State 2 then holds until the
    // announced three bytes are in, and the last call takes "c" and the check byte 0x05.
    QTest::newRow("body in pieces") << QList<QByteArray> { QByteArray("\x05\x03\x00"
                                                                      "a",
                                                               4),
        QByteArray("b", 1), QByteArray("c\x05", 2) }
                                    << "1/4/2 1/1/2 0/2/4";
    // A call without bytes is an error and not a wait, so FrameReader calls the parser only while
    // its buffer holds something.
    QTest::newRow("no bytes") << QList<QByteArray> { QByteArray() } << "-1/0/0";
}

void tst_DealingFrames::parserSteps()
{
    QFETCH(QList<QByteArray>, calls);
    QFETCH(QString, answers);
    CIdsStreamPacket packet;
    QStringList got;
    for (const QByteArray& call : calls) {
        // No count can be -7, so a call that left this unset would show in the answers.
        int consumed = -7;
        const int result
            = packet.addDataInPacket(call.isEmpty() ? nullptr : call.constData(), int(call.size()), consumed);
        got << QStringLiteral("%1/%2/%3").arg(result).arg(consumed).arg(packet.GetState());
    }
    QCOMPARE(got.join(QLatin1Char(' ')), answers);
    // The length announced in the head and the body bytes actually held are separate counts, which
    // agree once the packet is complete.
    if (packet.IsComplete())
        QCOMPARE(packet.GetLenBody(), packet.GetLength());
}

void tst_DealingFrames::wrongCheckByteRaises()
{
    CIdsStreamPacket packet;
    int consumed = 0;
    try {
        packet.addDataInPacket("\x1c\x00\x00\x1d", 4, consumed);
        QFAIL("no exception");
    } catch (const ProtocolException& e) {
        QCOMPARE(QByteArray(e.what()), QByteArray("Error check byte in <ReadCheckBytePacket()>"));
    }
}

void tst_DealingFrames::completePacketFedAgainRaises()
{
    CIdsStreamPacket packet;
    int consumed = 0;
    QCOMPARE(packet.addDataInPacket("\x1c\x00\x00\x1c", 4, consumed), 0);
    // A finished packet takes no further bytes until InicData makes it ready for the next frame,
    // which is why FrameReader calls that after each frame.
    QVERIFY_THROWS_EXCEPTION(ProtocolException, packet.addDataInPacket("\x1c", 1, consumed));
    packet.InicData();
    QCOMPARE(packet.addDataInPacket("\x1c\x00\x00\x1c", 4, consumed), 0);
}

void tst_DealingFrames::answerPackets_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("frames"); // -1: "Error filled packet"
    const QByteArray three = frameBytes(28, {}) + frameBytes(150, "abc") + frameBytes(38, "z");
    QTest::newRow("three whole frames") << three << 3;
    // Type 38 stands last and has no check byte, so the byte cut off here is its body "z".
    QTest::newRow("ends inside a body") << three.left(three.size() - 1) << -1;
    QTest::newRow("ends inside a length") << (three + QByteArray("\x05\x01", 2)) << -1;
    QTest::newRow("ends before a check byte") << three + QByteArray("\x05\x00\x00", 3) << -1;
    QTest::newRow("broken check byte") << QByteArray("\x05\x00\x00\x06", 4) << -1;
    QTest::newRow("empty block") << QByteArray() << 0;
}

void tst_DealingFrames::answerPackets()
{
    QFETCH(QByteArray, block);
    QFETCH(int, frames);
    CAnswerPackets answers;
    try {
        QCOMPARE(answers.addDataInPacket(block.constData(), int(block.size())), int(block.size()));
        QCOMPARE(answers.Size(), frames);
    } catch (const ProtocolException& e) {
        // Both kinds of failure are stated as -1. A row of -1 that raises nothing fails above,
        // where Size is compared with it.
        QCOMPARE(frames, -1);
        QVERIFY(QByteArray(e.what()) == "Error filled packet"
            || QByteArray(e.what()).startsWith("Error check byte"));
    }
    if (frames == 3) {
        QCOMPARE(answers[1]->GetType(), 150);
        QCOMPARE(QByteArray(answers[1]->GetBody(), answers[1]->GetLenBody()), QByteArray("abc"));
        // An index past the last frame gives null and does not raise.
        QCOMPARE(answers[3], nullptr);
        answers.freeData();
        QCOMPARE(answers.Size(), 0);
        // The job keeps its own packet apart from the answers: three frames arrive and its type
        // stays 141.
        CJobForDealing job(CIdsPacket(141, "q", 1));
        QCOMPARE(job.reciveData(block.constData(), int(block.size())), int(block.size()));
        QCOMPARE(job.GetAnswers().Size(), 3);
        QCOMPARE(job.GetType(), 141);
    }
}

void tst_DealingFrames::createOutPacket_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QByteArray>("written"); // empty: nothing written, size unchanged
    QTest::newRow("ping") << 28 << QByteArray() << 4 << QByteArray("\x1c\x00\x00\x1c", 4);
    QTest::newRow("body, exact room") << 141 << QByteArray("ab") << 6
                                      << QByteArray("\x8d\x02\x00"
                                                    "ab\x8d",
                                             6);
    QTest::newRow("body, more room") << 141 << QByteArray("ab") << 64
                                     << QByteArray("\x8d\x02\x00"
                                                   "ab\x8d",
                                            6);
    // A frame needs four bytes more than its body, 2 + 4 = 6 here. With room for 5 nothing is
    // written, not even a part.
    QTest::newRow("room for body + 3") << 141 << QByteArray("ab") << 5 << QByteArray();
    QTest::newRow("no room") << 28 << QByteArray() << 0 << QByteArray();
    // The writer adds the check byte to type 38 too, so 5 bytes are written here, while the stream
    // parser ends such a frame after 4.
    QTest::newRow("type 38 keeps its check byte") << 38 << QByteArray("a") << 5
                                                  << QByteArray("\x26\x01\x00"
                                                                "a\x26",
                                                         5);
    // 65,535 is the most that two length bytes can state, and the frame around it takes 65,535 + 4
    // = 65,539 bytes.
    QTest::newRow("largest body") << 1 << QByteArray(65535, 'x') << 65539
                                  << (QByteArray("\x01\xff\xff", 3) + QByteArray(65535, 'x') + '\x01');
}

void tst_DealingFrames::createOutPacket()
{
    QFETCH(int, type);
    QFETCH(QByteArray, body);
    QFETCH(int, capacity);
    QFETCH(QByteArray, written);
    CIdsPacket packet(type, body.constData(), int(body.size()));
    QCOMPARE(packet.GetLenBody(), int(body.size()));
    // One byte more than the stated room, all 0x55, so that a refused write can be seen to leave
    // the buffer untouched.
    QByteArray out(capacity + 1, '\x55');
    // Goes in as the room and comes back as the bytes written: 64 becomes 6 for the body "ab". A
    // refusal leaves it as it was.
    int size = capacity;
    packet.CreateOutPacket(reinterpret_cast<unsigned char*>(out.data()), size);
    if (written.isEmpty()) {
        QCOMPARE(size, capacity);
        QCOMPARE(out, QByteArray(capacity + 1, '\x55'));
    } else {
        QCOMPARE(size, int(written.size()));
        QCOMPARE(out.left(size), written);
    }
    int none = 16;
    packet.CreateOutPacket(nullptr, none);
    QCOMPARE(none, 16);
    const CIdsPacket copy(packet);
    QCOMPARE(QByteArray(copy.GetBody(), copy.GetLenBody()), body);
    // This form announces a length without holding a body yet, so the two counts differ.
    const CIdsPacket reserved(5, 10);
    QCOMPARE(reserved.GetLength(), 10);
    QCOMPARE(reserved.GetLenBody(), 0);
}

void tst_DealingFrames::shortHeadRaises()
{
    // The low byte of the length comes first: 0x34, 0x12 is 0x1234. Three bytes are the least a
    // head can be read from, and a null pointer is refused whatever the length says.
    const unsigned char raw[3] = { 7, 0x34, 0x12 };
    const CHeadIdsPacket head(raw, 3);
    QCOMPARE(int(head.GetType()), 7);
    QCOMPARE(int(head.GetLength()), 0x1234);
    QVERIFY_THROWS_EXCEPTION(ProtocolException, CHeadIdsPacket(raw, 2));
    QVERIFY_THROWS_EXCEPTION(ProtocolException, CHeadIdsPacket(nullptr, 3));
}

QTEST_GUILESS_MAIN(tst_DealingFrames)
#include "tst_dealingframes.moc"
