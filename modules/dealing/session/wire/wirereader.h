#pragma once

#include <QString>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace Wire {

// Little-endian fields of a received body, read by offset; a field that does not fit the body
// reads as zero, so that no reader goes past its body.
class Reader
{
public:
    Reader(const char* data, int length)
        : m_data(reinterpret_cast<const unsigned char*>(data))
        , m_length(data && length > 0 ? length : 0)
    {
    }

    int Length() const { return m_length; }
    bool Has(int offset, int width) const { return offset >= 0 && width >= 0 && offset <= m_length - width; }

    uint8_t U8(int offset) const { return Has(offset, 1) ? m_data[offset] : 0; }
    uint16_t U16(int offset) const
    {
        return Has(offset, 2) ? qFromLittleEndian<quint16>(m_data + offset) : 0;
    }
    int16_t I16(int offset) const { return int16_t(U16(offset)); }
    uint32_t U32(int offset) const
    {
        return Has(offset, 4) ? qFromLittleEndian<quint32>(m_data + offset) : 0;
    }
    int32_t I32(int offset) const { return int32_t(U32(offset)); }
    int64_t I64(int offset) const
    {
        return Has(offset, 8) ? int64_t(qFromLittleEndian<quint64>(m_data + offset)) : 0;
    }
    float F32(int offset) const
    {
        const uint32_t bits = U32(offset);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    double F64(int offset) const
    {
        const uint64_t bits = uint64_t(I64(offset));
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // UTF-16LE units from offset to the first zero unit, the end of the field (units, -1 for
    // the rest of the body) or the last whole unit of the body, whichever comes first.
    QString Utf16(int offset, int units = -1) const
    {
        QString text;
        if (offset < 0)
            return text;
        for (int i = 0; (units < 0 || i < units) && Has(offset + 2 * i, 2); ++i) {
            const char16_t unit = char16_t(U16(offset + 2 * i));
            if (unit == 0)
                break;
            text.append(QChar(unit));
        }
        return text;
    }
    // 8-bit text of a field of `width` bytes, to its first zero byte.
    QByteArray Bytes(int offset, int width) const
    {
        if (offset < 0 || width <= 0 || offset >= m_length)
            return QByteArray();
        const int n = qMin(width, m_length - offset);
        const void* zero = std::memchr(m_data + offset, 0, size_t(n));
        const int used = zero ? int(static_cast<const unsigned char*>(zero) - (m_data + offset)) : n;
        return QByteArray(reinterpret_cast<const char*>(m_data + offset), used);
    }

private:
    const unsigned char* m_data;
    int m_length;
};

} // namespace Wire
