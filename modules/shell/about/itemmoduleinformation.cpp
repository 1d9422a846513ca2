/*
 * Copies the texts of one module into the row; nothing changes them afterwards, which the CONSTANT
 * properties rely on.
 */
#include "modules/shell/about/itemmoduleinformation.h"

namespace Gui {

ItemModuleInformation::ItemModuleInformation(const QString& name, const QString& version,
    const QString& build, const QString& coreVersion, const QString& description, QObject* parent)
    : QObject(parent)
    , m_name(name)
    , m_version(version)
    , m_build(build)
    , m_coreVersion(coreVersion)
    , m_description(description)
{
}

} // namespace Gui
