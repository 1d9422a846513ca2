#include "modules/dealing/session/logins/loginrecord.h"

namespace Gui {

LoginRecord::LoginRecord(const QString& login, bool rememberPassword)
    : m_login(login)
    , m_rememberPassword(rememberPassword)
{
}

bool LoginRecord::operator==(const LoginRecord& other) const
{
    return m_login.toUpper() == other.m_login.toUpper() && m_rememberPassword == other.m_rememberPassword;
}

} // namespace Gui
