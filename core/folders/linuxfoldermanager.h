#pragma once

#include "core/folders/platformfoldermanager.h"

namespace CoreModule {

// The folders of a build or install prefix: the program in bin/, modules in PlugIns/,
// read-only files under Resources/; everything written at run time lies in the user
// data folder under the XDG data folder, never inside the installation.
class LinuxFolderManager : public PlatformFolderManager
{
public:
    LinuxFolderManager();
};

} // namespace CoreModule
