#pragma once

#include "modules/dealing/api/authorizationservice.h"

namespace IdsModule {

// The login service's side of its customer: every call reaches the customer unless it has
// disconnected.
class AuthorizationServer : public Ids::AuthorizationService
{
public:
    explicit AuthorizationServer(Ids::AuthorizationCustomer* customer);

    void CustomerHasDisconnected() override;
    // The session's trading interface has started.
    void AuthorizationCompleted();

protected:
    void AuthorizationConfirmed();
    void AuthorizationRejected();
    void DemoGenerated(const QString& login, const QString& password);
    void ServiceStateChanged(Ids::AuthorizationServiceStates state);
    // The customer is forgotten first: it may not call back into a service going away.
    void ServiceWasShutdown();
    Ids::AuthorizationCustomer* Customer() const { return m_customer; }

private:
    Ids::AuthorizationCustomer* m_customer;
};

} // namespace IdsModule
