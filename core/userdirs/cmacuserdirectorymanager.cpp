#include "core/userdirs/cmacuserdirectorymanager.h"

namespace Core {

CMacUserDirectoryManager::CMacUserDirectoryManager(
    const QString& prefix, const QString& home, const QString& userData)
    : CUserDirectoryManager(prefix, home, userData)
{
}

bool CMacUserDirectoryManager::DoExecute() const
{
    return false;
}

} // namespace Core
