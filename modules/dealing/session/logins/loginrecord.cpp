#include "modules/dealing/session/logins/loginrecord.h"

#include "common/crypto/decoder.h"
#include "common/settings/csettings.h"

namespace Gui {

namespace {
const QString kLogin = QStringLiteral("Login");
const QString kRemember = QStringLiteral("IsRememberPassword");
const QString kPassword = QStringLiteral("Password");
} // namespace

LoginRecord::LoginRecord(const QString& login, bool rememberPassword, const QString& codedPassword)
    : m_login(login)
    , m_rememberPassword(rememberPassword)
    , m_codedPassword(rememberPassword ? codedPassword : QString())
{
}

LoginRecord::LoginRecord(const Common::CSettings& item)
    : m_login(item.GetAttribute(kLogin))
    , m_rememberPassword(item.GetAttribute<bool>(kRemember, false))
{
    if (m_rememberPassword)
        m_codedPassword = item.GetAttribute(kPassword);
}

bool LoginRecord::HasPassword(const QString& password) const
{
    return !m_codedPassword.isEmpty() && !password.isEmpty()
        && DeCoder::Decode(DeCoder::PrepareKey(m_login.toUpper()), m_codedPassword) == password;
}

void LoginRecord::Save(Common::CSettings& item) const
{
    item.SetAttribute(kLogin, m_login);
    item.SetAttribute<bool>(kRemember, m_rememberPassword);
    if (m_rememberPassword && !m_codedPassword.isEmpty())
        item.SetAttribute(kPassword, m_codedPassword);
}

bool LoginRecord::operator==(const LoginRecord& other) const
{
    return m_login.toUpper() == other.m_login.toUpper() && m_codedPassword == other.m_codedPassword
        && m_rememberPassword == other.m_rememberPassword;
}

} // namespace Gui
