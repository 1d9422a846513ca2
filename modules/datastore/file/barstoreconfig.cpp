#include "modules/datastore/file/barstoreconfig.h"

#include "common/settings/csettingsio.h"

#include <QFileInfo>

BarStoreConfig BarStoreConfig::Read(const QString& path)
{
    BarStoreConfig config;
    if (QFileInfo::exists(path)) {
        Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
        file.Open(path, Common::CSettings::ReturnDummy);
        const Common::CSettings section = file.GetChild(QStringLiteral("DATASTORE"));
        config.pathData = section.GetAttribute<QString>(QStringLiteral("PathData"), config.pathData);
        config.writable = section.GetAttribute<bool>(QStringLiteral("EnableWrite"), config.writable);
    }
    // A folder name the local 8-bit text can hold, at most 1024 bytes of it.
    config.pathData = QString::fromLocal8Bit(config.pathData.toLocal8Bit().left(1024));
    return config;
}
