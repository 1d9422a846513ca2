#pragma once

#include "common/utf16/cunicodestringdata.h"

#include <QString>

// A text that crosses the plug-in boundary as a 0-terminated UTF-16 array or a counted
// record. The arrays it hands out stay valid until its next conversion.
class CUnicodeString : public CUnicodeStringData
{
public:
    CUnicodeString();
    CUnicodeString(const QString& text);
    // Local 8-bit text.
    CUnicodeString(const char* text);
    CUnicodeString(const char16_t* text);
    CUnicodeString(const coreUncStringType& text);
    CUnicodeString(const CUnicodeString& other);

    CUnicodeString& operator=(const QString& text);
    CUnicodeString& operator=(const char16_t* text);
    CUnicodeString& operator=(const coreUncStringType& text);
    CUnicodeString& operator=(const CUnicodeString& other);

    const QString& text() const { return m_text; }
    operator QString() const { return m_text; }

    // A 0-terminated copy of at most 999 units; null for an empty text, and an empty
    // array when the object is in counted mode.
    const char16_t* toUnicodeC();
    // Copies into dst (capacity units, always terminated inside it) and answers the
    // length of the whole text.
    int toUnicodeC(char16_t* dst, long capacity);
    // The counted record; it describes the text only in counted mode.
    const coreUncStringType* toUnicode();

private:
    void AssignArray(const char16_t* text);
    void AssignCounted(const coreUncStringType& text);
    void Store();

    QString m_text;
};
