#pragma once

#include <string>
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

    unsigned long GetSize() const { return m_bytes.size(); }
    const char* GetData() const { return m_bytes.data(); }
    char operator[](unsigned long index) const { return m_bytes[index]; }

    // Index of the first occurrence of the needle; GetSize() when it is empty, longer or absent.
    unsigned long Find(const Buffer& needle) const;

    void Append(const char* data, unsigned long size);
    void Append(char byte);
    void Append(const std::string& text);
    void Append(const Buffer& other);

    void PopFront(unsigned long n);
    void Clear() { m_bytes.clear(); }
    void Swap(Buffer& other) { m_bytes.swap(other.m_bytes); }

    std::string ToString() const { return std::string(m_bytes.begin(), m_bytes.end()); }

private:
    std::vector<char> m_bytes;
};

} // namespace Communication
