#pragma once

#include "modules/dealing/api/authorizationservice.h"

class QWidget;

namespace MainGui {

// The shell's side of the dealing module's login service: it obtains the service with 16062,
// forwards requests to it and forgets it when it shuts down. It does not own the service.
class AuthorizationClient : public Ids::AuthorizationCustomer
{
public:
    void ConnectToService(QWidget* parent);
    // Clears the link first, then tells a service there was that its customer went.
    void DisconnectFromService();
    bool IsConnected() const { return m_service != nullptr; }

    bool Authorize(const QString& login, const QString& password);
    void GenerateDemoAccount();
    void AuthorizeWithoutRegistration(int skillLevel);
    void Cancel();
    void RestorePassword();

    void ServiceWasShutdown() override;

private:
    Ids::AuthorizationService* m_service = nullptr;
};

} // namespace MainGui
