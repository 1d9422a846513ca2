/*
 * Carries an error text as a std::exception; each constructor copies the text, so the caller's
 * string need not outlive it.
 */
#pragma once

#include <QString>

#include <exception>
#include <string>

namespace Leverage {

class CLeverageException : public std::exception
{
public:
    explicit CLeverageException(const QString& text)
        : m_text(text.toLatin1().toStdString())
    {
    }
    // A null pointer becomes an empty text, since std::string must not be built from null.
    explicit CLeverageException(const char* text)
        : m_text(text ? text : "")
    {
    }
    explicit CLeverageException(const std::string& text)
        : m_text(text)
    {
    }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_text;
};

} // namespace Leverage
