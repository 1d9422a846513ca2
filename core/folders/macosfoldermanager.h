#pragma once

#include "core/folders/platformfoldermanager.h"

namespace CoreModule {

// The folders of an application bundle: read-only files under Contents/Resources,
// the user's files under ~/Library/Application Support/Solvane.
class MacOsFolderManager : public PlatformFolderManager
{
public:
    MacOsFolderManager();
};

} // namespace CoreModule
