#pragma once

// Hexadecimal and HTML text of bytes and a CRC-32 of C strings.

#include <QByteArray>
#include <QString>

namespace Common {

unsigned char* hex2bin(unsigned char* buf, unsigned long size, const QString& hex);
QByteArray hex2bin(const QString& hex);
QString bin2hex(const unsigned char* data, unsigned long size);
QString bin2hex(const QByteArray& data);
QString ConverStringToHtmlString(const QString& text);
// The reflected CRC-32 of IEEE 802.3 without the final inversion. 1 for a null text.
int getCRC32Code(unsigned int& crc, const char* text, int maxLength);

} // namespace Common
