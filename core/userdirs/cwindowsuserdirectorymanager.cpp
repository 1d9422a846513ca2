#include "core/userdirs/cwindowsuserdirectorymanager.h"

namespace Core {

CWindowsUserDirectoryManager::CWindowsUserDirectoryManager(
    const QString& prefix, const QString& home, const QString& userData)
    : CUserDirectoryManager(prefix, home, userData)
{
}

bool CWindowsUserDirectoryManager::DoExecute() const
{
    return false;
}

} // namespace Core
