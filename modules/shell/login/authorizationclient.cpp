#include "modules/shell/login/authorizationclient.h"

#include "api/dealingrecords.h"
#include "framework/proxies/idsmodulewrapper.h"

namespace MainGui {

void AuthorizationClient::ConnectToService(QWidget* parent)
{
    ConnectToAuthorizationServiceData data { static_cast<Ids::AuthorizationCustomer*>(this), parent,
        nullptr };
    if (IdsModuleWrapper().ZqDealingConnectToAuthorization(&data))
        m_service = static_cast<Ids::AuthorizationService*>(data.service);
}

void AuthorizationClient::DisconnectFromService()
{
    Ids::AuthorizationService* service = m_service;
    m_service = nullptr;
    if (service)
        service->CustomerHasDisconnected();
}

bool AuthorizationClient::Authorize(const QString& login, const QString& password)
{
    return m_service && m_service->Authorize(login, password);
}

void AuthorizationClient::GenerateDemoAccount()
{
    if (m_service)
        m_service->GenerateDemoAccount();
}

void AuthorizationClient::AuthorizeWithoutRegistration(int skillLevel)
{
    if (m_service)
        m_service->AuthorizeWithoutRegistration(skillLevel);
}

void AuthorizationClient::Cancel()
{
    if (m_service)
        m_service->Cancel();
}

void AuthorizationClient::RestorePassword()
{
    if (m_service)
        m_service->RestorePassword();
}

void AuthorizationClient::ServiceWasShutdown()
{
    m_service = nullptr;
}

} // namespace MainGui
