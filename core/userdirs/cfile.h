#pragma once

#include <QIODevice>
#include <QString>
#include <memory>

class QFileDevice;

namespace Core {

// One file opened by name. Opened for writing it is written atomically: the file appears
// whole at Close(), and a file given up before (or destroyed unclosed) leaves no trace.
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
    std::unique_ptr<QFileDevice> m_file;
};

} // namespace Core
