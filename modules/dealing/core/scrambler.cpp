#include "modules/dealing/core/scrambler.h"

#include "modules/dealing/core/scramblerkey.h"

#include <QByteArray>

#include <cstring>
#include <vector>

namespace IdsModule {

void Encrypt(const char* text, char* out)
{
    if (text && out)
        Encrypt(text, std::strlen(text), out);
}

void Encrypt(const char* data, unsigned long length, char* out)
{
    if (!out)
        return;
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    for (unsigned long i = 0; data && i < length; ++i)
        out[i] = char(uint8_t(0u - in[length - 1 - i]) ^ ScramblerKey[i % sizeof ScramblerKey]);
    out[data ? length : 0] = 0;
}

void Decrypt(const char* data, unsigned long length, char* out)
{
    if (!out)
        return;
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    for (unsigned long k = 0; data && k < length; ++k)
        out[length - 1 - k] = char(uint8_t(0u - uint8_t(ScramblerKey[k % sizeof ScramblerKey] ^ in[k])));
    out[data ? length : 0] = 0;
}

QString Decrypt(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    std::vector<char> out(size_t(bytes.size()) + 1);
    Decrypt(bytes.constData(), static_cast<unsigned long>(bytes.size()), out.data());
    return QString::fromLatin1(out.data());
}

} // namespace IdsModule
