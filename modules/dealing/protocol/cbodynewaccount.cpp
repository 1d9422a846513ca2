/*
 * Keeps its own copy of the request text; a null text leaves a null body of length 0.
 */
#include "modules/dealing/protocol/cbodynewaccount.h"

#include <cstring>

CBodyNewAccount::CBodyNewAccount(const char* text)
{
    if (!text)
        return;
    m_length = int(std::strlen(text));
    m_text = std::make_unique<char[]>(size_t(m_length) + 1);
    std::memcpy(m_text.get(), text, size_t(m_length) + 1);
}
