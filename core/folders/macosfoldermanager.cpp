/*
 * Supplies the macOS values: program and libraries share a folder; no variable moves user data.
 */
#include "core/folders/macosfoldermanager.h"

namespace CoreModule {

MacOsFolderManager::MacOsFolderManager()
    : PlatformFolderManager({ QStringLiteral("MacOS"), QStringLiteral("MacOS"),
        QStringLiteral("Library/Application Support"), nullptr, false })
{
}

} // namespace CoreModule
