#include "modules/shell/login/loginrecord.h"

#include "common/settings/csettings.h"

namespace MainGui {

namespace {
const QString kLogin = QStringLiteral("Login");
const QString kRemember = QStringLiteral("IsRememberPassword");
} // namespace

LoginRecord::LoginRecord(const QString& login, const QString& password, bool rememberPassword)
    : m_login(login)
    , m_password(rememberPassword ? password : QString())
    , m_rememberPassword(rememberPassword)
{
}

LoginRecord::LoginRecord(const Common::CSettings& node)
    : m_login(node.GetAttribute(kLogin))
    , m_rememberPassword(node.GetAttribute<bool>(kRemember, false))
{
}

void LoginRecord::Save(Common::CSettings& node) const
{
    node.SetAttribute(kLogin, m_login);
    node.SetAttribute<bool>(kRemember, m_rememberPassword);
}

bool LoginRecord::operator==(const LoginRecord& other) const
{
    return m_login == other.m_login && m_password == other.m_password
        && m_rememberPassword == other.m_rememberPassword;
}

} // namespace MainGui
