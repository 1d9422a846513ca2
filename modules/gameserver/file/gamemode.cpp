/*
 * Turns a game data file into records and back. Reading takes the version word first, lets
 * GetVersion pick the matching reader, and hands the caller the result once everything has parsed.
 * Writing builds the whole file in memory in the one written version, then saves it.
 */
#include "modules/gameserver/file/gamemode.h"

#include "common/files/savefile.h"
#include "modules/gameserver/file/cversion.h"
#include "modules/gameserver/file/gamefileexception.h"

#include <QFile>

namespace FileProcess {

namespace {
void PrepareStream(QDataStream& stream)
{
    // Under this stream version a float takes 4 bytes and a double 8. From Qt 4.6 on, both would
    // follow a single stream-wide precision and the float candles would no longer match the file.
    stream.setVersion(QDataStream::Qt_3_3);
    stream.setByteOrder(QDataStream::BigEndian);
}
} // namespace

GameMode::GameMode(const QString& fileName)
    : m_fileName(fileName)
{
}

void GameMode::Read(MainHeader& header, HeaderList& list, std::vector<TimeObject>& timeObjects) const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw GameFileException("GameMode::Read: cannot open the file");
    QDataStream stream(&file);
    PrepareStream(stream);
    // Locals take the data first, because an exception can leave the lists half filled.
    MainHeader readHeader;
    HeaderList readList;
    std::vector<TimeObject> readTimes;
    LoadFileInformation(stream, readHeader, readList, readTimes);
    // The header is replaced, but the lists and times are appended: a caller holding 3 time
    // objects who reads a file of 5 ends up with 8.
    header = readHeader;
    list.rtHeads.insert(list.rtHeads.end(), readList.rtHeads.begin(), readList.rtHeads.end());
    list.newsHeads.insert(list.newsHeads.end(), readList.newsHeads.begin(), readList.newsHeads.end());
    timeObjects.insert(timeObjects.end(), std::make_move_iterator(readTimes.begin()),
        std::make_move_iterator(readTimes.end()));
}

bool GameMode::Write(
    const MainHeader& header, const HeaderList& list, const std::vector<TimeObject>& timeObjects)
{
    QByteArray bytes;
    {
        // The inner scope ends the stream before the bytes are saved, and an encoding failure
        // returns before the file is touched.
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        PrepareStream(stream);
        SaveFileInformation(stream, header, list, timeObjects);
        if (stream.status() != QDataStream::Ok)
            return false;
    }
    return Common::SaveFile(m_fileName, bytes);
}

std::shared_ptr<CBaseVersion> GameMode::GetVersion(qint32 version, QDataStream& stream) const
{
    switch (version) {
    case 1:
    case 2:
        return std::make_shared<CVersionOne>(stream);
    case 3:
        return std::make_shared<CVersionThree>(stream);
    case 4:
        return std::make_shared<CVersionFour>(stream);
    default:
        return nullptr;
    }
}

void GameMode::LoadFileInformation(
    QDataStream& stream, MainHeader& header, HeaderList& list, std::vector<TimeObject>& timeObjects) const
{
    qint32 version = 0;
    stream >> version;
    // A failed read leaves version at 0, which would otherwise be reported as an unknown version.
    if (stream.status() != QDataStream::Ok)
        throw GameFileException("GameMode::Read: the file ends early");
    std::shared_ptr<CBaseVersion> reader = GetVersion(version, stream);
    if (!reader)
        throw GameFileException("GameMode::Read: unknown file version");
    reader->Read(header, list, timeObjects);
    if (stream.status() != QDataStream::Ok)
        throw GameFileException("GameMode::Read: the file ends early");
}

void GameMode::SaveFileInformation(QDataStream& stream, const MainHeader& header, const HeaderList& list,
    const std::vector<TimeObject>& timeObjects)
{
    stream << WrittenVersion;
    CVersionFour(stream).Write(header, list, timeObjects);
}

} // namespace FileProcess
