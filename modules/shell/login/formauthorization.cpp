#include "modules/shell/login/formauthorization.h"

#include "framework/l10n/ctranslatemanager.h"
#include "framework/log/loghelper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/models/translatemodel.h"
#include "gui/quick/qmltypes.h"
#include "gui/quick/quickscene.h"
#include "gui/quick/sharedqmlengine.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/login/logininputmodel.h"

#include <QQmlContext>

static void InitShellQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace MainGui {

namespace {
// The missing login service is logged once per process, not at every new form.
bool g_noServiceLogged = false;
} // namespace

FormAuthorization::FormAuthorization(QWidget* parent)
    : FormAuthorization(Gui::QuickScene::SharedEngine(), parent)
{
}

FormAuthorization::FormAuthorization(std::shared_ptr<QQmlEngine> engine, QWidget* parent)
    : QQuickWidget(engine.get(), parent)
    , m_engine(std::move(engine))
    , m_context(Gui::QuickScene::MakeFormContext(this))
    , m_logins(new LoginInputModel(this))
{
    InitShellQml();
    for (unsigned i = 0; i < m_logins->GetLoginsCount(); ++i)
        m_loginsCombo.AppendItem(m_logins->GetLogin(i), QString(), true, nullptr, QStringLiteral("NoName"));

    Gui::QmlTypes::RegisterComponents();
    Gui::QmlTypes::RegisterDesktopComponents();
    Gui::QmlTypes::RegisterUncreatable<FormAuthorization>("ZqComponent", 1, 0, "FormAuthorization",
        QStringLiteral("Object of class 'FormAuthorization' can not be created."));

    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setResizeMode(QQuickWidget::SizeViewToRootObject);

    CModule* module = GetModule();
    QQmlContext* context = m_context;
    context->setContextProperty(QStringLiteral("AuthorizationModel"), this);
    context->setContextProperty(
        QStringLiteral("programmVersion"), QStringLiteral("%1.%2.%3").arg(2).arg(4).arg(2));
    context->setContextProperty(QStringLiteral("isProgramFirstRun"),
        module && module->GetSendFunction() && CCoreModuleWrapper().CoreIsProgramFirstRun());
    context->setContextProperty(QStringLiteral("loginInputModel"), m_logins);
    context->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    context->setContextProperty(
        QStringLiteral("translate"), module ? module->GetProvider<Model::TranslateModel>().get() : nullptr);
    context->setContextProperty(
        QStringLiteral("fontModel"), module ? module->GetProvider<Model::FontModel>().get() : nullptr);
    context->setContextProperty(QStringLiteral("loginComboBoxMenuModel"), &m_loginsCombo);

    if (auto translation = module ? module->GetProvider<CTranslateManager>() : nullptr)
        connect(translation.get(), &CTranslateManager::LocalizationLanguageUpdated, this,
            &FormAuthorization::updatLocalizationLanguage);

    Gui::QuickScene::LoadInContext(this, m_context, QUrl(QStringLiteral("qrc:/FormAuthorization.qml")));
    setFocus();
}

FormAuthorization::~FormAuthorization()
{
    DisconnectFromService();
    Gui::QuickScene::Release(this);
    Gui::QuickScene::DropFormContext(m_context);
}

void FormAuthorization::ConnectToIDS()
{
    DisconnectFromService();
    ConnectToService(this);
    if (!IsConnected() && !g_noServiceLogged) {
        g_noServiceLogged = true;
        LogHelper::ShowLogInfo(
            LogTypeInfo, LogLevel3, QStringLiteral("No login service: no dealing module answers for it"));
    }
}

void FormAuthorization::LoginClicked(const QString& login, const QString& password)
{
    if (m_status == Processed)
        Cancel();
    else
        StartLoginOperation(login, password);
}

void FormAuthorization::StartLoginOperation(const QString& login, const QString& password)
{
    if (Authorize(login, password))
        m_pendingLogin = login.trimmed();
}

void FormAuthorization::CancelLoginProcess()
{
    if (m_status == Processed)
        Cancel();
}

void FormAuthorization::NewDemoAccountClicked()
{
    GenerateDemoAccount();
}

void FormAuthorization::ForgotPasswordClicked()
{
    RestorePassword();
}

void FormAuthorization::LoginWithoutRegistration(int skillLevel)
{
    if (m_status == Processed)
        Cancel();
    else if (m_status != Logined)
        AuthorizeWithoutRegistration(skillLevel);
}

void FormAuthorization::setUserLogin(const QString& login)
{
    if (m_userLogin == login)
        return;
    m_userLogin = login;
    emit userLoginChanged();
}

void FormAuthorization::setUserPassword(const QString& password)
{
    if (m_userPassword == password)
        return;
    m_userPassword = password;
    emit userPasswordChanged();
}

void FormAuthorization::setStatus(Status status)
{
    if (m_status == status)
        return;
    m_status = status;
    emit statusChanged();
}

void FormAuthorization::AuthorizationConfirmed()
{
    m_logins->SetLastLogin(m_pendingLogin);
}

void FormAuthorization::AuthorizationRejected() { }

void FormAuthorization::AuthorizationCompleted()
{
    // A game-mode login builds its desk once its account event is delivered.
    ShellContext* module = ShellContext::Instance();
    if (module && !module->IsGameMode())
        module->OnAuthorizationCompleted();
}

void FormAuthorization::DemoGenerated(const QString& login, const QString& password)
{
    setUserLogin(login);
    setUserPassword(password);
    emit userRegistrationCompleted();
}

void FormAuthorization::ServiceStateChanged(Ids::AuthorizationServiceStates state)
{
    setStatus(Status(state));
    if (ShellContext* module = ShellContext::Instance())
        module->SetIsAuthorizationInProcess(state == Ids::Processed || state == Ids::GeneratingAccount);
}

} // namespace MainGui
