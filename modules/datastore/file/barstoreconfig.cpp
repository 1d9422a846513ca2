/*
 * Reads the bar store's folder and write switch from a settings file, using the class's own
 * initial values as defaults. Both Read forms end in FromSettings; the second prefers the user's
 * file and otherwise creates it from the shipped one.
 */
#include "modules/datastore/file/barstoreconfig.h"

#include "common/settings/csettingsio.h"

#include <QFileInfo>

namespace {

BarStoreConfig FromSettings(const Common::CSettingsIO& file)
{
    BarStoreConfig config;
    const Common::CSettings section = file.GetChild(QStringLiteral("DATASTORE"));
    config.pathData = section.GetAttribute<QString>(QStringLiteral("PathData"), config.pathData);
    config.writable = section.GetAttribute<bool>(QStringLiteral("EnableWrite"), config.writable);
    // A folder name the local 8-bit text can hold, at most 1024 bytes of it.
    config.pathData = QString::fromLocal8Bit(config.pathData.toLocal8Bit().left(1024));
    return config;
}

} // namespace

BarStoreConfig BarStoreConfig::Read(const QString& path)
{
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    if (QFileInfo::exists(path))
        file.Open(path, Common::CSettings::ReturnDummy);
    return FromSettings(file);
}

BarStoreConfig BarStoreConfig::Read(const QString& shipped, const QString& user)
{
    if (QFileInfo::exists(user))
        return Read(user);
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    // The copy is saved only after the shipped file has opened, so a failed opening does not leave
    // a user file that later calls would prefer.
    if (QFileInfo::exists(shipped) && file.OpenReadOnly(shipped))
        file.Save(user);
    return FromSettings(file);
}
