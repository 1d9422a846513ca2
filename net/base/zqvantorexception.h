#pragma once

#include <exception>
#include <string>

// Base of the exceptions the networking library raises inside itself.
class ZqVantorException : public std::exception
{
public:
    explicit ZqVantorException(std::string message)
        : m_message(std::move(message))
    {
    }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};
