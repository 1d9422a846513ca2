#pragma once

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>

// The blank-separated fields of one received line, cut in place in a fixed buffer: at most
// 1023 characters of the line are kept, the line end is dropped.
class LineFields
{
public:
    static constexpr int MaxFields = 32;

    LineFields(const char* line, unsigned length)
    {
        unsigned n = length < sizeof m_text - 1 ? length : sizeof m_text - 1;
        std::memcpy(m_text, line, n);
        while (n > 0 && (m_text[n - 1] == '\n' || m_text[n - 1] == '\r'))
            --n;
        m_text[n] = 0;
        char* p = m_text;
        while (*p && m_count < MaxFields) {
            while (*p == ' ')
                *p++ = 0;
            if (!*p)
                break;
            m_fields[m_count++] = p;
            while (*p && *p != ' ')
                ++p;
        }
    }

    int count() const { return m_count; }
    // The field at i; an empty text when the line has fewer fields.
    const char* operator[](int i) const { return i >= 0 && i < m_count ? m_fields[i] : ""; }
    bool has(int i) const { return i >= 0 && i < m_count; }

private:
    char m_text[1024];
    const char* m_fields[MaxFields] = {};
    int m_count = 0;
};

// One instrument of the list answer, "name sides unused description precision".
struct ListLine
{
    std::string name;
    std::string sides;
    std::string info;
    bool hasPrecision = false;
    int digits = 0;
};

// A name that may stand in a command line: not empty, no control characters and no blanks.
inline bool isCommandSafeName(const char* name)
{
    if (!name || !*name)
        return false;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p)
        if (*p < 0x20 || *p == 0x7f || *p == ' ')
            return false;
    return true;
}

// The precision field of a list line as a signed byte. The server's number may lie beyond the
// range of an int (or be no number at all), where a plain conversion is undefined.
inline int precisionDigits(double value)
{
    if (value != value)
        return 0;
    return static_cast<signed char>(static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX)));
}
