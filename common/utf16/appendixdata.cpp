/*
 * Holds bytes in one heap block with a used length, a capacity and a caller's mark, and edits or
 * searches them in place. Edits that need more room go through Grow, which reallocates and keeps
 * the used bytes; Terminate then rewrites the trailing 0. findData and its variants share Find,
 * which compares raw bytes, so zero bytes in the data do not stop them. Pointers from data() go
 * stale when a call reallocates or frees the block.
 */
#include "common/utf16/appendixdata.h"

#include <climits>
#include <cstring>
#include <new>

namespace {

const int Slack = 512;

} // namespace

appendixData::appendixData(int capacity)
    : m_buffer(new (std::nothrow) char[capacity > 0 ? capacity : 0]())
    , m_length(0)
    , m_capacity(m_buffer && capacity > 0 ? capacity : 0)
    , m_mark(-1)
{
}

appendixData::appendixData(const appendixData& other)
    : appendixData(other.m_capacity)
{
    *this = other;
}

// The mark is not copied: a new copy starts with -1 and an assigned object keeps its own. If the
// block cannot grow, the object ends up empty.
appendixData& appendixData::operator=(const appendixData& other)
{
    if (this == &other)
        return *this;
    m_length = 0;
    if (other.m_length > 0 && Grow((long long)other.m_length + Slack))
        increaseBuffer(other.m_buffer, other.m_length);
    Terminate();
    return *this;
}

// Counts the 0 as data: "abc" gives length 4. Null text leaves the object empty.
appendixData& appendixData::operator=(const char* text)
{
    m_length = 0;
    if (text && Grow((long long)std::strlen(text) + 1 + Slack))
        increaseBuffer(text, int(std::strlen(text)) + 1);
    Terminate();
    return *this;
}

appendixData::~appendixData()
{
    delete[] m_buffer;
}

// On failure the old block, length and capacity stay as they were, so an edit can return 1 with
// the data intact.
bool appendixData::Grow(long long capacity)
{
    if (capacity <= m_capacity)
        return true;
    if (capacity > INT_MAX)
        return false;
    char* grown = new (std::nothrow) char[size_t(capacity)]();
    if (!grown)
        return false;
    if (m_buffer && m_length > 0)
        std::memcpy(grown, m_buffer, size_t(m_length));
    delete[] m_buffer;
    m_buffer = grown;
    m_capacity = int(capacity);
    return true;
}

void appendixData::Terminate()
{
    if (m_buffer && m_length < m_capacity)
        m_buffer[m_length] = 0;
}

int appendixData::increaseBuffer(const void* bytes, int n)
{
    if (!bytes || n <= 0 || !m_buffer)
        return 1;
    // Summed in 64 bits so the check cannot overflow: length 10, n 20 and capacity 16 ask Grow for
    // 542. An exact fit does not grow and leaves no room for the trailing 0.
    if ((long long)m_length + n > m_capacity && !Grow((long long)m_length + n + Slack))
        return 1;
    std::memcpy(m_buffer + m_length, bytes, size_t(n));
    m_length += n;
    Terminate();
    return 0;
}

int appendixData::insertData(int pos, const char* text)
{
    if (!text)
        return 0;
    if (pos < 0 || pos > m_length)
        return 1;
    const int n = int(std::strlen(text));
    if ((long long)m_length + n > m_capacity && !Grow(2LL * m_length + n + Slack))
        return 1;
    if (n == 0)
        return 0;
    // The tail moves first, by memmove because the ranges can overlap: "XY" inserted at 1 in
    // "abcd" shifts "bcd" to 3 and gives "aXYbcd".
    std::memmove(m_buffer + pos + n, m_buffer + pos, size_t(m_length - pos));
    std::memcpy(m_buffer + pos, text, size_t(n));
    m_length += n;
    Terminate();
    return 0;
}

int appendixData::replaceData(int start, int end, const char* text)
{
    if (!text || start < 0 || start > end || end > m_length)
        return 1;
    const int n = int(std::strlen(text));
    // Negative when the text is shorter than the range: replacing 1 to 3 of "abcdef" by "X" gives
    // -1, moves "def" to 2 and leaves "aXdef".
    const int growth = n - (end - start);
    if (growth > 0 && (long long)m_length + growth > m_capacity && !Grow(2LL * m_length + growth + Slack))
        return 1;
    if (!m_buffer)
        return 1;
    std::memmove(m_buffer + start + n, m_buffer + end, size_t(m_length - end));
    std::memcpy(m_buffer + start, text, size_t(n));
    m_length += growth;
    Terminate();
    return 0;
}

int appendixData::cutBuffer(int n)
{
    if (relocBuffer(n) != 0)
        return -1;
    // The mark follows the bytes, and one that would land at 0 or before becomes unset: with n 4,
    // mark 10 turns into 6 and mark 4 into -1.
    m_mark = m_mark - n < 1 ? -1 : m_mark - n;
    return 0;
}

int appendixData::relocBuffer(int n)
{
    if (!m_buffer || m_length == 0)
        return -1;
    if (n < 0)
        n = 0;
    if (n > m_length)
        n = m_length;
    std::memmove(m_buffer, m_buffer + n, size_t(m_length - n));
    m_length -= n;
    Terminate();
    return 0;
}

// With free set, increaseBuffer returns 1 afterwards until another call, such as setNewLenBuf, has
// allocated a block.
void appendixData::releaseBuffer(bool free)
{
    m_length = 0;
    if (free) {
        delete[] m_buffer;
        m_buffer = nullptr;
        m_capacity = 0;
    } else if (m_buffer && m_capacity > 0) {
        m_buffer[0] = 0;
    }
}

int appendixData::setNewLenBuf(int n)
{
    if (n <= m_capacity)
        return 0;
    return Grow((long long)n + m_length + Slack) ? 0 : 1;
}

void appendixData::setNewOffset(int n)
{
    if (n < 0)
        return;
    m_length = n < m_capacity ? n : m_capacity;
    Terminate();
}

// *n goes in as the room in dst and comes out as the bytes copied. Success adds no 0, while an
// empty result writes dst[0], so dst needs one byte even when *n is 0.
int appendixData::getDataFromBuff(char* dst, int* n) const
{
    if (!dst || !n)
        return 1;
    const int count = m_buffer && *n > 0 ? (m_length < *n ? m_length : *n) : 0;
    if (count == 0) {
        dst[0] = 0;
        *n = 0;
        return 1;
    }
    std::memcpy(dst, m_buffer, size_t(count));
    *n = count;
    return 0;
}

char appendixData::operator[](int i) const
{
    return m_buffer && i >= 0 && i < m_length ? m_buffer[i] : 0;
}

bool appendixData::IsEmpty() const
{
    return m_length == 0 || !m_buffer;
}

int appendixData::Find(int start, const char* text, int textLength, int* found, int* end) const
{
    if (start < 0)
        start = 0;
    if (m_buffer && textLength > 0) {
        for (int i = start; i + textLength <= m_length; ++i) {
            if (std::memcmp(m_buffer + i, text, size_t(textLength)) == 0) {
                *found = i;
                if (end)
                    *end = i + textLength;
                return 0;
            }
        }
    }
    if (end)
        *end = m_length;
    return 1;
}

int appendixData::findData(int& start, const char* text, int* end) const
{
    int found = 0;
    if (Find(start, text, text ? int(std::strlen(text)) : 0, &found, end) != 0)
        return 1;
    start = found;
    return 0;
}

int appendixData::findData(const char* text, int* end) const
{
    int start = 0;
    return findData(start, text, end);
}

// A line longer than dst is cut to max - 1 bytes, yet start moves past all of it. In "ab\ncd" the
// first call reads "ab\n" and sets start to 3, the second reads "cd", the third returns 1.
int appendixData::findOneStr(int& start, char* dst, int max) const
{
    if (start < 0)
        start = 0;
    if (!m_buffer || start >= m_length)
        return 1;
    int stop = start;
    while (stop < m_length && m_buffer[stop] != '\n')
        ++stop;
    if (stop < m_length)
        ++stop;
    if (dst && max > 0) {
        const int copied = stop - start < max - 1 ? stop - start : max - 1;
        std::memcpy(dst, m_buffer + start, size_t(copied));
        dst[copied] = 0;
    }
    start = stop;
    return 0;
}

int appendixData::findLineData(int* end) const
{
    return findData("\r\n", end);
}

int appendixData::findHTTPData(int* end) const
{
    return findData("\r\n\r\n", end);
}

int appendixData::findPointData(int* end) const
{
    // A line that is a single full stop: at the start of the data or after a line feed.
    int start = 0;
    int stop = 0;
    // In "a.\r\n.\r\n" the match at 1 follows 'a' and is passed over; the one at 4 follows a line
    // feed and gives *end 7.
    while (findData(start, ".\r\n", &stop) == 0) {
        if (start == 0 || m_buffer[start - 1] == '\n') {
            if (end)
                *end = stop;
            return 0;
        }
        // Without this step the search would find the rejected match again.
        ++start;
    }
    if (end)
        *end = m_length;
    return 1;
}

int appendixData::findSpaceData(int* end) const
{
    return findData(" ", end);
}
