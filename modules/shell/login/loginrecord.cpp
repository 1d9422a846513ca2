/*
 * Builds and compares login records; a password not to be remembered is dropped at construction,
 * so such records of one login are equal whatever password was passed.
 */
#include "modules/shell/login/loginrecord.h"

namespace MainGui {

LoginRecord::LoginRecord(const QString& login, const QString& password, bool rememberPassword)
    : m_login(login)
    , m_password(rememberPassword ? password : QString())
    , m_rememberPassword(rememberPassword)
{
}

bool LoginRecord::operator==(const LoginRecord& other) const
{
    return m_login == other.m_login && m_password == other.m_password
        && m_rememberPassword == other.m_rememberPassword;
}

} // namespace MainGui
