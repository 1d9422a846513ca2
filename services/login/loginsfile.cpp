/*
 * Keeps the remembered logins in a settings file under the home folder: the last selected login
 * and one item per login with its remember flag. Read also picks up coded passwords found in the
 * file, which DecodePassword turns into plain text on request, but Write stores none.
 */
#include "services/login/loginsfile.h"

#include "common/crypto/decoder.h"
#include "common/settings/csettingsio.h"
#include "framework/module/cmodule.h"
#include "services/files/folders.h"

#include <QDir>
#include <QFileInfo>

namespace Common {

namespace {
const QString kRoot = QStringLiteral("File");
const QString kLogins = QStringLiteral("Logins");
const QString kItem = QStringLiteral("Item");
const QString kLastSelected = QStringLiteral("LastSelectedLogin");
const QString kLogin = QStringLiteral("Login");
const QString kRemember = QStringLiteral("IsRememberPassword");
const QString kPassword = QStringLiteral("Password");
const QString kFile = QStringLiteral("etc/logins.qvd");
} // namespace

QString LoginsFile::PathFor(CModule* module)
{
    const QString folder = module && module->GetSendFunction()
        ? GetPathByFolderType(*module, module->GetCoreHandle(), ZqFoldHome)
        : QString();
    // With no module, send function or folder, the path stays relative to the working directory.
    if (folder.isEmpty())
        return kFile;
    return QDir(QDir::fromNativeSeparators(folder)).filePath(kFile);
}

LoginsFile LoginsFile::Read(const QString& path)
{
    LoginsFile read;
    CSettingsIO file(CSettings::ReturnDummy, kRoot);
    // A file that is absent or cannot be opened reads as no logins, so callers cannot tell these
    // cases apart.
    if (!QFileInfo::exists(path) || !file.Open(path, CSettings::ReturnDummy))
        return read;
    const CSettings logins = file.GetChild(kLogins);
    if (logins.IsDummy())
        return read;
    read.lastLogin = logins.GetAttribute(kLastSelected);
    // A dummy node marks the end of the items; those without a login are skipped.
    for (CSettings item = logins.GetChild(kItem); !item.IsDummy(); item = item.GetNextSibling(kItem)) {
        Entry entry { item.GetAttribute(kLogin), item.GetAttribute<bool>(kRemember, false),
            item.GetAttribute(kPassword) };
        if (!entry.login.isEmpty())
            read.entries.push_back(std::move(entry));
    }
    return read;
}

bool LoginsFile::Write(const QString& path) const
{
    CSettingsIO file(CSettings::Create, kRoot);
    CSettings logins = file.AddChild(kLogins);
    logins.SetAttribute(kLastSelected, lastLogin);
    for (const Entry& entry : entries) {
        CSettings item = logins.AddChild(kItem);
        // The coded password is left out, so reading a file and writing it back drops it. Decode
        // any that is still needed first.
        item.SetAttribute(kLogin, entry.login);
        item.SetAttribute<bool>(kRemember, entry.rememberPassword);
    }
    CSettingsIO::CreatePathIfNotExist(path);
    return file.Save(path);
}

} // namespace Common

namespace Common {

bool LoginsFile::HasCodedPasswords() const
{
    for (const Entry& entry : entries)
        if (!entry.codedPassword.isEmpty())
            return true;
    return false;
}

QString LoginsFile::DecodePassword(const Entry& entry)
{
    if (entry.codedPassword.isEmpty())
        return QString();
    // The key comes from the upper-cased login, so "Ann" and "ANN" decode alike.
    return DeCoder::Decode(DeCoder::PrepareKey(entry.login.toUpper()), entry.codedPassword);
}

} // namespace Common
