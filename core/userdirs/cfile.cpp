#include "core/userdirs/cfile.h"

#include "common/files/savefile.h"

#include <QFile>

#include <utility>

namespace Core {

CFile::CFile(const QString& name)
    : m_name(name)
{
}

CFile::~CFile() = default;

bool CFile::Open(QIODevice::OpenMode mode)
{
    m_writing = (mode & QIODevice::WriteOnly) != 0;
    m_written.clear();
    if (m_writing) {
        m_file.reset();
        return !m_name.isEmpty();
    }
    m_file = std::make_unique<QFile>(m_name);
    return m_file->open(mode);
}

qint64 CFile::Read(char* data, qint64 size)
{
    return m_file ? m_file->read(data, size) : -1;
}

qint64 CFile::Write(const char* data, qint64 size)
{
    if (!m_writing || size < 0)
        return -1;
    m_written.append(data, qsizetype(size));
    return size;
}

qint64 CFile::Size() const
{
    if (m_writing)
        return m_written.size();
    return m_file ? m_file->size() : 0;
}

bool CFile::Close()
{
    if (m_writing) {
        m_writing = false;
        return Common::SaveFile(m_name, std::exchange(m_written, QByteArray()));
    }
    if (!m_file || !m_file->isOpen())
        return false;
    m_file->close();
    return true;
}

} // namespace Core
