/*
 * Encodes and decodes the records field by field, with one namespace for each layout. Lists, heads
 * and news items have a single form, in VersionOne; the main header and the candle vary. The
 * stream holds no field names or marks, so each reader must take its fields in exactly the order
 * and width its writer uses. Failed reads throw, while failed writes stay in the stream's status
 * for the caller to test.
 */
#include "modules/gameserver/file/versionstreams.h"

#include "modules/gameserver/file/gamefileexception.h"

#include <algorithm>

namespace {

// A stream that ran out of bytes or met a bad count stops the read: the game would be cut.
void CheckStream(const QDataStream& s)
{
    // QDataStream keeps its first error until the status is reset, so one check covers all the
    // reads before it.
    if (s.status() != QDataStream::Ok)
        throw FileProcess::GameFileException("GameMode::Read: the file ends early");
}

// Lists: a count, then the elements. The room reserved up front is bounded, so a damaged
// count costs no memory before the stream runs dry.
template <class T, class ReadOne> void ReadList(QDataStream& s, std::vector<T>& out, ReadOne readOne)
{
    qint32 count = 0;
    s >> count;
    CheckStream(s);
    if (count < 0)
        throw FileProcess::GameFileException("GameMode::Read: negative count");
    // A damaged count of 2,000,000,000 reserves room for 1024 more elements and then fails at the
    // first one the file lacks. A true count above 1024 still works, as push_back grows the list.
    out.reserve(out.size() + std::min<qint32>(count, 1024));
    for (qint32 i = 0; i < count; ++i) {
        // A fresh element on each pass leaves the fields that are not stored, such as
        // RtBody::state and NewsBody::emitted, at their starting values.
        T element;
        readOne(s, element);
        // Checked before the push, so a half-read element never enters the list. Elements already
        // added stay there when this throws.
        CheckStream(s);
        out.push_back(std::move(element));
    }
}

template <class T, class WriteOne>
void WriteList(QDataStream& s, const std::vector<T>& list, WriteOne writeOne)
{
    // The count is a signed 32-bit number, as ReadList expects; an empty list is written as a
    // plain 0 and cannot be left out.
    s << static_cast<qint32>(list.size());
    for (const T& element : list)
        writeOne(s, element);
}

// Nothing in the stream tells the layouts apart, so the caller must pass the one belonging to the
// file's version. With the stream set up by GameMode, a Float candle takes 4 + 5 * 4 = 24 bytes
// and a Wide one 8 + 5 * 8 = 48; a wrong choice would shift every later field.
void ReadRtBody(QDataStream& s, FileProcess::RtBody& body, FileProcess::CandleLayout layout)
{
    if (layout == FileProcess::CandleLayout::Wide)
        VersionFour::operator>>(s, body);
    else
        VersionOne::operator>>(s, body);
}

void WriteRtBody(QDataStream& s, const FileProcess::RtBody& body, FileProcess::CandleLayout layout)
{
    if (layout == FileProcess::CandleLayout::Wide)
        VersionFour::operator<<(s, body);
    else
        VersionOne::operator<<(s, body);
}

} // namespace

namespace VersionOne {

QDataStream& operator>>(QDataStream& s, FileProcess::MainHeader& header)
{
    s >> header.value1 >> header.value2;
    // Overwrites whatever period the header held, so the result does not depend on the object
    // passed in.
    header.period = { 'I', 10, 0 };
    return s;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::MainHeader& header)
{
    // The period is dropped here: any other value comes back as { 'I', 10, 0 }.
    return s << header.value1 << header.value2;
}

QDataStream& operator>>(QDataStream& s, FileProcess::NewsHead& head)
{
    return s >> head.language;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::NewsHead& head)
{
    return s << head.language;
}

QDataStream& operator>>(QDataStream& s, FileProcess::RtHead& head)
{
    return s >> head.name >> head.type >> head.description >> head.fields >> head.precision;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::RtHead& head)
{
    return s << head.name << head.type << head.description << head.fields << head.precision;
}

QDataStream& operator>>(QDataStream& s, FileProcess::HeaderList& list)
{
    // News heads come before instrument heads in the file, the reverse of their order in
    // HeaderList. The writer below keeps the same order.
    ReadList(
        s, list.newsHeads, [](QDataStream& in, FileProcess::NewsHead& h) { VersionOne::operator>>(in, h); });
    ReadList(s, list.rtHeads, [](QDataStream& in, FileProcess::RtHead& h) { VersionOne::operator>>(in, h); });
    return s;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::HeaderList& list)
{
    WriteList(s, list.newsHeads,
        [](QDataStream& out, const FileProcess::NewsHead& h) { VersionOne::operator<<(out, h); });
    WriteList(s, list.rtHeads,
        [](QDataStream& out, const FileProcess::RtHead& h) { VersionOne::operator<<(out, h); });
    return s;
}

QDataStream& operator>>(QDataStream& s, FileProcess::NewsBody& body)
{
    // The flag takes a full 32-bit integer in the file. Any nonzero value reads as true, and true
    // is written back as 1.
    qint32 flag = 0;
    s >> body.title >> body.text >> body.language >> body.spare >> flag;
    body.flag = flag != 0;
    return s;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::NewsBody& body)
{
    return s << body.title << body.text << body.language << body.spare
             << static_cast<qint32>(body.flag ? 1 : 0);
}

QDataStream& operator>>(QDataStream& s, zqtr_old_struct::zqtrCandle& candle)
{
    return s >> candle.time >> candle.open >> candle.high >> candle.low >> candle.close >> candle.volume;
}

QDataStream& operator<<(QDataStream& s, const zqtr_old_struct::zqtrCandle& candle)
{
    return s << candle.time << candle.open << candle.high << candle.low << candle.close << candle.volume;
}

QDataStream& operator>>(QDataStream& s, FileProcess::RtBody& body)
{
    zqtr_old_struct::zqtrCandle old;
    VersionOne::operator>>(s, old);
    // The stored candle time is read to keep the stream in step, then discarded for 0. The floats
    // widen to doubles without loss.
    body.candle = { 0, old.open, old.high, old.low, old.close, old.volume };
    return s >> body.name >> body.spare;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::RtBody& body)
{
    // The time stays at 0, and the prices and volume narrow to float, which keeps about 7
    // significant digits: 1234.56789 comes back as about 1234.56787.
    zqtr_old_struct::zqtrCandle old;
    old.open = static_cast<float>(body.candle.open);
    old.high = static_cast<float>(body.candle.high);
    old.low = static_cast<float>(body.candle.low);
    old.close = static_cast<float>(body.candle.close);
    old.volume = static_cast<float>(body.candle.volume);
    VersionOne::operator<<(s, old);
    return s << body.name << body.spare;
}

} // namespace VersionOne

namespace VersionThree {

QDataStream& operator>>(QDataStream& s, namePeriod& period)
{
    // Fixed-width locals set the file's layout, whatever types namePeriod uses: 1 + 4 + 4 = 9
    // bytes.
    qint8 kind = 0;
    qint32 minutes = 0;
    qint32 start = 0;
    s >> kind >> minutes >> start;
    period.kind = static_cast<char>(kind);
    period.lenPeriod = minutes;
    period.startTimePeriod = start;
    return s;
}

QDataStream& operator<<(QDataStream& s, const namePeriod& period)
{
    return s << static_cast<qint8>(period.kind) << static_cast<qint32>(period.lenPeriod)
             << static_cast<qint32>(period.startTimePeriod);
}

QDataStream& operator>>(QDataStream& s, FileProcess::MainHeader& header)
{
    // The two leading values match version one's 8 bytes; the period then brings the header to 17.
    s >> header.value1 >> header.value2;
    return VersionThree::operator>>(s, header.period);
}

QDataStream& operator<<(QDataStream& s, const FileProcess::MainHeader& header)
{
    s << header.value1 << header.value2;
    return VersionThree::operator<<(s, header.period);
}

} // namespace VersionThree

namespace VersionFour {

QDataStream& operator>>(QDataStream& s, coreCalcDpa& candle)
{
    // The record is packed: its doubles are read into aligned locals first.
    qint64 time = 0;
    double values[5] = { 0, 0, 0, 0, 0 };
    s >> time >> values[0] >> values[1] >> values[2] >> values[3] >> values[4];
    candle = { time, values[0], values[1], values[2], values[3], values[4] };
    return s;
}

// Unlike the float layout, this one keeps the candle's own time, and the values stay doubles, so a
// candle survives a write and a read unchanged.
QDataStream& operator<<(QDataStream& s, const coreCalcDpa& candle)
{
    const coreCalcDpa copy = candle;
    const double values[5] = { copy.open, copy.high, copy.low, copy.close, copy.volume };
    s << static_cast<qint64>(copy.time);
    for (double value : values)
        s << value;
    return s;
}

QDataStream& operator>>(QDataStream& s, FileProcess::RtBody& body)
{
    VersionFour::operator>>(s, body.candle);
    return s >> body.name >> body.spare;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::RtBody& body)
{
    VersionFour::operator<<(s, body.candle);
    return s << body.name << body.spare;
}

} // namespace VersionFour

namespace FileProcess {

void ReadTimeObjects(QDataStream& s, std::vector<TimeObject>& timeObjects, CandleLayout layout)
{
    // Each time object is its time, its news items, then its candles. The time needs no check of
    // its own, since the nested ReadList tests the stream right after the count that follows.
    ReadList(s, timeObjects, [layout](QDataStream& in, TimeObject& timeObject) {
        in >> timeObject.time;
        ReadList(
            in, timeObject.newsBodies, [](QDataStream& i, NewsBody& b) { VersionOne::operator>>(i, b); });
        ReadList(in, timeObject.rtBodies, [layout](QDataStream& i, RtBody& b) { ReadRtBody(i, b, layout); });
    });
}

void WriteTimeObjects(QDataStream& s, const std::vector<TimeObject>& timeObjects, CandleLayout layout)
{
    // Both lists are written even when empty, so a time object without content still takes 4 + 4 +
    // 4 = 12 bytes. Replay progress is not written, so a saved game starts afresh when read.
    WriteList(s, timeObjects, [layout](QDataStream& out, const TimeObject& timeObject) {
        out << timeObject.time;
        WriteList(out, timeObject.newsBodies,
            [](QDataStream& o, const NewsBody& b) { VersionOne::operator<<(o, b); });
        WriteList(out, timeObject.rtBodies,
            [layout](QDataStream& o, const RtBody& b) { WriteRtBody(o, b, layout); });
    });
}

} // namespace FileProcess
