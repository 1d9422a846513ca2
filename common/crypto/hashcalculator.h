#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace Common {

// MD5 or SHA-1 digests as lower-case hexadecimal text.
class HashCalculator
{
public:
    // 1 selects SHA-1; any other value MD5.
    typedef int32_t HashType;
    static constexpr HashType Md5 = 0;
    static constexpr HashType Sha1 = 1;

    explicit HashCalculator(HashType type);
    HashType GetHashType() const { return m_type; }

    QByteArray ComputeHash(const QByteArray& data) const;
    // The digest of the text's local 8-bit form.
    QByteArray ComputeHash(const QString& text) const;
    // Empty when the file is missing or cannot be read.
    QByteArray ComputeHashOfFile(const QString& path) const;

private:
    HashType m_type;
};

} // namespace Common
