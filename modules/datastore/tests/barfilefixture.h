/*
 * Composes file contents in memory from fixed-size fields, numbers in little-endian order, so that
 * tests can compare them with what the store wrote or feed them to it. Points are appended by the
 * tests after the header.
 */
#pragma once

// Builds bar history files byte by byte, independently of the store's writer.

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <cstring>
#include <vector>

namespace BarFileFixture {

// Takes 256 bytes whatever the text: one length byte, then the text filled up with zeros to 255.
// The text must not be longer than 255 bytes.
inline void putText(QByteArray& out, const QByteArray& text)
{
    out.append(char(text.size()));
    out.append(text);
    out.append(QByteArray(255 - text.size(), '\0'));
}

template <typename T> void putNumber(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian<T>(value, bytes);
    out.append(bytes, int(sizeof(T)));
}

inline void putFloat(QByteArray& out, float value)
{
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    putNumber<uint32_t>(out, bits);
}

// Gives 1302 bytes: five texts of 256 and 22 bytes of numbers. Points follow directly, as no
// descriptions are written.
inline QByteArray header(uint16_t version, char kind, int32_t minutes, const QByteArray& name = "EURUSD")
{
    QByteArray out;
    putText(out, "Zizevozuz Ado Data File V2");
    putNumber<uint16_t>(out, version);
    putNumber<uint32_t>(out, 2);
    putNumber<uint16_t>(out, 0);
    putNumber<uint32_t>(out, 1038);
    putNumber<uint8_t>(out, 0);
    putText(out, name);
    putText(out, name);
    putNumber<uint8_t>(out, uint8_t(kind));
    putNumber<int32_t>(out, minutes);
    putText(out, "QUORVEL");
    putText(out, name);
    putFloat(out, 0.0001f);
    return out;
}

inline bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A file that can't be opened reads as empty.
inline QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace BarFileFixture
