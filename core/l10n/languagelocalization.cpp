#include "core/l10n/languagelocalization.h"

#include "common/text/fixedcopy.h"
#include "core/l10n/languagefile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace Core {

LanguageLocalization::LanguageLocalization(const QString& name, const QString& displayName)
    : m_name(name)
    , m_displayName(displayName)
{
}

void LanguageLocalization::CreateListFiles(const QString& folder, const LocalizationHost& host)
{
    const QFileInfoList entries
        = QDir(folder).entryInfoList({ QStringLiteral("*.lng") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        if (!IsMyLanguage(path))
            continue;
        auto file = std::make_shared<ItemLocalization>(path);
        m_files.push_back(file);
        AddFileInConfig(*file, host);
    }
}

bool LanguageLocalization::IsMyLanguage(const QString& path) const
{
    const LanguageFile file(path);
    if (!file.exists())
        return false;
    const QByteArray language = file.Value("Set", "Language", LanguageFile::Missing);
    const QByteArray zone = file.Value("Set", "ZONE", LanguageFile::Missing);
    if (language == LanguageFile::Missing || zone == LanguageFile::Missing)
        return false;
    return QString::fromLocal8Bit(language) == m_name && !ZoneExist(QString::fromLatin1(zone));
}

bool LanguageLocalization::ZoneExist(const QString& zone) const
{
    return std::any_of(m_files.begin(), m_files.end(),
        [&](const std::shared_ptr<ItemLocalization>& file) { return file->IsIdenticalZone(zone); });
}

bool LanguageLocalization::HandleModuleExist(const void* module, const LocalizationHost& host) const
{
    return std::any_of(m_files.begin(), m_files.end(),
        [&](const std::shared_ptr<ItemLocalization>& file) { return file->IsMyHandle(module, host); });
}

void LanguageLocalization::AddToTranslate(const LocalizationHost& host) const
{
    for (const auto& file : m_files)
        file->AddToTranslate(host);
}

void LanguageLocalization::AddFileInConfig(const ItemLocalization& file, const LocalizationHost& host) const
{
    if (!host.addToConfig)
        return;
    MODULE_INFO info;
    std::memset(&info, 0, sizeof(info));
    const QByteArray name = (m_name + QLatin1Char('-') + file.GetZone()).toLocal8Bit();
    Common::CopyFixed(info.name, name.constData());
    Common::CopyFixed(info.description, "Language item");
    FileVersions versions;
    file.GetVersions(versions);
    info.majorVersion = versions.major;
    info.middleVersion = versions.middle;
    info.minorVersion = versions.minor;
    info.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
    const QFileInfo path(file.GetFullPath());
    host.addToConfig(path.absolutePath(), path.fileName(), info);
}

} // namespace Core
