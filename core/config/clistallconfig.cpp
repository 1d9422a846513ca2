#include "core/config/clistallconfig.h"

#include <QDir>

int CListAllConfig::ReadFromXML(const QString& pluginFolder)
{
    auto configuration = std::make_unique<CListConfigItem>();
    const QDir dir(pluginFolder);
    const QStringList names = dir.entryList({ QStringLiteral("lib*.so") }, QDir::Files, QDir::Name);
    for (const QString& name : names)
        configuration->addItem(std::make_unique<CConfigItem>(name, dir.absolutePath()));
    m_current = std::move(configuration);
    return 0;
}
