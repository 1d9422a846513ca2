#pragma once

#include "modules/gameserver/file/cbaseversion.h"

#include <QString>

#include <memory>

namespace FileProcess {

// The game data file: a Qt data stream of stream version 6, big-endian. Versions 1 to 4 are
// read; version 4 is written.
class GameMode
{
public:
    explicit GameMode(const QString& fileName);

    // Reads the whole file or raises GameFileException (missing file, unknown version, a file
    // that ends early or holds a negative count); the outputs are extended only on success.
    void Read(MainHeader& header, HeaderList& list, std::vector<TimeObject>& timeObjects) const;
    // Replaces the file as a whole; false when it could not be written.
    bool Write(const MainHeader& header, const HeaderList& list, const std::vector<TimeObject>& timeObjects);

    std::shared_ptr<CBaseVersion> GetVersion(qint32 version, QDataStream& stream) const;
    void LoadFileInformation(QDataStream& stream, MainHeader& header, HeaderList& list,
        std::vector<TimeObject>& timeObjects) const;
    void SaveFileInformation(QDataStream& stream, const MainHeader& header, const HeaderList& list,
        const std::vector<TimeObject>& timeObjects);

    static constexpr qint32 WrittenVersion = 4;

private:
    QString m_fileName;
};

} // namespace FileProcess
