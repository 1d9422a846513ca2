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

Buffer::Buffer(const Buffer& other)
    : m_bytes(other.GetData(), other.GetData() + other.GetSize())
{
}

Buffer& Buffer::operator=(const Buffer& other)
{
    if (this != &other) {
        m_bytes.assign(other.GetData(), other.GetData() + other.GetSize());
        m_front = 0;
    }
    return *this;
}

Buffer::Buffer(const char* data, unsigned long size)
{
    Append(data, size);
}

Buffer::Buffer(const char* data, unsigned long size, unsigned long spare)
{
    m_bytes.reserve(size + spare);
    Append(data, size);
}

unsigned long Buffer::Find(const Buffer& needle) const
{
    return Find(needle.GetData(), needle.GetSize());
}

unsigned long Buffer::Find(const char* needle, unsigned long n) const
{
    return Search(GetData(), GetSize(), needle, n);
}

unsigned long Buffer::Search(const char* data, unsigned long size, const char* needle, unsigned long n)
{
    if (n == 0 || n > size)
        return size;
    const char* last = data + (size - n);
    for (const char* at = data; at <= last;) {
        at = static_cast<const char*>(std::memchr(at, needle[0], static_cast<size_t>(last - at) + 1));
        if (!at)
            break;
        unsigned long same = 1;
        while (same < n && at[same] == needle[same])
            ++same;
        if (same == n)
            return static_cast<unsigned long>(at - data);
        ++at;
    }
    return size;
}

char* Buffer::Extend(unsigned long size)
{
    m_bytes.resize(m_bytes.size() + size);
    return m_bytes.data() + (m_bytes.size() - size);
}

void Buffer::Shrink(unsigned long n)
{
    if (n >= GetSize()) {
        Clear();
        return;
    }
    m_bytes.resize(m_bytes.size() - n);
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
    if (&other == this) {
        const Buffer copy(other);
        Append(copy.GetData(), copy.GetSize());
        return;
    }
    Append(other.GetData(), other.GetSize());
}

void Buffer::PopFront(unsigned long n)
{
    if (n == 0)
        return;
    if (n >= GetSize()) {
        Clear();
        return;
    }
    m_front += n;
    if (m_front > m_bytes.size() / 2) {
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(m_front));
        m_front = 0;
    }
}

} // namespace Communication
