/*
 * Keeps a text as a QString and rebuilds the base class's buffer from it when a caller asks for an
 * array or a record. Assigning an array or a record also sets the mode, which decides where set()
 * puts the units; assigning a QString keeps the mode. The constructors from QString and 8-bit text
 * fill only the QString, so the buffer stays empty until the first conversion.
 */
#include "common/utf16/cunicodestring.h"

#include <algorithm>
#include <cstring>

CUnicodeString::CUnicodeString() = default;

CUnicodeString::CUnicodeString(const QString& text)
    : m_text(text)
{
}

CUnicodeString::CUnicodeString(const char* text)
    : m_text(QString::fromLocal8Bit(text))
{
}

CUnicodeString::CUnicodeString(const char16_t* text)
{
    AssignArray(text);
}

CUnicodeString::CUnicodeString(const coreUncStringType& text)
{
    AssignCounted(text);
}

CUnicodeString::CUnicodeString(const CUnicodeString& other)
    : CUnicodeStringData(other)
    , m_text(other.m_text)
{
}

CUnicodeString& CUnicodeString::operator=(const QString& text)
{
    m_text = text;
    if (m_text.isEmpty())
        clear();
    else
        Store();
    return *this;
}

CUnicodeString& CUnicodeString::operator=(const char16_t* text)
{
    AssignArray(text);
    return *this;
}

CUnicodeString& CUnicodeString::operator=(const coreUncStringType& text)
{
    AssignCounted(text);
    return *this;
}

CUnicodeString& CUnicodeString::operator=(const CUnicodeString& other)
{
    CUnicodeStringData::operator=(other);
    m_text = other.m_text;
    return *this;
}

void CUnicodeString::AssignArray(const char16_t* text)
{
    // Chosen before Store, because set() picks its destination by the mode.
    m_mode = Inline;
    m_text = text ? QString::fromUtf16(text) : QString();
    if (m_text.isEmpty())
        clear();
    else
        Store();
}

// Copies the record first and reads the text from that copy, up to its first 0. With count 10 and
// element size 1 the block has 10 bytes, so at most 5 units are read.
void CUnicodeString::AssignCounted(const coreUncStringType& text)
{
    m_mode = Counted;
    set(text.count, text.elementSize, text.data);
    m_text.clear();
    if (!m_counted.data)
        return;
    // Never read past the block, whatever element size the record names.
    const qsizetype units
        = std::min<qsizetype>(m_counted.count, qsizetype(m_counted.count) * m_counted.elementSize / 2);
    const char16_t* data = static_cast<const char16_t*>(m_counted.data);
    qsizetype length = 0;
    while (length < units && data[length])
        ++length;
    m_text = QString::fromUtf16(data, length);
}

void CUnicodeString::Store()
{
    set(int(m_text.size()), 2, m_text.utf16());
}

const char16_t* CUnicodeString::toUnicodeC()
{
    if (m_text.isEmpty())
        return nullptr;
    Store();
    return m_inline;
}

int CUnicodeString::toUnicodeC(char16_t* dst, long capacity)
{
    if (!dst)
        return 0;
    if (capacity > 0)
        std::memset(dst, 0, size_t(capacity) * sizeof(char16_t));
    if (m_text.isEmpty())
        return 0;
    Store();
    if (capacity <= 0)
        return int(m_text.size());
    // Capacity 5 and "abcdefg" copy 4 units, leave the zeroed fifth as terminator and return 7.
    const qsizetype copied = std::min<qsizetype>(m_text.size(), capacity - 1);
    std::memcpy(dst, m_text.utf16(), size_t(copied) * sizeof(char16_t));
    return int(m_text.size());
}

const coreUncStringType* CUnicodeString::toUnicode()
{
    // An empty text skips Store and leaves the record as it is.
    if (!m_text.isEmpty())
        Store();
    return &m_counted;
}
