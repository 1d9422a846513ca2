#pragma once

#include <memory>

// The new-account request: a copy of its text, sent without terminator.
class CBodyNewAccount
{
public:
    explicit CBodyNewAccount(const char* text);

    const char* GetBody() const { return m_text.get(); }
    int GetLenBody() const { return m_length; }

private:
    std::unique_ptr<char[]> m_text;
    int m_length = 0;
};
