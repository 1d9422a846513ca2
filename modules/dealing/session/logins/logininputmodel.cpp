#include "modules/dealing/session/logins/logininputmodel.h"

#include "common/files/folders.h"
#include "common/settings/csettingsio.h"
#include "framework/module/cmodule.h"

#include <QDir>
#include <QFileInfo>

#include <iterator>

namespace Gui {

namespace {
const QString kRoot = QStringLiteral("File");
const QString kLogins = QStringLiteral("Logins");
const QString kItem = QStringLiteral("Item");
const QString kLastSelected = QStringLiteral("LastSelectedLogin");
const QString kFile = QStringLiteral("etc/logins.qvd");
} // namespace

LoginInputModel::LoginInputModel()
{
    LoadLogins();
}

QString LoginInputModel::GetFileName() const
{
    CModule* module = GetModule();
    const QString folder = module && module->GetSendFunction()
        ? Common::GetPathByFolderType(*module, module->GetCoreHandle(), ZqFoldHome)
        : QString();
    if (folder.isEmpty())
        return kFile;
    return QDir(QDir::fromNativeSeparators(folder)).filePath(kFile);
}

void LoginInputModel::LoadLogins()
{
    m_records.clear();
    m_lastLogin.clear();
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, kRoot);
    const QString path = GetFileName();
    if (QFileInfo::exists(path))
        file.Open(path, Common::CSettings::ReturnDummy);
    const Common::CSettings logins = file.GetChild(kLogins);
    if (logins.IsDummy())
        return;
    m_lastLogin = logins.GetAttribute(kLastSelected);
    for (Common::CSettings item = logins.GetChild(kItem); !item.IsDummy(); item = item.GetNextSibling()) {
        const LoginRecord record(item);
        if (!record.GetLogin().isEmpty())
            AddLogin(record);
    }
}

void LoginInputModel::SaveLogins() const
{
    Common::CSettingsIO file(Common::CSettings::Create, kRoot);
    Common::CSettings logins = file.AddChild(kLogins);
    logins.SetAttribute(kLastSelected, m_lastLogin);
    for (const auto& entry : m_records) {
        Common::CSettings item = logins.AddChild(kItem);
        entry.second.Save(item);
    }
    const QString path = GetFileName();
    Common::CSettingsIO::CreatePathIfNotExist(path);
    file.Save(path);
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
