#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <memory>

class QFile;

namespace Core {

// One file opened by name. Opened for writing it is written atomically: what is written is
// kept until Close(), where the file appears whole (or the previous one stays, on a failed
// write); a file given up before (or destroyed unclosed) leaves no trace.
class CFile
{
public:
    explicit CFile(const QString& name);
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool Open(QIODevice::OpenMode mode);
    qint64 Read(char* data, qint64 size);
    qint64 Write(const char* data, qint64 size);
    qint64 Size() const;
    // For a file opened for writing, true when it is in place.
    bool Close();

private:
    QString m_name;
    std::unique_ptr<QFile> m_file;
    bool m_writing = false;
    QByteArray m_written;
};

} // namespace Core
