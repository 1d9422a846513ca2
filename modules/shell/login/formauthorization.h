/*
 * Declares the login widget as a meeting point of two flows. The public slots take what the user
 * does in the QML scene, and the AuthorizationClient overrides receive what the service answers.
 * Login, password and status are Qt properties with change signals, so QML bindings can follow
 * them and also write them back. The remembered logins come from a separate LoginInputModel that
 * the form hands out to its users.
 */
#pragma once

#include "gui/models/comboboxmodel.h"
#include "gui/quick/sharedqmlengine.h"
#include "modules/shell/login/authorizationclient.h"

#include <QQuickWidget>

#include <memory>

// Forward declarations suffice: a std::shared_ptr or plain pointer member accepts an incomplete
// type.
class QQmlContext;
class QQmlEngine;

namespace MainGui {

class LoginInputModel;

// The login form: it forwards every user action to the dealing module's login service and shows
// the states the service reports. It does no networking of its own. It shares the module's QML
// engine; its properties live in a context of its own (formContext()).
class FormAuthorization : public QQuickWidget, public AuthorizationClient
{
    Q_OBJECT
    Q_PROPERTY(QString userLogin READ userLogin WRITE setUserLogin NOTIFY userLoginChanged)
    Q_PROPERTY(QString userPassword READ userPassword WRITE setUserPassword NOTIFY userPasswordChanged)
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)
public:
    // The first four values are taken from Ids and so always match the service's numbers. Unknown
    // is a literal of the form's own and must stay different from all of them.
    enum Status {
        Wait = Ids::Wait,
        Processed = Ids::Processed,
        Logined = Ids::Logined,
        GeneratingAccount = Ids::GeneratingAccount,
        Unknown = 4,
    };
    Q_ENUM(Status)

    explicit FormAuthorization(QWidget* parent = nullptr);
    ~FormAuthorization() override;

    void ConnectToIDS();
    LoginInputModel* GetLoginInputModel() const { return m_logins; }
    QQmlContext* formContext() const { return m_context; }
    QString PendingLogin() const { return m_pendingLogin; }

    void AuthorizationConfirmed() override;
    void AuthorizationRejected() override;
    void AuthorizationCompleted() override;
    void DemoGenerated(const QString& login, const QString& password) override;
    void ServiceStateChanged(Ids::AuthorizationServiceStates state) override;

signals:
    void userRegistrationCompleted();
    void updatLocalizationLanguage();
    void userLoginChanged();
    void userPasswordChanged();
    void statusChanged();

public slots:
    void LoginClicked(const QString& login, const QString& password);
    void CancelLoginProcess();
    void NewDemoAccountClicked();
    void ForgotPasswordClicked();
    void LoginWithoutRegistration(int skillLevel);
    // As slots, these getters can also be called by name from QML.
    QString userLogin() const { return m_userLogin; }
    QString userPassword() const { return m_userPassword; }
    Status status() const { return m_status; }
    void setUserLogin(const QString& login);
    void setUserPassword(const QString& password);
    void setStatus(Status status);

private slots:
    void StartLoginOperation(const QString& login, const QString& password);

private:
    // The QQuickWidget base is built before m_engine, so the engine has to arrive as a parameter
    // to be usable there.
    FormAuthorization(std::shared_ptr<QQmlEngine> engine, QWidget* parent);

    std::shared_ptr<QQmlEngine> m_engine;
    QQmlContext* m_context;
    LoginInputModel* m_logins;
    Model::ComboBoxModel m_loginsCombo;
    // Kept apart from m_userLogin, which QML can overwrite at any time through the property.
    QString m_pendingLogin;
    QString m_userLogin;
    QString m_userPassword;
    Status m_status = Unknown;
};

} // namespace MainGui
