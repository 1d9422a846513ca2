#pragma once

#include "common/settings/csettings.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace Common {
class CSettingsIO;
}

namespace MessageStorageModule {

// The URLs of a message number in "messagePaths.xml", for the program language.
class IdUrlMapper
{
public:
    // `path`: the URL table; `language`: the program language's name.
    IdUrlMapper(const QString& path, const QString& language);
    ~IdUrlMapper();

    // The "Item" of the number, or a dummy whose attributes are empty.
    Common::CSettings GetUrlInfo(int id);
    Common::CSettings GetSettings();
    // Every address of the language's table that is not a local page.
    QStringList GetServerAddresses();
    QString GetLanguage() const { return m_language; }

    // The program language the core reports: the current one, else the first listed.
    static QString InitProgramLanguage();

private:
    Common::CSettings LanguageGroup();

    QString m_path;
    QString m_language;
    std::unique_ptr<Common::CSettingsIO> m_settings;
};

} // namespace MessageStorageModule
