/*
 * Derives key bytes from the machine id, repeated when more are asked for than it holds.
 */
#include "modules/dealing/link/info/uniquesysinfo.h"

#include <QByteArray>
#include <QFile>

#include <cstring>

namespace des_code {

namespace {
QByteArray machineId()
{
    for (const char* path : { "/etc/machine-id", "/var/lib/dbus/machine-id" }) {
        QFile file { QString::fromLatin1(path) };
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.read(64).trimmed();
        const QByteArray bytes = QByteArray::fromHex(text);
        // fromHex skips characters that are not hexadecimal, so the round trip rejects a file
        // holding others; the loop then tries the next path.
        if (!bytes.isEmpty() && bytes.toHex() == text.toLower())
            return bytes;
    }
    return QByteArray();
}
} // namespace

void getUniqueSysInfo(unsigned char* out, unsigned long length)
{
    if (!out)
        return;
    std::memset(out, 0, length);
    const QByteArray id = machineId();
    // Testing for an empty id first keeps the modulo from dividing by zero.
    for (unsigned long i = 0; !id.isEmpty() && i < length; ++i)
        out[i] = static_cast<unsigned char>(id[qsizetype(i % static_cast<unsigned long>(id.size()))]);
}

} // namespace des_code
