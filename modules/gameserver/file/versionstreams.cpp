#include "modules/gameserver/file/versionstreams.h"

#include "modules/gameserver/file/gamefileexception.h"

#include <algorithm>

namespace {

// A stream that ran out of bytes or met a bad count stops the read: the game would be cut.
void CheckStream(const QDataStream& s)
{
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
    out.reserve(out.size() + std::min<qint32>(count, 1024));
    for (qint32 i = 0; i < count; ++i) {
        T element;
        readOne(s, element);
        CheckStream(s);
        out.push_back(std::move(element));
    }
}

template <class T, class WriteOne>
void WriteList(QDataStream& s, const std::vector<T>& list, WriteOne writeOne)
{
    s << static_cast<qint32>(list.size());
    for (const T& element : list)
        writeOne(s, element);
}

void ReadNewsCommon(QDataStream& s, FileProcess::NewsBody& body)
{
    qint32 flag = 0;
    s >> body.title >> body.text >> body.language >> body.spare >> flag;
    body.flag = flag != 0;
}

void WriteNewsCommon(QDataStream& s, const FileProcess::NewsBody& body)
{
    s << body.title << body.text << body.language << body.spare << static_cast<qint32>(body.flag ? 1 : 0);
}

} // namespace

namespace VersionOne {

QDataStream& operator>>(QDataStream& s, FileProcess::MainHeader& header)
{
    s >> header.value1 >> header.value2;
    header.period = { 'I', 10, 0 };
    return s;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::MainHeader& header)
{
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

QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::NewsHead>& heads)
{
    ReadList(s, heads, [](QDataStream& in, FileProcess::NewsHead& h) { VersionOne::operator>>(in, h); });
    return s;
}

QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::NewsHead>& heads)
{
    WriteList(
        s, heads, [](QDataStream& out, const FileProcess::NewsHead& h) { VersionOne::operator<<(out, h); });
    return s;
}

QDataStream& operator>>(QDataStream& s, FileProcess::RtHead& head)
{
    return s >> head.name >> head.type >> head.description >> head.fields >> head.precision;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::RtHead& head)
{
    return s << head.name << head.type << head.description << head.fields << head.precision;
}

QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::RtHead>& heads)
{
    ReadList(s, heads, [](QDataStream& in, FileProcess::RtHead& h) { VersionOne::operator>>(in, h); });
    return s;
}

QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::RtHead>& heads)
{
    WriteList(
        s, heads, [](QDataStream& out, const FileProcess::RtHead& h) { VersionOne::operator<<(out, h); });
    return s;
}

QDataStream& operator>>(QDataStream& s, FileProcess::HeaderList& list)
{
    VersionOne::operator>>(s, list.newsHeads);
    return VersionOne::operator>>(s, list.rtHeads);
}

QDataStream& operator<<(QDataStream& s, const FileProcess::HeaderList& list)
{
    VersionOne::operator<<(s, list.newsHeads);
    return VersionOne::operator<<(s, list.rtHeads);
}

QDataStream& operator>>(QDataStream& s, FileProcess::NewsBody& body)
{
    ReadNewsCommon(s, body);
    return s;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::NewsBody& body)
{
    WriteNewsCommon(s, body);
    return s;
}

QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::NewsBody>& bodies)
{
    ReadList(s, bodies, [](QDataStream& in, FileProcess::NewsBody& b) { VersionOne::operator>>(in, b); });
    return s;
}

QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::NewsBody>& bodies)
{
    WriteList(
        s, bodies, [](QDataStream& out, const FileProcess::NewsBody& b) { VersionOne::operator<<(out, b); });
    return s;
}

QDataStream& operator>>(QDataStream& s, zqtr_old_struct::zqtrCandle& candle)
{
    return s >> candle.time >> candle.open >> candle.high >> candle.low >> candle.close >> candle.volume;
}

QDataStream& operator<<(QDataStream& s, const zqtr_old_struct::zqtrCandle& candle)
{
    return s << candle.time << candle.open << candle.high << candle.low << candle.close << candle.volume;
}

// The old candle's time is not carried over: old files were replayed without times.
QDataStream& operator>>(QDataStream& s, FileProcess::RtBody& body)
{
    zqtr_old_struct::zqtrCandle old;
    VersionOne::operator>>(s, old);
    body.candle = { 0, old.open, old.high, old.low, old.close, old.volume };
    return s >> body.name >> body.spare;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::RtBody& body)
{
    zqtr_old_struct::zqtrCandle old;
    old.open = static_cast<float>(body.candle.open);
    old.high = static_cast<float>(body.candle.high);
    old.low = static_cast<float>(body.candle.low);
    old.close = static_cast<float>(body.candle.close);
    old.volume = static_cast<float>(body.candle.volume);
    VersionOne::operator<<(s, old);
    return s << body.name << body.spare;
}

QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::RtBody>& bodies)
{
    ReadList(s, bodies, [](QDataStream& in, FileProcess::RtBody& b) { VersionOne::operator>>(in, b); });
    return s;
}

QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::RtBody>& bodies)
{
    WriteList(
        s, bodies, [](QDataStream& out, const FileProcess::RtBody& b) { VersionOne::operator<<(out, b); });
    return s;
}

QDataStream& operator>>(QDataStream& s, FileProcess::TimeObject& timeObject)
{
    s >> timeObject.time;
    VersionOne::operator>>(s, timeObject.newsBodies);
    return VersionOne::operator>>(s, timeObject.rtBodies);
}

QDataStream& operator<<(QDataStream& s, const FileProcess::TimeObject& timeObject)
{
    s << timeObject.time;
    VersionOne::operator<<(s, timeObject.newsBodies);
    return VersionOne::operator<<(s, timeObject.rtBodies);
}

QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::TimeObject>& timeObjects)
{
    ReadList(
        s, timeObjects, [](QDataStream& in, FileProcess::TimeObject& t) { VersionOne::operator>>(in, t); });
    return s;
}

QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::TimeObject>& timeObjects)
{
    WriteList(s, timeObjects,
        [](QDataStream& out, const FileProcess::TimeObject& t) { VersionOne::operator<<(out, t); });
    return s;
}

} // namespace VersionOne

namespace VersionThree {

QDataStream& operator>>(QDataStream& s, namePeriod& period)
{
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

QDataStream& operator<<(QDataStream& s, const coreCalcDpa& candle)
{
    const coreCalcDpa copy = candle;
    const double values[5] = { copy.open, copy.high, copy.low, copy.close, copy.volume };
    s << static_cast<qint64>(copy.time);
    for (double value : values)
        s << value;
    return s;
}

QDataStream& operator>>(QDataStream& s, FileProcess::NewsBody& body)
{
    ReadNewsCommon(s, body);
    return s;
}

QDataStream& operator<<(QDataStream& s, const FileProcess::NewsBody& body)
{
    WriteNewsCommon(s, body);
    return s;
}

QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::NewsBody>& bodies)
{
    ReadList(s, bodies, [](QDataStream& in, FileProcess::NewsBody& b) { VersionFour::operator>>(in, b); });
    return s;
}

QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::NewsBody>& bodies)
{
    WriteList(
        s, bodies, [](QDataStream& out, const FileProcess::NewsBody& b) { VersionFour::operator<<(out, b); });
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

QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::RtBody>& bodies)
{
    ReadList(s, bodies, [](QDataStream& in, FileProcess::RtBody& b) { VersionFour::operator>>(in, b); });
    return s;
}

QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::RtBody>& bodies)
{
    WriteList(
        s, bodies, [](QDataStream& out, const FileProcess::RtBody& b) { VersionFour::operator<<(out, b); });
    return s;
}

QDataStream& operator>>(QDataStream& s, FileProcess::TimeObject& timeObject)
{
    s >> timeObject.time;
    VersionFour::operator>>(s, timeObject.newsBodies);
    return VersionFour::operator>>(s, timeObject.rtBodies);
}

QDataStream& operator<<(QDataStream& s, const FileProcess::TimeObject& timeObject)
{
    s << timeObject.time;
    VersionFour::operator<<(s, timeObject.newsBodies);
    return VersionFour::operator<<(s, timeObject.rtBodies);
}

QDataStream& operator>>(QDataStream& s, std::vector<FileProcess::TimeObject>& timeObjects)
{
    ReadList(
        s, timeObjects, [](QDataStream& in, FileProcess::TimeObject& t) { VersionFour::operator>>(in, t); });
    return s;
}

QDataStream& operator<<(QDataStream& s, const std::vector<FileProcess::TimeObject>& timeObjects)
{
    WriteList(s, timeObjects,
        [](QDataStream& out, const FileProcess::TimeObject& t) { VersionFour::operator<<(out, t); });
    return s;
}

} // namespace VersionFour
