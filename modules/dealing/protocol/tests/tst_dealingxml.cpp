/*
 * Builds chunk bodies by hand and through the sending classes, and checks that the reading classes
 * get the same values and text back. The hand-made ones come from header() and chunk(), which fix
 * the byte layout independently of the sender, so an error shared by writer and reader would still
 * show. The outgoing tests go the other way: tree() makes a settings tree, IdsOutputXml cuts it,
 * and receive() joins the pieces again. The last test passes such joined messages to the deal,
 * position and instrument readers. Xerces is started once before the first test and stopped after
 * the last.
 */
#include "common/settings/csettingsio.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/protocol/cchangeposnlf.h"
#include "modules/dealing/protocol/cidspacket.h"
#include "modules/dealing/protocol/clistpositionnlf.h"
#include "modules/dealing/protocol/tests/dealingtestkit.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"
#include "modules/dealing/protocol/xml/idsoutputxml.h"
#include "modules/dealing/protocol/xml/idsxml.h"

#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

#include <memory>
#include <stdexcept>

namespace {
// Lays out the 15 bytes before a chunk's payload, little-endian on any host: process id at 0, code
// type at 4, sub-note at 8, the last-chunk flag at 12 and a 16-bit payload length at 13. The
// length is passed separately from the payload, so a test can make the two disagree. It is cut to
// 16 bits, so it must not exceed 65535.
QByteArray header(int processId, int codeType, int subNote, int last, int length)
{
    QByteArray h(15, 0);
    qToLittleEndian<qint32>(processId, h.data());
    qToLittleEndian<qint32>(codeType, h.data() + 4);
    qToLittleEndian<qint32>(subNote, h.data() + 8);
    h[12] = char(last);
    qToLittleEndian<quint16>(quint16(length), h.data() + 13);
    return h;
}

// Gives a received chunk whose length field matches its bytes, for the tests that are about
// joining and not about malformed bodies.
CTerminalXmlReceived chunk(int processId, int codeType, int subNote, bool last, const QByteArray& bytes)
{
    const QByteArray body = header(processId, codeType, subNote, last ? 1 : 0, int(bytes.size())) + bytes;
    return CTerminalXmlReceived(CIdsPacket(216, body.constData(), int(body.size())));
}

// The output buffer has one byte more than the input, and that byte is cut off afterwards, so the
// result is exactly as long as the plain text.
QByteArray scrambled(const QByteArray& plain)
{
    QByteArray out(plain.size() + 1, 0);
    IdsModule::Encrypt(plain.constData(), static_cast<unsigned long>(plain.size()), out.data());
    out.chop(1);
    return out;
}

// What the receiving side makes of every chunk of an outgoing message.
std::unique_ptr<Packet::IdsXml> receive(const Packet::IdsOutputXml& message)
{
    // Stays null until the first chunk creates the message, so the result is null both for a
    // message without chunks and for one where a later chunk was refused. Callers have to check it
    // before use.
    std::unique_ptr<Packet::IdsXml> joined;
    for (unsigned long i = 0; i < message.GetPacketsCount(); ++i) {
        const Packet::CTerminalXmlForSend part = message.GetPacket(i);
        const CTerminalXmlReceived received(CIdsPacket(216, part.GetBody(), part.GetBodyLength()));
        if (!joined)
            joined = std::make_unique<Packet::IdsXml>(received);
        else if (!joined->IsPacketPart(received) || !joined->AddPart(received))
            return nullptr;
    }
    return joined;
}

// The root is named File like the outer element of the texts passed in, and that element becomes
// the returned object itself: after parsing `<File><Account/></File>`, GetChild("Account") is
// called directly on it.
std::unique_ptr<Common::CSettingsIO> tree(const QString& text)
{
    auto io = std::make_unique<Common::CSettingsIO>(Common::CSettings::Create, QStringLiteral("File"));
    io->Parse(text, Common::CSettings::Create);
    return io;
}
} // namespace

// XML messages in type-216 chunks: reading a chunk, joining a message, cutting one to send.
class tst_DealingXml : public QObject
{
    Q_OBJECT

private slots:
    // Xerces needs Initialize() before any parsing and Terminate() only after its objects are
    // gone. The tests keep their messages and trees in local variables, so none outlives its test.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void chunkBodies_data();
    void chunkBodies();
    void joining_data();
    void joining();
    void partsOfOneMessage();
    void oversizedMessageIsDropped();
    void outgoingChunks_data();
    void outgoingChunks();
    void roundTrip();
    void setters();
    void readersTakeMessages();
};

// A body is valid only if its size is exactly 15 plus the length field: 15 + 3 = 18 bytes for
// "abc". One byte more or less is refused, and so is a body too short to hold the header.
void tst_DealingXml::chunkBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty chunk") << header(3, 5, 14, 1, 0) << true;
    QTest::newRow("three bytes") << header(3, 5, 14, 1, 3) + "abc" << true;
    QTest::newRow("one byte too many") << header(3, 5, 14, 1, 0) + "x" << false;
    QTest::newRow("one byte short") << header(3, 5, 14, 1, 3) + "ab" << false;
    QTest::newRow("header cut") << header(3, 5, 14, 1, 0).left(14) << false;
    QTest::newRow("no body") << QByteArray() << false;
}

void tst_DealingXml::chunkBodies()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, valid);
    const CIdsPacket packet(216, body.constData(), int(body.size()));
    if (!valid) {
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, CTerminalXmlReceived { packet });
        // The macro above checks just the exception's type, so the chunk is built a second time to
        // read the message text.
        try {
            CTerminalXmlReceived { packet };
        } catch (const std::runtime_error& e) {
            QCOMPARE(QByteArray(e.what()), QByteArray("Error parsing CTerminalXmlReceived."));
        }
        return;
    }
    const CTerminalXmlReceived received(packet);
    QCOMPARE(received.GetProcessId(), 3);
    QCOMPARE(received.GetCodeType(), 5);
    // Code type 5 is 1 (Unicode) plus 4 (coded); the compressed bit, 2, is not set.
    QVERIFY(received.IsUnicode() && received.IsCoded() && !received.IsComporessed());
    QCOMPARE(received.GetSubNoteType(), 14);
    QVERIFY(received.IsLast());
    // The payload comes back as it arrived, "abc" for "abc", although the chunk is marked as
    // coded: decoding is left to the joined message.
    QCOMPARE(QByteArray(received.GetXmlBody().data(), int(received.GetXmlBody().size())), body.mid(15));
}

void tst_DealingXml::joining_data()
{
    QTest::addColumn<int>("codeType");
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<QString>("text");
    // The nine characters before the Cyrillic word take one byte each in UTF-8, so its first
    // letter is bytes 9 and 10. A cut at 10 therefore splits that letter, while a cut at 11 falls
    // just behind it. In UTF-16 the cut at 12 comes after six whole characters.
    const QString cyrillic = QString::fromUtf8("<File A=\"Привет\"/>");
    const QByteArray utf8 = cyrillic.toUtf8();
    const QByteArray utf16(reinterpret_cast<const char*>(cyrillic.utf16()), cyrillic.size() * 2);
    QTest::newRow("8-bit") << 0 << QList<QByteArray> { utf8 } << cyrillic;
    // Cut inside a two-byte character: the bytes are joined before they are decoded.
    QTest::newRow("8-bit cut in a character")
        << 0 << QList<QByteArray> { utf8.left(10), utf8.mid(10) } << cyrillic;
    // The text is scrambled whole and then cut, so the pieces must be joined in order to give back
    // the scrambled run.
    QTest::newRow("coded 8-bit above 0x7f")
        << 4 << QList<QByteArray> { scrambled(utf8).left(11), scrambled(utf8).mid(11) } << cyrillic;
    QTest::newRow("UTF-16") << 1 << QList<QByteArray> { utf16.left(12), utf16.mid(12) } << cyrillic;
    QTest::newRow("coded UTF-16") << 5
                                  << QList<QByteArray> { scrambled(utf16).left(12), scrambled(utf16).mid(12) }
                                  << cyrillic;
    // The four UTF-16 units are a, b, zero and c. The text ends at the zero, so c is lost and "ab"
    // remains.
    QTest::newRow("coded UTF-16 ends at a zero character")
        << 5 << QList<QByteArray> { scrambled(QByteArray("a\0b\0\0\0c\0", 8)) } << "ab";
    QTest::newRow("empty chunk") << 1 << QList<QByteArray> { QByteArray() } << QString();
}

void tst_DealingXml::joining()
{
    QFETCH(int, codeType);
    QFETCH(QList<QByteArray>, parts);
    QFETCH(QString, text);
    // The first chunk carries the last flag only when it is the sole one. Otherwise the loop below
    // sets the flag on the final part.
    Packet::IdsXml message(chunk(7, codeType, 14, parts.size() == 1, parts[0]));
    for (int i = 1; i < parts.size(); ++i) {
        // Until the last chunk is in, the message gives out no text, so a caller never sees half a
        // document.
        QVERIFY(!message.IsEnded());
        QVERIFY(message.GetXml().isEmpty());
        const CTerminalXmlReceived part = chunk(7, codeType, 14, i == parts.size() - 1, parts[i]);
        QVERIFY(message.IsPacketPart(part));
        QVERIFY(message.AddPart(part));
    }
    QVERIFY(message.IsEnded());
    QVERIFY(!message.IsDropped());
    QCOMPARE(message.GetXml(), text);
    // An ended message refuses further chunks, even one with matching ids, and its text stays as
    // it was.
    QVERIFY(!message.AddPart(chunk(7, codeType, 14, true, "x")));
    QCOMPARE(message.GetXml(), text);
}

// A chunk belongs to a message only if process id, code type and sub-note all match. Each of the
// first three checks changes one of them, and the fourth changes none.
void tst_DealingXml::partsOfOneMessage()
{
    Packet::IdsXml message(chunk(7, 1, 14, false, QByteArray("<\0", 2)));
    QVERIFY(!message.IsPacketPart(chunk(8, 1, 14, true, "")));
    QVERIFY(!message.IsPacketPart(chunk(7, 5, 14, true, "")));
    QVERIFY(!message.IsPacketPart(chunk(7, 1, 25, true, "")));
    QVERIFY(message.IsPacketPart(chunk(7, 1, 14, true, "")));
    QCOMPARE(message.GetProcessId(), 7);
    QCOMPARE(message.GetSubNodeType(), 14);
    QCOMPARE(message.GetCodeType(), 1);
    QVERIFY(message.IsAnswerOnRequest());
    // A process id of -1 marks a message that answers no request; 7 above is an answer.
    QVERIFY(!Packet::IdsXml(chunk(-1, 1, 14, true, "")).IsAnswerOnRequest());
}

void tst_DealingXml::oversizedMessageIsDropped()
{
    // 60000 bytes still fit the 16-bit length field of one chunk.
    const QByteArray piece(60000, 'a');
    Packet::IdsXml message(chunk(1, 0, 14, false, piece));
    size_t joined = size_t(piece.size());
    // Fills the message up to the last whole piece that fits, a total equal to MaxBytes included.
    // The next piece is then certain to go over the limit.
    while (joined + size_t(piece.size()) <= Packet::IdsXml::MaxBytes) {
        QVERIFY(message.AddPart(chunk(1, 0, 14, false, piece)));
        joined += size_t(piece.size());
    }
    QVERIFY(!message.IsEnded());
    // The chunk over the limit is refused, yet the message counts as ended and dropped, and the
    // text collected so far is not given out.
    QVERIFY(!message.AddPart(chunk(1, 0, 14, true, piece)));
    QVERIFY(message.IsEnded());
    QVERIFY(message.IsDropped());
    QVERIFY(message.GetXml().isEmpty());
}

void tst_DealingXml::outgoingChunks_data()
{
    // extraBytes is counted from one piece after rounding to an even size, so the text is piece +
    // extraBytes bytes long. For 4001 and 4000 that is 4000 + 4000 = 8000 bytes, which makes two
    // full chunks.
    QTest::addColumn<int>("pieceSize");
    QTest::addColumn<int>("extraBytes");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("lastLength");
    const int piece = int(Packet::IdsOutputXml::PieceSize);
    QTest::newRow("one whole piece") << piece << 0 << 1 << piece;
    QTest::newRow("a piece and one character") << piece << 2 << 2 << 2;
    QTest::newRow("one character short") << piece << -2 << 1 << piece - 2;
    // The server's pieces, so a chunk's frame fits its 65,000-byte buffer.
    QTest::newRow("smaller piece, last part short") << 64980 << 1000 << 2 << 1000;
    QTest::newRow("odd piece size rounded down") << 4001 << 4000 << 2 << 4000;
}

void tst_DealingXml::outgoingChunks()
{
    QFETCH(int, pieceSize);
    QFETCH(int, extraBytes);
    QFETCH(int, chunks);
    QFETCH(int, lastLength);
    // Clearing the lowest bit turns 4001 into 4000, the size expected from the sender: an odd
    // piece would split a two-byte UTF-16 unit between chunks.
    const int piece = pieceSize & ~1;
    // The attribute is sized so the text is a piece long, give or take the row's bytes.
    auto base = tree(QStringLiteral("<File A=\"\"/>"));
    QString serialized;
    QVERIFY(base->Serialize(serialized));
    // Half the wanted byte count is the number of UTF-16 characters. Taking off the serialized
    // length with an empty attribute leaves the number of x's to add, and an x needs no escaping,
    // so each adds exactly one character.
    const int fill = (piece + extraBytes) / 2 - int(serialized.size());
    auto io = tree(QStringLiteral("<File A=\"%1\"/>").arg(QString(fill, QLatin1Char('x'))));
    const Packet::IdsOutputXml message(*io, 42, 14, true, false, size_t(pieceSize));
    QCOMPARE(int(message.GetPacketsCount()), chunks);
    for (unsigned long i = 0; i < message.GetPacketsCount(); ++i) {
        const Packet::CTerminalXmlForSend part = message.GetPacket(i);
        const CTerminalXmlReceived read(part.GetBody(), part.GetBodyLength());
        QCOMPARE(read.GetProcessId(), 42);
        QCOMPARE(read.GetCodeType(), 5);
        QCOMPARE(read.GetSubNoteType(), 14);
        QCOMPARE(read.IsLast(), i + 1 == message.GetPacketsCount());
        QCOMPARE(read.GetLength(), read.IsLast() ? lastLength : piece);
    }
    // An index one past the end gives an empty part with a null body and zero length.
    QCOMPARE(message.GetPacket(message.GetPacketsCount()).GetBody(), nullptr);
    QCOMPARE(message.GetPacket(message.GetPacketsCount()).GetBodyLength(), 0);
}

void tst_DealingXml::roundTrip()
{
    // Over two chunks, with characters outside Latin-1.
    const QString name = QString::fromUtf8("Счёт №1 ") + QString(40000, QChar(0x416));
    // The name has 8 + 40000 characters, which is 80016 bytes in UTF-16 before any markup, so one
    // chunk cannot hold it.
    auto io = tree(QStringLiteral("<File><Account Name=\"%1\"/></File>").arg(name));
    QCOMPARE(io->GetChild(QStringLiteral("Account")).GetAttribute(QStringLiteral("Name")), name);
    const Packet::IdsOutputXml message(*io, -1, 25, true, false);
    QCOMPARE(int(message.GetPacketsCount()), 2);
    const std::unique_ptr<Packet::IdsXml> joined = receive(message);
    QVERIFY(joined && joined->IsEnded());
    QCOMPARE(joined->GetSubNodeType(), 25);
    QCOMPARE(joined->GetParsedXml().GetChild(QStringLiteral("Account")).GetAttribute(QStringLiteral("Name")),
        name);

    const Packet::IdsOutputXml plain(*io, 1, 25, false, true);
    // Not coded but marked compressed: 1 (Unicode) plus 2 gives 3. The message must still read
    // back to the same name.
    QCOMPARE(plain.GetPacket(0).GetCodeType(), 3);
    QCOMPARE(receive(plain)
                 ->GetParsedXml()
                 .GetChild(QStringLiteral("Account"))
                 .GetAttribute(QStringLiteral("Name")),
        name);
}

void tst_DealingXml::setters()
{
    // Two payload bytes after the 15-byte header make 17. The setters change the header in place,
    // so the body read afterwards shows code type 2 + 4 = 6, with the Unicode bit gone and the
    // payload untouched.
    Packet::CTerminalXmlForSend part({ 'a', 'b' }, 9, 3, false, false);
    QCOMPARE(part.GetBodyLength(), 17);
    part.SetIsCoded(true);
    part.SetIsComporessed(true);
    part.UnsetXmlFlag(Packet::CTerminalXmlForSend::Unicode);
    part.SetIsLastPacket(true);
    const CTerminalXmlReceived read(part.GetBody(), part.GetBodyLength());
    QCOMPARE(read.GetCodeType(), 6);
    QVERIFY(read.IsLast());
    QCOMPARE(QByteArray(read.GetXmlBody().data(), 2), QByteArray("ab"));
}

void tst_DealingXml::readersTakeMessages()
{
    // The fixtures as the server sends them: scrambled UTF-16 in chunks.
    const auto message = [](const char* name, int processId) {
        auto io = tree(QString::fromUtf8(DealingTest::fixture(QLatin1String(name))));
        return receive(Packet::IdsOutputXml(*io, processId, 14, true, false));
    };
    const auto deal = message("dealconfirm.xml", 31);
    QVERIFY(deal);
    const auto direct = tree(QString::fromUtf8(DealingTest::fixture(QStringLiteral("dealconfirm.xml"))));
    // A joined message brings its own process id, while a bare tree has none and needs it as an
    // argument. Both ways must lead to the same deal.
    const CChangePosNlf fromMessage = CChangePosNlf::FromXmlDeal(*deal);
    const CChangePosNlf fromTree = CChangePosNlf::FromXmlDeal(*direct, 31);
    QCOMPARE(fromMessage.getProcessId(), 31);
    QCOMPARE(fromMessage.getInstrId(), fromTree.getInstrId());
    QCOMPARE(fromMessage.getLotInt(), fromTree.getLotInt());
    QCOMPARE(fromMessage.getPrice(), fromTree.getPrice());

    const auto positions = message("positions.xml", -1);
    QVERIFY(positions);
    CListPositionNlf list;
    list.Init(*positions);
    QVERIFY(list.getCount() > 0);

    const auto instruments = message("instruments.xml", -1);
    QVERIFY(instruments);
    instruments::List fromXml(nullptr, std::make_shared<IdsModule::DummyInstrumentSubscriber>());
    fromXml.InitPacket(*instruments, nullptr);
    QVERIFY(fromXml.Size() > 0);
}

QTEST_GUILESS_MAIN(tst_DealingXml)
#include "tst_dealingxml.moc"
