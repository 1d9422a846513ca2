#include "common/crypto/cdesencode.h"

#include "common/crypto/desexception.h"

#include <cstring>
#include <new>

namespace des_code {

namespace {

void putLittleEndian(unsigned char* at, uint32_t v)
{
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
    at[2] = static_cast<unsigned char>(v >> 16);
    at[3] = static_cast<unsigned char>(v >> 24);
}

uint32_t getLittleEndian(const unsigned char* at)
{
    return uint32_t(at[0]) | (uint32_t(at[1]) << 8) | (uint32_t(at[2]) << 16) | (uint32_t(at[3]) << 24);
}

unsigned char* allocate(int bytes, const char* failure)
{
    unsigned char* buffer = new (std::nothrow) unsigned char[static_cast<size_t>(bytes)]();
    if (!buffer)
        throw DesException(failure);
    return buffer;
}

} // namespace

CDesEncode::CDesEncode()
{
    std::memset(m_key, 0, sizeof(m_key));
    SetKey(nullptr);
}

void CDesEncode::SetKey(const char* key)
{
    if (key)
        std::memcpy(m_key, key, sizeof(m_key));
    des_key(&m_ctx, m_key);
}

int CDesEncode::getRealLenData(int n)
{
    if (n < 0)
        n = 0;
    return (n + 8 + 7) / 8 * 8;
}

void CDesEncode::Encode(const unsigned char* data, int& length, boost::shared_array<unsigned char>& out)
{
    const int n = data && length > 0 ? length : 0;
    const int total = getRealLenData(n);
    unsigned char* buffer = allocate(total, "Bad memo in CDesEncode::Encode");
    if (n > 0)
        std::memcpy(buffer, data, static_cast<size_t>(n));
    putLittleEndian(buffer + total - 8, 1);
    putLittleEndian(buffer + total - 4, static_cast<uint32_t>(n));
    des_enc(&m_ctx, buffer, total / 8);
    out.reset(buffer);
    length = total;
}

void CDesEncode::Encode(const QString& text, int& length, boost::shared_array<unsigned char>& out)
{
    QByteArray units;
    units.reserve(static_cast<int>(text.size() * 2));
    for (QChar c : text) {
        units.append(static_cast<char>(c.unicode() & 0xFF));
        units.append(static_cast<char>(c.unicode() >> 8));
    }
    length = static_cast<int>(units.size());
    Encode(reinterpret_cast<const unsigned char*>(units.constData()), length, out);
}

void CDesEncode::Decode(unsigned char* data, int& length, boost::shared_array<unsigned char>& out)
{
    if (!data || length < 8 || length % 8 != 0) {
        out.reset(allocate(8, "Bad memo in CDesEncode::Decode"));
        length = 0;
        return;
    }
    unsigned char* buffer = allocate(length, "Bad memo in CDesEncode::Decode");
    std::memcpy(buffer, data, static_cast<size_t>(length));
    des_dec(&m_ctx, buffer, length / 8);
    const uint32_t n = getLittleEndian(buffer + length - 4);
    std::memset(buffer + length - 8, 0, 8);
    if (n > static_cast<uint32_t>(length - 8)) {
        std::memset(buffer, 0, static_cast<size_t>(length));
        out.reset(buffer);
        length = 0;
        return;
    }
    out.reset(buffer);
    length = static_cast<int>(n);
}

void CDesEncode::Decode(unsigned char* data, int length, QString& text)
{
    boost::shared_array<unsigned char> plain;
    int n = length;
    Decode(data, n, plain);
    // The buffer holds at least n + 8 bytes, so the terminating unit fits.
    const int units = n / 2;
    plain[2 * units] = 0;
    plain[2 * units + 1] = 0;
    text.clear();
    for (int i = 0; i < units; ++i) {
        const char16_t u = static_cast<char16_t>(plain[2 * i] | (plain[2 * i + 1] << 8));
        if (u == 0)
            break;
        text.append(QChar(u));
    }
}

} // namespace des_code
