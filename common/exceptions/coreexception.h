#pragma once

#include <stdexcept>
#include <string>

// Base of the exceptions the core and the libraries throw.
class CoreException : public std::exception
{
public:
    explicit CoreException(std::string text)
        : m_text(std::move(text))
    {
    }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};
