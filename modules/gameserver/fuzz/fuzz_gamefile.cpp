// The game file reader over arbitrary bytes. A file it reads is written in the current
// version, and that text must read back and write again to the same bytes.
#include "modules/gameserver/file/gamefileexception.h"
#include "modules/gameserver/file/gamemode.h"

#include <QBuffer>
#include <QDataStream>

#include <cstddef>
#include <cstdint>

namespace {

// The stream settings of the game file.
void prepare(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_3_3);
    stream.setByteOrder(QDataStream::BigEndian);
}

bool read(const QByteArray& bytes, FileProcess::MainHeader& header, FileProcess::HeaderList& list,
    std::vector<FileProcess::TimeObject>& times)
{
    QDataStream stream(bytes);
    prepare(stream);
    try {
        FileProcess::GameMode(QString()).LoadFileInformation(stream, header, list, times);
        return true;
    } catch (const FileProcess::GameFileException&) {
        return false;
    }
}

QByteArray write(const FileProcess::MainHeader& header, const FileProcess::HeaderList& list,
    const std::vector<FileProcess::TimeObject>& times)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    prepare(stream);
    FileProcess::GameMode(QString()).SaveFileInformation(stream, header, list, times);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FileProcess::MainHeader header;
    FileProcess::HeaderList list;
    std::vector<FileProcess::TimeObject> times;
    if (!read(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)), header, list, times))
        return 0;
    const QByteArray written = write(header, list, times);
    FileProcess::MainHeader header2;
    FileProcess::HeaderList list2;
    std::vector<FileProcess::TimeObject> times2;
    if (!read(written, header2, list2, times2) || write(header2, list2, times2) != written)
        __builtin_trap();
    return 0;
}
