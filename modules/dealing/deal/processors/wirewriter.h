#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cstdint>
#include <cstring>

namespace Deal {

// A body of fixed size, zero-filled, written little-endian by offset.
class WireWriter
{
public:
    explicit WireWriter(int size)
        : m_bytes(size, '\0')
    {
    }

    void U8(int offset, uint8_t v) { m_bytes[offset] = char(v); }
    void U16(int offset, uint16_t v) { qToLittleEndian<quint16>(v, Data(offset)); }
    void I16(int offset, int16_t v) { U16(offset, uint16_t(v)); }
    void I32(int offset, int32_t v) { qToLittleEndian<quint32>(uint32_t(v), Data(offset)); }
    void I64(int offset, int64_t v) { qToLittleEndian<quint64>(uint64_t(v), Data(offset)); }
    void F32(int offset, float v)
    {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        qToLittleEndian<quint32>(bits, Data(offset));
    }
    void F64(int offset, double v)
    {
        uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        qToLittleEndian<quint64>(bits, Data(offset));
    }
    const QByteArray& Bytes() const { return m_bytes; }

private:
    uchar* Data(int offset) { return reinterpret_cast<uchar*>(m_bytes.data()) + offset; }

    QByteArray m_bytes;
};

} // namespace Deal
