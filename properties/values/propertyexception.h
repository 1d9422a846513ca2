#pragma once

#include <exception>
#include <string>

// Every conversion and copy error of the typed property values.
class PropertyException : public std::exception
{
public:
    explicit PropertyException(std::string message)
        : m_message(std::move(message))
    {
    }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};
