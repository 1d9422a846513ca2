#pragma once

#include <QByteArray>
#include <QString>
#include <cstring>

namespace Common {

// A fixed UTF-16 text filled once, to compare record fields with a name without building a
// QString per comparison.
template <unsigned long N> class FastString
{
public:
    FastString()
    {
        std::memset(m_text, 0, sizeof(m_text));
        m_length = 0;
    }

    // length is the exact length of text; it must be below N.
    void create(const char* text, unsigned long length)
    {
        if (length >= N)
            length = N - 1;
        m_length = length;
        const QString converted = QString::fromLocal8Bit(text ? text : "");
        unsigned long i = 0;
        for (; i < length && i < static_cast<unsigned long>(converted.size()); ++i)
            m_text[i] = converted.at(static_cast<int>(i)).unicode();
        for (; i <= length; ++i)
            m_text[i] = 0;
    }

    const char16_t* text() const { return m_text; }
    operator const char16_t*() const { return m_text; }
    unsigned long length() const { return m_length; }

private:
    char16_t m_text[N];
    unsigned long m_length;
};

} // namespace Common
