#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ZqFuzz {

// One temporary folder per fuzzing process; readers that take a path get the input there. In
// memory where the machine has such a folder: the readers save through QSaveFile, whose sync
// to a disk would cost more than the whole run of an input.
inline QString tempFolder()
{
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/zqfuzz-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/zqfuzz-XXXXXX"));
    return dir.path();
}

// A fixed text field that a reader filled must end inside its bounds.
template <size_t N> void checkEnds(const char (&field)[N])
{
    if (!std::memchr(field, 0, N))
        __builtin_trap();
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

// Between two bursts a harness runs one pass of its worker: what a burst holds arrives
// before the peer writes anything more.
constexpr char kPass[] = "~~\n";

// An input read as one option byte and bursts separated by kPass.
struct BurstInput
{
    // 0: every burst arrives in one read; otherwise in reads of this many bytes.
    int chunk = 0;
    int options = 0;
    std::vector<std::string> bursts;
};

inline BurstInput splitBursts(const uint8_t* data, size_t size)
{
    BurstInput input;
    if (size == 0)
        return input;
    input.chunk = data[0] & 0x3f;
    input.options = data[0] >> 6;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const size_t separator = std::strlen(kPass);
    for (size_t from = 0;;) {
        const size_t at = rest.find(kPass, from);
        input.bursts.push_back(rest.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            break;
        from = at + separator;
    }
    return input;
}

} // namespace ZqFuzz
