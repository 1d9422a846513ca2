#include "modules/dealing/session/logins/loginrecord.h"

#include "common/settings/csettings.h"

namespace Gui {

namespace {
const QString kLogin = QStringLiteral("Login");
const QString kRemember = QStringLiteral("IsRememberPassword");
} // namespace

LoginRecord::LoginRecord(const QString& login, bool rememberPassword)
    : m_login(login)
    , m_rememberPassword(rememberPassword)
{
}

LoginRecord::LoginRecord(const Common::CSettings& item)
    : m_login(item.GetAttribute(kLogin))
    , m_rememberPassword(item.GetAttribute<bool>(kRemember, false))
{
}

void LoginRecord::Save(Common::CSettings& item) const
{
    item.SetAttribute(kLogin, m_login);
    item.SetAttribute<bool>(kRemember, m_rememberPassword);
}

bool LoginRecord::operator==(const LoginRecord& other) const
{
    return m_login.toUpper() == other.m_login.toUpper() && m_rememberPassword == other.m_rememberPassword;
}

} // namespace Gui
