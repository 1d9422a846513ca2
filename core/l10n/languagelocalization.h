#pragma once

#include "core/l10n/itemlocalization.h"
#include "core/l10n/localizationhost.h"

#include <QString>

#include <memory>
#include <vector>

namespace Core {

// One installed language and its files, at most one per zone.
class LanguageLocalization
{
public:
    typedef std::vector<std::shared_ptr<ItemLocalization>> Files;

    LanguageLocalization(const QString& name, const QString& displayName);

    const QString& GetName() const { return m_name; }
    const QString& GetLangName() const { return m_displayName; }
    const Files& GetFiles() const { return m_files; }

    // Collects this language's files from the folder and registers each in the configuration.
    void CreateListFiles(const QString& folder, const LocalizationHost& host);
    bool IsMyLanguage(const QString& path) const;
    bool ZoneExist(const QString& zone) const;
    bool HandleModuleExist(const void* module, const LocalizationHost& host) const;
    void AddToTranslate(const LocalizationHost& host) const;
    void AddFileInConfig(const ItemLocalization& file, const LocalizationHost& host) const;
    bool IsIdenticalName(const QString& name) const { return m_name == name; }

private:
    QString m_name;
    QString m_displayName;
    Files m_files;
};

} // namespace Core
