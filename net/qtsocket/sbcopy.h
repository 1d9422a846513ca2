#pragma once

// Bounded copies into the fixed 8-bit fields that the socket layer fills for message records.

#include <QString>

namespace Communication {

// Copies at most size bytes of text, zero-fills the rest and always terminates at size - 1.
char* SBcopyStrToBuf(char* buffer, int size, const char* text);
// The buffer becomes empty, then holds the text's ASCII form as above; null for no buffer or size 0.
char* SBcopyFromQStr(const QString& text, char* buffer, int size);

} // namespace Communication
