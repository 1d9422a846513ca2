/*
 * Stores a copy of the given elements inline or in a malloc block, as m_mode says. The mode must
 * be chosen before set(), which clears both stores and then fills one.
 */
#include "common/utf16/cunicodestringdata.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

CUnicodeStringData::CUnicodeStringData()
    : m_mode(Inline)
    , m_counted { 0, 0, nullptr }
{
    std::memset(m_inline, 0, sizeof(m_inline));
}

CUnicodeStringData::CUnicodeStringData(const CUnicodeStringData& other)
    : CUnicodeStringData()
{
    *this = other;
}

CUnicodeStringData& CUnicodeStringData::operator=(const CUnicodeStringData& other)
{
    if (this == &other)
        return *this;
    m_mode = other.m_mode;
    if (m_mode == Inline) {
        int units = 0;
        while (units < InlineUnits - 1 && other.m_inline[units])
            ++units;
        set(units, 2, other.m_inline);
    } else {
        set(other.m_counted.count, other.m_counted.elementSize, other.m_counted.data);
    }
    return *this;
}

CUnicodeStringData::~CUnicodeStringData()
{
    std::free(m_counted.data);
}

void CUnicodeStringData::clear()
{
    std::free(m_counted.data);
    // The null pointer keeps the destructor from freeing the block a second time.
    m_counted = { 0, 0, nullptr };
    std::memset(m_inline, 0, sizeof(m_inline));
}

// The source must not lie in this object's own buffers, since they are cleared before the copy. A
// refused call leaves the object empty.
bool CUnicodeStringData::set(int count, int elementSize, const void* source)
{
    clear();
    if (count <= 0 || elementSize <= 0 || elementSize > 255 || !source)
        return false;
    if (m_mode == Inline) {
        // 1200 units of 2 bytes are cut from 2400 to 1998 bytes, which keeps the last unit 0; the
        // result is still true.
        const size_t bytes = std::min<size_t>(size_t(count) * size_t(elementSize), (InlineUnits - 1) * 2);
        std::memcpy(m_inline, source, bytes);
        return true;
    }
    const size_t bytes = size_t(count) * size_t(elementSize);
    void* block = std::malloc(bytes);
    if (!block)
        return false;
    std::memcpy(block, source, bytes);
    m_counted = { count, static_cast<uint8_t>(elementSize), block };
    return true;
}
