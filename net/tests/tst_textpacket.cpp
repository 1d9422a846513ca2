/*
 * Pins down how byte buffers are searched and edited, how a packet gathers a stream into messages
 * ended by a terminator, and how text is cut into fields and numbers. No socket or thread is
 * involved; chunks of a stream are handed in directly, often cut at each possible place. Messages
 * leave a packet in two ways: Append collects one until AcceptBuffer takes it, while TakeMessages
 * passes them to a handler as they are found. A packet with a limit refuses more input once a
 * message is over it, until Clear or SkipMessage is called.
 */
#include "net/packet/buffer.h"
#include "net/packet/textfunctions.h"
#include "net/packet/textpacket.h"

#include <QtTest>
#include <cstring>
#include <stdexcept>

using namespace Communication;

// Lets std::string be used as a test column, so that rows can hold zero bytes with an exact
// length.
Q_DECLARE_METATYPE(std::string)

class tst_TextPacket : public QObject
{
    Q_OBJECT

private slots:
    void bufferFind_data()
    {
        QTest::addColumn<std::string>("haystack");
        QTest::addColumn<std::string>("needle");
        QTest::addColumn<int>("index");
        QTest::newRow("found") << std::string("ab\r\ncd") << std::string("\r\n") << 2;
        QTest::newRow("at start") << std::string("xyz") << std::string("xy") << 0;
        // Not found is told by the size of the haystack, here 3. A real match begins before that,
        // so the two cannot be confused.
        QTest::newRow("absent") << std::string("abc") << std::string("d") << 3;
        // An empty needle counts as not found and gives the size, not 0 as std::string would.
        QTest::newRow("empty needle") << std::string("abc") << std::string() << 3;
        QTest::newRow("empty in empty") << std::string() << std::string() << 0;
        QTest::newRow("longer needle") << std::string("ab") << std::string("abc") << 2;
        // The lengths are given because the texts contain zero bytes. The zero at index 1 is
        // followed by the wrong letter, so the match is the one at 3.
        QTest::newRow("zero bytes") << std::string("a\0b\0c", 5) << std::string("\0c", 2) << 3;
        // The first two bytes begin a match that fails on the next byte. The search must go on one
        // byte later, not after the failed part, to find the match at 2.
        QTest::newRow("first byte repeats") << std::string("\r\r\r\n") << std::string("\r\n") << 2;
        // The needle has begun but the text ends, so this is a miss and 3 is the size.
        QTest::newRow("partial at the end") << std::string("ab\r") << std::string("\r\n") << 3;
        // The same 3 as in the row before is a match here, as the haystack has 5 bytes.
        QTest::newRow("at the end") << std::string("abc\r\n") << std::string("\r\n") << 3;
        QTest::newRow("whole") << std::string("\r\n") << std::string("\r\n") << 0;
    }
    void bufferFind()
    {
        QFETCH(std::string, haystack);
        QFETCH(std::string, needle);
        QFETCH(int, index);
        QCOMPARE(Buffer(haystack).Find(Buffer(needle)), static_cast<unsigned long>(index));
    }

    void bufferEditing()
    {
        Buffer buffer(std::string("hello"));
        buffer.Append(" world", 6);
        // A null pointer adds nothing even with a length, so the text ends up 12 bytes long and
        // not 16.
        buffer.Append(nullptr, 4);
        buffer.Append('!');
        QCOMPARE(buffer.ToString(), std::string("hello world!"));
        buffer.PopFront(0);
        QCOMPARE(buffer.GetSize(), 12ul);
        buffer.PopFront(6);
        QCOMPARE(buffer.ToString(), std::string("world!"));
        // Source and target are the same buffer: the bytes must still be right if the storage
        // moves while it grows.
        buffer.Append(buffer);
        QCOMPARE(buffer.ToString(), std::string("world!world!"));
        Buffer other(std::string("x"));
        buffer.Swap(other);
        QCOMPARE(buffer.ToString(), std::string("x"));
        QCOMPARE(other.GetSize(), 12ul);
        // Taking 100 from 12 bytes empties the buffer; the size is unsigned and must not wrap
        // below zero.
        other.PopFront(100);
        QCOMPARE(other.GetSize(), 0ul);
    }

    void bufferFilledInPlace()
    {
        Buffer buffer(std::string("abcdef"));
        // Bytes taken off the front come first, so that the next steps show new room being placed
        // behind what is left and not behind what was there.
        buffer.PopFront(2);
        // The four bytes belong to the buffer's size from this call on and must be filled by the
        // caller. The pointer is used at once, before another change can move the storage.
        char* room = buffer.Extend(4);
        std::memcpy(room, "ghij", 4);
        QCOMPARE(buffer.ToString(), std::string("cdefghij"));
        // Gives back the end of the room, as after a read that brought less than asked for: 8
        // bytes become 6.
        buffer.Shrink(2);
        QCOMPARE(buffer.ToString(), std::string("cdefgh"));
        buffer.Extend(0);
        buffer.Shrink(0);
        QCOMPARE(buffer.ToString(), std::string("cdefgh"));
        // Shrinking by more than the buffer holds empties it, and the next step shows that it can
        // still grow again.
        buffer.Shrink(100);
        QCOMPARE(buffer.GetSize(), 0ul);
        std::memcpy(buffer.Extend(1), "z", 1);
        QCOMPARE(buffer.ToString(), std::string("z"));
    }

    void appendTakesOneMessageAtATime()
    {
        // The first buffer is the terminator, the second is put behind each accepted message in
        // its place.
        TextPacket packet(Buffer(std::string("\r\n")), Buffer('\0'));
        Buffer input(std::string("first\r\nsecond\r\nthi"));
        // Takes the bytes up to and including the first terminator and leaves the rest in the
        // input for the next message.
        packet.Append(input);
        QVERIFY(packet.IsComplete());
        QCOMPARE(input.ToString(), std::string("second\r\nthi"));
        // A complete packet takes nothing more.
        packet.Append(input);
        QCOMPARE(input.ToString(), std::string("second\r\nthi"));
        // Six bytes: the five letters and the added zero, hence the explicit length. Accepting
        // also empties the packet, so the next Append starts a new message.
        QCOMPARE(packet.AcceptBuffer().ToString(), std::string("first\0", 6));
        packet.Append(input);
        QCOMPARE(packet.AcceptBuffer().ToString(), std::string("second\0", 7));
        // Without a terminator the whole input is taken, and the three letters wait in the packet
        // for their end.
        packet.Append(input);
        QVERIFY(!packet.IsComplete());
        QVERIFY(input.GetSize() == 0);
        // Incomplete: nothing accepted, the collected text is kept.
        QCOMPARE(packet.AcceptBuffer().GetSize(), 0ul);
        Buffer rest(std::string("rd\r\n"));
        packet.Append(rest);
        QCOMPARE(packet.AcceptBuffer().ToString(), std::string("third\0", 6));
    }

    // Every split of a stream into two chunks yields the same messages, also when the cut
    // falls inside a terminator.
    void splitAtEveryByte()
    {
        const std::string stream = "QUOTE EUR/USD 1.1\r\nX\r\n\r\n.\r\n";
        for (size_t cut = 0; cut <= stream.size(); ++cut) {
            // One packet lives through both chunks, since it has to remember what the first one
            // left. Cut at 18, the first chunk ends between the two bytes of the first terminator,
            // and the second begins with the byte that completes it.
            TextPacket packet(Buffer(std::string("\r\n")), Buffer());
            std::vector<std::string> messages;
            for (const std::string& chunk : { stream.substr(0, cut), stream.substr(cut) }) {
                Buffer input(chunk);
                // The loop comes to an end because Append either empties the input or completes a
                // message, and accepting that message makes the packet take bytes again. An empty
                // chunk, at the first and last cut, skips the loop.
                while (input.GetSize() > 0) {
                    packet.Append(input);
                    if (packet.IsComplete())
                        messages.push_back(packet.AcceptBuffer().ToString());
                }
            }
            // An empty line is a message of its own, and the single dot is plain text at this
            // level.
            const std::vector<std::string> expected { "QUOTE EUR/USD 1.1", "X", "", "." };
            QVERIFY2(messages == expected, qPrintable(QString("cut at %1").arg(cut)));
        }
    }

    // A bound of 4 bytes: chunks arrive one after another, the last column is what the packet
    // holds then ("!" when it is too long).
    void limit_data()
    {
        QTest::addColumn<QStringList>("chunks");
        QTest::addColumn<QStringList>("results");
        // The bound counts the message without its terminator: 6 bytes arrive, 4 count.
        QTest::newRow("at the bound") << QStringList { "abcd\r\n" } << QStringList { "abcd" };
        QTest::newRow("one more") << QStringList { "abcde\r\n" } << QStringList { "!" };
        // Five bytes are held after the first chunk, but the last may be the start of the
        // terminator, so it is too early to call the message too long. An empty result means not
        // complete yet.
        QTest::newRow("terminator split at the bound")
            << QStringList { "abcd\r", "\n" } << QStringList { "", "abcd" };
        // The bound holds for the sum: 2 and 4 bytes pass, and the third chunk makes 6 without a
        // terminator in sight.
        QTest::newRow("grows over chunks") << QStringList { "ab", "cd", "ef" } << QStringList { "", "", "!" };
        // Each chunk is given to Append once, so only its first message is taken and the second
        // stays behind in the input.
        QTest::newRow("short lines pass") << QStringList { "a\r\nbc\r\n" } << QStringList { "a" };
    }
    void limit()
    {
        QFETCH(QStringList, chunks);
        QFETCH(QStringList, results);
        TextPacket packet(Buffer(std::string("\r\n")), Buffer());
        packet.SetLimit(4);
        for (int i = 0; i < chunks.size(); ++i) {
            Buffer input(chunks[i].toStdString());
            packet.Append(input);
            if (results[i] == "!") {
                QVERIFY(packet.IsTooLong());
                QVERIFY(!packet.IsComplete());
                // Nothing more is taken once the bound is passed.
                Buffer more(std::string("\r\n"));
                packet.Append(more);
                QCOMPARE(more.GetSize(), 2ul);
                // Clear drops the collected bytes and the too long state together, so the packet
                // can be used again.
                packet.Clear();
                QVERIFY(!packet.IsTooLong());
            } else {
                QVERIFY(!packet.IsTooLong());
                // For an incomplete message this gives an empty buffer but keeps the bytes, which
                // is how the chunks of a row add up.
                QCOMPARE(packet.AcceptBuffer().ToString(), results[i].toStdString());
            }
        }
    }

    // A terminator whose start repeats inside it, cut at every place and fed byte by byte.
    void overlappingTerminatorAtEverySplit()
    {
        // In the first piece the terminator starts at the second a of three. After two matched
        // bytes the third a is not a fresh start: the last two still match, and a search that
        // forgot them would miss the end. The messages are xa, an empty one and a; the q has no
        // end.
        const std::string stream = "xaaab"
                                   "aab"
                                   "aaab"
                                   "q";
        const std::vector<std::string> expected { "xa", "", "a" };
        // One round more than there are cuts: in the last one the stream is fed as single bytes,
        // so that each partial match has to survive between inputs.
        for (size_t cut = 0; cut <= stream.size() + 1; ++cut) {
            TextPacket packet(Buffer(std::string("aab")), Buffer('!'));
            std::vector<std::string> messages;
            std::vector<std::string> chunks;
            if (cut <= stream.size())
                chunks = { stream.substr(0, cut), stream.substr(cut) };
            else
                for (char byte : stream)
                    chunks.push_back(std::string(1, byte));
            for (const std::string& chunk : chunks) {
                Buffer input(chunk);
                while (input.GetSize() > 0) {
                    packet.Append(input);
                    if (packet.IsComplete()) {
                        const std::string message = packet.AcceptBuffer().ToString();
                        // Even the empty message carries the added byte, so back has something to
                        // read.
                        QCOMPARE(message.back(), '!');
                        messages.push_back(message.substr(0, message.size() - 1));
                    }
                }
            }
            QVERIFY2(messages == expected, qPrintable(QString("cut at %1").arg(cut)));
            // The q at the end is still held as the start of an unfinished message.
            QVERIFY(!packet.IsComplete());
        }
    }

    // Messages taken in place give what a plain search over the whole stream gives, for every
    // cut into two inputs and byte by byte; a message whole in its input is not copied.
    void takeMessagesAtEverySplit_data()
    {
        QTest::addColumn<std::string>("terminator");
        QTest::addColumn<std::string>("stream");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("lines") << std::string("\r\n")
                               << std::string("QUOTE EUR/USD 1.1\r\nX\r\n\r\n.\r\nrest")
                               << QStringList { "QUOTE EUR/USD 1.1", "X", "", "." };
        QTest::newRow("start repeats inside the terminator")
            << std::string("aab") << std::string("xaaabaabaaabq") << QStringList { "xa", "", "a" };
    }
    void takeMessagesAtEverySplit()
    {
        QFETCH(std::string, terminator);
        QFETCH(std::string, stream);
        QFETCH(QStringList, expected);
        for (size_t cut = 0; cut <= stream.size() + 1; ++cut) {
            std::vector<std::string> chunks;
            if (cut <= stream.size())
                chunks = { stream.substr(0, cut), stream.substr(cut) };
            else
                for (char byte : stream)
                    chunks.push_back(std::string(1, byte));
            // The added byte is set here as well, but the expected texts do not have it: messages
            // given to a handler come without it.
            TextPacket packet(Buffer(terminator), Buffer('!'));
            QStringList messages;
            bool inPlace = true;
            for (const std::string& chunk : chunks) {
                Buffer input(chunk);
                // Both ends are noted before the call, because TakeMessages empties the input.
                const char* begin = input.GetData();
                const char* end = begin + input.GetSize();
                packet.TakeMessages(input, [&](const char* data, unsigned long size) {
                    // Copied at once, as the bytes belong to the input or to the packet and not to
                    // the handler.
                    messages << QString::fromStdString(std::string(data, size));
                    // The whole stream in one input: every message comes from its bytes.
                    if (chunk.size() == stream.size())
                        inPlace = inPlace && data >= begin && data + size <= end;
                    return true;
                });
                // The unfinished end is taken as well and kept in the packet, so the caller has
                // nothing to carry over.
                QCOMPARE(input.GetSize(), 0ul);
            }
            QVERIFY2(messages == expected, qPrintable(QString("cut at %1").arg(cut)));
            QVERIFY(inPlace);
            QVERIFY(!packet.IsTooLong());
        }
    }

    // What is left where: in the input after a handler stops, in the packet after a message
    // over the bound; a handler that throws has taken its message.
    void takeMessagesStops_data()
    {
        QTest::addColumn<std::string>("input");
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<std::string>("left");
        QTest::addColumn<bool>("tooLong");
        // The message for which the handler answers false counts as taken, terminator included;
        // what follows stays untouched in the input.
        QTest::newRow("stop after the first") << std::string("ab\r\ncd\r\nef") << "stop"
                                              << QStringList { "ab" } << std::string("cd\r\nef") << false;
        // The packet takes at most 6 bytes for one message, the bound of 4 and the 2 of the
        // terminator. Of the long line it has the five letters and the first terminator byte, so
        // the input goes on with the second.
        QTest::newRow("line over the bound") << std::string("ab\r\nabcde\r\ncd\r\n") << "take"
                                             << QStringList { "ab" } << std::string("\ncd\r\n") << true;
        // The message of exactly 4 bytes passes, and the x goes into the packet as the start of
        // the next one.
        QTest::newRow("line at the bound")
            << std::string("abcd\r\nx") << "take" << QStringList { "abcd" } << std::string() << false;
        // The message is gone from the input before the exception gets out, so a caller that goes
        // on afterwards does not meet it again.
        QTest::newRow("throws") << std::string("ab\r\ncd\r\n") << "throw" << QStringList { "ab" }
                                << std::string("cd\r\n") << false;
    }
    void takeMessagesStops()
    {
        QFETCH(std::string, input);
        QFETCH(QString, handler);
        QFETCH(QStringList, taken);
        QFETCH(std::string, left);
        QFETCH(bool, tooLong);
        TextPacket packet(Buffer(std::string("\r\n")), Buffer());
        packet.SetLimit(4);
        Buffer bytes(input);
        QStringList got;
        try {
            packet.TakeMessages(bytes, [&](const char* data, unsigned long size) {
                got << QString::fromStdString(std::string(data, size));
                if (handler == "throw")
                    throw std::runtime_error("handler");
                // True asks for the next message and false ends the call.
                return handler == "take";
            });
        } catch (const std::runtime_error&) {
            // Reached by an exception alone, which is right in just the throwing row.
            QCOMPARE(handler, QString("throw"));
        }
        QCOMPARE(got, taken);
        QCOMPARE(bytes.ToString(), left);
        QCOMPARE(packet.IsTooLong(), tooLong);
    }

    // The rest of a message over the bound is passed over, also when its terminator comes split
    // over two inputs, and the messages after it are collected whole.
    void skipMessage_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("taken");
        // The first six letters are collected; the other two and the terminator are passed over.
        QTest::newRow("rest in one input") << QStringList { "abcdefgh\r\nok\r\n" } << QStringList { "ok" };
        // The middle input has no terminator and is passed over whole, without a second call of
        // SkipMessage.
        QTest::newRow("rest over several inputs")
            << QStringList { "abcdef", "ghij", "kl\r\nok\r\n" } << QStringList { "ok" };
        // The first terminator byte comes at the end of the part passed over and has to be
        // remembered until the next input.
        QTest::newRow("terminator split")
            << QStringList { "abcdefg\r", "\nok\r\nno" } << QStringList { "ok" };
        // Here that byte is already the sixth collected one, so skipping must look at what the
        // packet holds and not just at new input.
        QTest::newRow("terminator begun in the collected bytes")
            << QStringList { "abcde\r", "\nok\r\n" } << QStringList { "ok" };
        // The first input's last byte is followed by an x, so it was no terminator; the one after
        // the x is completed by the third input.
        QTest::newRow("terminator's first byte alone")
            << QStringList { "abcdefg\r", "x\r", "\nok\r\n" } << QStringList { "ok" };
    }
    void skipMessage()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, taken);
        TextPacket packet(Buffer(std::string("\r\n")), Buffer());
        packet.SetLimit(4);
        QStringList got;
        bool skipped = false;
        for (const QString& text : inputs) {
            Buffer input(text.toStdString());
            packet.TakeMessages(input, [&](const char* data, unsigned long size) {
                got << QString::fromStdString(std::string(data, size));
                return true;
            });
            // Skipping is asked for once. The call above stopped within this input, so the same
            // buffer is handed in again for the rest of it.
            if (packet.IsTooLong() && !skipped) {
                packet.SkipMessage();
                skipped = true;
                packet.TakeMessages(input, [&](const char* data, unsigned long size) {
                    got << QString::fromStdString(std::string(data, size));
                    return true;
                });
            }
            // While a long message is passed over, the packet must not grow beyond the bound of 4
            // and the 2 bytes of the terminator.
            QVERIFY(packet.Collected().GetSize() <= 6);
        }
        // Makes sure the row really went over the bound, since the expected messages alone would
        // not show it.
        QVERIFY(skipped);
        QCOMPARE(got, taken);
    }

    void tokens()
    {
        TextPacket packet(Buffer(std::string("\n")), Buffer());
        QVERIFY(packet.IsBeginFrom(std::string(), false));
        // Without a line end the packet stays incomplete; the token calls work on the collected
        // text all the same.
        Buffer input(std::string("LOGIN user pass"));
        packet.Append(input);
        QVERIFY(!packet.IsBeginFrom(std::string("LOGOUT"), true));
        // A prefix longer than the text is a plain no, and a failed match does not move the
        // position even when asked to.
        QVERIFY(!packet.IsBeginFrom(std::string("LOGIN user pass and more"), true));
        QVERIFY(packet.IsBeginFrom(std::string("LOGIN "), true));
        // The match before this one was asked to move on, so the text now starts at its second
        // word. With false the position stays where it is.
        QVERIFY(packet.IsBeginFrom(std::string("user"), false));
        // Moves behind the next separator, here from the second word to the third.
        packet.NextToken(std::string(" "));
        QVERIFY(packet.IsBeginFrom(std::string("pass"), false));
        // A separator that does not occur moves to the end, where nothing but an empty prefix
        // matches.
        packet.NextToken(std::string("#"));
        QVERIFY(packet.IsBeginFrom(std::string(), false));
        QVERIFY(!packet.IsBeginFrom(std::string("p"), false));
    }

    void split_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<std::string>("separators");
        QTest::addColumn<QStringList>("fields");
        // Separators at the ends or in a row make no empty fields.
        QTest::newRow("runs and ends")
            << std::string("  a  b c ") << std::string(" ") << QStringList { "a", "b", "c" };
        // Each character of the separator text counts on its own; they are not searched for as a
        // pair.
        QTest::newRow("several separators")
            << std::string("a,b;;c") << std::string(",;") << QStringList { "a", "b", "c" };
        QTest::newRow("only separators") << std::string(";;;") << std::string(";") << QStringList {};
        QTest::newRow("empty") << std::string() << std::string(";") << QStringList {};
    }
    void split()
    {
        QFETCH(std::string, text);
        QFETCH(std::string, separators);
        QFETCH(QStringList, fields);
        QStringList got;
        for (const std::string& field : Split(text, separators))
            got << QString::fromStdString(field);
        QCOMPARE(got, fields);
    }

    void section_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<std::string>("result");
        // Fields count from 0 and the last one is included: 0 to 2 of four fields gives the first
        // three, joined by the separator again.
        QTest::newRow("network of an address")
            << std::string("192.168.10.7") << 0 << 2 << std::string("192.168.10");
        // A text without a separator comes back whole, even for a range that does not touch its
        // single field.
        QTest::newRow("single field any range") << std::string("host") << 3 << 5 << std::string("host");
        // A range that ends too late is cut at the last field, while one that starts too late
        // gives an empty text.
        QTest::newRow("to beyond the last") << std::string("1.2.3") << 1 << 9 << std::string("2.3");
        QTest::newRow("from beyond the last") << std::string("1.2.3") << 4 << 5 << std::string();
        // Three separators hold no field at all, so this is empty and not the text itself, unlike
        // the single field above.
        QTest::newRow("no fields") << std::string("...") << 0 << 1 << std::string();
    }
    void section()
    {
        QFETCH(std::string, text);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(std::string, result);
        QCOMPARE(Section(text, ".", from, to), result);
    }

    void toInt_data()
    {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<int>("value");
        // Leading blanks are passed over and reading ends at the first character that is no digit,
        // so a status line gives its number.
        QTest::newRow("blanks number words") << std::string("  407 Proxy Authentication") << 407;
        QTest::newRow("sign") << std::string("-12x") << -12;
        // A text that does not begin with a number gives 0, the same as a real zero; a caller that
        // needs to tell them apart has to look at the text.
        QTest::newRow("letter first") << std::string("HTTP/1.0") << 0;
        QTest::newRow("empty") << std::string() << 0;
    }
    void toInt()
    {
        QFETCH(std::string, text);
        QFETCH(int, value);
        QCOMPARE(ToInt(text), value);
    }
};

QTEST_GUILESS_MAIN(tst_TextPacket)
#include "tst_textpacket.moc"
