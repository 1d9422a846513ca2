#pragma once

#include <QString>

namespace MessageStorageModule {

// Told when an account logs in or out.
class IAccountCallback
{
public:
    virtual void LoginEvent(const QString& login) = 0;
    virtual void LogoutEvent(const QString& login) = 0;
    virtual ~IAccountCallback() = default;
};

} // namespace MessageStorageModule
