#include "modules/shell/login/loginrecord.h"

#include "common/crypto/decoder.h"
#include "common/settings/csettings.h"

namespace MainGui {

namespace {
const QString kLogin = QStringLiteral("Login");
const QString kRemember = QStringLiteral("IsRememberPassword");
const QString kPassword = QStringLiteral("Password");
} // namespace

LoginRecord::LoginRecord(const QString& login, const QString& password, bool rememberPassword)
    : m_login(login)
    , m_password(password)
    , m_rememberPassword(rememberPassword)
{
}

LoginRecord::LoginRecord(const Common::CSettings& node)
    : m_login(node.GetAttribute(kLogin))
    , m_rememberPassword(node.GetAttribute<bool>(kRemember, false))
{
    if (!m_rememberPassword)
        return;
    const QString stored = node.GetAttribute(kPassword);
    if (!stored.isEmpty())
        m_password = DeCoder::Decode(Key(m_login), stored);
}

void LoginRecord::Save(Common::CSettings& node) const
{
    node.SetAttribute(kLogin, m_login);
    node.SetAttribute<bool>(kRemember, m_rememberPassword);
    if (m_rememberPassword)
        node.SetAttribute(kPassword, DeCoder::Encode(Key(m_login), m_password));
}

bool LoginRecord::operator==(const LoginRecord& other) const
{
    return m_login == other.m_login && m_password == other.m_password
        && m_rememberPassword == other.m_rememberPassword;
}

QString LoginRecord::Key(const QString& login)
{
    return DeCoder::PrepareKey(login.toUpper());
}

} // namespace MainGui
