/*
 * Supplies the Linux values: the default folder is the user's, and XDG_DATA_HOME can move it.
 */
#include "core/folders/linuxfoldermanager.h"

namespace CoreModule {

LinuxFolderManager::LinuxFolderManager()
    : PlatformFolderManager({ QStringLiteral("bin"), QStringLiteral("PlugIns"),
        QStringLiteral(".local/share"), "XDG_DATA_HOME", true })
{
}

} // namespace CoreModule
