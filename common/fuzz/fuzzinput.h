#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace ZqFuzz {

// One temporary folder per fuzzing process; readers that take a path get the input there.
inline QString tempFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

// Writes the input under `name` in the temporary folder and answers the path.
inline QString writeInput(const QString& name, const uint8_t* data, size_t size)
{
    const QString path = QDir(tempFolder()).filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace ZqFuzz
