#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Communication {

// A growable array of bytes with value semantics.
class Buffer
{
public:
    Buffer() = default;
    explicit Buffer(char byte);
    explicit Buffer(const std::string& text);
    Buffer(const char* data, unsigned long size);
    // The bytes, with room for `spare` more to be appended without a new allocation.
    Buffer(const char* data, unsigned long size, unsigned long spare);
    Buffer(const Buffer& other);
    Buffer& operator=(const Buffer& other);

    unsigned long GetSize() const { return m_bytes.size() - m_front; }
    const char* GetData() const { return m_bytes.data() + m_front; }
    char operator[](unsigned long index) const { return m_bytes[m_front + index]; }

    // Index of the first occurrence of the needle; GetSize() when it is empty, longer or absent.
    unsigned long Find(const Buffer& needle) const;
    unsigned long Find(const char* needle, unsigned long size) const;
    // The same over any bytes: the index in data, or size.
    static unsigned long Search(const char* data, unsigned long size, const char* needle, unsigned long n);

    void Append(const char* data, unsigned long size);
    void Append(char byte);
    void Append(const std::string& text);
    void Append(const Buffer& other);
    // Room for size more bytes at the end, to be filled in place; Shrink gives back what was
    // not filled.
    char* Extend(unsigned long size);
    void Shrink(unsigned long n);

    void PopFront(unsigned long n);
    void Clear()
    {
        m_bytes.clear();
        m_front = 0;
    }
    void Swap(Buffer& other)
    {
        m_bytes.swap(other.m_bytes);
        std::swap(m_front, other.m_front);
    }

    std::string ToString() const { return std::string(GetData(), GetSize()); }

private:
    // Bytes dropped from the front stay until they outweigh the rest, so that taking one
    // message after another off a large input costs no more than the messages themselves.
    std::vector<char> m_bytes;
    unsigned long m_front = 0;
};

} // namespace Communication
