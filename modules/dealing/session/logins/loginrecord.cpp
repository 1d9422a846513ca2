/*
 * Implements the comparison and the member-wise swap of a remembered login; LoginInputModel uses
 * the comparison to skip records that bring nothing new.
 */
#include "modules/dealing/session/logins/loginrecord.h"

#include <utility>

namespace Gui {

LoginRecord::LoginRecord(const QString& login, const QString& password, bool rememberPassword)
    : m_login(login)
    , m_password(password)
    , m_rememberPassword(rememberPassword)
{
}

bool LoginRecord::operator==(const LoginRecord& other) const
{
    // "abC" and "ABC" are the same login; a changed remember flag alone makes two records differ.
    return m_login.toUpper() == other.m_login.toUpper() && m_password == other.m_password
        && m_rememberPassword == other.m_rememberPassword;
}

void LoginRecord::swap(LoginRecord& other) noexcept
{
    std::swap(m_login, other.m_login);
    std::swap(m_password, other.m_password);
    std::swap(m_rememberPassword, other.m_rememberPassword);
}

} // namespace Gui
