#pragma once

#include "core/userdirs/cuserdirectorymanager.h"

namespace Core {

// The Windows variant: the user data folder is left as it is.
class CWindowsUserDirectoryManager : public CUserDirectoryManager
{
public:
    CWindowsUserDirectoryManager(const QString& prefix, const QString& home, const QString& userData);

private:
    bool DoExecute() const override;
};

} // namespace Core
