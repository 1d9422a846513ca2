/*
 * Separates the order of a file's sections from their encoding: Read and Write run the three
 * virtual steps in turn, and a derived class supplies the steps for its version. The overrides
 * reach the stream through GetStream.
 */
#pragma once

#include "modules/gameserver/file/gamefilerecords.h"

#include <QDataStream>

namespace FileProcess {

// The reader and writer of one file version over a stream positioned after the version word.
class CBaseVersion
{
public:
    explicit CBaseVersion(QDataStream& stream);
    CBaseVersion(const CBaseVersion&) = delete;
    CBaseVersion& operator=(const CBaseVersion&) = delete;
    virtual ~CBaseVersion();

    virtual void ReadMainHeader(MainHeader& header) = 0;
    virtual void ReadHeaderList(HeaderList& list) = 0;
    virtual void ReadBodyList(std::vector<TimeObject>& timeObjects) = 0;
    virtual void WriteMainHeader(const MainHeader& header) = 0;
    virtual void WriteHeaderList(const HeaderList& list) = 0;
    virtual void WriteBodyList(const std::vector<TimeObject>& timeObjects) = 0;

    void Read(MainHeader& header, HeaderList& list, std::vector<TimeObject>& timeObjects);
    void Write(const MainHeader& header, const HeaderList& list, const std::vector<TimeObject>& timeObjects);

protected:
    QDataStream& GetStream() { return m_stream; }
    const QDataStream& GetStream() const { return m_stream; }

private:
    // Held by reference, not owned: the stream must outlive this object, and its position moves
    // with each section read or written.
    QDataStream& m_stream;
};

} // namespace FileProcess
