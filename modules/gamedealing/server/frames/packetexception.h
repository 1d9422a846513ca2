#pragma once

#include <exception>
#include <string>

namespace server_packet {

// A frame that cannot be read or built; the text says where.
class PacketException : public std::exception
{
public:
    explicit PacketException(const char* text)
        : m_text(text)
    {
    }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

} // namespace server_packet
