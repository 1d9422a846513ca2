#include "net/packet/buffer.h"

#include <cstring>

namespace Communication {

Buffer::Buffer(char byte)
    : m_bytes(1, byte)
{
}

Buffer::Buffer(const std::string& text)
    : m_bytes(text.begin(), text.end())
{
}

Buffer::Buffer(const char* data, unsigned long size)
{
    Append(data, size);
}

unsigned long Buffer::Find(const Buffer& needle) const
{
    const unsigned long size = GetSize();
    const unsigned long n = needle.GetSize();
    if (n == 0 || n > size)
        return size;
    for (unsigned long i = 0; i + n <= size; ++i) {
        if (std::memcmp(m_bytes.data() + i, needle.m_bytes.data(), n) == 0)
            return i;
    }
    return size;
}

void Buffer::Append(const char* data, unsigned long size)
{
    if (!data || size == 0)
        return;
    m_bytes.insert(m_bytes.end(), data, data + size);
}

void Buffer::Append(char byte)
{
    m_bytes.push_back(byte);
}

void Buffer::Append(const std::string& text)
{
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void Buffer::Append(const Buffer& other)
{
    // A copy first: the other buffer may be this one.
    const std::vector<char> bytes = other.m_bytes;
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void Buffer::PopFront(unsigned long n)
{
    if (n == 0)
        return;
    if (n >= m_bytes.size()) {
        m_bytes.clear();
        return;
    }
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

} // namespace Communication
