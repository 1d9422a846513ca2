/*
 * Keeps the remembered logins in a map keyed by the login as it was first stored, with the last
 * and the current login beside it. LoadLogins fills the map from the file, SaveLogin changes one
 * entry through AddLogin, and SaveLogins writes the whole map back. Two kinds of lookup live side
 * by side: GetSameLogin ignores case and keeps duplicates out, while GetRecord needs the exact
 * key.
 */
#include "modules/dealing/session/logins/logininputmodel.h"

#include "framework/module/cmodule.h"
#include "services/login/loginsfile.h"
#include "services/login/rememberedlogins.h"

#include <iterator>

namespace Gui {

LoginInputModel::LoginInputModel(QObject* parent)
    : QObject(parent)
{
    LoadLogins();
}

void LoginInputModel::SetCurrentLogin(const QString& login)
{
    if (m_currentLogin == login)
        return;
    m_currentLogin = login;
    emit CurrentLoginChanged();
}

QString LoginInputModel::GetCurrentPassword() const
{
    const LoginRecord* record = GetRecord(m_currentLogin);
    return record ? record->GetPassword() : QString();
}

void LoginInputModel::setRememberLogin(bool remember)
{
    if (m_rememberLogin == remember)
        return;
    m_rememberLogin = remember;
    emit rememberLoginChanged();
}

QString LoginInputModel::GetFileName() const
{
    return Common::LoginsFile::PathFor(GetModule());
}

void LoginInputModel::LoadLogins()
{
    // Loading replaces the model's contents, so entries not yet saved are lost.
    m_records.clear();
    const Common::RememberedLogins file = Common::RememberedLogins::Load(GetFileName());
    m_lastLogin = file.lastLogin;
    m_canRememberPasswords = file.storeAvailable;
    for (const Common::RememberedLogins::Login& entry : file.logins)
        AddLogin(LoginRecord(entry.login, entry.password, entry.rememberPassword));
    m_currentLogin = m_lastLogin;
}

void LoginInputModel::SaveLogins()
{
    Common::RememberedLogins file;
    file.lastLogin = m_lastLogin;
    for (const auto& entry : m_records)
        file.logins.push_back(
            { entry.second.GetLogin(), entry.second.GetPassword(), entry.second.IsRememberPassword() });
    file.Save(GetFileName());
    // Once the store has refused, the flag stays false until the next load, even if a later save
    // succeeds.
    m_canRememberPasswords = m_canRememberPasswords && file.storeAvailable;
}

void LoginInputModel::SaveLogin(const QString& login, const QString& password, bool rememberPassword)
{
    if (login.isEmpty() || password.isEmpty())
        return;
    // With remembering off, an unknown login is not stored, and a known one is rewritten just to
    // drop its password.
    if (!m_rememberLogin && (!ContainsLogin(login) || rememberPassword))
        return;
    AddLogin(LoginRecord(login, rememberPassword ? password : QString(), rememberPassword));
    // Takes the stored spelling, so that the last login matches a key. If "Ab12" is stored and
    // "AB12" signs in, the last login is "Ab12".
    if (m_rememberLogin)
        m_lastLogin = GetSameLogin(login);
    SaveLogins();
}

bool LoginInputModel::AddLogin(const LoginRecord& record)
{
    const QString key = GetSameLogin(record.GetLogin());
    if (key.isNull()) {
        m_records.emplace(record.GetLogin(), record);
        emit loginsChanged();
        return true;
    }
    // The entry keeps its first key, so the map does not gain a second login that differs in case
    // alone.
    LoginRecord& stored = m_records[key];
    if (stored == record)
        return false;
    stored = record;
    emit loginsChanged();
    return true;
}

void LoginInputModel::ClearSavedLogins()
{
    m_records.clear();
    m_lastLogin.clear();
    m_currentLogin.clear();
    Common::RememberedLogins::Clear(GetFileName());
}

QString LoginInputModel::GetLogin(unsigned index) const
{
    if (index >= m_records.size())
        return QString();
    // The index follows the map's key order, not the order of the file, and can shift when a login
    // is added.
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
