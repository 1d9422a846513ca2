#pragma once

#include "framework/highlight/messagestorerecords.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace MessageStorageModule {

// The message file: int32 version (2 written, 1 read), a 256-byte reserved header, the record's
// head, its body length and the body, every integer little-endian. Version 1 keeps only the
// first 1024 bytes of the preview.
class MessageFile
{
public:
    static constexpr int kCurrentVersion = 2;
    static constexpr int kReservedSize = 256;
    static constexpr int kHeadOffset = 260;
    // A body above this is taken for damage.
    static constexpr int kMaxBodyLength = 16 * 1024 * 1024;

    explicit MessageFile(int version = kCurrentVersion)
        : m_version(version)
    {
    }

    int GetVersion() const { return m_version; }
    // The layout held in memory: version, header, record with its length and body slots.
    int GetSize() const { return m_version == 1 ? 1852 : 4924; }
    int GetMessageSize() const { return m_version == 1 ? 1592 : 4664; }
    int GetMessageBodyInfoSize() const { return 8; }
    int GetHeadSize() const { return m_version == 1 ? 1584 : 4656; }
    int GetBodyLengthOffset() const { return kHeadOffset + GetHeadSize(); }
    int GetBodyOffset() const { return GetBodyLengthOffset() + 4; }

    // Reads the version and the reserved header; false for a short file or an unknown version.
    bool ReadFileHeader(QIODevice& file);

    // Reads and checks a whole file's head into `message` (its body pointer untouched); false
    // with the reason for a short file, an unknown version or a body length the file cannot hold.
    static bool ReadHead(QIODevice& file, MsgStoreMessage& message, int& version, QString* why = nullptr);
    // Copies at most `capacity` body bytes into `buffer`; the number copied, -1 on damage.
    static int ReadBody(QIODevice& file, char* buffer, int capacity, QString* why = nullptr);
    // The bytes of a version-2 file for the record.
    static QByteArray Encode(const MsgStoreMessage& message);

private:
    int m_version;
};

} // namespace MessageStorageModule
