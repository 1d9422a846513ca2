#pragma once

#include "core/userdirs/cuserdirectorymanager.h"

namespace Core {

// Fills the user data folder from the bundle on the first start.
class CUnixUserDirectoryManager : public CUserDirectoryManager
{
public:
    CUnixUserDirectoryManager(const QString& prefix, const QString& home, const QString& userData);

private:
    bool DoExecute() const override;
};

} // namespace Core
