/*
 * Passes the login service's progress on to one customer through a plain pointer that it never
 * deletes; once that customer disconnects or is told of the shutdown, the pointer is null and
 * later reports are dropped silently.
 */
#include "modules/dealing/module/authorization/authorizationserver.h"

namespace IdsModule {

AuthorizationServer::AuthorizationServer(Ids::AuthorizationCustomer* customer)
    : m_customer(customer)
{
}

void AuthorizationServer::CustomerHasDisconnected()
{
    m_customer = nullptr;
}

void AuthorizationServer::AuthorizationConfirmed()
{
    if (m_customer)
        m_customer->AuthorizationConfirmed();
}

void AuthorizationServer::AuthorizationRejected()
{
    if (m_customer)
        m_customer->AuthorizationRejected();
}

void AuthorizationServer::AuthorizationCompleted()
{
    if (m_customer)
        m_customer->AuthorizationCompleted();
}

void AuthorizationServer::DemoGenerated(const QString& login, const QString& password)
{
    if (m_customer)
        m_customer->DemoGenerated(login, password);
}

void AuthorizationServer::ServiceStateChanged(Ids::AuthorizationServiceStates state)
{
    if (m_customer)
        m_customer->ServiceStateChanged(state);
}

void AuthorizationServer::ServiceWasShutdown()
{
    // The local copy keeps the customer reachable after the member is cleared, so a second
    // shutdown finds null and sends nothing.
    Ids::AuthorizationCustomer* customer = m_customer;
    m_customer = nullptr;
    if (customer)
        customer->ServiceWasShutdown();
}

} // namespace IdsModule
