/*
 * Turns bytes, text or a whole file into a hexadecimal digest; the text and file forms both end in
 * the byte-array overload.
 */
#include "common/crypto/hashcalculator.h"

#include <QCryptographicHash>
#include <QFile>

namespace Common {

HashCalculator::HashCalculator(HashType type)
    : m_type(type)
{
}

QByteArray HashCalculator::ComputeHash(const QByteArray& data) const
{
    const auto algorithm = m_type == Sha1 ? QCryptographicHash::Sha1 : QCryptographicHash::Md5;
    return QCryptographicHash::hash(data, algorithm).toHex();
}

QByteArray HashCalculator::ComputeHash(const QString& text) const
{
    return ComputeHash(text.toLocal8Bit());
}

QByteArray HashCalculator::ComputeHashOfFile(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // An empty file that opens still gives the digest of zero bytes, not an empty result.
    return ComputeHash(file.readAll());
}

} // namespace Common
