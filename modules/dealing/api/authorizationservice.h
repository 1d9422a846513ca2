#pragma once

// The dealing module's login service and its customer: both modules declare them from here, so
// the order of the virtual operations is the same on both sides.

#include <QString>

namespace Ids {

enum AuthorizationServiceStates { Wait = 0, Processed = 1, Logined = 2, GeneratingAccount = 3 };

// What a caller of the login service implements; the service calls it on the GUI thread,
// possibly from inside one of the caller's own requests.
class AuthorizationCustomer
{
public:
    virtual ~AuthorizationCustomer() = default;
    virtual void AuthorizationConfirmed() = 0;
    virtual void AuthorizationRejected() = 0;
    virtual void AuthorizationCompleted() = 0;
    virtual void DemoGenerated(const QString& login, const QString& password) = 0;
    virtual void ServiceStateChanged(AuthorizationServiceStates state) = 0;
    // The service is going away: the customer must not call it again.
    virtual void ServiceWasShutdown() = 0;
};

// The login service of one dealing window (message 16062 hands it out).
class AuthorizationService
{
public:
    virtual ~AuthorizationService() = default;
    virtual bool Authorize(const QString& login, const QString& password) = 0;
    virtual void GenerateDemoAccount() = 0;
    virtual void AuthorizeWithoutRegistration(int skillLevel) = 0;
    virtual void Cancel() = 0;
    virtual void RestorePassword() = 0;
    // The customer is going away: the service forgets it.
    virtual void CustomerHasDisconnected() = 0;
};

} // namespace Ids
