#pragma once

// Bounded copies between QString and the fixed 8-bit and UTF-16 fields of message records.
// Every copy into a field of `size` units stays terminated within it.

#include "api/uncstringrecords.h"

#include <QString>

namespace Common {

char* eStrCpy(char* dst, int size, const char* src);
char* eStrCat(char* dst, int size, const char* src);
int SaveStrLen(const char* text, unsigned long size);
bool SaveStrCpy(char* dst, int size, const char* src);
char* GetNameAscii(const QString& text, char* dst, int size);
char* copyFromQStr(QString text, char* dst, int size);
char* Strupr(char* text);
char16_t* Strupr(char16_t* text);
// Case-insensitive comparison of the first 254 bytes; null counts as the empty text.
bool IsIdenticalStr(const char* a, const char* b);

char16_t* uscpy(char16_t* dst, const QString& text);
// The text's code units in a new C-heap block of exactly count units, no terminator.
int ConvertQStringToUnicode(QString text, char16_t** out, int& count);

} // namespace Common

char* eStrCpyP(char* dst, int size, const char* src);
char* StruprP(char* text);
char16_t* eStrCpyUni(char16_t* dst, int size, const char16_t* src);
int copyInicodeStr(const coreUncStringType* src, coreUncStringType* dst);
