/*
 * Turns version text into one integer, so that comparing two versions is a single integer
 * comparison.
 */
#include "modules/transport/client/version.h"

#include <cstdlib>
#include <cstring>

version::version(const char* text)
{
    inicData(text);
}

bool version::parse(const char* text, int32_t& value)
{
    if (!text || std::strlen(text) < 3)
        return false;
    const char* point = std::strchr(text, '.');
    if (!point || point == text) {
        value = 0;
        return true;
    }
    // "2.10" gives 2 × 65536 + 10 = 131082, above "2.9" with 131081, which a text comparison would
    // order the other way.
    value = static_cast<int32_t>(std::atoi(text) * 65536 + std::atoi(point + 1));
    return true;
}

void version::inicData(const char* text)
{
    int32_t value = 0;
    if (parse(text, value))
        m_value.store(value);
}

bool version::operator>=(const char* text) const
{
    int32_t other = 0;
    return parse(text, other) && m_value.load() >= other;
}
