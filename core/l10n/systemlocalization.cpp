#include "core/l10n/systemlocalization.h"

#include "common/ini/inifiles.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "core/l10n/languagefile.h"
#include "core/l10n/uilanguages.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>
#include <cstring>

namespace Core {

namespace {
const char* const kMainZone = "CTranslateMainGui";
const char* const kSettingsSection = "Localization";
const char* const kSettingsKey = "Language";

struct DefaultEntry
{
    const char* code;
    const char* language;
};
const DefaultEntry kDefaults[] = {
    { "ch", "Chinese (Simplified)" },
    { "en", "English" },
    { "es", "Spanish" },
    { "pt", "Portugues" },
    { "ru", "Russian" },
    { "zh", "Chinese (Simplified)" },
};
} // namespace

SystemLocalization::SystemLocalization(LocalizationHost host)
    : m_host(std::move(host))
    , m_uiLanguages(&GetUILanguages)
{
}

bool SystemLocalization::IsMainFileLanguage(const QString& path, QString& language, QString& displayName)
{
    const LanguageFile file(path);
    if (!file.exists())
        return false;
    const QByteArray zone = file.Value("Set", "ZONE", LanguageFile::Missing);
    language = QString::fromLocal8Bit(file.Value("Set", "Language", LanguageFile::Missing));
    displayName = language;
    if (zone != kMainZone)
        return false;
    for (const auto& entry : file.Entries("Set", 1023)) {
        if (entry.first == "LanguageName") {
            displayName = file.Codec()->toUnicode(entry.second);
            break;
        }
    }
    return true;
}

void SystemLocalization::InitLanguageSystem(const QString& folder)
{
    m_languages.clear();
    const QFileInfoList entries
        = QDir(folder).entryInfoList({ QStringLiteral("*.lng") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        QString language, displayName;
        if (!IsMainFileLanguage(entry.absoluteFilePath(), language, displayName) || LangExistInList(language))
            continue;
        if (language == QLatin1String("Spanish") || language == QLatin1String("Portugues"))
            continue;
        AddLang(folder, language, displayName);
    }
    if (m_languages.empty())
        m_languages.push_back(
            std::make_shared<LanguageLocalization>(QStringLiteral("English"), QStringLiteral("English")));
}

void SystemLocalization::AddLang(const QString& folder, const QString& language, const QString& displayName)
{
    auto item = std::make_shared<LanguageLocalization>(language, displayName);
    item->CreateListFiles(folder, m_host);
    m_languages.push_back(item);
}

SystemLocalization::Languages::const_iterator SystemLocalization::FindLocaleByName(const QString& name) const
{
    return std::find_if(
        m_languages.begin(), m_languages.end(), [&](const std::shared_ptr<LanguageLocalization>& language) {
            return language->IsIdenticalName(name);
        });
}

int SystemLocalization::GetListLang(coreLanguageList& list, const QString& current) const
{
    const int capacity = list.count;
    if (m_languages.empty() || !list.list || capacity <= 0) {
        list.count = 0;
        return 0;
    }
    int filled = 0;
    for (const auto& language : m_languages) {
        if (filled >= capacity)
            break;
        coreLanguageItem& item = list.list[filled];
        Common::SetFixedUtf16Text(static_cast<void*>(item.displayName),
            sizeof item.displayName / sizeof(char16_t), language->GetLangName(), Common::FixedOverflow::Fill);
        const QByteArray name = language->GetName().toLocal8Bit();
        Common::CopyFixed(item.name, name.constData());
        ++filled;
    }
    SetExternActiveLanguage(list, current);
    list.count = filled;
    return 0;
}

void SystemLocalization::SetExternActiveLanguage(coreLanguageList& list, const QString& current) const
{
    if (!list.list || list.count <= 0)
        return;
    const QByteArray name = current.toLocal8Bit();
    for (int i = 0; i < list.count; ++i) {
        coreLanguageItem& item = list.list[i];
        item.active = strncmp(item.name, name.constData(), sizeof(item.name)) == 0 ? 1 : 0;
    }
}

void SystemLocalization::AddToTranslate(const QString& name) const
{
    auto language = FindLocaleByName(name);
    if (language != m_languages.end())
        (*language)->AddToTranslate(m_host);
}

bool SystemLocalization::LangModuleExistInList(const QString& name, const void* module) const
{
    auto language = FindLocaleByName(name);
    return language != m_languages.end() && (*language)->HandleModuleExist(module, m_host);
}

void SystemLocalization::DefaultLanguage(QString& code, QString& name) const
{
    static const QRegularExpression tag(QStringLiteral("^\\w{2,2}-\\w+"));
    const QStringList preferred = m_uiLanguages ? m_uiLanguages() : QStringList();
    for (const QString& language : preferred) {
        for (const DefaultEntry& entry : kDefaults) {
            const QString c = QLatin1String(entry.code);
            if (language == c || (tag.match(language).hasMatch() && language.startsWith(c))) {
                code = c;
                name = QLatin1String(entry.language);
                return;
            }
        }
    }
    code = QStringLiteral("en");
    name = QStringLiteral("English");
}

QString SystemLocalization::GetDefaultLanguage() const
{
    QString code, name;
    DefaultLanguage(code, name);
    return name;
}

QString SystemLocalization::GetDefaultLanguageCode() const
{
    QString code, name;
    DefaultLanguage(code, name);
    return code == QLatin1String("zh") ? QStringLiteral("ch") : code;
}

QString SystemLocalization::ReadActiveLanguage(const QString& settingsFile) const
{
    if (QFileInfo(settingsFile).isFile()) {
        inifiles settings(settingsFile.toLocal8Bit().constData(), false);
        char value[255] = {};
        if (settings.ReadString(kSettingsSection, kSettingsKey, "", value, sizeof(value)) == 0) {
            const QString kept = QString::fromLocal8Bit(value);
            if (LangExistInList(kept))
                return kept;
        }
    }
    return GetDefaultLanguage();
}

bool SystemLocalization::WriteActiveLanguage(const QString& language, const QString& settingsFile) const
{
    if (settingsFile.isEmpty() || !QDir().mkpath(QFileInfo(settingsFile).absolutePath()))
        return false;
    inifiles settings(settingsFile.toLocal8Bit().constData(), true);
    return settings.WriteString(kSettingsSection, kSettingsKey, language.toLocal8Bit().constData()) == 0;
}

} // namespace Core
