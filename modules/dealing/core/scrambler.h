#pragma once

#include <QString>

// The dealing text scrambler: the input reversed, each byte negated and combined with the key.
// The outputs hold the input's length in bytes followed by one zero byte.

namespace IdsModule {

void Encrypt(const char* text, char* out);
void Encrypt(const char* data, unsigned long length, char* out);
void Decrypt(const char* data, unsigned long length, char* out);
// The text's characters taken as 8-bit bytes, unscrambled and read up to the first zero byte.
QString Decrypt(const QString& text);

} // namespace IdsModule
