#pragma once

#include "api/languagerecords.h"
#include "core/l10n/languagelocalization.h"
#include "core/l10n/localizationhost.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace Core {

// The languages installed as ".lng" files in the language folder. Built once at start.
class SystemLocalization
{
public:
    typedef std::vector<std::shared_ptr<LanguageLocalization>> Languages;

    explicit SystemLocalization(LocalizationHost host = LocalizationHost());

    // The platform's preferred languages; GetUILanguages unless replaced.
    void SetUILanguagesSource(std::function<QStringList()> source) { m_uiLanguages = std::move(source); }

    void InitLanguageSystem(const QString& folder);
    int GetCount() const { return int(m_languages.size()); }
    const Languages& GetLanguages() const { return m_languages; }
    int GetListLang(coreLanguageList& list, const QString& current) const;
    void SetExternActiveLanguage(coreLanguageList& list, const QString& current) const;
    bool LangExistInList(const QString& name) const { return FindLocaleByName(name) != m_languages.end(); }
    Languages::const_iterator FindLocaleByName(const QString& name) const;
    void AddToTranslate(const QString& name) const;
    bool LangModuleExistInList(const QString& name, const void* module) const;

    // The language kept in the settings file when it is installed, else the platform's default.
    QString ReadActiveLanguage(const QString& settingsFile) const;
    // Keeps the choice for the next start; false when the file could not be written.
    bool WriteActiveLanguage(const QString& language, const QString& settingsFile) const;
    QString GetDefaultLanguage() const;
    // The code of the platform's default language, "ch" for Chinese.
    QString GetDefaultLanguageCode() const;

    static bool IsMainFileLanguage(const QString& path, QString& language, QString& displayName);
    void AddLang(const QString& folder, const QString& language, const QString& displayName);

private:
    void DefaultLanguage(QString& code, QString& name) const;

    LocalizationHost m_host;
    std::function<QStringList()> m_uiLanguages;
    Languages m_languages;
};

} // namespace Core
