#pragma once

#include <exception>
#include <string>

// The dealing desk's exceptions, each carrying its text.
class IdsVantorException : public std::exception
{
public:
    explicit IdsVantorException(std::string message)
        : m_message(std::move(message))
    {
    }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// Raised by the frame layer.
class ProtocolException : public IdsVantorException
{
public:
    using IdsVantorException::IdsVantorException;
};

// Raised by the account session when an answer cannot be used.
class IdsException : public IdsVantorException
{
public:
    using IdsVantorException::IdsVantorException;
};
