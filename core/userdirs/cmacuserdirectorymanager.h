#pragma once

#include "core/userdirs/cuserdirectorymanager.h"

namespace Core {

// The Mac variant: the user data folder is left as it is.
class CMacUserDirectoryManager : public CUserDirectoryManager
{
public:
    CMacUserDirectoryManager(const QString& prefix, const QString& home, const QString& userData);

private:
    bool DoExecute() const override;
};

} // namespace Core
