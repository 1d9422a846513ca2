#include "modules/dealing/session/logins/logininputmodel.h"

#include "framework/module/cmodule.h"
#include "services/login/loginsfile.h"

#include <iterator>

namespace Gui {

LoginInputModel::LoginInputModel()
{
    LoadLogins();
}

QString LoginInputModel::GetFileName() const
{
    return Common::LoginsFile::PathFor(GetModule());
}

void LoginInputModel::LoadLogins()
{
    m_records.clear();
    const Common::LoginsFile file = Common::LoginsFile::Read(GetFileName());
    m_lastLogin = file.lastLogin;
    for (const Common::LoginsFile::Entry& entry : file.entries)
        AddLogin(LoginRecord(entry.login, entry.rememberPassword));
}

void LoginInputModel::SaveLogins() const
{
    Common::LoginsFile file;
    file.lastLogin = m_lastLogin;
    for (const auto& entry : m_records)
        file.entries.push_back({ entry.second.GetLogin(), entry.second.IsRememberPassword() });
    file.Write(GetFileName());
}

void LoginInputModel::SaveLogin(const QString& login, const QString& password, bool rememberPassword)
{
    if (login.isEmpty() || password.isEmpty())
        return;
    if (!m_rememberLogin && (!ContainsLogin(login) || rememberPassword))
        return;
    AddLogin(LoginRecord(login, rememberPassword));
    if (m_rememberLogin)
        m_lastLogin = GetSameLogin(login);
    SaveLogins();
}

bool LoginInputModel::AddLogin(const LoginRecord& record)
{
    const QString key = GetSameLogin(record.GetLogin());
    if (key.isNull()) {
        m_records.emplace(record.GetLogin(), record);
        return true;
    }
    LoginRecord& stored = m_records[key];
    if (stored == record)
        return false;
    stored = record;
    return true;
}

void LoginInputModel::ClearSavedLogins()
{
    m_records.clear();
    m_lastLogin.clear();
    SaveLogins();
}

QString LoginInputModel::GetLogin(unsigned index) const
{
    if (index >= m_records.size())
        return QString();
    return std::next(m_records.begin(), long(index))->first;
}

QString LoginInputModel::GetSameLogin(const QString& login) const
{
    const QString upper = login.toUpper();
    for (const auto& entry : m_records)
        if (entry.first.toUpper() == upper)
            return entry.first;
    return QString();
}

bool LoginInputModel::IsRememberPassword(const QString& login) const
{
    const LoginRecord* record = GetRecord(login);
    return record && record->IsRememberPassword();
}

const LoginRecord* LoginInputModel::GetRecord(const QString& login) const
{
    const auto it = m_records.find(login);
    return it == m_records.end() ? nullptr : &it->second;
}

} // namespace Gui
