/*
 * Turns bytes into hex digits and back, writes text as numeric HTML references and computes a
 * table-driven CRC-32. Both hex2bin forms check the length and then share fillBytes, which does no
 * checking of its own.
 */
#include "common/text/encodings.h"

#include <array>

namespace Common {

namespace {

// A character that is no hex digit counts as 0, so "1g" decodes to 0x10 instead of being rejected.
int nibble(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return 0;
}

// hex must hold at least 2 * size characters.
void fillBytes(unsigned char* buf, int size, const QString& hex)
{
    for (int i = 0; i < size; ++i)
        buf[i] = static_cast<unsigned char>(16 * nibble(hex.at(2 * i)) + nibble(hex.at(2 * i + 1)));
}

// Built once, on the first call. Each entry is its index after eight shift steps: 128 shifts down
// to 1 in seven steps, and the eighth makes it 0xEDB88320.
const std::array<unsigned int, 256>& crcTable()
{
    static const std::array<unsigned int, 256> table = [] {
        std::array<unsigned int, 256> t {};
        for (unsigned int n = 0; n < 256; ++n) {
            unsigned int c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

} // namespace

unsigned char* hex2bin(unsigned char* buf, unsigned long size, const QString& hex)
{
    // Any length other than exactly two digits per byte leaves buf unchanged.
    if (!buf || static_cast<unsigned long>(hex.size()) != 2 * size)
        return buf;
    fillBytes(buf, static_cast<int>(size), hex);
    return buf;
}

QByteArray hex2bin(const QString& hex)
{
    // The array is zeroed first and an odd length skips the filling, so "abc" gives one zero byte.
    QByteArray bytes(static_cast<int>(hex.size() / 2), '\0');
    if (hex.size() % 2 == 0)
        fillBytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), hex);
    return bytes;
}

QString bin2hex(const unsigned char* data, unsigned long size)
{
    static const char digits[] = "0123456789abcdef";
    QString text;
    if (!data)
        return text;
    text.reserve(static_cast<int>(size * 2));
    for (unsigned long i = 0; i < size; ++i) {
        text.append(QLatin1Char(digits[data[i] >> 4]));
        text.append(QLatin1Char(digits[data[i] & 0x0F]));
    }
    return text;
}

QString bin2hex(const QByteArray& data)
{
    return bin2hex(
        reinterpret_cast<const unsigned char*>(data.constData()), static_cast<unsigned long>(data.size()));
}

QString ConverStringToHtmlString(const QString& text)
{
    QString html;
    // Plain letters are converted too: 'A' becomes the reference with number 65.
    for (QChar c : text)
        html += QStringLiteral("&#%1;").arg(static_cast<unsigned>(c.unicode()));
    return html;
}

int getCRC32Code(unsigned int& crc, const char* text, int maxLength)
{
    // Set before the null check, so crc holds the start value for a null or empty text.
    crc = 0xFFFFFFFFu;
    if (!text)
        return 1;
    const std::array<unsigned int, 256>& table = crcTable();
    for (int i = 0; i < maxLength && text[i]; ++i)
        crc = table[(crc ^ static_cast<unsigned char>(text[i])) & 0xFF] ^ (crc >> 8);
    return 0;
}

} // namespace Common
