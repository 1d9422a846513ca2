/*
 * Keeps a QString's UTF-16 units in a shared array that is replaced, not overwritten, on
 * assignment, so copies made earlier keep their old text.
 */
#include "common/text/rawunicodestr.h"

RawUnicodeStr::RawUnicodeStr()
    : m_byteLength(0)
{
}

RawUnicodeStr::RawUnicodeStr(const QString& text)
    : m_byteLength(0)
{
    assign(text);
}

RawUnicodeStr& RawUnicodeStr::operator=(const QString& text)
{
    assign(text);
    return *this;
}

void RawUnicodeStr::assign(const QString& text)
{
    m_byteLength = static_cast<int>(text.size()) * 2;
    // An empty text has no array: data() holds null and byteLength() is 0.
    if (text.isEmpty()) {
        m_data.reset();
        return;
    }
    const int units = static_cast<int>(text.size());
    boost::shared_array<char16_t> data(new char16_t[static_cast<size_t>(units) * 2 + 1]());
    const char16_t* from = reinterpret_cast<const char16_t*>(text.utf16());
    for (int i = 0; i < units && from[i]; ++i)
        data[i] = from[i];
    m_data = data;
}
