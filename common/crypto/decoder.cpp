#include "common/crypto/decoder.h"

#include "common/crypto/cdesencode.h"
#include "common/text/encodings.h"

#include <QMutex>
#include <QMutexLocker>
#include <cstring>

namespace {

QMutex g_fillerLock;

QString& filler()
{
    static QString value = QStringLiteral("q7v2m9k4");
    return value;
}

void keyCipher(des_code::CDesEncode& cipher, const QString& key)
{
    // A key shorter than 8 bytes in 8-bit text is completed with zero bytes, never over-read.
    char bytes[8] = { 0 };
    const QByteArray local = key.toLocal8Bit();
    std::memcpy(bytes, local.constData(), static_cast<size_t>(local.size() < 8 ? local.size() : 8));
    cipher.SetKey(bytes);
}

} // namespace

QString DeCoder::PrepareKey(const QString& key)
{
    if (key.size() >= 8)
        return key.left(8);
    const QString fill = Filler();
    QString prepared = key;
    for (int i = static_cast<int>(key.size()); i < 8; ++i)
        prepared.append(i < fill.size() ? fill.at(i) : QChar(QLatin1Char('0')));
    return prepared;
}

QString DeCoder::Encode(const QString& key, const QString& text)
{
    des_code::CDesEncode cipher;
    keyCipher(cipher, key);
    const QByteArray plain = text.toLocal8Bit();
    int length = static_cast<int>(plain.size());
    boost::shared_array<unsigned char> out;
    cipher.Encode(reinterpret_cast<const unsigned char*>(plain.constData()), length, out);
    return Common::bin2hex(out.get(), static_cast<unsigned long>(length));
}

QString DeCoder::Decode(const QString& key, const QString& hex)
{
    if (hex.size() % 2 != 0)
        return QString();
    des_code::CDesEncode cipher;
    keyCipher(cipher, key);
    QByteArray bytes = Common::hex2bin(hex);
    int length = static_cast<int>(bytes.size());
    boost::shared_array<unsigned char> plain;
    cipher.Decode(reinterpret_cast<unsigned char*>(bytes.data()), length, plain);
    return QString::fromLocal8Bit(reinterpret_cast<const char*>(plain.get()), length);
}

void DeCoder::SetFiller(const QString& value)
{
    QMutexLocker lock(&g_fillerLock);
    filler() = value;
}

QString DeCoder::Filler()
{
    QMutexLocker lock(&g_fillerLock);
    return filler();
}
