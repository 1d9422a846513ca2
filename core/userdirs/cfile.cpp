#include "core/userdirs/cfile.h"

#include <QFile>
#include <QSaveFile>

namespace Core {

CFile::CFile(const QString& name)
    : m_name(name)
{
}

CFile::~CFile() = default;

bool CFile::Open(QIODevice::OpenMode mode)
{
    if (mode & QIODevice::WriteOnly)
        m_file = std::make_unique<QSaveFile>(m_name);
    else
        m_file = std::make_unique<QFile>(m_name);
    return m_file->open(mode);
}

qint64 CFile::Read(char* data, qint64 size)
{
    return m_file ? m_file->read(data, size) : -1;
}

qint64 CFile::Write(const char* data, qint64 size)
{
    return m_file ? m_file->write(data, size) : -1;
}

qint64 CFile::Size() const
{
    return m_file ? m_file->size() : 0;
}

bool CFile::Close()
{
    if (!m_file || !m_file->isOpen())
        return false;
    if (auto* save = qobject_cast<QSaveFile*>(m_file.get()))
        return save->commit();
    m_file->close();
    return true;
}

} // namespace Core
