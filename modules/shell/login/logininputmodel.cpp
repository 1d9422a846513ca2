/*
 * Keeps the remembered logins in a map and moves them between memory and the logins file.
 * Construction loads the file first and then takes the remember switch from the shell's
 * properties. Loading and saving both go through AddLogin, which treats logins differing only in
 * case as one; SaveLogin then writes the whole map back. The switch itself is stored separately,
 * through the property manager, and decides what SaveLogin accepts.
 */
#include "modules/shell/login/logininputmodel.h"

#include "framework/module/cmodule.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "modules/shell/properties/mainpropertymanager.h"
#include "services/login/loginsfile.h"
#include "services/login/rememberedlogins.h"

#include <any>

namespace MainGui {

namespace {
// The address of the remember switch in the property manager; reading and writing must use the
// same pair.
constexpr int kRememberGroup = 0;
constexpr int kRememberId = 2;
} // namespace

LoginInputModel::LoginInputModel(QObject* parent)
    : QObject(parent)
{
    LoadLogins();
    SynchronizeFromProperties();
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
    const auto it = m_records.find(m_currentLogin);
    return it == m_records.end() ? QString() : it->second.GetPassword();
}

bool LoginInputModel::IsRememberPassword(const QString& login) const
{
    // The map compares exact case, unlike GetSameLogin: with "Abc" stored, asking for "ABC" gives
    // false.
    const auto it = m_records.find(login);
    return it != m_records.end() && it->second.IsRememberPassword();
}

QString LoginInputModel::GetSameLogin(const QString& login) const
{
    const QString upper = login.toUpper();
    // The map is sorted by exact case, so a lookup ignoring case has to scan it.
    for (const auto& entry : m_records)
        if (entry.first.toUpper() == upper)
            return entry.first;
    return QString();
}

// With "Abc" stored, adding "ABC" updates the record under "Abc" and makes no second entry. An
// identical record changes nothing and emits nothing.
void LoginInputModel::AddLogin(const LoginRecord& record)
{
    const QString upper = record.GetLogin().toUpper();
    for (auto& entry : m_records) {
        if (entry.first.toUpper() != upper)
            continue;
        // The stored key stays, in the map and in the record.
        const LoginRecord replacement(entry.first, record.GetPassword(), record.IsRememberPassword());
        if (entry.second == replacement)
            return;
        entry.second = replacement;
        emit loginsChanged();
        return;
    }
    m_records.emplace(record.GetLogin(), record);
    emit loginsChanged();
}

void LoginInputModel::SaveLogin(const QString& login, const QString& password, bool rememberPassword)
{
    if (login.isEmpty() || password.isEmpty())
        return;
    // With the switch off, a new login is not stored, and a stored one is touched only to forget
    // its password: rememberPassword false replaces its record with one without a password, while
    // true leaves it as it was.
    if (!m_rememberLogin && (!ContainsLogin(login) || rememberPassword))
        return;
    AddLogin(LoginRecord(login, password, rememberPassword));
    // The stored spelling is taken, because LoadLogins makes this the current login and
    // GetCurrentPassword finds it by exact case.
    if (m_rememberLogin)
        m_lastLogin = GetSameLogin(login);
    SaveLogins();
}

void LoginInputModel::SaveLogins()
{
    Common::RememberedLogins file;
    file.lastLogin = m_lastLogin;
    for (const auto& entry : m_records)
        file.logins.push_back(
            { entry.second.GetLogin(), entry.second.GetPassword(), entry.second.IsRememberPassword() });
    file.Save(GetFileName());
    // The && lets a save turn the flag off but never on again; only LoadLogins can do that.
    SetCanRememberPasswords(m_canRememberPasswords && file.storeAvailable);
}

void LoginInputModel::LoadLogins()
{
    const Common::RememberedLogins file = Common::RememberedLogins::Load(GetFileName());
    m_lastLogin = file.lastLogin;
    // Entries of the file that differ only in case collapse into one record with the first
    // spelling and the last password.
    for (const Common::RememberedLogins::Login& entry : file.logins)
        AddLogin(LoginRecord(entry.login, entry.password, entry.rememberPassword));
    m_currentLogin = m_lastLogin;
    SetCanRememberPasswords(file.storeAvailable);
}

void LoginInputModel::ClearSavedLogins()
{
    m_records.clear();
    m_lastLogin.clear();
    m_currentLogin.clear();
    Common::RememberedLogins::Clear(GetFileName());
}

void LoginInputModel::SetCanRememberPasswords(bool can)
{
    if (m_canRememberPasswords == can)
        return;
    m_canRememberPasswords = can;
    emit canRememberPasswordsChanged();
}

QString LoginInputModel::GetFileName() const
{
    return Common::LoginsFile::PathFor(GetModule());
}

QString LoginInputModel::GetLogin(unsigned index) const
{
    // The index follows the map's sorted order, so adding a login can shift later ones. With three
    // logins, 2 is the last valid index and 3 gives a null text.
    if (index >= m_records.size())
        return QString();
    auto it = m_records.begin();
    std::advance(it, index);
    return it->first;
}

void LoginInputModel::setRememberLogin(bool remember)
{
    if (m_rememberLogin == remember)
        return;
    // Set before the call below, which writes the member's value.
    m_rememberLogin = remember;
    SynchronizeToProperties();
    emit rememberLoginChanged();
}

void LoginInputModel::SynchronizeToProperties()
{
    CModule* module = GetModule();
    auto manager = module ? module->GetProvider<MainPropertyManager>() : nullptr;
    if (!manager)
        return;
    manager->SetProperty(levels::Property(kRememberGroup, kRememberId, std::any(m_rememberLogin)));
    CMainWindowModuleWrapper().SaveProperties();
}

void LoginInputModel::SynchronizeFromProperties()
{
    CModule* module = GetModule();
    auto manager = module ? module->GetProvider<MainPropertyManager>() : nullptr;
    bool remember = true;
    if (manager) {
        const std::any value = manager->GetProperty(kRememberGroup, kRememberId).GetValue();
        // The pointer form of any_cast gives null for an empty value or another type instead of
        // throwing; remembering then stays on, as it does without a manager.
        if (const bool* stored = std::any_cast<bool>(&value))
            remember = *stored;
    }
    if (remember == m_rememberLogin)
        return;
    m_rememberLogin = remember;
    SynchronizeToProperties();
    emit rememberLoginChanged();
}

} // namespace MainGui
