#pragma once

#include <exception>
#include <string>

// A failure of the bar data store, with its text.
class DataStoreException : public std::exception
{
public:
    explicit DataStoreException(std::string text)
        : m_text(std::move(text))
    {
    }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};
