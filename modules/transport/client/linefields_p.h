#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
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

// A decimal in the server's short form "[-]digits[.digits]" from p to the next blank or `end`,
// with at most 15 significant digits and 22 decimals: the digits make an exact double and so
// does the power of ten, so the one division rounds as strtod does. Answers the position after
// it, or nullptr for any other form.
inline const char* readShortDecimal(const char* p, const char* end, double& value)
{
    static const double powers[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
        1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    constexpr uint64_t kFifteenDigits = 100000000000000ULL;
    const bool negative = p < end && *p == '-';
    if (negative)
        ++p;
    const char* const first = p;
    uint64_t digits = 0;
    for (; p < end && unsigned(*p - '0') < 10; ++p) {
        if (digits >= kFifteenDigits)
            return nullptr;
        digits = digits * 10 + unsigned(*p - '0');
    }
    int decimals = 0;
    bool any = p > first;
    if (p < end && *p == '.') {
        const char* const point = ++p;
        for (; p < end && unsigned(*p - '0') < 10; ++p) {
            if (digits >= kFifteenDigits)
                return nullptr;
            digits = digits * 10 + unsigned(*p - '0');
        }
        decimals = static_cast<int>(p - point);
        any = any || decimals > 0;
    }
    if (!any || decimals > 22 || (p < end && *p != ' '))
        return nullptr;
    const double magnitude = static_cast<double>(digits) / powers[decimals];
    value = negative ? -magnitude : magnitude;
    return p;
}

// The fields a history bar line "name side period time date open high low close volume" is
// read from, found in place when the line is in the server's plain form (no NUL byte, time and
// date of their full length, the five numbers in the short form, each below 100 characters) and
// read as LineFields and the general conversions read it. False leaves the line to them.
struct BarFields
{
    const char* time = nullptr;
    const char* date = nullptr;
    double values[5] = {};

    bool read(const char* line, unsigned length)
    {
        if (length > 1023 || std::memchr(line, 0, length))
            return false;
        const char* end = line + length;
        while (end > line && (end[-1] == '\n' || end[-1] == '\r'))
            --end;
        const char* p = line;
        for (int field = 0; field < 5; ++field) {
            while (p < end && *p == ' ')
                ++p;
            if (p == end)
                return false;
            const char* start = p;
            const void* blank = std::memchr(p, ' ', size_t(end - p));
            p = blank ? static_cast<const char*>(blank) : end;
            if (field == 3 && p - start >= 8)
                time = start;
            else if (field == 4 && p - start >= 10)
                date = start;
        }
        if (!time || !date)
            return false;
        for (double& value : values) {
            while (p < end && *p == ' ')
                ++p;
            const char* start = p;
            if (p == end || !(p = readShortDecimal(p, end, value)) || p - start >= 100)
                return false;
        }
        return true;
    }
};
